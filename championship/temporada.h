// A season as every front end asks for it: the standings, and on request the classes, the records
// and the pilots' pages, put together in one place so that the window, the exporter and the web
// edition give the same files.
#pragma once

#include "championship/campeonato.h"
#include "championship/classes.h"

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
