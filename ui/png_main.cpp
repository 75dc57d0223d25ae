// Renders report pages into PNG pictures and PDF documents without a window:
//     gerador-relatorio-png [--limite SEGUNDOS] PAGE OUT [PAGE OUT]...
// where OUT ending in ".pdf" asks for a document. Started by the exporter, which stays free of Qt.
// Each page gets one line on standard output, as soon as it is done: "Imagem gravada: OUT" or
// "Erro: imagem não gravada: OUT: reason", "Documento PDF gravado: OUT" or "Erro: documento PDF não
// gravado: OUT: reason" (the web engine talks on standard error). The exit status is 1 when
// anything was not written.
#include "output/imagem.h"
#include "report/versao.h"
#include "ui/ambiente.h"
#include "ui/captura.h"
#include "ui/impressao.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Width of the main window's page view at its usual size, so these pictures match the window's.
constexpr int LARGURA_VISTA = 1133 - 156;
constexpr int ALTURA_VISTA = 541;

QString Texto(std::string_view palavras) {
    return QString::fromUtf8(palavras.data(), static_cast<qsizetype>(palavras.size()));
}

// One line each, whatever the file names hold.
void Responder(const QString& texto) {
    QString linha = texto;
    linha.replace(u'\n', u' ').replace(u'\r', u' ');
    std::fprintf(stdout, "%s\n", qUtf8Printable(linha));
    std::fflush(stdout);
}

// A view of its own, in a profile of its own: the engine never shares a page process between
// profiles, so a page that hung the last one does not hold this one.
struct SVista {
    // Members go in reverse order: the view, and the page in it, before their profile.
    std::unique_ptr<QWebEngineProfile> perfil;
    std::unique_ptr<QWebEngineView> vista;

    SVista() : perfil(std::make_unique<QWebEngineProfile>()), vista(std::make_unique<QWebEngineView>()) {
        vista->setPage(new QWebEnginePage(perfil.get(), vista.get()));
        Configurar_Vista(*vista);
        vista->resize(LARGURA_VISTA, ALTURA_VISTA);
        vista->show();
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("gerador-relatorio-png %s\n", GR_VERSAO);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", PLATAFORMA_RENDERIZADOR);
    }
    Preparar_Motor_Web();
    QApplication aplicacao(argc, argv);
    QStringList argumentos = QApplication::arguments().mid(1);
    std::chrono::seconds limite = LIMITE_IMAGEM;
    if (argumentos.value(0) == QStringLiteral("--limite")) {
        bool ok = false;
        limite = std::chrono::seconds(argumentos.value(1).toInt(&ok));
        if (!ok || limite.count() < 1) {
            argumentos.clear();
        } else {
            argumentos.remove(0, 2);
        }
    }
    if (argumentos.isEmpty() || argumentos.size() % 2 != 0) {
        std::fputs("uso: gerador-relatorio-png [--limite SEGUNDOS] PAGINA.htm SAIDA.png|SAIDA.pdf "
                   "[PAGINA.htm SAIDA]...\n",
                   stderr);
        return 2;
    }
    auto vista = std::make_unique<SVista>();
    int estado = 0;
    QString carregada; // the page on display: its picture and its document share one load
    for (qsizetype i = 0; i < argumentos.size(); i += 2) {
        const QString pagina = QFileInfo(argumentos[i]).absoluteFilePath();
        const QString& saida = argumentos[i + 1];
        const Tipo_Imagem tipo = Tipo_De_Saida(saida.toStdU16String());
        // Loading and drawing together.
        const QDeadlineTimer prazo(limite);
        bool gravada = false;
        QString erro;
        if (pagina != carregada && !Carregar_Pagina(*vista->vista, QUrl::fromLocalFile(pagina), prazo)) {
            erro = QStringLiteral("página não carregada: %1").arg(pagina);
        } else if (carregada = pagina; tipo == Tipo_Imagem::Pdf) {
            const SImpressao impressao = Imprimir_Pdf(*vista->vista, saida, prazo);
            gravada = impressao.gravado;
            erro = impressao.erro;
        } else {
            const SCaptura captura = Capturar_Pagina(*vista->vista, saida, prazo);
            gravada = captura.gravada;
            erro = captura.erro;
        }
        if (gravada) {
            Responder(Texto(Resposta_Gravada(tipo)) + saida);
            continue;
        }
        if (prazo.hasExpired()) {
            erro = Texto(Motivo_Tempo_Esgotado(limite.count()));
        }
        // Whatever held this page must not hold the next.
        carregada.clear();
        vista.reset();
        vista = std::make_unique<SVista>();
        Responder(Texto(Resposta_Nao_Gravada(tipo)) + saida + QStringLiteral(": ") + erro);
        estado = 1;
    }
    return estado;
}
