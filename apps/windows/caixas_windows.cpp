/*
 * Puts up the launcher's error box and its picker for a race file. The box appears only when
 * Registrar returns false, so a run with a record never stops at it.
 */
#include "windows/sistema.h"

#include "race/texto.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commdlg.h>

namespace {

std::wstring Largo(const std::string& utf8) {
    const std::u16string texto = De_Utf8(utf8);
    return std::wstring(texto.begin(), texto.end());
}

} // namespace

void Mostrar_Erro(const std::string& texto) {
    std::string linha = texto;
    // Stepping by 2 skips the pair just written.
    for (std::size_t onde = 0; (onde = linha.find('\n', onde)) != std::string::npos; onde += 2) {
        linha.replace(onde, 1, "\\n");
    }
    if (!Registrar("erro\t" + linha)) {
        MessageBoxW(nullptr, Largo(texto).c_str(), L"Erro", MB_OK | MB_ICONERROR);
    }
}

std::optional<std::filesystem::path> Escolher_Corrida() {
    std::wstring arquivo(32768, L'\0');
    OPENFILENAMEW dialogo{};
    dialogo.lStructSize = sizeof(dialogo);
    // Each label and pattern ends in a null; the literal's own terminator adds the second one that
    // ends the list.
    static constexpr wchar_t filtro[] = L"Arquivos de corrida (*.ini)\0*.ini\0Todos os arquivos\0*.*\0";
    dialogo.lpstrFilter = filtro;
    dialogo.lpstrFile = arquivo.data();
    dialogo.nMaxFile = static_cast<DWORD>(arquivo.size());
    dialogo.lpstrTitle = L"Resultados ao vivo: escolha o arquivo da corrida";
    dialogo.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetOpenFileNameW(&dialogo)) {
        return std::nullopt;
    }
    // Without this cut the path would keep the buffer's thousands of trailing nulls.
    arquivo.resize(wcslen(arquivo.c_str()));
    return std::filesystem::path(arquivo);
}
