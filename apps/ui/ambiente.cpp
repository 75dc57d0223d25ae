#include "ui/ambiente.h"

#include "race/texto.h"
#include "ui/plataforma.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMimeData>
#include <QTranslator>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QtMessageHandler Mensagens_Do_Qt = nullptr;

// What Qt says at each start once OpenGL is off on purpose: true, and of no use to whoever reads the
// terminal. (The engine's own process still says "No suitable graphics backend found".)
void Sem_Avisos_De_OpenGL(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtWarningMsg &&
        texto.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL context"))) {
        return;
    }
    Mensagens_Do_Qt(tipo, contexto, texto);
}

} // namespace

void Preparar_Motor_Web() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Report pages are text and tables: drawn and composed in software they look the same, and the
    // window no longer loads an OpenGL driver (with Mesa's software one, LLVM: some 40 MB a process).
    // Whoever chooses a backend themselves keeps it, and OpenGL with it.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", "software");
        if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
            qputenv("QT_XCB_GL_INTEGRATION", "none");
            if (!Mensagens_Do_Qt) {
                Mensagens_Do_Qt = qInstallMessageHandler(Sem_Avisos_De_OpenGL);
            }
        }
    }
    // Without OpenGL the engine prints its whole graphics set-up at each start; QT_LOGGING_RULES
    // still brings it back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    // Every view shows our own local pages: one renderer process for all of them instead of one
    // each (35-45 MB apiece on a big event), and the engine's smaller caches and tile budgets for
    // machines with little memory (the pictures come out the same, pixel for pixel).
    QByteArray bandeiras = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char* bandeira : {"--renderer-process-limit=1", "--enable-low-end-device-mode"}) {
        const QByteArray nome = QByteArray(bandeira).split('=').value(0);
        if (!bandeiras.contains(nome)) {
            bandeiras.append(bandeiras.isEmpty() ? "" : " ").append(bandeira);
        }
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", bandeiras);
    if (Executando_Como_Administrador() && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

namespace {

// The file dialog's "Type" column, which Qt's own Portuguese file leaves in English.
class Complemento_Traducao : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* /*distincao*/,
                      int /*n*/) const override {
        static const std::pair<const char*, const char*> tipos[] = {
            {"Folder", "Pasta"},  {"File Folder", "Pasta de arquivos"},
            {"Drive", "Unidade"}, {"Shortcut", "Atalho"},
            {"Alias", "Atalho"},  {"Unknown", "Desconhecido"},
        };
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        for (const auto& [ingles, portugues] : tipos) {
            if (qstrcmp(texto, ingles) == 0) {
                return QString::fromUtf8(portugues);
            }
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

bool Carregar_Traducao_Qt(QCoreApplication& aplicacao) {
    // Qt's own formats (file type descriptions among them) in Brazilian Portuguese too.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* traducao = new QTranslator(&aplicacao);
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao) &&
           QCoreApplication::installTranslator(new Complemento_Traducao(&aplicacao));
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
    return QString::fromStdU16String(De_Cp1252(bytes));
}

QString Texto_Caminho(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}

void Aceitar_Arrasto(QDragEnterEvent& evento) {
    if (evento.mimeData()->hasUrls()) {
        evento.acceptProposedAction();
    }
}

QStringList Arquivos_Soltos(QDropEvent& evento) {
    QStringList arquivos;
    for (const QUrl& url : evento.mimeData()->urls()) {
        if (url.isLocalFile()) {
            arquivos.append(url.toLocalFile());
        }
    }
    evento.acceptProposedAction();
    return arquivos;
}

int Restante_Ms(const QDeadlineTimer& prazo) {
    return static_cast<int>(qMax<qint64>(0, prazo.remainingTime()));
}
