/*
 * Builds the main window and takes a race file from its path to a page on display. A load fills
 * Modelo and creates a button for each view; Gerar_Visao writes the chosen view to a file,
 * Mostrar_Publicacao shows it in Paginas or hands it to the browser, and Aquecer_Visoes has the
 * neighbouring views made ready. Em_Campeonato says that a championship is on show instead, with
 * the race kept in Modelo behind it. Changes to the followed file arrive at Recarregar_Corrida,
 * which waits while Ocupada is true. Whatever changes Modelo or Em_Campeonato must be followed by
 * Atualizar_Controles.
 */
#include "ui/principal.h"

#include "analysis/visao.h"
#include "championship/etapas.h"
#include "championship/pagina_campeonato.h"
#include "championship/temporada.h"
#include "output/caminhos.h"
#include "output/campeonato.h"
#include "output/evento.h"
#include "output/imagem.h"
#include "output/publicar.h"
#include "policies/controles.h"
#include "policies/seguir.h"
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/inicio.h"
#include "report/opcoes.h"
#include "report/versao.h"
#include "report/visoes.h"
#include "ui/ambiente.h"
#include "ui/campeonato.h"
#include "ui/captura.h"
#include "ui/dialogos.h"
#include "ui/impressao.h"
#include "ui/paginas_quentes.h"
#include "ui/splash.h"
#include "ui/transmissao.h"
#include "ui/vigia.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace {

// With the usual client width of 1133 this leaves 1133 - 156 = 977 pixels to the page.
// png_main.cpp has the same numbers written out, so a change here must be made there too, or its
// pictures stop matching the window's.
constexpr int LARGURA_PAINEL = 156;
// Each view button carries its view number under this property; Criar_Botoes_Visao sets it and
// Botao_Visao_Click reads it back.
constexpr const char* PROPRIEDADE_VISAO = "Visao";
// The save dialog reports the filter picked as this very text, and the default extension is chosen
// by comparing with it, so the dialog and the comparison must share these constants.
const QString FILTRO_PNG = QStringLiteral("Imagem PNG (*.png)");
const QString FILTRO_PDF = QStringLiteral("Documento PDF (*.pdf)");

QPushButton* Botao(const QString& titulo, int altura, QWidget* pai) {
    auto* botao = new QPushButton(titulo, pai);
    botao->setFixedHeight(altura);
    return botao;
}

QGroupBox* Grupo(const QString& titulo, int altura, QWidget* pai) {
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setFixedHeight(altura);
    return grupo;
}

// The box is placed by hand, as the group has no layout: 17 pixels high and 10 from the left edge,
// so the wider ones, of 137, end at 147, inside the column of 156.
QCheckBox* Opcao(const QString& titulo, QGroupBox* grupo, int topo, int largura, bool marcada) {
    auto* caixa = new QCheckBox(titulo, grupo);
    caixa->setGeometry(10, topo, largura, 17);
    caixa->setChecked(marcada);
    return caixa;
}

} // namespace

