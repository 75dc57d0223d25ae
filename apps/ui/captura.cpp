#include "ui/captura.h"

#include "ui/ambiente.h"
#include "ui/png.h"

#include "output/publicar.h"
#include "race/texto.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <memory>

QVariant Executar_Script(QWebEngineView& vista, const QString& script, int limite_ms) {
    return Esperar_Resposta<QVariant>([&](auto resposta) { vista.page()->runJavaScript(script, resposta); },
                                      limite_ms);
}

QPointF Rolagem_Da_Pagina(QWebEngineView& vista, int limite_ms) {
    const QVariantList posicao =
        Executar_Script(vista, QStringLiteral("[window.scrollX, window.scrollY]"), limite_ms).toList();
    return posicao.size() == 2 ? QPointF(posicao[0].toDouble(), posicao[1].toDouble())
                               : vista.page()->scrollPosition();
}

int Ate(const QDeadlineTimer& prazo, int limite_ms) {
    return std::min(Restante_Ms(prazo), limite_ms);
}

namespace {

void Esperar(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// Waits until the engine has laid the page out at the height (any height when negative) and
// painted it twice. The page watches its own height frame by frame (giving up on it after ~2 s of
// frames) and raises a flag two frames after: one script and at most 400 polls of the flag, every
// `pausa_ms`, not a round trip for each look.
bool Esperar_Pintura(QWebEngineView& vista, int altura, const QDeadlineTimer& prazo, int pausa_ms) {
    Executar_Script(vista,
                    QStringLiteral("window.__gr_pintado = false;"
                                   "(function olhar(quadros) {"
                                   "  if (%1 >= 0 && window.innerHeight !== %1 && quadros < 120) {"
                                   "    requestAnimationFrame(() => olhar(quadros + 1));"
                                   "    return;"
                                   "  }"
                                   "  requestAnimationFrame(() => requestAnimationFrame(() => "
                                   "    { window.__gr_pintado = true; }));"
                                   "})(0);")
                        .arg(altura),
                    Ate(prazo));
    for (int tentativa = 0; tentativa < 400 && !prazo.hasExpired(); ++tentativa) {
        if (Executar_Script(vista, QStringLiteral("window.__gr_pintado === true"), Ate(prazo)).toBool()) {
            return true;
        }
        Esperar(pausa_ms);
    }
    return false;
}

// Rows of the content's end that must show something: the pages end in a line of text.
constexpr int FIM_DO_CONTEUDO = 24;

// False when the content's last rows are all one colour: the engine's frame at the view's old size,
// or one still missing tiles, leaves them blank.
bool Fim_Desenhado(const QImage& imagem, int conteudo) {
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    const int fim = std::min(conteudo, rgb.height());
    const int inicio = std::max(0, fim - FIM_DO_CONTEUDO);
    if (fim <= inicio) {
        return true;
    }
    const QRgb fundo = rgb.pixel(0, inicio);
    for (int y = inicio; y < fim; ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (linha[x] != fundo) {
                return true;
            }
        }
    }
    return false;
}

// The view drawn at its new size; a null image when the deadline came first. When the view grew to
// `conteudo` rows of content past what it showed, the picture is taken again while the content's
// end is blank, and the last one is kept when it stays blank (a page may end in white).
QImage Desenhar(QWebEngineView& vista, const QSize& tamanho, int conteudo, bool cresceu,
                const QDeadlineTimer& prazo) {
    QImage imagem;
    bool inteira = false;
    for (int tentativa = 0; tentativa < 20 && !prazo.hasExpired(); ++tentativa) {
        Esperar(tentativa == 0 ? 30 : 50);
        const QImage desenhada = vista.grab().toImage();
        const qreal escala = desenhada.devicePixelRatio();
        if (desenhada.isNull() || desenhada.size() != (QSizeF(tamanho) * escala).toSize()) {
            continue;
        }
        imagem = desenhada;
        inteira = true;
        if (!cresceu || Fim_Desenhado(imagem, static_cast<int>(conteudo * escala))) {
            break;
        }
    }
    if (!inteira && prazo.hasExpired()) {
        return {};
    }
    return imagem;
}

// Encodes and writes the picture; `captura` says how it went.
void Gravar_Png(const QImage& imagem, const QString& arquivo, SCaptura& captura) {
    captura.tamanho = imagem.size();
    const QByteArray png = Codificar_Png(imagem);
    if (png.isEmpty()) {
        captura.erro = QStringLiteral("a imagem não pôde ser comprimida");
        return;
    }
    if (captura.erro = Gravar_Substituindo_Arquivo(arquivo, png); !captura.erro.isEmpty()) {
        return;
    }
    captura.gravada = true;
}

} // namespace

