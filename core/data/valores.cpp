/*
 * Prints a finite float in fixed notation with to_chars, which picks the fewest digits that
 * round-trip.
 */
#include "data/valores.h"

#include <charconv>
#include <cmath>

std::string Decimal_Curto(float valor) {
    if (!std::isfinite(valor)) {
        return {};
    }
    char buffer[64];
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed).ptr;
    return std::string(buffer, fim);
}
