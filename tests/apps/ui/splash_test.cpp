// The splash: its texts, its place over the main window and its two seconds.
#include "ajuda_teste.h"

#include "ui/splash.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

// Qt Test slots that check the splash form built over a plain parent widget. One compares its
// fixed size, texts and geometry, one feeds window rectangles to Posicionar and compares where the
// form lands, and one shows it and waits for Timer1 to hide it. Each slot builds its own parent
// and splash, so no state passes between them.
class Teste_Splash : public QObject {
    Q_OBJECT

private slots:
    void textos_e_tamanhos() {
        QWidget principal;
        TForm_Splash splash(&principal);
        QCOMPARE(splash.size(), QSize(377, 122));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.Label3->text(), QStringLiteral("Gerador de Relatório Para LapWarden"));
        QCOMPARE(splash.Label3->font().pixelSize(), 20);
        QCOMPARE(splash.TX_Versao->text(), QStringLiteral("Versão 3.4.1 - 20/12/2024"));
        QCOMPARE(splash.TX_Versao->font().pixelSize(), 14);
        QCOMPARE(splash.GroupBox1->geometry(), QRect(8, 8, 361, 104));
        QCOMPARE(splash.Label3->geometry(), QRect(13, 14, 334, 24));
        QCOMPARE(splash.TX_Versao->geometry(), QRect(104, 48, 161, 17));
    }

    void posicao_data() {
        QTest::addColumn<QRect>("janela");
        QTest::addColumn<QPoint>("esperado"); // relative to the work area's top left
        QTest::addRow("centrado") << QRect(158, 183, 1133, 541)
                                  << QPoint(158 + (1133 - 377) / 2, 183 + (541 - 122) / 2);
        QTest::addRow("além da borda esquerda")
            << QRect(-1000, 183, 1133, 541) << QPoint(0, 183 + (541 - 122) / 2);
        QTest::addRow("acima da borda de cima")
            << QRect(158, -600, 1133, 541) << QPoint(158 + (1133 - 377) / 2, 0);
    }

    // The rows are moved onto the screen's work area and the result is taken back relative to it,
    // so a panel at the top or left changes nothing. Centring the first row gives x = 158 + 378 =
    // 536 and y = 183 + 209 = 392; in the second x would be -1000 + 378 = -622, so 0 is expected.
    void posicao() {
        QFETCH(QRect, janela);
        QFETCH(QPoint, esperado);
        QWidget principal;
        const QRect area = principal.screen()->availableGeometry();
        principal.setGeometry(janela.translated(area.topLeft()));
        TForm_Splash splash(&principal);
        splash.Posicionar(principal);
        QCOMPARE(splash.pos() - area.topLeft(), esperado);
    }

    // Shown for 2000 ms, then hidden; it lives on.
    void fecha_depois_de_dois_segundos() {
        QWidget principal;
        principal.show();
        TForm_Splash splash(&principal);
        QElapsedTimer relogio;
        relogio.start();
        splash.show();
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 2000);
        // The wait polls for up to 5 seconds, so a slow machine still passes; the lower bound
        // below leaves 10 ms for a timer that fires slightly early.
        QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 5000);
        QVERIFY(relogio.elapsed() >= 1990);
        QVERIFY(!splash.Timer1->isActive());
    }
};

GR_TESTE_MAIN(Teste_Splash)
#include "splash_test.moc"
