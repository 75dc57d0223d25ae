// What the window tests share: a recorder in place of the boxes and dialogs, a window opening a
// file, a stand-in browser, waiting for a page and checking it against its file, reading the page on
// display and PNG headers.
#pragma once

#include "report/opcoes.h"
#include "ui/ambiente.h"
#include "ui/captura.h"
#include "ui/dialogos.h"
#include "ui/principal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <functional>
#include <memory>

// How long a window test waits for a state before it gives up: only a guard against a hang, since
// a machine busy with other work may take a minute for what takes a second.
inline constexpr int LIMITE_ESPERA_MS = 120000;

// What the user would have seen and answered.
struct SRegistro {
    QStringList mensagens;    // "Erro" boxes, in order
    QStringList erros_padrao; // standard error boxes
    QStringList motivos;      // the informative text of each of those boxes that had one, in order
    QStringList avisos;       // "Aviso" boxes
    QList<QWidget*> donos;    // owner of each "Erro" box
    QString sugerido;         // the file a dialog offered when it was run
    QStringList filtros;      // its name filters
    QString resposta;         // the file to answer with; empty = cancel
    QString filtro_resposta;  // the name filter to pick before answering; empty = leave it
    int dialogos = 0;
    // Fills in one of the window's dialogs before it is confirmed; none: the dialog is cancelled.
    std::function<void(QDialog&)> preencher;
};

class Gravador : public Dialogos {
public:
    explicit Gravador(std::shared_ptr<SRegistro> registro) : Registro(std::move(registro)) {}

    void Mensagem(QWidget* dono, const QString& texto, const QString& motivo) override {
        Registro->mensagens.append(texto);
        Registro->donos.append(dono);
        Anotar(motivo);
    }
    void Erro_Padrao(QWidget*, const QString& texto, const QString& motivo) override {
        Registro->erros_padrao.append(texto);
        Anotar(motivo);
    }
    void Anotar(const QString& motivo) {
        if (!motivo.isEmpty()) {
            Registro->motivos.append(motivo);
        }
    }
    void Aviso(QWidget*, const QString& texto) override { Registro->avisos.append(texto); }
    // OK pressed after filling in: the dialog's own checks still decide whether it closes.
    bool Executar_Dialogo(QDialog& dialogo) override {
        ++Registro->dialogos;
        if (!Registro->preencher) {
            return false;
        }
        Registro->preencher(dialogo);
        dialogo.setResult(QDialog::Rejected);
        dialogo.accept();
        return dialogo.result() == QDialog::Accepted;
    }
    bool Executar(QFileDialog& dialogo) override {
        ++Registro->dialogos;
        Registro->sugerido = dialogo.selectedFiles().value(0);
        Registro->filtros = dialogo.nameFilters();
        if (Registro->resposta.isEmpty()) {
            return false;
        }
        if (!Registro->filtro_resposta.isEmpty()) {
            // As a user picking it in the list: the dialog announces the choice.
            dialogo.selectNameFilter(Registro->filtro_resposta);
            emit dialogo.filterSelected(Registro->filtro_resposta);
        }
        dialogo.selectFile(Registro->resposta);
        return true;
    }

    std::shared_ptr<SRegistro> Registro;
};

// Headless unless a display is there; the web engine needs its settings before the application.
inline void Preparar_Teste() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Preparar_Motor_Web();
}

#define GR_TESTE_MAIN(Classe)                                                                                \
    int main(int argc, char** argv) {                                                                        \
        Preparar_Teste();                                                                                    \
        QApplication aplicacao(argc, argv);                                                                  \
        Classe teste;                                                                                        \
        const int falhas = QTest::qExec(&teste, argc, argv);                                                 \
        delete Pagina_Referencia();                                                                          \
        return falhas;                                                                                       \
    }

// Runs the action and waits until the view has loaded a page file; false when none came. Only for
// a load asked of the view itself: the window shows a page ready in a view without any load.
inline bool Esperar_Carga(QWebEngineView& vista, const std::function<void()>& acao,
                          int limite_ms = LIMITE_ESPERA_MS) {
    QEventLoop laco;
    bool chegou = false;
    const auto conexao = QObject::connect(&vista, &QWebEngineView::loadFinished, &laco, [&](bool ok) {
        if (ok && vista.url().isLocalFile()) {
            chegou = true;
            laco.quit();
        }
    });
    QTimer::singleShot(limite_ms, &laco, &QEventLoop::quit);
    acao();
    if (!chegou) {
        laco.exec();
    }
    QObject::disconnect(conexao);
    return chegou;
}

// The address of the page on display, asked of the page (about:blank included); empty when it did
// not answer.
inline QUrl Endereco_Na_Tela(QWebEngineView& vista) {
    return QUrl(Executar_Script(vista, QStringLiteral("location.href"), LIMITE_ESPERA_MS).toString());
}

