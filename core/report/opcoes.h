// The display options of a main report page: the states of the window's eight check boxes, and
// the one table that describes them to every front end.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SOpcoes {
    bool Volta = true;             // "Voltas"
    bool Voltas_por_Fenda = false; // "Voltas por Fenda"
    bool Melhor = true;            // "Melhores (Tempo)"
    bool Media = false;            // "Médias (Tempo)"
    bool Tomada = true;            // "Tomada"
    bool Time_Penalti = false;     // "Time Penalty"
    bool Correcao = false;         // "Correção"
    bool Progressao = true;        // "Progressão"

    bool operator==(const SOpcoes&) const = default;
};

// The group box an option sits in; a box of the "Opções" group changes the page without moving to
// another view, the others redraw the view on show.
enum class Grupo_Opcao { Mapa, Opcoes, Grafico };

// One display option as every front end shows it. Texts in UTF-8; its initial state is SOpcoes{}'s.
struct SDescritor_Opcao {
    bool SOpcoes::*Campo;
    std::string_view Nome;   // in JavaScript and the web edition's options object
    std::string_view Objeto; // the box's object name (window) and element id (web page)
    std::string_view Rotulo; // the box's label
    Grupo_Opcao Grupo;
    std::string_view Flag;      // the exporter's --FLAG and --sem-FLAG
    std::string_view Ajuda_Sim; // the exporter's help of --FLAG
    std::string_view Ajuda_Nao; // and of --sem-FLAG
    bool Italico = false;       // the label in italics
};

// In the window's order, top to bottom.
inline constexpr std::array<SDescritor_Opcao, 8> OPCOES_EXIBICAO = {{
    {&SOpcoes::Volta, "voltas", "CK_Volta", "Voltas", Grupo_Opcao::Mapa, "voltas", "Mostra as voltas",
     "Não mostra as voltas"},
    {&SOpcoes::Voltas_por_Fenda, "voltasPorFenda", "CK_Voltas_por_Fenda", "Voltas por Fenda",
     Grupo_Opcao::Mapa, "voltas-por-fenda", "Mostra a média de voltas por fenda",
     "Não mostra a média de voltas por fenda"},
    {&SOpcoes::Melhor, "melhores", "CK_Melhor", "Melhores (Tempo)", Grupo_Opcao::Mapa, "melhores",
     "Mostra as melhores voltas", "Não mostra as melhores voltas"},
    {&SOpcoes::Media, "medias", "CK_Media", "Médias (Tempo)", Grupo_Opcao::Mapa, "medias",
     "Mostra as médias das voltas", "Não mostra as médias das voltas", true},
    {&SOpcoes::Tomada, "tomada", "CK_Tomada", "Tomada", Grupo_Opcao::Opcoes, "tomada",
     "Mostra a coluna da tomada", "Não mostra a coluna da tomada"},
    {&SOpcoes::Time_Penalti, "timePenalty", "CK_Time_Penalti", "Time Penalty", Grupo_Opcao::Opcoes,
     "time-penalty", "Mostra as penalidades (Time Penalty)", "Não mostra as penalidades"},
    {&SOpcoes::Correcao, "correcao", "CK_Correcao", "Correção", Grupo_Opcao::Opcoes, "correcao",
     "Mostra as correções de voltas", "Não mostra as correções de voltas"},
    {&SOpcoes::Progressao, "progressao", "CK_Progressao", "Progressão", Grupo_Opcao::Grafico, "progressao",
     "Mostra o gráfico de progressão", "Não mostra o gráfico de progressão"},
}};

// The group box's title.
constexpr std::string_view Titulo_Grupo(Grupo_Opcao grupo) {
    switch (grupo) {
    case Grupo_Opcao::Mapa:
        return "Mapa";
    case Grupo_Opcao::Opcoes:
        return "Opções";
    case Grupo_Opcao::Grafico:
        break;
    }
    return "Gráfico";
}

// The exporter's flag that ticks the option's box ("--medias") or clears it ("--sem-medias").
std::string Flag_Opcao(const SDescritor_Opcao& opcao, bool marcada);

// One flag per option, in the table's order, that together give exactly these options: how a front
// end hands its boxes to the exporter.
std::vector<std::string> Flags_Das_Opcoes(const SOpcoes& opcoes);

// The options a line of such flags (separated by blanks) gives, starting from `base` for the options
// it leaves out; nothing when a word is no option's flag.
std::optional<SOpcoes> Opcoes_Das_Flags(std::string_view linha, const SOpcoes& base);
