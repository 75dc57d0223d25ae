// Times the window on a race file: start to first page shown, the other views' pages made ready in
// the background, each view switch up to the new page painted (and, in the same run, a bare web view
// loading the same pages: the engine's floor), the picture of the largest page, and memory.
// gerador-relatorio-medir RACE.INI
// With --acompanhar, the time from each save of the followed file to its new page shown:
// gerador-relatorio-medir --acompanhar RACE.INI VERSION.INI... (each version is written over RACE.INI)
#include "ui/ambiente.h"
#include "ui/captura.h"
#include "ui/dialogos.h"
#include "ui/paginas_quentes.h"
#include "ui/png.h"
#include "ui/principal.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace {

// Nobody to press OK: the boxes are counted, not shown.
class Sem_Caixas : public Dialogos {
public:
    void Mensagem(QWidget*, const QString& texto, const QString& motivo) override {
        std::fprintf(stderr, "Erro: %s%s%s\n", qUtf8Printable(texto), motivo.isEmpty() ? "" : " ",
                     qUtf8Printable(motivo));
    }
    void Erro_Padrao(QWidget*, const QString& texto, const QString& motivo) override {
        Mensagem(nullptr, texto, motivo);
    }
    bool Executar(QFileDialog&) override { return false; }
};

// Milliseconds since this process started, -1 when the system does not tell.
double Ms_Desde_O_Inicio() {
    // The kernel's start time of the process, in clock ticks since boot (field 22 of stat).
    QFile estado(QStringLiteral("/proc/self/stat"));
    if (!estado.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray linha = estado.readAll();
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    const double inicio = campos.value(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec agora{};
    clock_gettime(CLOCK_BOOTTIME, &agora);
    return (static_cast<double>(agora.tv_sec) + static_cast<double>(agora.tv_nsec) / 1e9 - inicio) * 1000.0;
}

// A field in kB of a file of /proc/<pid>: VmRSS of status, or Pss of smaps_rollup (the resident
// memory with each shared page split among the processes sharing it).
long Campo_Kb(const QString& pid, const char* arquivo, const char* campo) {
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(arquivo)));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& linha : status.readAll().split('\n')) {
        if (linha.startsWith(campo)) {
            return linha.mid(static_cast<qsizetype>(qstrlen(campo))).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

long Rss_Kb(const QString& pid) {
    return Campo_Kb(pid, "status", "VmRSS:");
}

// This process and every process it started (the web engine's renderer and GPU processes); with
// `pss`, shared pages counted once.
long Rss_Arvore_Kb(const QString& pid, bool pss = false) {
    long total = pss ? Campo_Kb(pid, "smaps_rollup", "Pss:") : Rss_Kb(pid);
    const QDir tarefas(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tarefa : tarefas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile filhos(tarefas.filePath(tarefa + QStringLiteral("/children")));
        if (filhos.open(QIODevice::ReadOnly)) {
            for (const QByteArray& filho : filhos.readAll().split(' ')) {
                if (!filho.trimmed().isEmpty()) {
                    total += Rss_Arvore_Kb(QString::fromLatin1(filho.trimmed()), pss);
                }
            }
        }
    }
    return total;
}

// Two frames drawn, asked of the page every millisecond: the end of each timing below.
void Dois_Quadros(QWebEngineView& vista) {
    Esperar_Quadros(vista, QDeadlineTimer(20000), 1);
}

// Runs the action and waits until the view has finished loading a page file (any page when
// `qualquer`) and drawn it.
double Esperar_Pagina(QWebEngineView& vista, const std::function<void()>& acao, bool qualquer = false) {
    QEventLoop laco;
    QElapsedTimer relogio;
    const auto conexao = QObject::connect(&vista, &QWebEngineView::loadFinished, &laco, [&](bool ok) {
        if (ok && (qualquer || vista.url().isLocalFile())) {
            laco.quit();
        }
    });
    QTimer::singleShot(20000, &laco, &QEventLoop::quit);
    relogio.start();
    acao();
    laco.exec();
    QObject::disconnect(conexao);
    Dois_Quadros(vista);
    return static_cast<double>(relogio.nsecsElapsed()) / 1e6;
}

// A switch timed up to what a user waits for: `tela`, the click to the display showing the new
// page's pixels (`esperada`, read when that page was last on display; -1 when it never came within
// 5 s or none is known); the return, the click to the page on display having drawn two frames.
struct STroca {
    double quadros = 0;
    double tela = -1;
};

// Runs the action (a click in the window) and waits until the page it shows is on display and
// drawn: loaded first when the window had to load it, at once when it was ready in a view.
STroca Esperar_Janela(TForm_Principal& janela, const std::function<void()>& acao,
                      const QImage& esperada = {}) {
    QElapsedTimer relogio;
    bool carregando = false;
    const auto conexao = QObject::connect(&janela, &TForm_Principal::Pagina_Mostrada,
                                          [&carregando](bool carga) { carregando = carga; });
    relogio.start();
    acao();
    QObject::disconnect(conexao);
    // A view brought to the front while it was still being made ready loads on in front.
    if (carregando || janela.Browser->page()->isLoading()) {
        QEventLoop laco;
        const auto fim =
            QObject::connect(janela.Browser, &QWebEngineView::loadFinished, &laco, &QEventLoop::quit);
        QTimer::singleShot(20000, &laco, &QEventLoop::quit);
        laco.exec();
        QObject::disconnect(fim);
    }
    STroca troca;
    if (!esperada.isNull()) {
        // The renderer's frames are not waited for here: a view kept ready already has its page
        // drawn, and what is left is the window putting it on the display.
        while (relogio.elapsed() < 5000) {
            if (Na_Tela(*janela.Paginas) == esperada) {
                troca.tela = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
    }
    Dois_Quadros(*janela.Browser);
    troca.quadros = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
    return troca;
}

// Until the window has made ready the views it keeps (two minutes at most).
void Esperar_Aquecimento(TForm_Principal& janela) {
    QElapsedTimer limite;
    limite.start();
    while (janela.Paginas->Aquecendo_Lista() && limite.elapsed() < 120000) {
        QEventLoop laco;
        QTimer::singleShot(20, &laco, &QEventLoop::quit);
        laco.exec();
    }
}

// Each version written over the followed file, timed from the end of the write to the new page
// loaded in the view.
int Medir_Acompanhamento(const QStringList& argumentos) {
    const QString arquivo = argumentos.value(0);
    TForm_Principal janela(arquivo, std::make_unique<Sem_Caixas>());
    Esperar_Pagina(*janela.Browser, [&janela] { janela.show(); });
    QEventLoop laco;
    std::vector<double> tempos;
    for (const QString& versao : argumentos.mid(1)) {
        QFile origem(versao);
        if (!origem.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "não foi possível ler %s\n", qUtf8Printable(versao));
            return 1;
        }
        const QByteArray bytes = origem.readAll();
        tempos.push_back(Esperar_Pagina(*janela.Browser, [&] {
            QFile destino(arquivo);
            if (destino.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                destino.write(bytes);
            }
        }));
        // The next save comes after the page has settled, as heats do.
        QTimer::singleShot(300, &laco, &QEventLoop::quit);
        laco.exec();
    }
    if (tempos.empty()) {
        return 2;
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("da gravação do arquivo à página nova: mediana %.0f ms, pior %.0f ms (%zu atualizações)\n",
                tempos[tempos.size() / 2], tempos.back(), tempos.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const double entrada = Ms_Desde_O_Inicio();
    Preparar_Motor_Web();
    QApplication aplicacao(argc, argv);
    const double aplicacao_pronta = Ms_Desde_O_Inicio();
    if (QApplication::arguments().value(1) == QStringLiteral("--acompanhar")) {
        return Medir_Acompanhamento(QApplication::arguments().mid(2));
    }
    const QString arquivo = QApplication::arguments().value(1);
    if (arquivo.isEmpty()) {
        std::fputs("uso: gerador-relatorio-medir CORRIDA.INI\n", stderr);
        return 2;
    }
    const auto janela = std::make_unique<TForm_Principal>(arquivo, std::make_unique<Sem_Caixas>());
    const double criada = Ms_Desde_O_Inicio();
    Esperar_Pagina(*janela->Browser, [&janela] { janela->show(); });
    const double primeira = Ms_Desde_O_Inicio();
    std::printf(
        "primeira página: %.0f ms desde o início do processo (main %.0f, aplicação %.0f, janela criada e "
        "arquivo lido %.0f)\n",
        primeira, entrada, aplicacao_pronta, criada);

    // The other views made ready in the background before the clicks, as while a user reads.
    const QString eu = QString::number(QCoreApplication::applicationPid());
    const long antes_kb = Rss_Arvore_Kb(eu);
    const long antes_pss_kb = Rss_Arvore_Kb(eu, true);
    QElapsedTimer aquecimento;
    aquecimento.start();
    Esperar_Aquecimento(*janela);
    std::printf(
        "páginas prontas em segundo plano: %d vistas em %lld ms; memória com os processos do motor "
        "web: residente %ld MB antes, %ld MB depois; proporcional (PSS) %ld MB antes, %ld MB depois\n",
        janela->Paginas->Quantas(), static_cast<long long>(aquecimento.elapsed()), antes_kb / 1024,
        Rss_Arvore_Kb(eu) / 1024, antes_pss_kb / 1024, Rss_Arvore_Kb(eu, true) / 1024);

    // Each switch: the whole of it, and its part before the engine (the page made and written).
    QTemporaryDir pasta;
    std::vector<double> trocas;
    std::vector<double> vizinhas;      // to the button beside the one before, the way a user goes on
    std::vector<double> vizinhas_tela; // the same, up to the display showing the new page
    int sem_tela = 0;                  // neighbours' switches whose page never showed as before
    std::vector<QImage> telas;         // each view's page area as it showed on the first pass
    long pico_pss_kb = 0;              // after each switch
    std::vector<double> geracoes;
    std::vector<QString> paginas; // a copy of each view's page, for the bare view below
    double pior = 0;
    QString pior_visao;
    const QList<QPushButton*> todos = janela->Painel_Auxiliar->findChildren<QPushButton*>();
    qsizetype anterior = 0; // the window opens on the first view
    // The splash over the window goes first: the display is read back below, and it would be in it.
    {
        QElapsedTimer limite;
        limite.start();
        const auto outra_visivel = [&janela] {
            const QWidgetList todas = QApplication::topLevelWidgets();
            return std::any_of(todas.begin(), todas.end(),
                               [&janela](const QWidget* w) { return w != janela.get() && w->isVisible(); });
        };
        while (outra_visivel() && limite.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    for (int volta = 0; volta < 3; ++volta) {
        for (qsizetype indice = 0; indice < todos.size(); ++indice) {
            QPushButton* botao = todos[indice];
            // A user reads a page before going on: the neighbours made ready meanwhile.
            Esperar_Aquecimento(*janela);
            double geracao = 0;
            const bool vizinha = indice == anterior + 1 || indice == anterior - 1;
            // The screen tells one page from another only where the two look different.
            const bool comparavel = volta > 0 && telas[static_cast<std::size_t>(indice)] !=
                                                     telas[static_cast<std::size_t>(anterior)];
            const STroca medida = Esperar_Janela(
                *janela,
                [botao, &geracao] {
                    QElapsedTimer relogio;
                    relogio.start();
                    botao->click();
                    geracao = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
                },
                comparavel ? telas[static_cast<std::size_t>(indice)] : QImage());
            const double troca = medida.quadros;
            trocas.push_back(troca);
            if (vizinha) {
                vizinhas.push_back(troca);
                if (comparavel) {
                    if (medida.tela < 0) {
                        ++sem_tela;
                    } else {
                        vizinhas_tela.push_back(medida.tela);
                    }
                }
            }
            if (volta == 0) {
                telas.push_back(Tela_Assentada(*janela->Browser, *janela->Paginas));
            }
            pico_pss_kb = std::max(pico_pss_kb, Rss_Arvore_Kb(eu, true));
            anterior = indice;
            geracoes.push_back(geracao);
            if (troca > pior) {
                pior = troca;
                pior_visao = botao->text();
            }
            if (volta == 0) {
                paginas.push_back(pasta.filePath(QStringLiteral("vista%1.htm").arg(paginas.size())));
                QFile::copy(janela->Browser->url().toLocalFile(), paginas.back());
            }
        }
    }
    if (!trocas.empty()) {
        std::sort(trocas.begin(), trocas.end());
        std::sort(geracoes.begin(), geracoes.end());
        std::printf(
            "troca de vista: mediana %.1f ms, máxima %.1f ms (%s) (%zu trocas); página feita e gravada: "
            "mediana %.1f ms, máxima %.1f ms\n",
            trocas[trocas.size() / 2], trocas.back(), qUtf8Printable(pior_visao), trocas.size(),
            geracoes[geracoes.size() / 2], geracoes.back());
    }
    std::sort(vizinhas.begin(), vizinhas.end());
    // Views dropped go with the event loop's next turns, their renderers a little later.
    Esperar_Aquecimento(*janela);
    {
        QEventLoop laco;
        QTimer::singleShot(1000, &laco, &QEventLoop::quit);
        laco.exec();
    }
    std::printf("memória depois das trocas, com os processos do motor web: residente %ld MB, proporcional "
                "(PSS) %ld MB (a janela %ld MB), %ld MB no pico; %d vistas vivas\n",
                Rss_Arvore_Kb(eu) / 1024, Rss_Arvore_Kb(eu, true) / 1024,
                Campo_Kb(eu, "smaps_rollup", "Pss:") / 1024, pico_pss_kb / 1024, janela->Paginas->Quantas());

    // The largest page, the one pictured below.
    std::size_t maior = 0;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (QFileInfo(paginas[i]).size() > QFileInfo(paginas[maior]).size()) {
            maior = i;
        }
    }
    std::vector<double> cargas_da_maior; // the bare view loading it: the floor of its picture

    // The engine's floor in the same run: a bare view of the same size loading the same pages.
    {
        QWebEngineView nua;
        nua.resize(janela->Browser->size());
        nua.show();
        std::vector<double> cargas;
        for (int volta = 0; volta < 3; ++volta) {
            for (std::size_t i = 0; i < paginas.size(); ++i) {
                const QString& pagina = paginas[i];
                cargas.push_back(
                    Esperar_Pagina(nua, [&nua, &pagina] { nua.load(QUrl::fromLocalFile(pagina)); }));
                if (i == maior) {
                    cargas_da_maior.push_back(cargas.back());
                }
            }
        }
        // The same pages handed over from memory, without a file: what a switch would cost if the
        // engine were given the bytes.
        std::vector<double> da_memoria;
        for (int volta = 0; volta < 3; ++volta) {
            for (const QString& pagina : paginas) {
                QFile lida(pagina);
                lida.open(QIODevice::ReadOnly);
                const QByteArray bytes = lida.readAll();
                da_memoria.push_back(Esperar_Pagina(
                    nua,
                    [&nua, &bytes, &pagina] {
                        nua.setContent(bytes, QStringLiteral("text/html"), QUrl::fromLocalFile(pagina));
                    },
                    true));
            }
        }
        if (!cargas.empty()) {
            std::sort(cargas.begin(), cargas.end());
            std::printf("piso (vista nua carregando as mesmas páginas): mediana %.1f ms, máxima %.1f ms; "
                        "razão da troca: mediana %.2f, máxima %.2f\n",
                        cargas[cargas.size() / 2], cargas.back(),
                        trocas[trocas.size() / 2] / cargas[cargas.size() / 2], trocas.back() / cargas.back());
        }
        if (!da_memoria.empty()) {
            std::sort(da_memoria.begin(), da_memoria.end());
            std::printf(
                "vista nua com as páginas dadas da memória (setContent): mediana %.1f ms, máxima %.1f ms\n",
                da_memoria[da_memoria.size() / 2], da_memoria.back());
        }
    }

    // A bare web view's start: made, shown and given the largest page, up to that page drawn. What
    // a switch would cost if a view were made for it; a neighbour's switch must stay well below.
    std::vector<double> inicios;
    for (int vez = 0; vez < 3 && maior < paginas.size(); ++vez) {
        QElapsedTimer relogio;
        relogio.start();
        // A top-level window deleted at once may still be in an expose of the event loop's: it
        // goes with deleteLater.
        auto* nova = new QWebEngineView;
        nova->resize(janela->Browser->size());
        nova->show();
        Esperar_Pagina(*nova, [nova, &paginas, maior] { nova->load(QUrl::fromLocalFile(paginas[maior])); });
        inicios.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
        nova->hide();
        nova->deleteLater();
    }
    if (!inicios.empty() && !vizinhas.empty()) {
        std::sort(inicios.begin(), inicios.end());
        const double inicio = inicios[inicios.size() / 2];
        std::printf(
            "início de uma vista nua com a maior página: mediana %.0f ms; troca para a vista vizinha, até "
            "a página ter pintado dois quadros: mediana %.1f ms, máxima %.1f ms (%zu trocas); razão da "
            "pior pelo início: %.2f\n",
            inicio, vizinhas[vizinhas.size() / 2], vizinhas.back(), vizinhas.size(),
            vizinhas.back() / inicio);
        std::sort(vizinhas_tela.begin(), vizinhas_tela.end());
        if (!vizinhas_tela.empty()) {
            std::printf("troca para a vista vizinha, até a tela mostrar a página: mediana %.1f ms, máxima "
                        "%.1f ms (%zu trocas; %d sem a página como antes em 5 s); razão da pior pelo início: "
                        "%.2f\n",
                        vizinhas_tela[vizinhas_tela.size() / 2], vizinhas_tela.back(), vizinhas_tela.size(),
                        sem_tela, vizinhas_tela.back() / inicio);
        }
    }

    // The picture of the largest page, three times.
    const auto botoes = janela->Painel_Auxiliar->findChildren<QPushButton*>();
    if (maior < static_cast<std::size_t>(botoes.size())) {
        QPushButton* botao = botoes[static_cast<qsizetype>(maior)];
        Esperar_Janela(*janela, [botao] { botao->click(); });
    }
    std::vector<double> imagens;
    SCaptura captura;
    for (int vez = 0; vez < 3; ++vez) {
        QElapsedTimer relogio;
        relogio.start();
        captura = Capturar_Pagina(*janela->Browser, pasta.filePath(QStringLiteral("pagina%1.png").arg(vez)));
        imagens.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
    }
    std::sort(imagens.begin(), imagens.end());
    // Where a picture's time goes: the PNG encoding of the picture, and a grab() of the view at the
    // window's size (the rest is the resize, the layout, the waits for the engine to draw it tall
    // and the grab at full height).
    const QImage lida(pasta.filePath(QStringLiteral("pagina0.png")));
    QElapsedTimer codificacao;
    codificacao.start();
    const QByteArray png = Codificar_Png(lida);
    const double codificar_ms = static_cast<double>(codificacao.nsecsElapsed()) / 1e6;
    // Qt's own writer on the same picture, as the pictures were written before.
    codificacao.restart();
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QImageWriter(&destino, "png").write(lida.convertToFormat(QImage::Format_RGB888));
    const double qt_ms = static_cast<double>(codificacao.nsecsElapsed()) / 1e6;
    QElapsedTimer captura_visivel;
    captura_visivel.start();
    const QImage visivel = janela->Browser->grab().toImage();
    const double grab_ms = static_cast<double>(captura_visivel.nsecsElapsed()) / 1e6;
    std::printf("imagem PNG da maior página (%dx%d): mediana %.0f ms, máxima %.0f ms%s\n",
                captura.tamanho.width(), captura.tamanho.height(), imagens[1], imagens[2],
                captura.gravada ? "" : " (falhou)");
    std::sort(cargas_da_maior.begin(), cargas_da_maior.end());
    if (!cargas_da_maior.empty()) {
        const double piso = cargas_da_maior[cargas_da_maior.size() / 2];
        std::printf("piso da imagem (vista nua carregando a mesma página): mediana %.0f ms; razão da imagem: "
                    "%.2f\n",
                    piso, imagens[1] / piso);
    }
    std::printf(
        "partes da imagem: codificar o PNG %.0f ms (%lld bytes; o escritor do Qt: %.0f ms, %lld bytes); "
        "grab() da vista no tamanho da janela (%dx%d) %.0f ms\n",
        codificar_ms, static_cast<long long>(png.size()), qt_ms, static_cast<long long>(destino.size()),
        visivel.width(), visivel.height(), grab_ms);

    std::printf("memória residente: janela %ld MB, com os processos do motor web %ld MB (PSS %ld MB)\n",
                Rss_Kb(eu) / 1024, Rss_Arvore_Kb(eu) / 1024, Rss_Arvore_Kb(eu, true) / 1024);
    return 0;
}
