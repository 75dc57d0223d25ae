// Unicode text compared as the file systems compare names: NFC (canonical composition) and simple
// case folding, from a table of the Unicode Character Database built into the program
// (core/race/unicode_dados.inc, made by tools/gerar_unicode.py), so that every build compares alike.
#pragma once

#include <string>
#include <string_view>

// The Unicode version the table comes from ("15.0.0").
const char* Versao_Unicode();

// The text in Normalization Form C. A lone half of a surrogate pair is kept as it is.
std::u16string Nfc(std::u16string_view texto);

// Each character by its simple case folding (CaseFolding.txt, status C and S): "Σ" and "ς" give
// "σ", "K" (Kelvin) gives "k". One character for one, so the length in characters stays.
std::u16string Dobrar_Simples(std::u16string_view texto);

// What makes two names the same to Windows and macOS: NFC, folded, NFC again.
std::u16string Chave_Sem_Caixa(std::u16string_view texto);
