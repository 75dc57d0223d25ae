// Figures of the model as the data files give them: what counts as a time, and the values of the
// race file's means.
#pragma once

#include "race/modelo.h"

#include <cstdint>
#include <optional>
#include <string>

// A lap time, or nothing when there is none: 0 (a lane not driven) and SEM_TEMPO or more.
std::optional<uint32_t> Tempo_Valido(uint32_t tempo);

// The own best (or best mean) of a record: the time of the lane it names, when that is a time.
struct STempo_Proprio {
    uint32_t tempo = 0;
    int fenda = 0; // 1-8
};
std::optional<STempo_Proprio> Tempo_Proprio(const uint32_t (&tempos)[MAX_FENDAS], uint8_t fenda);

// The shortest decimal that reads back as the same float, "." as separator: the means value as the
// race file wrote it (12,45 gives "12.45", not the float's 12.4499998). Empty when not finite.
std::string Decimal_Curto(float valor);

// Sum of the penalties over the lanes of the page, as the page adds them (16 bits).
uint16_t Soma_Penalidades(const SModelo& modelo, const SDados& dados);
