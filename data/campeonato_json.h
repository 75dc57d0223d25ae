// A championship as JSON (UTF-8): its rules and stages, the standings, each class's standings and
// the season's records. docs/campeonato.schema.json describes it.
#pragma once

#include "championship/campeonato.h"

#include <string>

inline constexpr std::u16string_view ARQUIVO_JSON_CAMPEONATO = u"campeonato.json";

std::string Json_Do_Campeonato(const SCampeonato& campeonato, const SRecordes& recordes);
