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
