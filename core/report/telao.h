// The track screen's leaderboard of a view: the few figures a TV across the room shows, the same
// for the web edition's "Telão" and for the exporter's index page.
#pragma once

#include "race/modelo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SLinha_Telao {
    int32_t Posicao = 0;
    int32_t Numero = 0;
    std::u16string Piloto;
    int32_t Voltas = 0;
    std::string Diferenca; // laps behind the leader ("-4") or seconds behind the fastest ("+0,1234")
    std::string Melhor;    // seconds with a decimal comma ("4,9599"); empty when there is no time
    std::string_view Cor;  // the colours of the lane the best lap was driven on; empty when none
    std::string_view Cor_Texto;
    std::string Anterior; // the gap to the one just ahead, written as Diferenca; empty for the first
};

// One row per pilot in the page's order: a race or general view by laps, the qualifying by its
// ranking. The leader's gap is empty. Any other view (the analysis) has no leaderboard.
std::vector<SLinha_Telao> Classificacao_Telao(const SModelo& modelo, int32_t visao);
