// Pilot names compared across the stages of a championship.
#pragma once

#include <string>
#include <string_view>

// The name without blanks at either end and with each run of blanks inside made one space.
std::u16string Nome_Limpo(std::u16string_view nome);

// What identifies a pilot across stages: the clean name in lower case (Latin-1 and Latin
// Extended-A letters included). Accents still count: "José" and "Jose" are two keys.
std::u16string Chave_Piloto(std::u16string_view nome);

// A key with the accents taken off its letters ("josé" -> "jose"): keys that differ only by
// accents are probably one person typed two ways.
std::u16string Sem_Acentos(std::u16string_view chave);
