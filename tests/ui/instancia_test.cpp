// A second start of the program hands its race file to the running window and ends.
#include "ajuda_teste.h"

#include "ui/instancia.h"

#include <QElapsedTimer>
#include <QProcess>

#include <utility>

// A box that stays open while something else happens, as a real one waits for OK.
class Caixa_Aberta : public Gravador {
public:
    using Gravador::Gravador;
    std::function<void()> Enquanto_Aberta;

    void Mensagem(QWidget* dono, const QString& texto) override {
        Gravador::Mensagem(dono, texto);
        if (Enquanto_Aberta) {
            std::exchange(Enquanto_Aberta, nullptr)();
        }
    }
};

class Teste_Instancia : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    QTemporaryDir dados;
    QTemporaryDir privada; // the user's runtime folder, where the socket lives

    int Segundo_Inicio(const QStringList& argumentos) {
        QProcess segundo;
        segundo.setWorkingDirectory(dados.path());
        segundo.start(QStringLiteral(GR_PROGRAMA), argumentos);
        // The first one answers from this process's event loop.
        QElapsedTimer relogio;
        relogio.start();
        while (segundo.state() != QProcess::NotRunning && relogio.elapsed() < 30000) {
            QTest::qWait(20);
        }
        return segundo.exitStatus() == QProcess::NormalExit ? segundo.exitCode() : -1;
    }

private slots:
    void initTestCase() {
        QVERIFY(temp.isValid() && dados.isValid() && privada.isValid());
        qputenv("TEMP", temp.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", privada.path().toLocal8Bit());
        QFile::setPermissions(privada.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Copiar_Dados(dados);
    }

    void segunda_instancia_entrega_o_arquivo() {
        QVERIFY(Instancia_Unica::Nome().startsWith(privada.path()));
        auto registro = std::make_shared<SRegistro>();
        TForm_Principal janela(QString(), std::make_unique<Gravador>(registro));
        Instancia_Unica instancia;
        QVERIFY(instancia.Escutar());
        connect(&instancia, &Instancia_Unica::Chamada, &janela, &TForm_Principal::Trazer_A_Frente);
        janela.showMinimized();
        QTRY_VERIFY(janela.isMinimized());

        // A relative path: the second start resolves it in its own folder.
        QCOMPARE(Segundo_Inicio({QStringLiteral("duas_fases.ini")}), 0);
        QTRY_COMPARE(QString::fromStdU16String(janela.Modelo.Arquivo_Corrida),
                     QDir(dados.path()).filePath(QStringLiteral("duas_fases.ini")));
        QVERIFY(!janela.isMinimized());
        QVERIFY(janela.isVisible());
        QCOMPARE(Titulos_Visoes(janela).first(), QStringLiteral("Geral (Finais)"));
        QVERIFY(janela.BT_Imagem->isEnabled());

        // Without a file the running one only comes to the front, keeping its event.
        janela.showMinimized();
        QTRY_VERIFY(janela.isMinimized());
        QCOMPARE(Segundo_Inicio({}), 0);
        QTRY_VERIFY(!janela.isMinimized());
        QCOMPARE(QString::fromStdU16String(janela.Modelo.Arquivo_Corrida),
                 QDir(dados.path()).filePath(QStringLiteral("duas_fases.ini")));
        QVERIFY(registro->mensagens.isEmpty());
    }

    // A file handed over while a load shows its boxes is loaded after them, not inside them.
    void entrega_durante_uma_caixa() {
        auto registro = std::make_shared<SRegistro>();
        auto caixa = std::make_unique<Caixa_Aberta>(registro);
        Caixa_Aberta* aberta = caixa.get();
        TForm_Principal janela(QString(), std::move(caixa));
        Instancia_Unica instancia;
        QVERIFY(instancia.Escutar());
        connect(&instancia, &Instancia_Unica::Chamada, &janela, &TForm_Principal::Trazer_A_Frente);
        janela.show();
        int durante = -1;
        aberta->Enquanto_Aberta = [&] { durante = Segundo_Inicio({QStringLiteral("duas_fases.ini")}); };
        janela.Carregar_Corrida(QDir(dados.path()).filePath(QStringLiteral("fases_erradas.ini")));
        QCOMPARE(durante, 0);
        QCOMPARE(registro->mensagens.size(), 2);
        QCOMPARE(Titulos_Visoes(janela).size(), 5);
        QTRY_COMPARE(QString::fromStdU16String(janela.Modelo.Arquivo_Corrida),
                     QDir(dados.path()).filePath(QStringLiteral("duas_fases.ini")));
        QCOMPARE(Titulos_Visoes(janela).size(), 7);
    }

    // A socket left behind by an instance that died is taken over.
    void socket_abandonado() {
        QFile abandonado(Instancia_Unica::Nome());
        QVERIFY(abandonado.open(QIODevice::WriteOnly));
        abandonado.close();
        Instancia_Unica primeira;
        QVERIFY(primeira.Escutar());
        Instancia_Unica segunda;
        QString recebido = QStringLiteral("nada");
        connect(&primeira, &Instancia_Unica::Chamada, this,
                [&](const QString& argumento) { recebido = argumento; });
        QCOMPARE(Segundo_Inicio({QStringLiteral("sem_tomada.ini")}), 0);
        QTRY_COMPARE(recebido, QDir(dados.path()).filePath(QStringLiteral("sem_tomada.ini")));
    }
};

GR_TESTE_MAIN(Teste_Instancia)
#include "instancia_test.moc"
