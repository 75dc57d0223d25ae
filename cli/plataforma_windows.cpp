/*
 * Asks Windows through its wide calls and converts arguments and variables to UTF-8, while the
 * program's path stays wide inside the path object. Preparar_Console leaves the earlier code page
 * in a variable that the exit handler reads. The functions share no other state.
 */
#include "cli/plataforma.h"

#include "race/texto.h"

#include <cstdlib>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace {

UINT pagina_anterior = 0;

void Restaurar_Console() {
    SetConsoleOutputCP(pagina_anterior);
}

} // namespace

std::vector<std::string> Argumentos_Utf8(int argc, char** argv) {
    int quantos = 0;
    wchar_t** largos = CommandLineToArgvW(GetCommandLineW(), &quantos);
    if (largos == nullptr) {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> argumentos;
    for (int i = 0; i < quantos; ++i) {
        const std::wstring_view largo(largos[i]);
        argumentos.push_back(Para_Utf8(std::u16string(largo.begin(), largo.end())));
    }
    LocalFree(largos);
    return argumentos;
}

// The console's code page belongs to the console window, which outlives the program: it is put
// back on the way out.
void Preparar_Console() {
    pagina_anterior = GetConsoleOutputCP();
    if (pagina_anterior != 0 && pagina_anterior != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        std::atexit(Restaurar_Console);
    }
}

std::filesystem::path Caminho_Do_Programa() {
    std::wstring caminho(MAX_PATH, L'\0');
    for (;;) {
        // A return equal to the buffer's size means the path was cut, so only a smaller one is
        // complete: 260 characters are tried first, then 520.
        const DWORD tamanho = GetModuleFileNameW(nullptr, caminho.data(), static_cast<DWORD>(caminho.size()));
        if (tamanho == 0) {
            return {};
        }
        if (tamanho < caminho.size()) {
            caminho.resize(tamanho);
            return std::filesystem::path(caminho);
        }
        caminho.resize(caminho.size() * 2); // cut: a longer buffer
    }
}

std::string Variavel_Ambiente(const char* nome) {
    const std::wstring largo(nome, nome + std::char_traits<char>::length(nome));
    // This call counts the closing null and the next one does not: for "abc" 4, then 3, so the
    // resize drops the null.
    const DWORD tamanho = GetEnvironmentVariableW(largo.c_str(), nullptr, 0);
    if (tamanho == 0) {
        return {};
    }
    std::wstring valor(tamanho, L'\0');
    valor.resize(GetEnvironmentVariableW(largo.c_str(), valor.data(), tamanho));
    return Para_Utf8(std::u16string(valor.begin(), valor.end()));
}
