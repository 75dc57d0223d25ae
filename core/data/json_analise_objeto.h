// The "analise" object, for the event's JSON to hold (core/data/ only: it needs nlohmann-json).
#pragma once

#include "race/modelo.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json Objeto_Analise(const SModelo& modelo);