// The document the page on display has built, once it is complete; empty while it loads.
inline QString Html_Na_Tela(QWebEngineView& vista) {
    return Executar_Script(vista,
                           QStringLiteral("document.readyState === 'complete' && document.documentElement ? "
                                          "document.documentElement.outerHTML : ''"),
                           LIMITE_ESPERA_MS)
        .toString();
}

// A page of its own reading bytes as the window's views do; deleted before the application.
inline QWebEnginePage*& Pagina_Referencia() {
    static QWebEnginePage* pagina = nullptr;
    return pagina;
}

// The document the engine builds from these bytes at that address: what a page showing exactly
// these bytes has.
inline QString Html_De(const QByteArray& bytes, const QUrl& endereco) {
    static QByteArray ultimos;
    static QUrl ultimo_endereco;
    static QString ultimo_html;
    if (bytes == ultimos && endereco == ultimo_endereco && !ultimo_html.isEmpty()) {
        return ultimo_html;
    }
    QWebEnginePage*& referencia = Pagina_Referencia();
    if (!referencia) {
        referencia = new QWebEnginePage;
        // As Configurar_Vista sets the window's views: the pages declare no character set.
        referencia->settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    }
    QEventLoop laco;
    bool ok = false;
    const auto conexao = QObject::connect(referencia, &QWebEnginePage::loadFinished, &laco, [&](bool certo) {
        ok = certo;
        laco.quit();
    });
    QTimer::singleShot(LIMITE_ESPERA_MS, &laco, &QEventLoop::quit);
    referencia->setContent(bytes, QStringLiteral("text/html"), endereco);
    laco.exec();
    QObject::disconnect(conexao);
    ultimos = bytes;
    ultimo_endereco = endereco;
    ultimo_html = ok ? Esperar_Resposta<QVariant>(
                           [&](auto resposta) {
                               referencia->runJavaScript(QStringLiteral("document.documentElement.outerHTML"),
                                                         resposta);
                           },
                           LIMITE_ESPERA_MS)
                           .toString()
                     : QString();
    return ultimo_html;
}

// The page on display in the window shows exactly what the file it names holds, asked of the page.
inline bool Mostra_O_Arquivo(TForm_Principal& janela) {
    const QUrl endereco = Endereco_Na_Tela(*janela.Browser);
    if (!endereco.isLocalFile()) {
        return false;
    }
    QFile arquivo(endereco.toLocalFile());
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString esperado = Html_De(arquivo.readAll(), endereco);
    return !esperado.isEmpty() && Html_Na_Tela(*janela.Browser) == esperado;
}

// Waits until the condition holds, looking again every few milliseconds; false at the limit.
inline bool Esperar_Que(const std::function<bool()>& condicao, int limite_ms = LIMITE_ESPERA_MS) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > limite_ms) {
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

// Runs the action and waits until the window has shown a page (loaded, or ready in a view of its
// own) and the page on display shows what its file holds; false when none came. `carregou`, when
// given, tells whether the window loaded it.
inline bool Esperar_Pagina(TForm_Principal& janela, const std::function<void()>& acao,
                           bool* carregou = nullptr) {
    int mostradas = 0;
    bool carga = false;
    const auto conexao = QObject::connect(&janela, &TForm_Principal::Pagina_Mostrada, [&](bool carregando) {
        ++mostradas;
        carga = carga || carregando;
    });
    acao();
    const bool mostrada = Esperar_Que([&] { return mostradas > 0; });
    QObject::disconnect(conexao);
    if (carregou) {
        *carregou = carga;
    }
    return mostrada && Esperar_Que([&] { return Mostra_O_Arquivo(janela); });
}

// A window with the recorder in place of its boxes and dialogs, on screen; the caller waits for it to
// be exposed.
inline std::unique_ptr<TForm_Principal> Nova_Janela(const std::shared_ptr<SRegistro>& registro) {
    auto janela = std::make_unique<TForm_Principal>(QString(), std::make_unique<Gravador>(registro));
    janela->show();
    return janela;
}

// Loads a file through the open dialog and waits for its first page.
inline bool Abrir(TForm_Principal& janela, SRegistro& registro, const QString& arquivo) {
    registro.resposta = arquivo;
    return Esperar_Pagina(janela, [&janela] { janela.BT_Abrir->click(); });
}

// Stands in for the desktop's browser: the URLs it was asked to open.
class Recebe_Url : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void abrir(const QUrl& url) { urls.append(url); }
};

// The options as the check boxes show them, read box by box: what the page on display must have
// been written with.
inline SOpcoes Opcoes_Das_Caixas(const TForm_Principal& janela) {
    SOpcoes opcoes;
    opcoes.Volta = janela.CK_Volta->isChecked();
    opcoes.Voltas_por_Fenda = janela.CK_Voltas_por_Fenda->isChecked();
    opcoes.Melhor = janela.CK_Melhor->isChecked();
    opcoes.Media = janela.CK_Media->isChecked();
    opcoes.Tomada = janela.CK_Tomada->isChecked();
    opcoes.Time_Penalti = janela.CK_Time_Penalti->isChecked();
    opcoes.Correcao = janela.CK_Correcao->isChecked();
    opcoes.Progressao = janela.CK_Progressao->isChecked();
    return opcoes;
}