// Without dialogs given, the window makes its own. The order matters: widgets first, then names
// and connections, and the argument's file last, because loading it already uses the page area,
// the watcher, the option boxes and the dialogs.
TForm_Principal::TForm_Principal(const QString& argumento, std::unique_ptr<Dialogos> dialogos, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Interacao(dialogos ? std::move(dialogos) : std::make_unique<Dialogos>()) {
    // A second start finds the running one by this name.
    setObjectName(QStringLiteral("Lap_Warden_Class"));
    setWindowTitle(QStringLiteral(GR_TITULO));
    setFont(Tahoma(11));
    setMinimumHeight(520);

    Painel_Esquerdo = new QWidget(this);
    Painel_Esquerdo->setFixedWidth(LARGURA_PAINEL);
    BT_Abrir = Botao(QStringLiteral("Abrir Corrida"), 38, Painel_Esquerdo);
    BT_Navegador = Botao(QStringLiteral("Ver no Navegador"), 37, Painel_Esquerdo);
    BT_Imagem = Botao(QStringLiteral("Gravar Imagem"), 37, Painel_Esquerdo);
    BT_Campeonato = Botao(QStringLiteral("Campeonato"), 37, Painel_Esquerdo);
    BT_Transmitir = Botao(QStringLiteral("Transmitir na rede"), 37, Painel_Esquerdo);
    TX_Transmissao = new QLabel(Painel_Esquerdo);
    TX_Transmissao->setWordWrap(true);
    TX_Transmissao->setTextInteractionFlags(Qt::TextBrowserInteraction);
    TX_Transmissao->setOpenExternalLinks(true);
    TX_Transmissao->setContentsMargins(4, 4, 4, 4);
    TX_Transmissao->hide();
    // The boxes from the core's table of the display options: label, group, object name and
    // initial state; each group's boxes one under the other, 19 pixels apart.
    GB_Mapa = Grupo(QString::fromUtf8(Titulo_Grupo(Grupo_Opcao::Mapa)), 102, Painel_Esquerdo);
    // The heights follow the number of rows. In 83 pixels three boxes fit, the last one from 18 +
    // 2 * 19 = 56 to 73; 102 takes four and 43 takes one. An option added to a group needs its box
    // made taller.
    GB_Opcoes = Grupo(QString::fromUtf8(Titulo_Grupo(Grupo_Opcao::Opcoes)), 83, Painel_Esquerdo);
    GB_Grafico = Grupo(QString::fromUtf8(Titulo_Grupo(Grupo_Opcao::Grafico)), 43, Painel_Esquerdo);
    const SOpcoes inicial;
    int linha[3] = {0, 0, 0};
    for (std::size_t i = 0; i < OPCOES_EXIBICAO.size(); ++i) {
        const SDescritor_Opcao& opcao = OPCOES_EXIBICAO[i];
        const int grupo = static_cast<int>(opcao.Grupo);
        // The group's number is the index here, so the three boxes must stand in the order of the
        // values of Grupo_Opcao.
        QGroupBox* caixa_grupo = std::array{GB_Mapa, GB_Opcoes, GB_Grafico}[grupo];
        QCheckBox* caixa = Opcao(QString::fromUtf8(opcao.Rotulo), caixa_grupo, 18 + 19 * linha[grupo]++,
                                 opcao.Grupo == Grupo_Opcao::Mapa ? 137 : 97, inicial.*opcao.Campo);
        QFont fonte = caixa->font();
        fonte.setItalic(opcao.Italico);
        caixa->setFont(fonte);
        *Caixas_Opcoes()[i] = caixa;
    }
    Painel_Espacador = new QWidget(Painel_Esquerdo);
    Painel_Espacador->setFixedHeight(24);
    // The view buttons fill the rest of the column and scroll when there are more than it holds.
    Rolagem_Auxiliar = new QScrollArea(Painel_Esquerdo);
    Rolagem_Auxiliar->setFrameShape(QFrame::NoFrame);
    Rolagem_Auxiliar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel takes the width of the visible area, so the buttons fit the column without a
    // horizontal bar; only its height can outgrow the area.
    Rolagem_Auxiliar->setWidgetResizable(true);
    Painel_Auxiliar = new QWidget;
    auto* botoes = new QVBoxLayout(Painel_Auxiliar);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(0);
    // This stretch must remain the last item of the layout: the buttons are inserted just before
    // it.
    botoes->addStretch(1);
    Rolagem_Auxiliar->setWidget(Painel_Auxiliar);

    auto* coluna = new QVBoxLayout(Painel_Esquerdo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    for (QWidget* controle : {static_cast<QWidget*>(BT_Abrir), static_cast<QWidget*>(BT_Navegador),
                              static_cast<QWidget*>(BT_Imagem), static_cast<QWidget*>(BT_Campeonato),
                              static_cast<QWidget*>(BT_Transmitir), static_cast<QWidget*>(TX_Transmissao),
                              static_cast<QWidget*>(GB_Mapa), static_cast<QWidget*>(GB_Opcoes),
                              static_cast<QWidget*>(GB_Grafico), Painel_Espacador}) {
        coluna->addWidget(controle);
    }
    coluna->addWidget(Rolagem_Auxiliar, 1);

    Paginas = new Paginas_Quentes(this);
    Browser = Paginas->Vista();
    // Browser always means the view on display, and the object name goes with it, so a search by
    // name finds that view and not one kept ready. The old view loses its name before the pointer
    // moves on.
    connect(Paginas, &Paginas_Quentes::Vista_Trocada, this, [this](QWebEngineView* vista) {
        Browser->setObjectName(QString());
        Browser = vista;
        Browser->setObjectName(QStringLiteral("Browser"));
    });

    auto* janela = new QHBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(0);
    janela->addWidget(Painel_Esquerdo);
    janela->addWidget(Paginas, 1);

    // The start page lies over the page area (kept to its size) rather than in the layout, so the
    // page area and its views stay as they are.
    Painel_Inicio = new QWidget(this);
    Painel_Inicio->setObjectName(QStringLiteral("Painel_Inicio"));
    Painel_Inicio->setAutoFillBackground(true);
    auto* inicio = new QVBoxLayout(Painel_Inicio);
    inicio->setContentsMargins(48, 40, 48, 40);
    inicio->setSpacing(14);
    auto* titulo = new QLabel(QString::fromUtf8(MSG_INICIO_TITULO), Painel_Inicio);
    titulo->setObjectName(QStringLiteral("LB_Inicio_Titulo"));
    QFont grande = titulo->font();
    grande.setPixelSize(20); // the window's font is set in pixels (11)
    grande.setBold(true);
    titulo->setFont(grande);
    auto* texto = new QLabel(QString::fromUtf8(MSG_INICIO_TEXTO), Painel_Inicio);
    texto->setObjectName(QStringLiteral("LB_Inicio_Texto"));
    texto->setWordWrap(true);
    texto->setMaximumWidth(560); // lines short enough to read
    BT_Inicio_Abrir = new QPushButton(QString::fromUtf8(MSG_INICIO_ABRIR), Painel_Inicio);
    BT_Inicio_Abrir->setObjectName(QStringLiteral("BT_Inicio_Abrir"));
    auto* texto_exemplo = new QLabel(QString::fromUtf8(MSG_INICIO_EXEMPLO_TEXTO), Painel_Inicio);
    texto_exemplo->setObjectName(QStringLiteral("LB_Inicio_Exemplo"));
    texto_exemplo->setWordWrap(true);
    texto_exemplo->setMaximumWidth(560);
    BT_Exemplo = new QPushButton(QString::fromUtf8(MSG_INICIO_EXEMPLO), Painel_Inicio);
    BT_Exemplo->setObjectName(QStringLiteral("BT_Exemplo"));
    // The example is looked for here and again at the click, as the file may have gone in between;
    // a click that no longer finds it does nothing.
    BT_Exemplo->setEnabled(!Exemplo_Do_Projeto().isEmpty());
    for (QPushButton* botao : {BT_Inicio_Abrir, BT_Exemplo}) {
        botao->setMinimumSize(150, 32);
        botao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    inicio->addWidget(titulo);
    inicio->addWidget(texto);
    inicio->addWidget(BT_Inicio_Abrir);
    inicio->addSpacing(12);
    inicio->addWidget(texto_exemplo);
    inicio->addWidget(BT_Exemplo);
    inicio->addStretch(1);
    // The start page is outside the layout, so it learns of a new size or place of the page area
    // only through eventFilter.
    Paginas->installEventFilter(this);

    OpenDialog = new QFileDialog(this);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    OpenDialog->setNameFilter(QStringLiteral("Arquivo LapWarden (*.ini)"));
    OpenDialog->setDefaultSuffix(QStringLiteral("INI"));
    OpenDialog->setOption(QFileDialog::ReadOnly);
    SaveDialog = new QFileDialog(this);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    SaveDialog->setNameFilters({FILTRO_PNG, FILTRO_PDF});
    SaveDialog->setDefaultSuffix(QStringLiteral("png"));
    // A name typed without extension gets the one of the kind chosen.
    connect(SaveDialog, &QFileDialog::filterSelected, SaveDialog, [this](const QString& filtro) {
        SaveDialog->setDefaultSuffix(filtro == FILTRO_PDF ? QStringLiteral("pdf") : QStringLiteral("png"));
    });
    SaveDialog->setOption(QFileDialog::DontConfirmOverwrite);

    Form_Splash = new TForm_Splash(this);
    Form_Campeonato = new TForm_Campeonato(*Interacao, this);
    Vigia = new Vigia_Arquivo(this);
    connect(Vigia, &Vigia_Arquivo::Mudou, this, &TForm_Principal::Recarregar_Corrida);
    Transmitir = new Transmissao(this);
    // The label shows rich text, so the addresses are escaped before they go into it;
    // toHtmlEscaped also covers the double quote, which would otherwise end the href.
    connect(Transmitir, &Transmissao::Enderecos, this,
            [this](const QStringList& telefones, const QString& telao) {
                QString enderecos = QStringLiteral("Nos celulares:");
                for (const QString& url : telefones) {
                    enderecos += QStringLiteral("<br>") + url.toHtmlEscaped();
                }
                enderecos +=
                    QStringLiteral("<br><a href=\"%1\">Abrir o telão</a>").arg(telao.toHtmlEscaped());
                TX_Transmissao->setText(enderecos);
                TX_Transmissao->show();
            });
    // The button and the label go back to the idle state before the message, because a message box
    // runs its own event loop and the window can be seen and repainted behind it.
    connect(Transmitir, &Transmissao::Falhou, this, [this](const QString& motivo) {
        BT_Transmitir->setText(QStringLiteral("Transmitir na rede"));
        TX_Transmissao->hide();
        Atualizar_Controles();
        Interacao->Mensagem(this, motivo);
    });

    const std::pair<QObject*, const char*> nomes[] = {{Painel_Esquerdo, "Painel_Esquerdo"},
                                                      {BT_Abrir, "BT_Abrir"},
                                                      {BT_Navegador, "BT_Navegador"},
                                                      {BT_Imagem, "BT_Imagem"},
                                                      {BT_Campeonato, "BT_Campeonato"},
                                                      {BT_Transmitir, "BT_Transmitir"},
                                                      {TX_Transmissao, "TX_Transmissao"},
                                                      {GB_Mapa, "GB_Mapa"},
                                                      {GB_Opcoes, "GB_Opcoes"},
                                                      {GB_Grafico, "GB_Grafico"},
                                                      {Painel_Espacador, "Painel_Espacador"},
                                                      {Rolagem_Auxiliar, "Rolagem_Auxiliar"},
                                                      {Painel_Auxiliar, "Painel_Auxiliar"},
                                                      {Paginas, "Paginas"},
                                                      {Browser, "Browser"},
                                                      {OpenDialog, "OpenDialog"},
                                                      {SaveDialog, "SaveDialog"}};
    for (const auto& [objeto, nome] : nomes) {
        objeto->setObjectName(QString::fromLatin1(nome));
    }
    for (std::size_t i = 0; i < OPCOES_EXIBICAO.size(); ++i) {
        (*Caixas_Opcoes()[i])->setObjectName(QString::fromUtf8(OPCOES_EXIBICAO[i].Objeto));
    }

    BT_Abrir->setDefault(true);
    // Enter anywhere in the window opens a race file, as the default button does in a dialog.
    for (const auto tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* atalho = new QShortcut(QKeySequence(tecla), this);
        connect(atalho, &QShortcut::activated, BT_Abrir, &QPushButton::click);
    }
    BT_Navegador->setEnabled(false);
    BT_Imagem->setEnabled(false);
    connect(BT_Abrir, &QPushButton::clicked, this, &TForm_Principal::BT_Abrir_Click);
    connect(BT_Navegador, &QPushButton::clicked, this, &TForm_Principal::BT_Navegador_Click);
    connect(BT_Imagem, &QPushButton::clicked, this, &TForm_Principal::BT_Imagem_Click);
    connect(BT_Inicio_Abrir, &QPushButton::clicked, BT_Abrir, &QPushButton::click);
    connect(BT_Exemplo, &QPushButton::clicked, this, [this] {
        if (const QString exemplo = Exemplo_Do_Projeto(); !exemplo.isEmpty()) {
            Carregar_Corrida(exemplo);
            Atualizar_Controles();
        }
    });
    connect(BT_Campeonato, &QPushButton::clicked, this, &TForm_Principal::BT_Campeonato_Click);
    connect(BT_Transmitir, &QPushButton::clicked, this, &TForm_Principal::BT_Transmitir_Click);
    // Clicked comes only from the user and makes the page again; toggled comes with any change of
    // state, also one made by code, and so keeps the network's options equal to the boxes.
    for (std::size_t i = 0; i < OPCOES_EXIBICAO.size(); ++i) {
        connect(*Caixas_Opcoes()[i], &QCheckBox::clicked, this,
                OPCOES_EXIBICAO[i].Grupo == Grupo_Opcao::Opcoes ? &TForm_Principal::CB_Outras_Opcoes_Click
                                                                : &TForm_Principal::Ver_Click);
        // The network shows what the window shows, whatever the view on display.
        connect(*Caixas_Opcoes()[i], &QCheckBox::toggled, this,
                [this] { Transmitir->Mudar_Opcoes(Opcoes()); });
    }

    // The window's usual size and place: client area 1133 x 541, frame at 158, 183.
    resize(1133, 541);
    move(158, 183);
    // The model is put in its empty state before Cria, which may fill it at once from the
    // argument.
    Limpar_Dados(Modelo);
    Cria(argumento);
}

// Defined here, where Dialogos is a complete type, as the unique_ptr that owns it needs in order
// to delete it.
TForm_Principal::~TForm_Principal() = default;

void TForm_Principal::Cria(const QString& argumento) {
    setAcceptDrops(true);
    Limpar_Visoes();
    Abrir_Argumento(argumento);
}

void TForm_Principal::Mostra() {
    Form_Splash->Posicionar(*this);
    Form_Splash->show();
    Atualizar_Controles();
}

// Drops are refused first, so no new race can be loaded while the broadcast and the splash are
// being closed.
void TForm_Principal::Fecha() {
    setAcceptDrops(false);
    Transmitir->Parar();
    Form_Splash->close();
}

// Qt sends a show event again when the window comes back after being hidden or minimised; the flag
// keeps the splash to the first one.
void TForm_Principal::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!Mostrada) {
        Mostrada = true;
        Mostra();
    }
}

void TForm_Principal::closeEvent(QCloseEvent* evento) {
    Fecha();
    QWidget::closeEvent(evento);
}

// An argument that is empty, has another extension or names no existing file is passed over
// without a message, leaving the window as it is. The path is made absolute, so it no longer
// depends on the working directory.
void TForm_Principal::Abrir_Argumento(const QString& argumento) {
    const QFileInfo arquivo(argumento);
    if (argumento.isEmpty() || !Extensao_Ini(argumento.toStdU16String()) || !arquivo.isFile()) {
        return;
    }
    Carregar_Corrida(arquivo.absoluteFilePath());
}

// True during a load and also while any modal box of the program is open. Carregando alone would
// not do: a box opened by a button runs an event loop in which timers and signals still arrive.
// Trazer_A_Frente and Recarregar_Corrida ask this before they touch the model, and try again
// later.
bool TForm_Principal::Ocupada() const {
    return Carregando || QApplication::activeModalWidget() != nullptr;
}

void TForm_Principal::Trazer_A_Frente(const QString& argumento) {
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
    if (argumento.isEmpty()) {
        return;
    }
    // A box or dialog of this window is waiting for an answer, perhaps in the middle of a load: the
    // file is loaded once it is answered, never inside it.
    if (Ocupada()) {
        // Each try runs the whole method again, so the window also comes to the front again every
        // 200 ms until the box is answered. The argument is copied into the lambda, and the timer
        // is bound to the window and dies with it.
        QTimer::singleShot(200, this, [this, argumento] { Trazer_A_Frente(argumento); });
        return;
    }
    Abrir_Argumento(argumento);
    Atualizar_Controles();
}

// Loads a race in place of whatever is on display. The old watch, buttons and pages go before the
// new file is read, so a load that fails leaves a blank page area with no view buttons. The
// callers refresh the controls afterwards, since the early returns here do not.
void TForm_Principal::Carregar_Corrida(const QString& caminho) {
    // Set back on every way out, the early returns included; until then a change of the file or a
    // second start is put off.
    const QScopedValueRollback carregando(Carregando, true);
    Em_Campeonato = false;
    Vigia->Parar();
    Limpar_Visoes();
    // Read once: what is followed afterwards is compared with exactly what was loaded.
    const std::u16string nome = caminho.toStdU16String();
    SEvento evento;
    try {
        evento = Carregar_Evento(nome);
    } catch (const std::exception& erro) {
        Interacao->Erro_Padrao(this, QString::fromUtf8(erro.what()));
        return;
    }
    Modelo = std::move(evento.Modelo);
    const SCarga& carga = evento.Carga;
    std::optional<std::string> lidos = std::move(evento.Bytes);
    // Below the known text, the reason the exporter also gives, with the file it is about.
    const QString motivo =
        QStringLiteral("%1: %2").arg(QFileInfo(caminho).fileName(), QString::fromStdString(carga.motivo));
    // The model has been replaced by now, whatever the outcome. Only Carregado goes on to the
    // watch and the views; the other two states show their own kind of message and stop.
    switch (carga.estado) {
    case SCarga::Estado::Invalido:
        Interacao->Mensagem(this, QString::fromStdString(carga.erro), motivo);
        return;
    case SCarga::Estado::Erro_Conversao:
        Interacao->Erro_Padrao(this, QString::fromStdString(carga.erro), motivo);
        return;
    case SCarga::Estado::Carregado:
        break;
    }
    if (!lidos) {
        lidos = Ler_Arquivo_Corrida(nome); // it appeared between the two reads
    }
    // The watch starts before the warnings are shown: a save made while one of them is open is
    // noticed, finds the window busy and is taken up after the load.
    Vigia->Seguir(caminho);
    Seguido = Seguido_Desde(std::move(lidos).value_or(std::string()), Modelo, carga.avisos);
    for (const std::string& aviso : carga.avisos) {
        Interacao->Mensagem(this, QString::fromStdString(aviso));
    }
    // The buttons come first, since creating them also tells which view to show; warming comes
    // last, as it starts from the Visao_Atual that Gerar_Visao sets.
    Gerar_Visao(Criar_Botoes_Visao(), false);
    Aquecer_Visoes();
}

// Takes up a new version of the followed file, keeping the view and the scroll position where it
// can. It is called by the watcher and by its own timers, so it may run when nothing has changed,
// or late.
void TForm_Principal::Recarregar_Corrida() {
    const QString caminho = Vigia->Arquivo();
    // A delayed call may find that another race has been opened meanwhile, or that nothing is
    // followed; it must not put the followed file's content over a different model.
    if (caminho.isEmpty() || caminho != QString::fromStdU16String(Modelo.Arquivo_Corrida)) {
        return;
    }
    // Never inside a load or while a box waits for an answer.
    if (Ocupada()) {
        QTimer::singleShot(SOSSEGO_ARQUIVO, this, &TForm_Principal::Recarregar_Corrida);
        return;
    }
    const QScopedValueRollback carregando(Carregando, true);
    const std::u16string nome = caminho.toStdU16String();
    // Seguir_Versao compares the content with the version in Seguido and decides what to do; a
    // file that cannot be read goes in as empty text.
    SVersao_Seguida versao = Seguir_Versao(Seguido, Ler_Arquivo_Corrida(nome).value_or(std::string()), nome);
    if (versao.acao == SVersao_Seguida::Acao::Ignorar) {
        return; // the same, or caught half-written perhaps: the next save tries again
    }
    if (versao.acao == SVersao_Seguida::Acao::Aguardar) {
        // Smaller than the one on display: asked again when it has stayed the same long enough.
        const auto espera =
            std::chrono::ceil<std::chrono::milliseconds>(versao.prazo - std::chrono::steady_clock::now());
        QTimer::singleShot(std::max(espera, std::chrono::milliseconds(1)), this,
                           &TForm_Principal::Recarregar_Corrida);
        return;
    }
    // No page of the old version is made from here on; the pages ready stay until the new ones are
    // known.
    Paginas->Parar();
    // Asked before anything else is read: answering may take a turn of the event loop.
    const QPointF rolagem = Rolagem_Da_Pagina(*Browser);
    // Kept aside, since the current view is a field of the model that the next line replaces.
    const int32_t visao = Modelo.Visao_Atual;
    Modelo = std::move(versao.modelo);
    for (const std::string& aviso : versao.avisos) {
        Interacao->Mensagem(this, QString::fromStdString(aviso));
    }
    Remover_Botoes_Visao();
    // When the new version no longer has the view that was on display, the first one is shown and
    // the scroll position is dropped, as it belonged to another page.
    const int32_t mostrar = Criar_Botoes_Visao(visao);
    // VISAO_NENHUMA comes back only when there is no button at all: then no view is kept.
    const bool existe = visao != VISAO_NENHUMA && mostrar == visao;
    if (Em_Campeonato) {
        // The championship stays on display; the event's views are ready for when the user goes back.
        Modelo.Visao_Atual = mostrar;
        return;
    }
    const bool nova_carga = Gerar_Visao(mostrar, false);
    // A null position means the page was at its top, where a page starts anyway, so nothing is put
    // back.
    if (existe && !rolagem.isNull()) {
        // The engine may still put back a position of its own on the frames that follow a load of
        // the same address: insist for a few of them.
        const QString rolar = QStringLiteral("(function (x, y, n) { (function f() { window.scrollTo(x, y); "
                                             "if (--n > 0) requestAnimationFrame(f); })(); })(%1, %2, 20)")
                                  .arg(rolagem.x())
                                  .arg(rolagem.y());
        // The view is held in a variable of its own, because Browser may point to another one by
        // the time the load ends.
        QWebEngineView* vista = Browser;
        if (nova_carga) {
            // The connection serves a single load; left in place, it would throw later pages of
            // this view to the old position as well.
            connect(
                vista, &QWebEngineView::loadFinished, this,
                [vista, rolar](bool) { vista->page()->runJavaScript(rolar); }, Qt::SingleShotConnection);
        } else {
            // A page ready in a view of its own: at the reader's place at once.
            vista->page()->runJavaScript(rolar);
        }
    }
    Aquecer_Visoes();
}

// Gives the addresses of the member pointers, in the order of OPCOES_EXIBICAO: entry i here is the
// box of option i there. The constructor, Opcoes and Atualizar_Controles all pair the two by
// index, so an option added to or moved in the table must change both overloads alike.
std::array<QCheckBox* const*, 8> TForm_Principal::Caixas_Opcoes() const {
    return {&CK_Volta,  &CK_Voltas_por_Fenda, &CK_Melhor,   &CK_Media,
            &CK_Tomada, &CK_Time_Penalti,     &CK_Correcao, &CK_Progressao};
}

// The overload that can be written through: the constructor stores each new box in its member this
// way.
std::array<QCheckBox**, 8> TForm_Principal::Caixas_Opcoes() {
    return {&CK_Volta,  &CK_Voltas_por_Fenda, &CK_Melhor,   &CK_Media,
            &CK_Tomada, &CK_Time_Penalti,     &CK_Correcao, &CK_Progressao};
}

// The boxes themselves hold the state of the options; each call reads them afresh and sets the
// matching field through the table's pointer to member.
SOpcoes TForm_Principal::Opcoes() const {
    SOpcoes opcoes;
    for (std::size_t i = 0; i < OPCOES_EXIBICAO.size(); ++i) {
        opcoes.*OPCOES_EXIBICAO[i].Campo = (*Caixas_Opcoes()[i])->isChecked();
    }
    return opcoes;
}

SOpcoes TForm_Principal::Opcoes_Da_Visao(int32_t visao) const {
    // The qualifying page reads no option.
    return visao == VISAO_TOMADA ? SOpcoes{} : Opcoes();
}

// Makes the page for warming, with the same model, view and options as Gerar_Visao uses. The bytes
// must equal those written to the file later, as Paginas finds a ready view by its exact bytes:
// one byte of difference and the page is loaded again.
std::string TForm_Principal::Pagina_Janela(int32_t visao) const {
    return Pagina_Da_Visao(Modelo, visao, false, Opcoes_Da_Visao(visao));
}

// Has the current view and its neighbours made ready. To be called after anything that changes the
// view, the options or the model, as the list handed over replaces the previous one. With a
// championship on show or no view chosen it only stops the warming.
void TForm_Principal::Aquecer_Visoes() {
    if (Em_Campeonato || Modelo.Visao_Atual == VISAO_NENHUMA) {
        Paginas->Parar();
        return;
    }
    std::vector<int32_t> visoes;
    for (const SBotao_Visao& botao : Botoes_Janela(Modelo)) {
        visoes.push_back(botao.Visao);
    }
    if (visoes.empty()) {
        Paginas->Parar();
        return;
    }
    // The view on display, then its neighbours outwards, the one below before the one above; views
    // farther away are not kept.
    const auto atual = std::find(visoes.begin(), visoes.end(), Modelo.Visao_Atual);
    // A current view that has no button counts as the first one, so there is always a centre to
    // start from.
    const std::size_t centro = atual == visoes.end() ? 0 : static_cast<std::size_t>(atual - visoes.begin());
    std::vector<int32_t> ordem{visoes[centro]};
    // With views A, B, C, D and C on display the order is C, D, B; with D on display it is D, C,
    // as nothing lies below. The loop also ends as soon as every view is in the list.
    for (std::size_t distancia = 1;
         ordem.size() < visoes.size() && distancia <= static_cast<std::size_t>(Paginas_Quentes::VIZINHAS);
         ++distancia) {
        if (centro + distancia < visoes.size()) {
            ordem.push_back(visoes[centro + distancia]);
        }
        // The test comes before the subtraction because the positions are unsigned: 0 - 1 would
        // wrap to a huge index.
        if (distancia <= centro) {
            ordem.push_back(visoes[centro - distancia]);
        }
    }
    std::vector<Paginas_Quentes::Gerador> paginas;
    for (const int32_t visao : ordem) {
        // Only the view's number is captured. The page is made when its turn comes, from the model
        // and the boxes as they are then, so a list must be stopped or replaced when either
        // changes.
        paginas.emplace_back([this, visao]() -> std::optional<QByteArray> {
            try {
                return QByteArray::fromStdString(Pagina_Janela(visao));
            } catch (const std::exception&) {
                return std::nullopt; // shown when asked for, with its message
            }
        });
    }
    Paginas->Aquecer(std::move(paginas));
}

// Writes the page of a view and shows it. True means only that the page area has begun to load;
// false covers a failure, a page sent to the browser and a ready view brought to the front, so it
// is no sign of an error.
bool TForm_Principal::Gerar_Visao(int32_t visao, bool para_navegador) {
    SPublicacao publicacao;
    try {
        publicacao = Gerar_Relatorio(Modelo, visao, para_navegador, Opcoes_Da_Visao(visao));
    } catch (const std::exception& erro) {
        Interacao->Erro_Padrao(this, QString::fromUtf8(erro.what()));
        return false;
    }
    // The qualifying is the current view even when its file could not be written; another view only
    // once its file could be created.
    if (visao == VISAO_TOMADA || publicacao.aberto) {
        Modelo.Visao_Atual = visao;
    }
    return Mostrar_Publicacao(publicacao, para_navegador);
}

// Shows a page already written, or tells the user why it was not written. The result has the same
// meaning as that of Gerar_Visao, which passes it on.
bool TForm_Principal::Mostrar_Publicacao(const SPublicacao& publicacao, bool para_navegador) {
    const QString caminho = Texto_Caminho(publicacao.caminho.string());
    if (!publicacao.gravado) {
        Interacao->Mensagem(this, QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                      .arg(caminho, QString::fromStdString(publicacao.erro)));
        return false;
    }
    if (!para_navegador) {
        // What is shown is what the file holds now, read back: a view already holding exactly these
        // bytes comes to the front, any other bytes are loaded.
        QFile escrito(caminho);
        // Stays without a value when the file cannot be read back; Paginas then loads the file by
        // its address.
        std::optional<QByteArray> bytes;
        if (escrito.open(QIODevice::ReadOnly)) {
            bytes = escrito.readAll();
        }
        const bool carregando = Paginas->Mostrar(caminho, bytes);
        // The signal also says whether a load is under way, since a ready view brought to the
        // front starts none and nobody should wait for its end.
        emit Pagina_Mostrada(carregando);
        return carregando;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho))) {
        Interacao->Mensagem(
            this, QStringLiteral("Não foi possível abrir o navegador com o arquivo \"%1\".").arg(caminho));
    }
    return false;
}

