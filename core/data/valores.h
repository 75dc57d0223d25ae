// The values of the race file's means as the data files give them. What counts as a time, and the
// figures of a record over the page's lanes, are the standings' own (core/report/classificacao.h).
#pragma once

#include "report/classificacao.h"

#include <string>

// The shortest decimal that reads back as the same float, "." as separator: the means value as the
// race file wrote it (12,45 gives "12.45", not the float's 12.4499998). Empty when not finite.
std::string Decimal_Curto(float valor);
