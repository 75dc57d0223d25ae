// Renders report pages into PNG pictures and PDF documents without a window:
// gerador-relatorio-png PAGE OUT [PAGE OUT]..., where OUT ending in ".pdf" asks for a document.
// Started by the exporter, which stays free of Qt. Each failure is one line on standard output (the
// web engine talks on standard error); the exit status is 1 when anything was not written.
#include "ui/ambiente.h"
#include "ui/captura.h"
#include "ui/impressao.h"

#include <QApplication>
#include <QFileInfo>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>

namespace {

// Size of the main window's page view as designed: the pictures look like the button's.
constexpr int LARGURA_VISTA = 1133 - 156;
constexpr int ALTURA_VISTA = 541;

bool E_Pdf(const QString& arquivo) {
    return arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("gerador-relatorio-png %s\n", GR_VERSAO);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Preparar_Motor_Web();
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = QApplication::arguments().mid(1);
    if (argumentos.isEmpty() || argumentos.size() % 2 != 0) {
        std::fputs("uso: gerador-relatorio-png PAGINA.htm SAIDA.png|SAIDA.pdf [PAGINA.htm SAIDA]...\n",
                   stderr);
        return 2;
    }
    QWebEngineView vista;
    Configurar_Vista(vista);
    vista.resize(LARGURA_VISTA, ALTURA_VISTA);
    vista.show();
    int estado = 0;
    QString carregada; // the page on display, loaded once for its picture and its document
    for (qsizetype i = 0; i < argumentos.size(); i += 2) {
        const QString pagina = QFileInfo(argumentos[i]).absoluteFilePath();
        const QString& saida = argumentos[i + 1];
        QString erro;
        if (pagina != carregada && !Carregar_Pagina(vista, QUrl::fromLocalFile(pagina))) {
            carregada.clear();
            erro = QStringLiteral("página não carregada: %1").arg(pagina);
        } else if (carregada = pagina; E_Pdf(saida)) {
            if (const SImpressao impressao = Imprimir_Pdf(vista, saida); !impressao.gravado) {
                erro = impressao.erro;
            }
        } else if (const SCaptura captura = Capturar_Pagina(vista, saida); !captura.gravada) {
            erro = captura.erro;
        }
        if (!erro.isEmpty()) {
            std::fprintf(stdout, "Erro: %s: %s: %s\n",
                         E_Pdf(saida) ? "documento PDF não gravado" : "imagem não gravada",
                         qUtf8Printable(saida), qUtf8Printable(erro));
            estado = 1;
        }
    }
    return estado;
}
