// Renders report pages into PNG pictures and PDF documents without a window:
//     gerador-relatorio-png [--limite SEGUNDOS] [--tamanho LxA] PAGE OUT [PAGE OUT]...
// where OUT ending in ".pdf" asks for a document. With --tamanho every picture is exactly L x A
// pixels, the view that size, instead of the window's width and the content's height. Started by the
// exporter, which stays free of Qt. Each page gets one line on standard output, as soon as it is done:
// "Imagem gravada: OUT" or "Erro: imagem não gravada: OUT: reason", "Documento PDF gravado: OUT" or "Erro:
// documento PDF não gravado: OUT: reason" (the web engine talks on standard error). The exit status is 1 when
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

#include <algorithm>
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

    explicit SVista(QSize tamanho)
        : perfil(std::make_unique<QWebEngineProfile>()), vista(std::make_unique<QWebEngineView>()) {
        vista->setPage(new QWebEnginePage(perfil.get(), vista.get()));
        Configurar_Vista(*vista);
        vista->resize(tamanho);
        vista->show();
    }
};

// "1080x1350": a picture size, each side from 1 to 10000 pixels; an invalid size otherwise.
QSize Ler_Tamanho(const QString& texto) {
    const QStringList lados = texto.split(u'x');
    bool ok_l = false, ok_a = false;
    const int largura = lados.size() == 2 ? lados[0].toInt(&ok_l) : 0;
    const int altura = lados.size() == 2 ? lados[1].toInt(&ok_a) : 0;
    if (!ok_l || !ok_a || largura < 1 || altura < 1 || largura > 10000 || altura > 10000) {
        return {};
    }
    return {largura, altura};
}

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
    QSize fixo; // --tamanho: every picture this size
    bool valido = true;
    while (valido && argumentos.value(0).startsWith(QStringLiteral("--"))) {
        const QString opcao = argumentos.value(0);
        const QString valor = argumentos.value(1);
        if (opcao == QStringLiteral("--limite")) {
            bool ok = false;
            limite = std::chrono::seconds(valor.toInt(&ok));
            valido = ok && limite.count() >= 1;
        } else if (opcao == QStringLiteral("--tamanho")) {
            fixo = Ler_Tamanho(valor);
            valido = fixo.isValid();
        } else {
            valido = false;
        }
        argumentos.remove(0, std::min<qsizetype>(2, argumentos.size()));
    }
    if (!valido || argumentos.isEmpty() || argumentos.size() % 2 != 0) {
        std::fputs("uso: gerador-relatorio-png [--limite SEGUNDOS] [--tamanho LxA] PAGINA.htm "
                   "SAIDA.png|SAIDA.pdf [PAGINA.htm SAIDA]...\n",
                   stderr);
        return 2;
    }
    const QSize tamanho_vista = fixo.isValid() ? fixo : QSize(LARGURA_VISTA, ALTURA_VISTA);
    auto vista = std::make_unique<SVista>(tamanho_vista);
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
            const SCaptura captura = fixo.isValid() ? Capturar_Tamanho(*vista->vista, saida, fixo, prazo)
                                                    : Capturar_Pagina(*vista->vista, saida, prazo);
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
        vista = std::make_unique<SVista>(tamanho_vista);
        Responder(Texto(Resposta_Nao_Gravada(tipo)) + saida + QStringLiteral(": ") + erro);
        estado = 1;
    }
    return estado;
}
