/*
 * Converts between the model's UTF-16 text and the system's byte paths through UTF-8, and takes as
 * file name what follows the last "/".
 */
#include "race/texto.h"

std::filesystem::path Caminho_De(std::u16string_view texto) {
    return std::filesystem::path(Para_Utf8(texto));
}

std::u16string Texto_De(const std::filesystem::path& caminho) {
    return De_Utf8(caminho.native());
}

std::u16string_view Nome_Do_Arquivo(std::u16string_view caminho) {
    const auto barra = caminho.find_last_of(u'/');
    return barra == std::u16string_view::npos ? caminho : caminho.substr(barra + 1);
}
