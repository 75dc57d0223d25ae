#include "output/caminhos.h"

std::u16string Palavra_Arquivo(std::u16string_view palavra) { return std::u16string(palavra); }

std::filesystem::path Pasta_Temporaria() { return std::filesystem::temp_directory_path(); }

std::u16string Caminho_Saida(SModelo&, std::u16string_view, int32_t, int) { return {}; }
