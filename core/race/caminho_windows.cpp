#include "race/texto.h"

// wchar_t is one UTF-16 unit here, so paths and model texts hold the same units.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::filesystem::path Caminho_De(std::u16string_view texto) {
    return std::filesystem::path(std::wstring(texto.begin(), texto.end()));
}

std::u16string Texto_De(const std::filesystem::path& caminho) {
    const std::wstring& nativo = caminho.native();
    return std::u16string(nativo.begin(), nativo.end());
}

// "\" and "/" both end a folder, and "C:etapa.ini" names etapa.ini in drive C's current folder.
std::u16string_view Nome_Do_Arquivo(std::u16string_view caminho) {
    const auto barra = caminho.find_last_of(u"\\/:");
    return barra == std::u16string_view::npos ? caminho : caminho.substr(barra + 1);
}
