// Writing the page of a view to its file: the working page, the page beside the race file, or a
// page at a given path (the exporter). Nothing here changes the model: the caller keeps track of
// the view it shows.
#pragma once

#include "race/modelo.h"
#include "report/opcoes.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct SPublicacao {
    bool aberto = false;           // the file could be created: the window then takes the view as shown
    bool gravado = false;          // the whole page is in place
    std::filesystem::path caminho; // the file written, or the one that could not be
    std::string erro;              // the system's reason (UTF-8) when not written
};

// Replaces a file with the bytes, all or nothing (a temporary file renamed over it). A target that
// is not a regular file is refused unopened.
SPublicacao Gravar_Arquivo(const std::filesystem::path& caminho, std::string_view bytes);

// The qualifying page: the working page, or beside the race file for the browser.
SPublicacao Gerar_Tomada(const SModelo& modelo, bool para_navegador);

// A main report page: the working page, or beside the race file for the browser.
SPublicacao Gerar_Relatorio(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes);

// The page of any view written to the given path; VISAO_TOMADA gives the qualifying page.
SPublicacao Gerar_Visao_Em(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                           const std::filesystem::path& destino);

// The first output that is one of the inputs, by any path to it (a link, a hard link, another
// spelling of the folder), as the message that refuses the run and names both; empty when none is.
// A run whose outputs would replace its race file, stages or roster writes nothing.
std::string Saida_Sobre_Entrada(const std::vector<std::filesystem::path>& saidas,
                                const std::vector<std::filesystem::path>& entradas);

// The folder and the ones above it, created when missing. False with the reason in erro.
bool Criar_Pastas(const std::filesystem::path& pasta, std::string& erro);
