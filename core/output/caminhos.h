// Where report pages and pictures are written.
#pragma once

#include "race/modelo.h"
#include "race/palavra_arquivo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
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
// "<race file stem>_<view word>.htm", made by Nome_Unico: the qualifying and general views first
// (they keep their names whatever the races are called), then the races. Empty, all of them, when
// the stem is too long to leave each view a name of its own (Msg_Radical_Longo).
std::vector<std::u16string> Nomes_Arquivos_Visoes(const SModelo& modelo, const std::vector<int32_t>& visoes);

// Why the pages of a race file with too long a name cannot be named.
std::string Msg_Radical_Longo(std::u16string_view arquivo);

// A file name given from outside without any folder in it, whichever separator it uses ("/" or
// "\\"), with NUL made "_": what the web edition names its files after.
std::u16string Nome_Simples(std::u16string_view nome);
