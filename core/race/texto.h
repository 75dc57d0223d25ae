// Conversions between the model's UTF-16 texts, UTF-8 and file-system paths.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Para_Utf8(std::u16string_view texto);

// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::u16string De_Utf8(std::string_view texto);

// The file-system path named by a model text, and back: UTF-8 bytes on POSIX systems, the UTF-16
// units themselves on Windows. Each platform has its own implementation file.
std::filesystem::path Caminho_De(std::u16string_view texto);
std::u16string Texto_De(const std::filesystem::path& caminho);

// A text of ASCII characters only (digits, a formatted time) as a model text, unit for unit.
inline std::u16string Ascii(std::string_view texto) {
    return std::u16string(texto.begin(), texto.end());
}

// The file-name part of a path: everything after its last separator ("/"; on Windows also "\"
// and the ":" of a drive).
std::u16string_view Nome_Do_Arquivo(std::u16string_view caminho);

// True when the path's extension (from the last "." of its file name) is `extensao` (".ini",
// ".pdf"), in any letter case.
bool Tem_Extensao(std::u16string_view caminho, std::u16string_view extensao);

// A UTF-16 unit that is half of a character beyond U+FFFF.
constexpr bool Surrogato(char16_t unidade) {
    return unidade >= 0xD800 && unidade <= 0xDFFF;
}

// True when the units at i and i + 1 make one character beyond U+FFFF.
constexpr bool Par_Surrogato(std::u16string_view texto, std::size_t i) {
    return i + 1 < texto.size() && texto[i] >= 0xD800 && texto[i] <= 0xDBFF && texto[i + 1] >= 0xDC00 &&
           texto[i + 1] <= 0xDFFF;
}

// A letter in lower case, as names are compared without regard to case: ASCII and the Latin-1
// capitals (not ×); anything else as it is.
char16_t Dobrar(char16_t c);

// Windows-1252, the code page of race files and pages. The five bytes it leaves undefined
// (81 8D 8F 90 9D) stand for the C1 control of the same value, so they go back as the same byte.
std::u16string De_Cp1252(std::string_view bytes);

// The byte of a character in Windows-1252; "?" when the code page lacks it.
char Byte_Cp1252(char16_t caractere);
