// The PNG files of the pictures: what Qt reads back is the image given, pixel for pixel.
#include "ui/png.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// A page-like image: flat white, coloured cells, text-like noise and a soft gradient (a chart).
QImage Imagem(int largura, int altura, QImage::Format formato) {
    QImage imagem(largura, altura, formato);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.fillRect(QRect(0, 0, largura / 3 + 1, altura / 4 + 1), QColor(0xFF, 0x30, 0x30));
    QLinearGradient gradiente(0, 0, largura, altura);
    gradiente.setColorAt(0, QColor(0x00, 0x40, 0xFF));
    gradiente.setColorAt(1, QColor(0xFF, 0xFF, 0x00));
    pintor.fillRect(QRect(largura / 2, altura / 2, largura - largura / 2, altura - altura / 2), gradiente);
    pintor.end();
    quint32 semente = 12345;
    for (int i = 0; i < largura * altura / 7; ++i) {
        semente = semente * 1103515245u + 12345u;
        imagem.setPixel(static_cast<int>((semente >> 8) % static_cast<quint32>(largura)),
                        static_cast<int>((semente >> 4) % static_cast<quint32>(altura)),
                        qRgb(static_cast<int>(semente >> 24), 17, static_cast<int>((semente >> 16) & 0xFF)));
    }
    imagem.setPixel(0, 0, qRgb(0xFF, 0x30, 0x30));
    imagem.setPixel(largura - 1, altura - 1, qRgb(1, 2, 3));
    return imagem;
}

} // namespace

class Teste_Png : public QObject {
    Q_OBJECT

private slots:
    void mesmos_pixels_data() {
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");
        QTest::addColumn<QImage::Format>("formato");
        QTest::addRow("um_pixel") << 1 << 1 << QImage::Format_RGB32;
        // 3 × 977 bytes a row: no row ends on a 4-byte boundary, as Qt's rows do.
        QTest::addRow("pagina_alta") << 977 << 3745 << QImage::Format_RGB32;
        QTest::addRow("como_o_grab") << 131 << 67 << QImage::Format_ARGB32_Premultiplied;
        QTest::addRow("ja_rgb888") << 50 << 3 << QImage::Format_RGB888;
    }

    void mesmos_pixels() {
        QFETCH(int, largura);
        QFETCH(int, altura);
        QFETCH(QImage::Format, formato);
        QImage imagem = Imagem(largura, altura, formato);
        imagem.setDotsPerMeterX(3780);
        imagem.setDotsPerMeterY(3780);
        const QByteArray png = Codificar_Png(imagem);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
        QCOMPARE(png.mid(24, 2), QByteArray("\x08\x02", 2)); // 8 bits, RGB
        QVERIFY(png.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8)));
        const QImage lida = QImage::fromData(png, "PNG");
        QVERIFY(!lida.isNull());
        QCOMPARE(lida.size(), QSize(largura, altura));
        QCOMPARE(lida.dotsPerMeterX(), 3780);
        QCOMPARE(lida.dotsPerMeterY(), 3780);
        const QImage esperada = imagem.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(lida.convertToFormat(QImage::Format_RGB32), esperada);
        // Typed corners, in case the conversion above and the reading agreed on something wrong.
        QCOMPARE(lida.pixel(largura - 1, altura - 1), qRgb(1, 2, 3));
        if (largura * altura > 1) {
            QCOMPARE(lida.pixel(0, 0), qRgb(0xFF, 0x30, 0x30));
        }
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    Teste_Png teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "png_test.moc"
