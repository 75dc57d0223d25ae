#include "race/decimal.h"

#include <cstdlib>
#include <locale.h>

double Decimal_C(const char* texto) {
    // Created once and kept: the "C" locale never changes.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(texto, nullptr, c);
}
