// Decimal text to a number in the "C" locale, whatever locale the program runs under.
#pragma once

// Text: an optional "-", digits with an optional "." part, an optional exponent ("e", sign,
// digits), nothing else. The result is correctly rounded; ±infinity when it overflows, zero
// when it underflows (the caller tells zero digits from a value too small).
double Decimal_C(const char* texto);
