// The one-file interactive report written by the exporter (--interativa) and the Windows
// launcher: the race file's bytes put into the web edition's template (core/interactive/).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names the folder of the web edition (the one holding interativa.html) ahead of the usual places.
inline constexpr const char* VARIAVEL_PASTA_WEB = "GERADOR_RELATORIO_WEB";

// Where the web edition is looked for, in order: the folder in VARIAVEL_PASTA_WEB when set, "web"
// beside the program (Windows installation and zip), share/gerador-relatorio/web above it
// (Linux installation), the program's own folder, and, for a program run from its build tree
// (build/<preset>/bin), the site the web preset builds there (build/web/site).
std::vector<std::filesystem::path> Pastas_Web();

// True when the program runs from a CMake build tree of the sources rather than an installation.
bool Em_Compilacao();

struct SModelo_Interativa {
    std::optional<std::string> bytes; // the template interativa.html, when found
    std::string erro;                 // else why not, the places looked in included, in Portuguese
};

// The web edition's template, from the first of Pastas_Web() that has it.
SModelo_Interativa Ler_Modelo_Interativa();

struct SPagina_Interativa {
    std::filesystem::path caminho; // the page written, or the one that could not be
    std::string erro;              // empty when written; else the whole message, in Portuguese
};

// Writes <race file stem>.html (or `nome`, when given) in the folder: the template found in
// Pastas_Web() with the race file inside: `bytes`, the ones the pages beside it were made from, or
// when not given the file as it is on disk now.
SPagina_Interativa Gravar_Pagina_Interativa(const std::filesystem::path& corrida,
                                            const std::filesystem::path& pasta, std::u16string_view nome = {},
                                            const std::string* bytes = nullptr);
