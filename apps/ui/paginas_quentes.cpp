#include "ui/paginas_quentes.h"

#include "ui/ambiente.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QResizeEvent>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <algorithm>

namespace {

// The engine takes bytes handed over as a data: address, refused past 2 MiB of characters.
constexpr qsizetype LIMITE_ENDERECO = 2 * 1024 * 1024 - 4096;

// While the page on display loads or a box waits, warming waits this long before looking again.
constexpr int ESPERA_MS = 100;

// How often, and how many times, a page made ready is asked whether it has been drawn.
constexpr int PAUSA_PINTURA_MS = 5;
constexpr int ESPERAS_PINTURA = 400;

// The bytes and the file they are shown as: the same bytes at another address are another page.
QByteArray Chave(const QString& arquivo, const QByteArray& bytes) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(arquivo.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(bytes);
    return hash.result();
}

// The length of the bytes percent-encoded (as QByteArray::toPercentEncoding gives them), counted
// without making the copy: every byte but the unreserved ones takes three characters.
bool Cabe(const QByteArray& bytes) {
    qsizetype tamanho = bytes.size();
    for (const char c : bytes) {
        const bool livre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (!livre) {
            tamanho += 2;
            if (tamanho >= LIMITE_ENDERECO) {
                return false;
            }
        }
    }
    return tamanho < LIMITE_ENDERECO;
}

} // namespace

Paginas_Quentes::Paginas_Quentes(QWidget* pai) : QWidget(pai) {
    Vez.setSingleShot(true);
    connect(&Vez, &QTimer::timeout, this, &Paginas_Quentes::Passo);
    Exibida = Nova_Vista();
    Exibida->setGeometry(rect());
}

QRect Paginas_Quentes::Fora() const {
    // Left of the area, clipped away; still shown as far as the engine knows, so it keeps its frame.
    return {QPoint(-width() - 64, 0), size()};
}

int Paginas_Quentes::Quantas() const {
    return static_cast<int>(
        std::count_if(Vistas.begin(), Vistas.end(), [](const SVista& v) { return !v.livre; }));
}

QWebEngineView* Paginas_Quentes::Nova_Vista() {
    // A view let go, unless a load it was given is still coming: its end would be taken for the
    // new page's.
    for (SVista& v : Vistas) {
        if (v.livre && !v.vista->page()->isLoading()) {
            v.livre = false;
            v.uso = ++Relogio;
            return v.vista;
        }
    }
    auto* vista = new QWebEngineView(this);
    Configurar_Vista(*vista);
    // Files dropped on a page go to the window, never to the page.
    vista->setAcceptDrops(false);
    vista->setGeometry(Fora());
    vista->show();
    connect(vista, &QWebEngineView::loadFinished, this, [this, vista](bool ok) {
        SVista* dela = Da_Vista(vista);
        if (!dela) {
            return;
        }
        if (ok) {
            // Back and forward would bring other bytes under the same address.
            vista->page()->history()->clear();
        }
        // A failed load, or a link followed to another page: what it shows is no longer its page.
        if ((!ok && !vista->page()->isLoading()) ||
            (ok && vista->url().adjusted(QUrl::RemoveFragment) != dela->endereco)) {
            dela->chave.clear();
        }
        if (vista == Aquecendo) {
            if (ok && vista != Exibida) {
                // Ready once the engine has drawn it: shown before, the view would still show the
                // frame of the page it held last.
                vista->page()->runJavaScript(
                    QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => { "
                                   "window.__gr_pintada = true; }))"),
                    QWebEngineScript::ApplicationWorld);
                Conferir_Pintura(vista, 0);
                return;
            }
            Aquecendo = nullptr;
            if (!ok && vista != Exibida) {
                Descartar(vista);
            }
            Vez.start(0);
        }
    });
    Vistas.push_back({vista, {}, {}, ++Relogio});
    return vista;
}

void Paginas_Quentes::Conferir_Pintura(QWebEngineView* vista, int vez) {
    vista->page()->runJavaScript(QStringLiteral("window.__gr_pintada === true"),
                                 QWebEngineScript::ApplicationWorld,
                                 [this, vista, vez](const QVariant& pintada) {
                                     if (vista != Aquecendo) {
                                         return; // shown, dropped or given another page meanwhile
                                     }
                                     // A page that never draws (its view gone from the screen) does not hold
                                     // up the rest.
                                     if (pintada.toBool() || vez >= ESPERAS_PINTURA) {
                                         Aquecendo = nullptr;
                                         Vez.start(0);
                                         return;
                                     }
                                     QTimer::singleShot(PAUSA_PINTURA_MS, this, [this, vista, vez] {
                                         if (vista == Aquecendo) {
                                             Conferir_Pintura(vista, vez + 1);
                                         }
                                     });
                                 });
}

Paginas_Quentes::SVista* Paginas_Quentes::Achar(const QByteArray& chave) {
    const auto achada =
        std::find_if(Vistas.begin(), Vistas.end(), [&](const SVista& v) { return v.chave == chave; });
    return achada == Vistas.end() ? nullptr : &*achada;
}

Paginas_Quentes::SVista* Paginas_Quentes::Da_Vista(const QWebEngineView* vista) {
    const auto achada =
        std::find_if(Vistas.begin(), Vistas.end(), [&](const SVista& v) { return v.vista == vista; });
    return achada == Vistas.end() ? nullptr : &*achada;
}