bool Esperar_Quadros(QWebEngineView& vista, QDeadlineTimer prazo, int pausa_ms) {
    return Esperar_Pintura(vista, -1, prazo, pausa_ms);
}

QImage Na_Tela(const QWidget& area) {
    const QWidget* janela = area.window();
    const QPoint canto = area.mapTo(janela, QPoint(0, 0));
    return janela->screen()
        ->grabWindow(janela->winId(), canto.x(), canto.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage Tela_Assentada(QWebEngineView& vista, const QWidget& area, QDeadlineTimer prazo) {
    Esperar_Quadros(vista, prazo);
    QImage antes = Na_Tela(area);
    while (!prazo.hasExpired()) {
        Esperar(5);
        QImage agora = Na_Tela(area);
        if (agora == antes) {
            return agora;
        }
        antes = std::move(agora);
    }
    return {};
}

bool Carregar_Pagina(QWebEngineView& vista, const QUrl& url, QDeadlineTimer prazo) {
    QEventLoop laco;
    bool carregada = false;
    const auto conexao = QObject::connect(&vista, &QWebEngineView::loadFinished, &laco, [&](bool ok) {
        carregada = ok;
        laco.quit();
    });
    QTimer::singleShot(Restante_Ms(prazo), &laco, &QEventLoop::quit);
    vista.load(url);
    laco.exec();
    QObject::disconnect(conexao);
    return carregada;
}

int Altura_Conteudo(QWebEngineView& vista, int limite_ms) {
    const QVariant altura = Executar_Script(vista, QStringLiteral(R"((function () {
        const corpo = document.body;
        if (!corpo) return -1;
        const faixa = document.createRange();
        faixa.selectNodeContents(corpo);
        return Math.ceil(faixa.getBoundingClientRect().bottom + window.scrollY);
    })())"),
                                            limite_ms);
    bool ok = false;
    const int valor = altura.toInt(&ok);
    return ok ? valor : -1;
}

QString Gravar_Substituindo_Arquivo(const QString& arquivo, const QByteArray& bytes) {
    const SPublicacao publicacao = Gravar_Arquivo(Caminho_De(arquivo.toStdU16String()),
                                                  std::string_view(bytes.constData(), bytes.size()));
    return publicacao.gravado ? QString() : QString::fromStdString(publicacao.erro);
}

SCaptura Capturar_Pagina(QWebEngineView& vista, const QString& arquivo, QDeadlineTimer prazo) {
    SCaptura captura;
    const QString tarde = QStringLiteral("a página não foi desenhada a tempo");
    const int altura = Altura_Conteudo(vista, Ate(prazo));
    if (altura < 0) {
        captura.erro = prazo.hasExpired()
                           ? tarde
                           : QStringLiteral("a página em exibição não tem conteúdo para capturar");
        return captura;
    }
    const QSize original = vista.size();
    const QSize alvo(original.width(), altura + MARGEM_IMAGEM);
    vista.resize(alvo);
    Esperar_Pintura(vista, alvo.height(), prazo, 10);
    const QImage imagem = Desenhar(vista, alvo, altura, altura > original.height(), prazo);
    vista.resize(original);
    if (imagem.isNull()) {
        captura.erro = prazo.hasExpired() ? tarde : QStringLiteral("a página não pôde ser desenhada");
        return captura;
    }
    Gravar_Png(imagem, arquivo, captura);
    return captura;
}

SCaptura Capturar_Tamanho(QWebEngineView& vista, const QString& arquivo, QSize tamanho,
                          QDeadlineTimer prazo) {
    SCaptura captura;
    const QSize original = vista.size();
    vista.resize(tamanho);
    Esperar_Pintura(vista, tamanho.height(), prazo, 10);
    QImage imagem = Desenhar(vista, tamanho, tamanho.height(), false, prazo);
    vista.resize(original);
    if (imagem.isNull()) {
        captura.erro = prazo.hasExpired() ? QStringLiteral("a página não foi desenhada a tempo")
                                          : QStringLiteral("a página não pôde ser desenhada");
        return captura;
    }
    // A screen scaled above 1 gives more pixels than asked for.
    if (imagem.size() != tamanho) {
        imagem = imagem.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    Gravar_Png(imagem, arquivo, captura);
    return captura;
}
