// Where report pages and pictures are written.
#pragma once

#include "race/modelo.h"
#include "race/palavra_arquivo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class Tipo_Saida { Temporaria, Html, Png };

// The working page's name, in its private folder.
inline constexpr const char* ARQUIVO_TRABALHO = "sc_tmp.htm";

// The folder of the working page: a private folder of the user's inside the temporary folder
// (on Windows, %TEMP% itself, which is the user's own already), created when missing. Throws
// std::filesystem::filesystem_error when it cannot be made or is not safely ours.
std::filesystem::path Pasta_Temporaria();

// Path of the output file of a view: the working page for Tipo_Saida::Temporaria, else the race
// file's path with its extension replaced by "_" + the view's word + ".htm" or ".png".
std::u16string Caminho_Saida(const SModelo& modelo, std::u16string_view arquivo, int32_t visao,
                             Tipo_Saida tipo);

// The page file names (no folder) of views written in one run, in the same order: each
// "<race file stem>_<view word>.htm". The qualifying and general views keep their names; a race
// view whose name is already taken (letter case aside) gets " (2)", " (3)" ... before ".htm".
// A word that would make a name longer than MAX_BYTES_NOME is cut on a character boundary.
std::vector<std::u16string> Nomes_Arquivos_Visoes(const SModelo& modelo, const std::vector<int32_t>& visoes);
