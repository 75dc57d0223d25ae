// Sorting the races of a loaded event into phase 1 (semi-finals) and phase 2 (finals).
#pragma once

#include "race/modelo.h"

#include <string>
#include <vector>

inline constexpr const char* MSG_DISTRIBUICAO_INVALIDA = "Distribução de pilotos inválida!!!";
inline constexpr const char* MSG_ABAIXO_SEMIFINAIS = "´Corridas abaixo de semi-finais!!!";

// Fills Fases and Num_Corridas; returns one message (UTF-8) per race that fits neither phase, in
// ascending race index. Runs once per load: the counters are not reset here.
std::vector<std::string> Organizar_Fases(SModelo& modelo);
