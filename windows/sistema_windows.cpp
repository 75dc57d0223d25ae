/*
 * Carries the launcher's UTF-8 text to the wide Win32 calls; a failure to open comes back as
 * message text, which the caller passes to the error box.
 */
#include "windows/sistema.h"

#include "output/arquivo.h"
#include "output/impresso.h"
#include "output/programa.h"
#include "race/texto.h"

#include <cstdio>
#include <system_error>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace {

// wchar_t is 16 bits on Windows, so UTF-16 units copy across one for one, surrogate pairs
// included.
std::wstring Largo(const std::string& utf8) {
    const std::u16string texto = De_Utf8(utf8);
    return std::wstring(texto.begin(), texto.end());
}

} // namespace

std::string Abrir_No_Navegador(const std::filesystem::path& arquivo) {
    if (const std::string registro = Variavel_Ambiente(VARIAVEL_NAVEGADOR_REGISTRO); !registro.empty()) {
        // Appending keeps the lines of earlier files when one run opens several; binary mode keeps
        // "\n" a single byte.
        FILE* saida = _wfopen(Largo(registro).c_str(), L"ab");
        if (saida == nullptr) {
            return "Não foi possível abrir " + registro;
        }
        const std::string linha = Caminho_Impresso(arquivo) + "\n";
        std::fwrite(linha.data(), 1, linha.size(), saida);
        std::fclose(saida);
        return {};
    }
    // Above 32 is success; below, the reason is in GetLastError.
    const HINSTANCE resultado =
        ShellExecuteW(nullptr, L"open", arquivo.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(resultado) > 32) {
        return {};
    }
    // Taken before the message is built, as later calls may overwrite the thread's last error.
    const std::error_code erro(static_cast<int>(GetLastError()), std::system_category());
    return "Não foi possível abrir o navegador com o arquivo " + Caminho_Impresso(arquivo) + ": " +
           Motivo_Do_Sistema(erro);
}

void Mostrar_Erro(const std::string& texto) {
    // Blocks until dismissed, so any remaining files wait.
    MessageBoxW(nullptr, Largo(texto).c_str(), L"Erro", MB_OK);
}
