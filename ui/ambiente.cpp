/*
 * Sets up what the Qt WebEngine windows need from their surroundings: engine start-up, Qt's
 * translated texts, page defaults, fonts and text decoding. Preparar_Motor_Web has to run before
 * the application object exists, while the translation, view and font functions need it already
 * created.
 */
#include "ui/ambiente.h"

#include "race/texto.h"
#include "ui/plataforma.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

void Preparar_Motor_Web() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium does not start as root with its sandbox on. A value already in the environment is
    // kept, and the variable must be set before the engine starts.
    if (Executando_Como_Administrador() && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

bool Carregar_Traducao_Qt(QCoreApplication& aplicacao) {
    // installTranslator does not take ownership: the application as parent keeps the translator
    // alive for as long as it is used.
    auto* traducao = new QTranslator(&aplicacao);
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

void Configurar_Vista(QWebEngineView& vista) {
    vista.page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
    QWebEngineSettings* ajustes = vista.settings();
    // Applies to pages that declare no encoding of their own.
    ajustes->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    const QStringList familias = QFontDatabase::families();
    if (!familias.contains(QStringLiteral("Verdana"), Qt::CaseInsensitive)) {
        // The first family installed wins. It reaches text that falls back to the default or
        // sans-serif font; with neither installed the engine's settings stay.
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
    // Runs once, at the first call; later calls reuse the registered fonts.
    static const bool carregada = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) {
            return true;
        }
        bool alguma = false;
        for (const char* arquivo :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            // The load stands left of `||` so that the second file is registered even when the
            // first succeeded.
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
    return QString::fromStdU16String(De_Cp1252(bytes));
}

QString Texto_Caminho(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}
