// A season as every front end asks for it: the standings, and on request the classes, the records
// and the pilots' pages, put together in one place so that the window, the exporter and the web
// edition give the same files.
#pragma once

#include "championship/campeonato.h"
#include "championship/classes.h"
#include "championship/e_se.h"
#include "championship/etapas.h"
#include "championship/explicacao.h"

#include <optional>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SPedido_Campeonato {
    const SLista_Classes* Classes = nullptr; // the roster, when the classes are asked for
    bool Recordes = false;                   // the "Recordes" tables on campeonato.htm
    bool Pilotos = false;                    // a page for every pilot, linked from the browser variant
    bool Dados = false;                      // campeonato.json, which carries the records
};

struct STemporada {
    SCampeonato Campeonato;
    SRecordes Recordes; // the season's records when the records, the data or the pages ask for them
    std::string Erro;   // UTF-8: why the classes cannot be written (nothing is); empty when they can
};

STemporada Montar_Temporada(std::span<const SModelo> etapas, const SRegras& regras, std::u16string_view nome,
                            const SPedido_Campeonato& pedido);

// The name a season gets when none is typed, and its name from what was typed: blanks trimmed,
// the default when nothing is left.
inline constexpr std::u16string_view NOME_CAMPEONATO_PADRAO = u"Campeonato";
std::u16string Nome_Do_Campeonato(std::u16string_view digitado);

// Why a points list is refused, with the default list as an example (UTF-8).
std::string Msg_Pontos_Invalidos();
// Why a discard count or a fastest-lap bonus is refused (UTF-8).
std::string Msg_Numero_Invalido();
// Why a count of planned stages is refused (UTF-8).
std::string Msg_Etapas_Invalidas();

// The rules as a front end has them typed: the points list (an empty one is refused: the field was
// cleared by mistake), the discards and the bonus (empty: 0). Regras when every field reads, else Erro says
// which one is wrong.
struct SRegras_Lidas {
    std::optional<SRegras> Regras;
    std::string Erro;
};
SRegras_Lidas Ler_Regras(std::u16string_view pontos, std::u16string_view descartes,
                         std::u16string_view volta_rapida);

// The roster of the classes from its file or its bytes; Erro names the file when it cannot be read.
SLista_Classes Carregar_Classes(const SArquivo_Entrada& arquivo);

// A whole season as every front end asks for it: stages, rules, name, roster and what to add.
struct SPedido_Temporada {
    std::vector<SArquivo_Entrada> Etapas;
    SRegras Regras;
    std::u16string Nome;                     // as typed: Nome_Do_Campeonato makes the title
    std::optional<SArquivo_Entrada> Classes; // the roster, when the classes are asked for
    bool Recordes = false;
    bool Pilotos = false;
    bool Dados = false;
    bool E_Se = false; // the what-if scenarios too
    // How the front end names the planned stages when it refuses a count below the stages given.
    std::string_view Campo_Etapas = CAMPO_ETAPAS_PREVISTAS;
};

struct SResultado_Temporada {
    enum class Estado { Calculada, Etapa_Invalida, Erro_Conversao, Classes_Invalidas, Etapas_Previstas };
    Estado Situacao = Estado::Calculada;
    std::string Erro;       // UTF-8: the refusal, naming the stage or the roster
    std::u16string Arquivo; // the name of the file refused
    // UTF-8: the stages' phase messages, date order, standings'; with Classes_Invalidas, the
    // warnings that explain the refusal
    std::vector<std::string> Avisos;
    std::vector<SModelo> Etapas; // the stages loaded, which the pilots' pages read again
    STemporada Temporada;
    std::vector<SCenario> Cenarios; // with E_Se: the season under other rules
};

// Loads the stages and the roster and computes the season, or says why not: the one pipeline the
// window, the exporter, the web edition and the server share, so that they refuse and warn alike.
SResultado_Temporada Calcular_Temporada(const SPedido_Temporada& pedido);

// A file of the season held in memory, named as the exporter writes it beside campeonato.htm.
struct SArquivo_Temporada {
    std::u16string Arquivo; // "campeonato_Pro.csv", "pilotos/Ana.htm"
    std::string Bytes;
};

// Each class's spreadsheet, in the order of the classes.
std::vector<SArquivo_Temporada> Planilhas_Classes(const SCampeonato& campeonato);

// Each pilot's page, in the standings' order, with the path "pilotos/<file>".
std::vector<SArquivo_Temporada> Paginas_Pilotos(const SCampeonato& campeonato,
                                                std::span<const SModelo> etapas, const SRecordes& recordes,
                                                bool para_navegador);

// The same pages handed to `receber` one at a time, as each is made, so that a season's pages need
// never be in memory together.
void Fazer_Paginas_Pilotos(const SCampeonato& campeonato, std::span<const SModelo> etapas,
                           const SRecordes& recordes, bool para_navegador,
                           const std::function<void(SArquivo_Temporada&&)>& receber);
