// Sorting the races of a loaded event into phase 1 (semi-finals) and phase 2 (finals).
#pragma once

#include "race/modelo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Both kept exactly as spelled, slips included: users see them and know them by these words.
inline constexpr const char* MSG_DISTRIBUICAO_INVALIDA = "Distribução de pilotos inválida!!!";
inline constexpr const char* MSG_ABAIXO_SEMIFINAIS = "´Corridas abaixo de semi-finais!!!";

// True when the race (by index) belongs to the phase: 0 the semi-finals, 1 the finals.
inline bool Na_Fase(const SModelo& modelo, int fase, int32_t corrida) {
    const std::vector<bool>& corridas = modelo.Fases[fase];
    return corrida >= 0 && static_cast<std::size_t>(corrida) < corridas.size() &&
           corridas[static_cast<std::size_t>(corrida)];
}

// Fills Fases and Num_Corridas; returns one message (UTF-8) per race with pilots that fits neither
// phase, in ascending race index (a race nobody has driven yet fits none and says nothing). Runs once per
// load: the counters are not reset here.
std::vector<std::string> Organizar_Fases(SModelo& modelo);

// The same, putting in `sem_fase` the race (index) each message is about.
std::vector<std::string> Organizar_Fases(SModelo& modelo, std::vector<int32_t>* sem_fase);

// The phase messages of one load as the text of a single box: a line "<race>: <message>" for each,
// the race named as its button is (a race without a name: the message alone), in the order given.
std::string Avisos_Das_Corridas(const SModelo& modelo, const std::vector<int32_t>& corridas,
                                const std::vector<std::string>& avisos);
