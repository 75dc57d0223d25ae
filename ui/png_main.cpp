// Renders report pages into PNG pictures without a window: gerador-relatorio-png PAGE PNG [PAGE PNG]...
// Started by the exporter, which stays free of Qt. Each failure is one line on standard output (the
// web engine talks on standard error); the exit status is 1 when any picture was not written.
#include "ui/ambiente.h"
#include "ui/captura.h"

#include <QApplication>
#include <QFileInfo>
#include <QWebEngineView>

#include <cstdio>

namespace {

// Size of the main window's page view as designed: the pictures look like the button's.
constexpr int LARGURA_VISTA = 1133 - 156;
constexpr int ALTURA_VISTA = 541;

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Preparar_Motor_Web();
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = QApplication::arguments().mid(1);
    if (argumentos.isEmpty() || argumentos.size() % 2 != 0) {
        std::fputs("uso: gerador-relatorio-png PAGINA.htm IMAGEM.png [PAGINA.htm IMAGEM.png]...\n", stderr);
        return 2;
    }
    QWebEngineView vista;
    Configurar_Vista(vista);
    vista.resize(LARGURA_VISTA, ALTURA_VISTA);
    vista.show();
    int estado = 0;
    for (qsizetype i = 0; i < argumentos.size(); i += 2) {
        const QString pagina = QFileInfo(argumentos[i]).absoluteFilePath();
        const QString& imagem = argumentos[i + 1];
        QString erro;
        if (!Carregar_Pagina(vista, QUrl::fromLocalFile(pagina))) {
            erro = QStringLiteral("página não carregada: %1").arg(pagina);
        } else if (const SCaptura captura = Capturar_Pagina(vista, imagem); !captura.gravada) {
            erro = captura.erro;
        }
        if (!erro.isEmpty()) {
            std::fprintf(stdout, "Erro: imagem não gravada: %s: %s\n", qUtf8Printable(imagem),
                         qUtf8Printable(erro));
            estado = 1;
        }
    }
    return estado;
}