inline QString Texto_Na_Tela(QWebEngineView& vista) {
    return Executar_Script(vista, QStringLiteral("document.body ? document.body.innerText : ''"),
                           LIMITE_ESPERA_MS)
        .toString();
}

inline QByteArray Ler(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

inline QStringList Titulos_Visoes(const TForm_Principal& janela) {
    QList<QPushButton*> botoes =
        janela.Painel_Auxiliar->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    std::sort(botoes.begin(), botoes.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    QStringList titulos;
    for (const QPushButton* botao : botoes) {
        titulos.append(botao->text());
    }
    return titulos;
}

inline QPushButton* Botao_Visao(const TForm_Principal& janela, const QString& titulo) {
    for (QPushButton* botao :
         janela.Painel_Auxiliar->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (botao->text() == titulo) {
            return botao;
        }
    }
    return nullptr;
}

// Clicks the button of the view with that title and waits for its page.
inline bool Mostrar_Visao(TForm_Principal& janela, const QString& titulo, bool* carregou = nullptr) {
    return Esperar_Pagina(
        janela, [&] { Botao_Visao(janela, titulo)->click(); }, carregou);
}

// Colour type and bit depth of a PNG file (IHDR), -1 when it is not one.
struct SCabecalho_Png {
    int largura = -1, altura = -1, profundidade = -1, tipo_cor = -1;
};

inline SCabecalho_Png Cabecalho_Png(const QByteArray& bytes) {
    SCabecalho_Png cabecalho;
    if (bytes.size() < 29 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR") {
        return cabecalho;
    }
    auto numero = [&](int posicao) {
        return (static_cast<uchar>(bytes[posicao]) << 24) | (static_cast<uchar>(bytes[posicao + 1]) << 16) |
               (static_cast<uchar>(bytes[posicao + 2]) << 8) | static_cast<uchar>(bytes[posicao + 3]);
    };
    cabecalho.largura = numero(16);
    cabecalho.altura = numero(20);
    cabecalho.profundidade = static_cast<uchar>(bytes[24]);
    cabecalho.tipo_cor = static_cast<uchar>(bytes[25]);
    return cabecalho;
}

// Size in points of the first sheet of a PDF file (its first /MediaBox); empty when there is none.
inline QSizeF Folha_Pdf(const QByteArray& pdf) {
    static const QRegularExpression caixa(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    const QRegularExpressionMatch achado = caixa.match(QString::fromLatin1(pdf));
    if (!achado.hasMatch()) {
        return {};
    }
    return {achado.captured(3).toDouble() - achado.captured(1).toDouble(),
            achado.captured(4).toDouble() - achado.captured(2).toDouble()};
}

// A4 (210 x 297 mm) in points, standing or lying, within a point.
inline bool E_A4(const QSizeF& folha, bool deitada) {
    const QSizeF a4 = deitada ? QSizeF(841.89, 595.28) : QSizeF(595.28, 841.89);
    return qAbs(folha.width() - a4.width()) < 1 && qAbs(folha.height() - a4.height()) < 1;
}

inline bool Tem_Cor(const QImage& imagem, QRgb cor) {
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            if ((imagem.pixel(x, y) & 0xFFFFFF) == (cor & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

// What the window fixtures hold: $TEMP for the working page, a folder of race files, the recorder
// standing in for the boxes and dialogs, and the window.
struct Base_Janela {
    QTemporaryDir temp;
    QTemporaryDir dados;
    std::shared_ptr<SRegistro> registro;
    std::unique_ptr<TForm_Principal> janela;

    // initTestCase's part: the folders made, and the working page in a temporary folder of its own.
    bool Preparar_Pastas() {
        if (!temp.isValid() || !dados.isValid()) {
            return false;
        }
        qputenv("TEMP", temp.path().toLocal8Bit());
        return true;
    }
    // init's part: a new window on screen, recording what it tells the user.
    bool Abrir_Janela() {
        registro = std::make_shared<SRegistro>();
        janela = Nova_Janela(registro);
        return QTest::qWaitForWindowExposed(janela.get());
    }

    QString Dado(const QString& nome) const { return QDir(dados.path()).filePath(nome); }
    // The file of the page on display, asked of the page; empty when it shows no file.
    QString Pagina_Em_Exibicao() const { return Endereco_Na_Tela(*janela->Browser).toLocalFile(); }
};

// Copies the test race files into a folder of their own, so pages written beside them land there.
inline QString Copiar_Dados(const QTemporaryDir& pasta) {
    const QDir origem(QStringLiteral(GR_DIR_DADOS_UI));
    for (const QString& nome : origem.entryList(QDir::Files)) {
        QFile::copy(origem.filePath(nome), QDir(pasta.path()).filePath(nome));
    }
    return pasta.path();
}
