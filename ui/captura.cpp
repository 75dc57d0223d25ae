/*
 * Turns a loaded page into a PNG of its full height: measure the content, enlarge the view to fit,
 * wait for the engine to paint, grab the pixels, restore the size and write the file. The engine
 * answers asynchronously, so the helpers wait in nested event loops, and other events of the
 * application go on being handled meanwhile.
 */
#include "ui/captura.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

// Returns the script's value, or an invalid QVariant when no answer comes within `limite_ms`. The
// answer may arrive after that, when this call is gone: the shared state is then still alive and
// its QPointer to the loop is null, so the late callback touches no dead local.
QVariant Executar_Script(QWebEngineView& vista, const QString& script, int limite_ms) {
    struct SEspera {
        QVariant valor;
        bool pronto = false;
        QPointer<QEventLoop> laco;
    };
    auto espera = std::make_shared<SEspera>();
    QEventLoop laco;
    espera->laco = &laco;
    vista.page()->runJavaScript(script, [espera](const QVariant& valor) {
        espera->valor = valor;
        espera->pronto = true;
        if (espera->laco) {
            espera->laco->quit();
        }
    });
    // If the callback has already run, its quit() came before exec() and would be lost, leaving
    // the loop to wait out the whole limit.
    if (!espera->pronto) {
        QTimer::singleShot(limite_ms, &laco, &QEventLoop::quit);
        laco.exec();
    }
    return espera->valor;
}

namespace {

void Esperar(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// Waits until the engine has laid the page out at the view's new size and painted it twice.
bool Esperar_Pintura(QWebEngineView& vista, const QSize& tamanho) {
    // The resize reaches the page's process with a delay, so the page itself is asked for its
    // height, at most 200 times.
    const QString altura = QStringLiteral("window.innerHeight");
    for (int tentativa = 0; tentativa < 200; ++tentativa) {
        if (Executar_Script(vista, altura).toInt() == tamanho.height()) {
            break;
        }
        Esperar(10);
    }
    // A frame callback runs before its frame is painted; the second one therefore proves that the
    // first frame went through. Resetting the flag discards the one left by an earlier capture.
    Executar_Script(vista, QStringLiteral("window.__gr_pintado = false;"
                                          "requestAnimationFrame(() => requestAnimationFrame(() => "
                                          "{ window.__gr_pintado = true; }));"));
    for (int tentativa = 0; tentativa < 200; ++tentativa) {
        if (Executar_Script(vista, QStringLiteral("window.__gr_pintado === true")).toBool()) {
            return true;
        }
        Esperar(10);
    }
    return false;
}

QImage Desenhar(QWebEngineView& vista, const QSize& tamanho) {
    QImage imagem;
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        Esperar(tentativa == 0 ? 30 : 50);
        imagem = vista.grab().toImage();
        const qreal escala = imagem.devicePixelRatio();
        // The grab is in device pixels: at a ratio of 1.5, a view of 800 x 1200 must give 1200 x
        // 1800. Another size is a stale frame and is grabbed again, up to 20 times.
        if (!imagem.isNull() && imagem.size() == (QSizeF(tamanho) * escala).toSize()) {
            break;
        }
    }
    return imagem.convertToFormat(QImage::Format_RGB888);
}

} // namespace

bool Carregar_Pagina(QWebEngineView& vista, const QUrl& url) {
    QEventLoop laco;
    bool carregada = false;
    // Connected before load() so the signal can't be missed, and disconnected after the wait
    // because the lambda refers to locals.
    const auto conexao = QObject::connect(&vista, &QWebEngineView::loadFinished, &laco, [&](bool ok) {
        carregada = ok;
        laco.quit();
    });
    QTimer::singleShot(20000, &laco, &QEventLoop::quit);
    vista.load(url);
    laco.exec();
    QObject::disconnect(conexao);
    return carregada;
}

// Measures the body's contents, since the document's own height is never below the window's.
// Adding scrollY gives page coordinates: a bottom at 900 after scrolling 300 is 1200. Returns -1
// without a body or an answer.
int Altura_Conteudo(QWebEngineView& vista) {
    const QVariant altura = Executar_Script(vista, QStringLiteral(R"((function () {
        const corpo = document.body;
        if (!corpo) return -1;
        const faixa = document.createRange();
        faixa.selectNodeContents(corpo);
        return Math.ceil(faixa.getBoundingClientRect().bottom + window.scrollY);
    })())"));
    bool ok = false;
    const int valor = altura.toInt(&ok);
    return ok ? valor : -1;
}

SCaptura Capturar_Pagina(QWebEngineView& vista, const QString& arquivo) {
    SCaptura captura;
    const int altura = Altura_Conteudo(vista);
    if (altura < 0) {
        captura.erro = QStringLiteral("a página em exibição não tem conteúdo para capturar");
        return captura;
    }
    const QSize original = vista.size();
    // The width is kept so that the text wraps as on screen.
    const QSize alvo(original.width(), altura + MARGEM_IMAGEM);
    vista.resize(alvo);
    Esperar_Pintura(vista, alvo);
    const QImage imagem = Desenhar(vista, alvo);
    // Restored before the image is checked, so a failed drawing also leaves the view at its old
    // size.
    vista.resize(original);
    if (imagem.isNull()) {
        captura.erro = QStringLiteral("a página não pôde ser desenhada");
        return captura;
    }
    captura.tamanho = imagem.size();
    // Opened only once there is an image: until then an existing file is left untouched.
    QFile arquivo_png(arquivo);
    if (!arquivo_png.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        captura.erro = arquivo_png.errorString();
        return captura;
    }
    QImageWriter escritor(&arquivo_png, "png");
    if (!escritor.write(imagem)) {
        captura.erro = escritor.errorString();
        return captura;
    }
    // QFile buffers its writes, so an error may show up only here.
    if (!arquivo_png.flush()) {
        captura.erro = arquivo_png.errorString();
        return captura;
    }
    captura.gravada = true;
    return captura;
}
