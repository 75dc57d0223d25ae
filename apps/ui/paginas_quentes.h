// The window's page area, keeping pages already drawn: each one stays in a web view of its own, out
// of sight but alive, so showing it again is a move of a widget, not a load. The engine draws a
// hidden view again from nothing when it is shown, a view moved out of the area not at all. A view
// whose page is no longer wanted is kept for the next page to make ready, never deleted: deleting
// web views while the window went on drawing crashed Qt WebEngine (6.4) a few paints later. A page
// made ready counts once the engine has drawn it: brought to the front before, its view would
// still show the frame of the page it held last.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWebEngineView;

class Paginas_Quentes : public QWidget {
    Q_OBJECT
public:
    // The views a user goes to next are the neighbours of the one on display: that many on each
    // side are kept ready, the rest dropped. A club's PC may be old, and two on each side gave
    // 80 MB more for no faster switch.
    static constexpr int VIZINHAS = 1;
    // Views kept alive, the one on display included.
    static constexpr int MAXIMO_VISTAS = 2 * VIZINHAS + 1;

    explicit Paginas_Quentes(QWidget* pai = nullptr);

    // The view on display.
    QWebEngineView* Vista() const { return Exibida; }

    // Shows the page `bytes` of the file `arquivo` (the bytes just written there): a view that holds
    // exactly these bytes comes to the front; otherwise the view on display loads them (the file
    // itself when the bytes are unknown or too many to hand over). True when a load started.
    bool Mostrar(const QString& arquivo, const std::optional<QByteArray>& bytes);

    // about:blank on display; every other view goes and warming stops.
    void Limpar();

    // Makes one page to have ready, nullopt when there is none; called only when its turn comes.
    using Gerador = std::function<std::optional<QByteArray>()>;

    // Loads these pages of the file last shown in views of their own, most wanted first, one at a
    // time when nothing else is going on; once through the list, views holding any other page
    // (the one on display aside) go. A new list replaces the one in progress.
    void Aquecer(std::vector<Gerador> paginas);

    // Stops warming; the views ready stay.
    void Parar();

    // Views holding a page, the one on display included.
    int Quantas() const;

    // A list is being warmed.
    bool Aquecendo_Lista() const { return !Fila.empty(); }

signals:
    // Another view is now on display.
    void Vista_Trocada(QWebEngineView* vista);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    struct SVista {
        QWebEngineView* vista = nullptr;
        QByteArray chave; // of the page it holds; empty when what it holds is not known
        QUrl endereco;    // the address its page was given
        std::uint64_t uso = 0;
        bool livre = false; // its page no longer wanted: the next page to make ready takes it
    };

    SVista* Achar(const QByteArray& chave);
    SVista* Da_Vista(const QWebEngineView* vista);
    QWebEngineView* Nova_Vista();
    void Trazer(SVista& vista);
    void Carregar(SVista& vista, const QString& arquivo, const std::optional<QByteArray>& bytes);
    void Descartar(QWebEngineView* vista);
    bool Descartar_Menos_Usada(const std::vector<QByteArray>& manter);
    void Passo();
    void Conferir_Pintura(QWebEngineView* vista, int vez);
    QRect Fora() const;

    std::vector<SVista> Vistas;
    QWebEngineView* Exibida = nullptr;
    QString Arquivo;
    std::uint64_t Relogio = 0;

    std::vector<Gerador> Fila;
    std::size_t Proxima = 0;
    std::vector<QByteArray> Mantidas;    // keys met in this pass
    QWebEngineView* Aquecendo = nullptr; // the view loading a page of the pass
    QTimer Vez;
};
