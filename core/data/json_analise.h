// The event's analysis (core/analysis/analise.h) as the JSON object "analise" of the event's JSON, alone:
// what the web edition gives. UTF-8, seconds, null where a figure does not exist.
#pragma once

#include "race/modelo.h"

#include <string>

std::string Json_Da_Analise(const SModelo& modelo);