// Adds the buttons of the model's views and returns the view to show: the preferred one if it has
// a button, otherwise the first, or VISAO_NENHUMA when there are none. It does not remove earlier
// buttons, so Remover_Botoes_Visao must have run before.
int32_t TForm_Principal::Criar_Botoes_Visao(int32_t preferida) {
    auto* botoes = static_cast<QVBoxLayout*>(Painel_Auxiliar->layout());
    int32_t primeira = VISAO_NENHUMA;
    bool tem_preferida = false;
    for (const SBotao_Visao& botao_visao : Botoes_Janela(Modelo)) {
        // "&" in a race name is text, not a keyboard accelerator.
        const QString titulo =
            QString::fromStdU16String(botao_visao.Titulo).replace(u'&', QStringLiteral("&&"));
        auto* botao = new QPushButton(titulo, Painel_Auxiliar);
        botao->setProperty(PROPRIEDADE_VISAO, botao_visao.Visao);
        // Above the stretch that keeps them at the top.
        botoes->insertWidget(botoes->count() - 1, botao);
        connect(botao, &QPushButton::clicked, this, &TForm_Principal::Botao_Visao_Click);
        botao->show();
        if (primeira == VISAO_NENHUMA) {
            primeira = botao_visao.Visao;
        }
        tem_preferida = tem_preferida || botao_visao.Visao == preferida;
    }
    // In their places at once, not at the next turn of the event loop.
    botoes->activate();
    // A new set of buttons starts from its top, wherever the list before it had been scrolled to.
    Rolagem_Auxiliar->verticalScrollBar()->setValue(0);
    Atualizar_Controles();
    return tem_preferida ? preferida : primeira;
}

