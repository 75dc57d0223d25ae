// "E se…": the same season under other points tables and discard rules, side by side.
#pragma once

#include "championship/campeonato.h"
#include "report/pagina.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::u16string_view ARQUIVO_PAGINA_E_SE = u"campeonato_e_se.htm";

struct SCenario {
    std::u16string Nome;            // "Do clube", "MotoGP sem descartes"
    SRegras Regras;                 // the club's fastest-lap bonus in every one
    std::vector<uint32_t> Posicoes; // for each pilot of the club's standings, in their order: 1 first
    std::vector<uint64_t> Totais;   // the same pilots' points under these rules
};

// The club's own rules first, then the MotoGP table and a 10-8-6-5-4-3-2-1 club table, each with the
// club's discards and with the other choice (none when the club drops results, one when it does
// not); a set of rules already listed is not repeated.
std::vector<SCenario> Calcular_Cenarios(std::span<const SModelo> etapas, const SCampeonato& campeonato);

// campeonato_e_se.htm: a row per pilot in the club's order, a column per set of rules with the
// place and the points; a place other than the club's is marked.
void Pagina_E_Se(const SCampeonato& campeonato, const std::vector<SCenario>& cenarios, bool para_navegador,
                 Pagina& pagina);
