// Pilot names compared across the stages of a championship.
#pragma once

#include <string>
#include <string_view>

// The name without blanks at either end and with each run of blanks inside made one space.
std::u16string Nome_Limpo(std::u16string_view nome);

// What identifies a pilot across stages, and names the pilot's page: the clean name by
// Chave_Sem_Caixa (NFC, Unicode simple case folding), as the file systems compare names. Accents
// still count: "José" and "Jose" are two keys; "José" typed with a combining accent is the same.
std::u16string Chave_Piloto(std::u16string_view nome);

// A key with the accents taken off its letters ("josé" -> "jose"): keys that differ only by
// accents are probably one person typed two ways.
std::u16string Sem_Acentos(std::u16string_view chave);
