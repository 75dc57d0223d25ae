#include "ui/ambiente.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

void Preparar_Motor_Web() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

void Configurar_Vista(QWebEngineView& vista) {
    vista.page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
    QWebEngineSettings* ajustes = vista.settings();
    ajustes->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    const QStringList familias = QFontDatabase::families();
    if (!familias.contains(QStringLiteral("Verdana"), Qt::CaseInsensitive)) {
        for (const QString& substituta : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
            if (familias.contains(substituta, Qt::CaseInsensitive)) {
                ajustes->setFontFamily(QWebEngineSettings::StandardFont, substituta);
                ajustes->setFontFamily(QWebEngineSettings::SansSerifFont, substituta);
                break;
            }
        }
    }
}

QFont Tahoma(int pixels) {
    static const bool carregada = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) {
            return true;
        }
        bool alguma = false;
        for (const char* arquivo :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            alguma = QFontDatabase::addApplicationFont(QString::fromLatin1(arquivo)) >= 0 || alguma;
        }
        return alguma;
    }();
    Q_UNUSED(carregada);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(pixels);
    return fonte;
}

QString De_Windows_1252(std::string_view bytes) {
    // 80..9F; the five bytes Windows-1252 leaves undefined stand for the control character of the
    // same number.
    static constexpr char16_t faixa_80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString texto;
    texto.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        texto.append(b >= 0x80 && b <= 0x9F ? QChar(faixa_80[b - 0x80]) : QChar(b));
    }
    return texto;
}

QString Texto_Caminho(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}
