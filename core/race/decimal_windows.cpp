#include "race/decimal.h"

#include <cstdlib>
#include <locale.h>

double Decimal_C(const char* texto) {
    // Created once and kept: the "C" locale never changes.
    static const _locale_t c = _create_locale(LC_ALL, "C");
    return _strtod_l(texto, nullptr, c);
}
