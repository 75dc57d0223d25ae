/*
 * Asks Windows for the program's path and for variables, sizing each buffer to the answer.
 */
#include "output/programa.h"

#include "race/texto.h"

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

std::filesystem::path Caminho_Do_Programa() {
    std::wstring caminho(MAX_PATH, L'\0');
    for (;;) {
        const DWORD tamanho = GetModuleFileNameW(nullptr, caminho.data(), static_cast<DWORD>(caminho.size()));
        if (tamanho == 0) {
            return {};
        }
        // A path that fits returns its length without the terminator, so a result equal to the
        // buffer's size means it was cut.
        if (tamanho < caminho.size()) {
            caminho.resize(tamanho);
            return std::filesystem::path(caminho);
        }
        caminho.resize(caminho.size() * 2); // cut: a longer buffer
    }
}

std::string Variavel_Ambiente(const char* nome) {
    // Widened byte by byte, which is right only for ASCII names.
    const std::wstring largo(nome, nome + std::char_traits<char>::length(nome));
    const DWORD tamanho = GetEnvironmentVariableW(largo.c_str(), nullptr, 0);
    if (tamanho == 0) {
        return {};
    }
    std::wstring valor(tamanho, L'\0');
    // The first call counts the terminator and this one does not: "abc" gives 4, then 3.
    valor.resize(GetEnvironmentVariableW(largo.c_str(), valor.data(), tamanho));
    return Para_Utf8(std::u16string(valor.begin(), valor.end()));
}