void TForm_Principal::Limpar_Visoes() {
    Remover_Botoes_Visao();
    Paginas->Limpar();
}

void TForm_Principal::Remover_Botoes_Visao() {
    // The search returns a list of its own, so the buttons can leave the panel while it is gone
    // through. Losing their parent also takes them out of the layout, which is left with just the
    // stretch, and out of the children that Botao_Visao_Click looks at.
    const auto botoes = Painel_Auxiliar->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    for (auto botao = botoes.rbegin(); botao != botoes.rend(); ++botao) {
        // A load can start from inside a click: the button goes at once, its object later.
        (*botao)->hide();
        (*botao)->setParent(nullptr);
        (*botao)->deleteLater();
    }
}

// All view buttons share this slot; the one clicked is found among the panel's children and its
// property gives the view.
void TForm_Principal::Botao_Visao_Click() {
    int32_t visao = VISAO_NENHUMA;
    for (QObject* filho : Painel_Auxiliar->children()) {
        if (filho == sender()) {
            visao = filho->property(PROPRIEDADE_VISAO).toInt();
            break;
        }
    }
    // Cleared before the page is made: with it still set, Aquecer_Visoes would only stop and the
    // controls would stay those of a championship.
    Em_Campeonato = false;
    Gerar_Visao(visao, false);
    Atualizar_Controles();
    Aquecer_Visoes();
}

