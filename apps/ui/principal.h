// The main window: commands, display options, the view buttons and the page on display.
#pragma once

#include "championship/campeonato.h"
#include "championship/e_se.h"
#include "policies/seguir.h"
#include "race/modelo.h"
#include "report/opcoes.h"
#include "ui/dialogos.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SPublicacao;
class QCheckBox;
class QFileDialog;
class QGroupBox;
class QPushButton;
class QScrollArea;
class QWebEngineView;
class Paginas_Quentes;
class TForm_Campeonato;
class TForm_Splash;
class Transmissao;
class Vigia_Arquivo;
class QLabel;

class TForm_Principal : public QWidget {
    Q_OBJECT
public:
    // argumento: the first command-line argument, loaded at start when it names a race file.
    explicit TForm_Principal(const QString& argumento = {}, std::unique_ptr<Dialogos> dialogos = {},
                             QWidget* pai = nullptr);
    ~TForm_Principal() override;

    SModelo Modelo;

    QWidget* Painel_Esquerdo;
    QPushButton* BT_Abrir;
    QPushButton* BT_Navegador;
    QPushButton* BT_Imagem;
    QPushButton* BT_Campeonato;
    // "Transmitir na rede": the results server on the loaded file; the addresses appear below it.
    QPushButton* BT_Transmitir;
    QLabel* TX_Transmissao;
    QGroupBox* GB_Mapa;
    QCheckBox* CK_Volta;
    QCheckBox* CK_Voltas_por_Fenda;
    QCheckBox* CK_Melhor;
    QCheckBox* CK_Media;
    QGroupBox* GB_Opcoes;
    QCheckBox* CK_Tomada;
    QCheckBox* CK_Time_Penalti;
    QCheckBox* CK_Correcao;
    QGroupBox* GB_Grafico;
    QCheckBox* CK_Progressao;
    QWidget* Painel_Espacador;
    // The view buttons, one under the other in Painel_Auxiliar; it scrolls when they do not fit.
    QScrollArea* Rolagem_Auxiliar;
    QWidget* Painel_Auxiliar;
    // The page area: the view on display (Browser) and the views of pages already drawn, kept
    // ready out of sight. Browser changes when another view comes to the front.
    Paginas_Quentes* Paginas;
    QWebEngineView* Browser;
    // Over the page area while nothing is open: what to do, with "Abrir Corrida" and the bundled
    // example (BT_Exemplo, disabled when the example is not where the program looks for it).
    QWidget* Painel_Inicio;
    QPushButton* BT_Inicio_Abrir;
    QPushButton* BT_Exemplo;
    QFileDialog* OpenDialog;
    QFileDialog* SaveDialog;
    TForm_Splash* Form_Splash;
    TForm_Campeonato* Form_Campeonato;
    // The loaded race file, followed: each saved version is loaded again (Recarregar_Corrida).
    Vigia_Arquivo* Vigia;
    Transmissao* Transmitir;

    // The window's side of loading a race file: blank the display, load, show the boxes, build the
    // view buttons and show the first view.
    void Carregar_Corrida(const QString& caminho);

    // A new version of the loaded file: the same view (the first one when it is gone), the same
    // options and scroll position. A version that does not load is ignored without a box, and only
    // phase messages not yet shown for this file are shown.
    void Recarregar_Corrida();

    // A race file named on the command line (also a later start's): an existing file whose name
    // ends in ".ini" in any letter case. Anything else is ignored without a message.
    void Abrir_Argumento(const QString& argumento);

    // A later start of the program: come to the front (restored when minimised) and load its file.
    void Trazer_A_Frente(const QString& argumento);

    // Loads the stages, shows the championship's page in place of the event views and tells what is
    // worth knowing; a stage that does not load is reported and nothing changes.
    // classes: the roster file, empty for none; recordes: the season's records on the page;
    // pilotos: "Ver no Navegador" also writes a page for every pilot, linked from campeonato.htm;
    // e_se: it also writes campeonato_e_se.htm and opens it after the standings.
    void Mostrar_Campeonato(const QStringList& etapas, const SRegras& regras, const QString& nome,
                            const QString& classes = {}, bool recordes = false, bool pilotos = false,
                            bool e_se = false);
    bool Campeonato_Em_Exibicao() const { return Em_Campeonato; }

    // The display options as the check boxes have them.
    SOpcoes Opcoes() const;
    // The eight boxes in the order of OPCOES_EXIBICAO.
    std::array<QCheckBox* const*, 8> Caixas_Opcoes() const;
    std::array<QCheckBox**, 8> Caixas_Opcoes();

    // Makes a button for each view of the event; gives back `preferida` when it is one of them, else
    // the first (VISAO_NENHUMA when there is none).
    int32_t Criar_Botoes_Visao(int32_t preferida = VISAO_NENHUMA);
    void Limpar_Visoes();
    void Atualizar_Controles();

    // The bundled example (etapa.ini): installed beside the program's share folder, or in the
    // sources of the build tree the program runs from; empty when neither has it.
    static QString Exemplo_Do_Projeto();

    void BT_Abrir_Click();
    void BT_Navegador_Click();
    void BT_Imagem_Click();
    void BT_Campeonato_Click();
    void BT_Transmitir_Click();
    void Ver_Click();
    void CB_Outras_Opcoes_Click();
    void File_Drop(const QStringList& arquivos);

signals:
    // The working page was written and is now on display, or loading there when `carregando`.
    void Pagina_Mostrada(bool carregando);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Inside a load, or a box of this window waits for an answer: a file waits its turn.
    bool Ocupada() const;
    void Cria(const QString& argumento);
    void Mostra();
    void Fecha();
    void Botao_Visao_Click();

    // Writes the page of a view with the generator its button uses and shows it where asked. True
    // when the window loads it (the page was not ready in a view of its own).
    bool Gerar_Visao(int32_t visao, bool para_navegador);
    bool Mostrar_Publicacao(const SPublicacao& publicacao, bool para_navegador);
    // The options a view's page is made with: the boxes', none for the qualifying.
    SOpcoes Opcoes_Da_Visao(int32_t visao) const;
    // The window's page of a view as Gerar_Visao writes it, made in memory.
    std::string Pagina_Janela(int32_t visao) const;
    // Has the pages of the event's views made ready, the ones next to the view on display first.
    void Aquecer_Visoes();
    void Remover_Botoes_Visao();

    // A file of the championship on display, in the folder of its last stage.
    std::filesystem::path Caminho_Campeonato(std::u16string_view arquivo) const;

    std::unique_ptr<Dialogos> Interacao;
    SCampeonato Campeonato;
    // What the pilots' pages need besides the standings; Etapas_Campeonato is empty when they were
    // not asked for.
    std::vector<SModelo> Etapas_Campeonato;
    SRecordes Recordes_Campeonato;
    // The what-if scenarios, when they were asked for.
    std::optional<std::vector<SCenario>> Cenarios_Campeonato;
    std::filesystem::path Pasta_Do_Campeonato;
    std::vector<std::filesystem::path> Entradas_Campeonato; // the stages and the roster: never written over
    bool Em_Campeonato = false;
    bool Mostrada = false;
    bool Carregando = false;
    SArquivo_Seguido Seguido; // the followed file: the version on display, the messages shown
};
