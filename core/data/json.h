// The whole event as JSON (UTF-8): header, lanes, pilots, every race's figures, the qualifying and
// each view's classification order, and the analysis. docs/dados.schema.json describes it.
#pragma once

#include "race/modelo.h"

#include <string>

// Bumped when a field changes meaning or goes away; new fields leave it alone.
inline constexpr int FORMATO_JSON = 2;

std::string Json_Do_Evento(const SModelo& modelo);