// Finds the example race, first where an installation puts it and then in the source tree; empty
// when neither place has it.
QString TForm_Principal::Exemplo_Do_Projeto() {
    const QDir programa(QCoreApplication::applicationDirPath());
    QStringList candidatos{
        programa.filePath(QStringLiteral("../share/gerador-relatorio/exemplos/etapa.ini"))};
    // build/<preset>/bin inside the sources, as ./run and the presets make it.
    if (QFileInfo::exists(programa.filePath(QStringLiteral("../CMakeCache.txt")))) {
        candidatos.append(programa.filePath(QStringLiteral("../../../examples/etapa.ini")));
    }
    for (const QString& candidato : candidatos) {
        if (QFileInfo(candidato).isFile()) {
            // The canonical path has no ".." and no links left in it.
            return QFileInfo(candidato).canonicalFilePath();
        }
    }
    return {};
}

bool TForm_Principal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Paginas && (evento->type() == QEvent::Resize || evento->type() == QEvent::Move)) {
        // Both widgets are children of the window, so the geometry can be copied without
        // converting coordinates. The event is not consumed: the page area still handles its own
        // resize.
        Painel_Inicio->setGeometry(Paginas->geometry());
    }
    return QWidget::eventFilter(objeto, evento);
}

// Brings the start page, the buttons and the option boxes into line with the model, the
// championship flag and the broadcast. It changes none of these, so it may be called at any time
// and as often as needed.
void TForm_Principal::Atualizar_Controles() {
    // The start page while nothing is open: no race loaded and no championship on show.
    const bool vazia = Modelo.Arquivo_Corrida.empty() && !Em_Campeonato;
    if (vazia) {
        Painel_Inicio->setGeometry(Paginas->geometry());
        // The start page and the page area overlap as siblings, so it has to be raised to lie on
        // top.
        Painel_Inicio->raise();
    }
    Painel_Inicio->setVisible(vazia);
    const SControles controles =
        Controles_Habilitados({!Modelo.Arquivo_Corrida.empty(), Em_Campeonato, Modelo.Sem_Tomada, Opcoes()});
    BT_Navegador->setEnabled(controles.navegador);
    BT_Imagem->setEnabled(controles.imagem);
    // While a broadcast runs the button stays enabled whatever the rules say, as it is also the
    // one that stops it.
    BT_Transmitir->setEnabled(controles.transmitir || Transmitir->Ativa());
    const SOpcoes& caixas = controles.opcoes;
    for (std::size_t i = 0; i < OPCOES_EXIBICAO.size(); ++i) {
        (*Caixas_Opcoes()[i])->setEnabled(caixas.*OPCOES_EXIBICAO[i].Campo);
    }
}

