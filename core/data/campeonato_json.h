// A championship as JSON (UTF-8): its rules and stages, the standings, each class's standings and
// the season's records. docs/campeonato.schema.json describes it.
#pragma once

#include "championship/campeonato.h"

#include <string>

inline constexpr std::u16string_view ARQUIVO_JSON_CAMPEONATO = u"campeonato.json";

// The season file's own version, apart from the event's: bumped when a field of it changes meaning
// or goes away.
inline constexpr int FORMATO_JSON_CAMPEONATO = 1;

std::string Json_Do_Campeonato(const SCampeonato& campeonato, const SRecordes& recordes);
