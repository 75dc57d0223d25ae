// Decimal_Curto for emscripten's libc++, which has no floating-point to_chars: the fewest
// significant digits that read back as the same float (printf's correctly rounded %e), written out
// in fixed notation as to_chars(fixed) writes them.
#include "data/valores.h"

#include "race/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string Decimal_Curto(float valor) {
    if (!std::isfinite(valor)) {
        return {};
    }
    char buffer[64];
    for (int precisao = 0; precisao < 9; ++precisao) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precisao, static_cast<double>(valor));
        if (static_cast<float>(Decimal_C(buffer)) == valor || precisao == 8) {
            break;
        }
    }
    // "-d.ddde±x" to fixed notation.
    const std::string texto(buffer);
    const std::size_t e = texto.find('e');
    const bool negativo = texto[0] == '-';
    std::string digitos;
    for (std::size_t i = negativo ? 1 : 0; i < e; ++i) {
        if (texto[i] != '.') {
            digitos += texto[i];
        }
    }
    const long expoente = std::strtol(texto.c_str() + e + 1, nullptr, 10);
    const long inteiros = expoente + 1; // digits before the point
    std::string saida = negativo ? "-" : "";
    if (inteiros <= 0) {
        saida += "0." + std::string(static_cast<std::size_t>(-inteiros), '0') + digitos;
    } else if (static_cast<std::size_t>(inteiros) >= digitos.size()) {
        saida += digitos + std::string(static_cast<std::size_t>(inteiros) - digitos.size(), '0');
    } else {
        saida += digitos.substr(0, static_cast<std::size_t>(inteiros)) + "." +
                 digitos.substr(static_cast<std::size_t>(inteiros));
    }
    return saida;
}