// Serves the loaded race file on the network, or stops serving it.
void TForm_Principal::BT_Transmitir_Click() {
    if (Transmitir->Ativa()) {
        Transmitir->Parar();
        BT_Transmitir->setText(QStringLiteral("Transmitir na rede"));
        TX_Transmissao->hide();
    } else {
        // The texts are set before Iniciar, so that a failure reported during the call itself
        // finds them in place and its handler has the last word. Once the server runs, Enderecos
        // puts the addresses in the label.
        TX_Transmissao->setText(QStringLiteral("Iniciando o servidor..."));
        TX_Transmissao->show();
        BT_Transmitir->setText(QStringLiteral("Parar transmissão"));
        Transmitir->Iniciar(QString::fromStdU16String(Modelo.Arquivo_Corrida), Opcoes());
    }
    Atualizar_Controles();
}

void TForm_Principal::BT_Abrir_Click() {
    if (!Interacao->Executar(*OpenDialog)) {
        return;
    }
    const QStringList escolhidos = OpenDialog->selectedFiles();
    if (escolhidos.isEmpty()) {
        return;
    }
    Carregar_Corrida(QFileInfo(escolhidos.first()).absoluteFilePath());
    // Needed after a failed load too, because the earlier race's views are gone by then.
    Atualizar_Controles();
}

