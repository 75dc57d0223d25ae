// Pictures of the page on display in a web view.
#pragma once

#include "output/imagem.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <memory>

class QImage;
class QWebEngineView;
class QWidget;

struct SCaptura {
    bool gravada = false;
    QString erro;  // the reason, when the picture was not saved
    QSize tamanho; // size of the picture
};

// Replaces the file with the bytes as the pages are replaced: a temporary twin in its folder,
// flushed, then renamed over it, so that a full disk or a kill leaves the old file whole. The
// system's reason when it could not, empty when written.
QString Gravar_Substituindo_Arquivo(const QString& arquivo, const QByteArray& bytes);

// Asks the web engine for something answered later through a callback and waits for the answer,
// at most `limite_ms`: pedir(callback) starts the request. A default T when none came in time.
template <typename T, typename Pedido> T Esperar_Resposta(Pedido pedir, int limite_ms) {
    struct SEspera {
        T valor{};
        bool pronto = false;
        QPointer<QEventLoop> laco;
    };
    auto espera = std::make_shared<SEspera>();
    QEventLoop laco;
    espera->laco = &laco;
    pedir([espera](const T& valor) {
        espera->valor = valor;
        espera->pronto = true;
        if (espera->laco) {
            espera->laco->quit();
        }
    });
    if (!espera->pronto) {
        QTimer::singleShot(limite_ms, &laco, &QEventLoop::quit);
        laco.exec();
    }
    return espera->valor;
}

// Runs a script in the page on display and waits for its value; an invalid QVariant when no answer
// came in time.
QVariant Executar_Script(QWebEngineView& vista, const QString& script, int limite_ms = 5000);

// Where the page on display is scrolled to, asked of the page itself: the engine's own copy,
// QWebEnginePage::scrollPosition(), lags behind the page on a busy machine and is only the answer
// when the page gave none in time.
QPointF Rolagem_Da_Pagina(QWebEngineView& vista, int limite_ms = 5000);

// Milliseconds a wait may take: at most `limite_ms`, never past the deadline.
int Ate(const QDeadlineTimer& prazo, int limite_ms = 5000);

// Loads the page and waits until it is on display; false when it could not be loaded by `prazo`.
bool Carregar_Pagina(QWebEngineView& vista, const QUrl& url,
                     QDeadlineTimer prazo = QDeadlineTimer(LIMITE_IMAGEM));

// Height in pixels of the rendered content of the page on display, -1 when it has no body. The
// pages have no DOCTYPE, so the body stretches to the view: what is measured is its content.
int Altura_Conteudo(QWebEngineView& vista, int limite_ms = 5000);

// Waits until the page on display has drawn two more frames, asked of the page every `pausa_ms`
// (400 times at most); false when it had not by then or by `prazo`.
bool Esperar_Quadros(QWebEngineView& vista, QDeadlineTimer prazo = QDeadlineTimer(5000), int pausa_ms = 10);

// What the display itself shows of the widget, read back from the window system: what a user sees,
// any window over it included.
QImage Na_Tela(const QWidget& area);

// The display's pixels of `area` once the page on display in `vista` has drawn two more frames and
// two reads in a row agree; a null image when that did not happen by `prazo`.
QImage Tela_Assentada(QWebEngineView& vista, const QWidget& area,
                      QDeadlineTimer prazo = QDeadlineTimer(5000));

// Saves the page on display as an 8-bit RGB PNG (colour type 2), as wide as the view and as high as
// its content plus MARGEM_IMAGEM, giving up at `prazo`. The view gets its size back whatever
// happens.
SCaptura Capturar_Pagina(QWebEngineView& vista, const QString& arquivo,
                         QDeadlineTimer prazo = QDeadlineTimer(LIMITE_IMAGEM));

// Saves the page on display as an 8-bit RGB PNG of exactly `tamanho` pixels, whatever its content
// measures: the view takes that size and the picture is what it shows (a share card is drawn to the
// size a social network shows whole). The view gets its size back whatever happens.
SCaptura Capturar_Tamanho(QWebEngineView& vista, const QString& arquivo, QSize tamanho,
                          QDeadlineTimer prazo = QDeadlineTimer(LIMITE_IMAGEM));