void Paginas_Quentes::Trazer(SVista& vista) {
    QWebEngineView* antes = Exibida;
    const QWidget* foco = QApplication::focusWidget();
    const bool tinha_foco = foco && (foco == antes || antes->isAncestorOf(foco));
    vista.vista->setGeometry(rect());
    vista.vista->raise();
    Exibida = vista.vista;
    antes->setGeometry(Fora());
    if (tinha_foco) {
        Exibida->setFocus();
    }
    // On the display now, not at the window system's next update: the page is drawn already.
    repaint();
    emit Vista_Trocada(Exibida);
}

void Paginas_Quentes::Carregar(SVista& vista, const QString& arquivo,
                               const std::optional<QByteArray>& bytes) {
    vista.endereco = QUrl::fromLocalFile(arquivo);
    if (bytes && Cabe(*bytes)) {
        vista.chave = Chave(arquivo, *bytes);
        vista.vista->page()->setContent(*bytes, QStringLiteral("text/html"), vista.endereco);
    } else {
        // What the engine reads from the file is not known here: the page is never shown again
        // as it.
        vista.chave.clear();
        vista.vista->load(vista.endereco);
    }
}

bool Paginas_Quentes::Mostrar(const QString& arquivo, const std::optional<QByteArray>& bytes) {
    Arquivo = arquivo;
    if (bytes) {
        if (SVista* pronta = Achar(Chave(arquivo, *bytes))) {
            pronta->uso = ++Relogio;
            if (pronta->vista != Exibida) {
                Trazer(*pronta);
            }
            return false;
        }
    }
    SVista* exibida = Da_Vista(Exibida);
    exibida->uso = ++Relogio;
    if (Exibida == Aquecendo) {
        Aquecendo = nullptr;
        Vez.start(0);
    }
    Carregar(*exibida, arquivo, bytes);
    return true;
}

void Paginas_Quentes::Limpar() {
    Parar();
    std::vector<QWebEngineView*> outras;
    for (const SVista& v : Vistas) {
        if (v.vista != Exibida) {
            outras.push_back(v.vista);
        }
    }
    for (QWebEngineView* vista : outras) {
        Descartar(vista);
    }
    SVista* exibida = Da_Vista(Exibida);
    exibida->chave.clear();
    exibida->endereco = QUrl(QStringLiteral("about:blank"));
    Exibida->setUrl(exibida->endereco);
}

void Paginas_Quentes::Aquecer(std::vector<Gerador> paginas) {
    Fila = std::move(paginas);
    Proxima = 0;
    Mantidas.clear();
    if (!Aquecendo) {
        Vez.start(0);
    }
}

void Paginas_Quentes::Parar() {
    Fila.clear();
    Proxima = 0;
    Mantidas.clear();
    Vez.stop();
}

void Paginas_Quentes::Descartar(QWebEngineView* vista) {
    if (vista == Exibida) {
        return;
    }
    if (vista == Aquecendo) {
        Aquecendo = nullptr;
    }
    if (SVista* dela = Da_Vista(vista)) {
        dela->livre = true;
        dela->chave.clear();
        dela->endereco.clear();
    }
}

bool Paginas_Quentes::Descartar_Menos_Usada(const std::vector<QByteArray>& manter) {
    const SVista* menos = nullptr;
    for (const SVista& v : Vistas) {
        if (v.livre || v.vista == Exibida || v.vista == Aquecendo ||
            (!v.chave.isEmpty() && std::find(manter.begin(), manter.end(), v.chave) != manter.end())) {
            continue;
        }
        if (!menos || v.uso < menos->uso) {
            menos = &v;
        }
    }
    if (!menos) {
        return false;
    }
    Descartar(menos->vista);
    return true;
}

// One page of the list made per turn, and one view loading at a time, so that a click is never
// kept waiting for more than one page's making.
void Paginas_Quentes::Passo() {
    if (Aquecendo || Fila.empty()) {
        return; // the loading view's end starts the next turn
    }
    if (QApplication::activeModalWidget() != nullptr || Exibida->page()->isLoading()) {
        Vez.start(ESPERA_MS);
        return;
    }
    if (Proxima < Fila.size()) {
        const Gerador gerar = Fila[Proxima++];
        const std::optional<QByteArray> bytes = gerar();
        if (bytes && !Arquivo.isEmpty()) {
            const QByteArray chave = Chave(Arquivo, *bytes);
            Mantidas.push_back(chave);
            if (!Achar(chave) && Cabe(*bytes)) {
                if (Quantas() >= MAXIMO_VISTAS && !Descartar_Menos_Usada(Mantidas)) {
                    Proxima = Fila.size(); // no room left: the rest of the list waits for another pass
                } else {
                    Aquecendo = Nova_Vista();
                    Carregar(*Da_Vista(Aquecendo), Arquivo, bytes);
                    return;
                }
            }
        }
        Vez.start(0);
        return;
    }
    // Through the list: what it does not hold anymore goes.
    std::vector<QWebEngineView*> sobras;
    for (const SVista& v : Vistas) {
        if (!v.livre && v.vista != Exibida &&
            std::find(Mantidas.begin(), Mantidas.end(), v.chave) == Mantidas.end()) {
            sobras.push_back(v.vista);
        }
    }
    for (QWebEngineView* vista : sobras) {
        Descartar(vista);
    }
    Fila.clear();
    Mantidas.clear();
}

void Paginas_Quentes::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    for (const SVista& v : Vistas) {
        v.vista->setGeometry(v.vista == Exibida ? rect() : Fora());
    }
}