// Makes the page again for the browser and opens it there. For a championship this is also the
// moment its files are written to the championship's folder; until then only the temporary page
// for the window exists.
void TForm_Principal::BT_Navegador_Click() {
    if (Em_Campeonato) {
        // The page, the spreadsheets and, when asked, the pilots' pages, as the exporter writes them.
        std::vector<std::filesystem::path> saidas =
            Arquivos_Campeonato(Campeonato, !Etapas_Campeonato.empty(), Pasta_Do_Campeonato);
        if (Cenarios_Campeonato) {
            saidas.push_back(Caminho_Campeonato(ARQUIVO_PAGINA_E_SE));
        }
        // Checked before the first file is written: if an output would fall on one of the files
        // the championship was read from, nothing at all is written.
        if (const std::string choque = Saida_Sobre_Entrada(saidas, Entradas_Campeonato); !choque.empty()) {
            Interacao->Mensagem(this, QString::fromStdString("Erro: " + choque));
            return;
        }
        // The pilots' pages first, then the standings that link them; the standings page is shown.
        std::vector<SPublicacao> publicacoes;
        if (!Etapas_Campeonato.empty()) {
            publicacoes = Gravar_Paginas_Pilotos(Campeonato, Etapas_Campeonato, Recordes_Campeonato, true,
                                                 Pasta_Do_Campeonato);
        }
        // The position of the standings page in the joined list, which is the number of pilots'
        // pages before it: with 12 of them it is 12. This relies on Gravar_Campeonato giving the
        // page before its other files.
        const std::size_t classificacao = publicacoes.size();
        for (SPublicacao& publicacao : Gravar_Campeonato(Campeonato, true, Pasta_Do_Campeonato)) {
            publicacoes.push_back(std::move(publicacao));
        }
        std::optional<std::size_t> e_se;
        if (Cenarios_Campeonato) {
            Pagina pagina;
            Pagina_E_Se(Campeonato, *Cenarios_Campeonato, true, pagina);
            // Taken just before the page is added, so it is the index of that page; it has no
            // value when no scenarios were asked for.
            e_se = publicacoes.size();
            publicacoes.push_back(Gravar_Arquivo(Caminho_Campeonato(ARQUIVO_PAGINA_E_SE), pagina.Bytes()));
        }
        QStringList falhas;
        for (std::size_t i = 0; i < publicacoes.size(); ++i) {
            // The standings page is left out of this list because Mostrar_Publicacao reports its
            // failure itself; otherwise the user would be told twice. The other failures are
            // gathered into a single message.
            if (i != classificacao && !publicacoes[i].gravado) {
                falhas.append(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                  .arg(Texto_Caminho(publicacoes[i].caminho.string()),
                                       QString::fromStdString(publicacoes[i].erro)));
            }
        }
        if (!falhas.isEmpty()) {
            Interacao->Mensagem(this, falhas.join(u'\n'));
        }
        Mostrar_Publicacao(publicacoes[classificacao], true);
        // Opened only when written, as its failure is already in the message above.
        if (e_se && publicacoes[*e_se].gravado) {
            Mostrar_Publicacao(publicacoes[*e_se], true);
        }
        return;
    }
    if (Modelo.Visao_Atual == VISAO_NENHUMA) {
        return;
    }
    Gerar_Visao(Modelo.Visao_Atual, true);
}

// Saves the page on display, of a race or a championship, as a picture or a PDF. Both are made
// from Browser, so what is saved is what the window shows, without writing the page again.
void TForm_Principal::BT_Imagem_Click() {
    const std::u16string padrao =
        Em_Campeonato ? Texto_De(Caminho_Campeonato(ARQUIVO_PAGINA_CAMPEONATO).replace_extension(".png"))
                      : Caminho_Saida(Modelo, Modelo.Arquivo_Corrida, Modelo.Visao_Atual, Tipo_Saida::Png);
    const QString nome = QString::fromStdU16String(padrao);
    // The dialog always opens on a PNG named after the view, whatever was picked the last time.
    SaveDialog->selectNameFilter(FILTRO_PNG);
    // Set by hand, because filterSelected answers a choice made by the user; without this line a
    // PDF picked the last time would leave "pdf" as the extension.
    SaveDialog->setDefaultSuffix(QStringLiteral("png"));
    SaveDialog->setDirectory(QFileInfo(nome).absolutePath());
    SaveDialog->selectFile(nome);
    if (!Interacao->Executar(*SaveDialog)) {
        return;
    }
    const QStringList escolhidos = SaveDialog->selectedFiles();
    if (escolhidos.isEmpty()) {
        return;
    }
    // The name decides what is written: the filter only lends its extension to a bare name.
    const QString arquivo = escolhidos.first();
    if (Tipo_De_Saida(arquivo.toStdU16String()) == Tipo_Imagem::Pdf) {
        const SImpressao impressao = Imprimir_Pdf(*Browser, arquivo);
        if (!impressao.gravado) {
            Interacao->Mensagem(this, QStringLiteral("Não foi possível gravar o documento \"%1\": %2")
                                          .arg(arquivo, impressao.erro));
        } else {
            Interacao->Aviso(
                this, QStringLiteral("Documento gravado em \"%1\".").arg(QDir::toNativeSeparators(arquivo)));
        }
        return;
    }
    const SCaptura captura = Capturar_Pagina(*Browser, arquivo);
    if (!captura.gravada) {
        Interacao->Mensagem(
            this, QStringLiteral("Não foi possível gravar a imagem \"%1\": %2").arg(arquivo, captura.erro));
    } else {
        // Said, since the dialog may have offered a folder the user does not know.
        Interacao->Aviso(this,
                         QStringLiteral("Imagem gravada em \"%1\".").arg(QDir::toNativeSeparators(arquivo)));
    }
}

// Makes the page on display again with the options as they now are. The pages made ready under the
// old options are of no more use, so a new list is started too.
void TForm_Principal::Ver_Click() {
    if (Modelo.Visao_Atual == VISAO_NENHUMA || Em_Campeonato) {
        return;
    }
    Gerar_Visao(Modelo.Visao_Atual, false);
    Atualizar_Controles();
    Aquecer_Visoes();
}

// Serves the boxes of the Opcoes group. Unlike Ver_Click it leaves the controls as they are and
// just makes the page and its neighbours again.
void TForm_Principal::CB_Outras_Opcoes_Click() {
    if (Em_Campeonato) {
        return;
    }
    Gerar_Visao(Modelo.Visao_Atual, false);
    Aquecer_Visoes();
}

void TForm_Principal::BT_Campeonato_Click() {
    // The form reads its configuration again before each opening; when the dialog is cancelled,
    // nothing in the window changes.
    Form_Campeonato->Ler_Configuracao();
    if (!Interacao->Executar_Dialogo(*Form_Campeonato)) {
        return;
    }
    Mostrar_Campeonato(Form_Campeonato->Etapas(), Form_Campeonato->Regras(), Form_Campeonato->Nome(),
                       Form_Campeonato->Classes(), Form_Campeonato->Recordes(), Form_Campeonato->Pilotos(),
                       Form_Campeonato->E_Se());
}

// Calculates a championship and puts its page in the window. The results stay in local variables
// until the calculation has succeeded and the page has been through its writing, so an error
// before that leaves the championship kept so far untouched. Modelo is not changed: the race and
// its buttons remain for going back.
void TForm_Principal::Mostrar_Campeonato(const QStringList& etapas, const SRegras& regras,
                                         const QString& nome, const QString& classes, bool recordes,
                                         bool pilotos, bool e_se) {
    SPedido_Temporada pedido;
    std::vector<std::u16string> arquivos;
    for (const QString& etapa : etapas) {
        arquivos.push_back(etapa.toStdU16String());
        pedido.Etapas.push_back({arquivos.back(), std::nullopt});
    }
    pedido.Regras = regras;
    pedido.Nome = nome.toStdU16String();
    if (!classes.isEmpty()) {
        pedido.Classes = SArquivo_Entrada{QDir::fromNativeSeparators(classes).toStdU16String(), std::nullopt};
    }
    pedido.Recordes = recordes;
    pedido.Pilotos = pilotos;
    pedido.E_Se = e_se;
    SResultado_Temporada temporada;
    SPublicacao publicacao;
    try {
        temporada = Calcular_Temporada(pedido);
        if (temporada.Situacao != SResultado_Temporada::Estado::Calculada) {
            Interacao->Mensagem(this, QString::fromStdString(temporada.Erro));
            return;
        }
        // The window's copy goes to the temporary output, not to the championship's folder;
        // BT_Navegador_Click writes there when asked.
        publicacao =
            Gravar_Pagina_Campeonato(temporada.Temporada.Campeonato, false,
                                     Caminho_De(Caminho_Saida(Modelo, {}, 0, Tipo_Saida::Temporaria)));
    } catch (const std::exception& erro) {
        Interacao->Erro_Padrao(this, QString::fromUtf8(erro.what()));
        return;
    }
    QStringList avisos;
    for (const std::string& aviso : temporada.Avisos) {
        avisos.append(QString::fromStdString(aviso));
    }
    Campeonato = std::move(temporada.Temporada.Campeonato);
    Recordes_Campeonato = std::move(temporada.Temporada.Recordes);
    // What was not asked for is stored as absent, not left from the championship before:
    // BT_Navegador_Click writes the scenarios page only if there is a value here, and the pilots'
    // pages only if the list of rounds is not empty.
    Cenarios_Campeonato =
        e_se ? std::optional<std::vector<SCenario>>(std::move(temporada.Cenarios)) : std::nullopt;
    Etapas_Campeonato = pilotos ? std::move(temporada.Etapas) : std::vector<SModelo>{};
    Pasta_Do_Campeonato = Pasta_Campeonato(arquivos);
    // Every file read is noted, the classes file included, for the check that keeps the outputs
    // from being written over them.
    Entradas_Campeonato.clear();
    for (const std::u16string& arquivo : arquivos) {
        Entradas_Campeonato.push_back(Caminho_De(arquivo));
    }
    if (!classes.isEmpty()) {
        Entradas_Campeonato.push_back(Caminho_De(QDir::fromNativeSeparators(classes).toStdU16String()));
    }
    // Set before the three calls that follow, as warming and the controls depend on it. When the
    // page could not be written the window counts as showing the race, and Mostrar_Publicacao
    // gives the reason.
    Em_Campeonato = publicacao.gravado;
    Mostrar_Publicacao(publicacao, false);
    Aquecer_Visoes();
    Atualizar_Controles();
    // The warnings come last, so the page and the controls are already in place behind the box.
    if (!avisos.isEmpty()) {
        Interacao->Aviso(this, avisos.join(u'\n'));
    }
}

// Depends on the folder that Mostrar_Campeonato sets, so it has a meaning only once a championship
// has been calculated.
std::filesystem::path TForm_Principal::Caminho_Campeonato(std::u16string_view arquivo) const {
    return Pasta_Do_Campeonato / Caminho_De(arquivo);
}

// The files are loaded one after the other, each replacing the one before, so the last one stays
// in the window; messages about the earlier ones still appear.
void TForm_Principal::File_Drop(const QStringList& arquivos) {
    for (const QString& arquivo : arquivos) {
        if (!arquivo.isEmpty()) {
            Carregar_Corrida(arquivo);
        }
    }
    Atualizar_Controles();
}

void TForm_Principal::dragEnterEvent(QDragEnterEvent* evento) {
    Aceitar_Arrasto(*evento);
}

void TForm_Principal::dropEvent(QDropEvent* evento) {
    File_Drop(Arquivos_Soltos(*evento));
}
