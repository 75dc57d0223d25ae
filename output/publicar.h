// Writing a page of a view to its file: the working page or the page beside the race file.
#pragma once

#include "race/modelo.h"
#include "report/opcoes.h"

#include <filesystem>
#include <string>

struct SPublicacao {
    bool gravado = false;
    std::filesystem::path caminho; // the file written, or the one that could not be
    std::string erro;              // the system's reason (UTF-8) when not written
};

// Write bytes to a file in one go, replacing it.
SPublicacao Gravar_Arquivo(const std::filesystem::path& caminho, const std::string& bytes);

// The qualifying page. Visao_Atual becomes VISAO_TOMADA even when the file cannot be written.
SPublicacao Gerar_Tomada(SModelo& modelo, bool para_navegador);

// A main report page. Visao_Atual becomes the view only when the file could be opened; a write
// that fails after that is still reported.
SPublicacao Gerar_Relatorio(SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes);

// The page of any view, written to the given path (the exporter's --saida). Same bytes and the
// same Visao_Atual rule as above; VISAO_TOMADA gives the qualifying page.
SPublicacao Gerar_Visao_Em(SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                           const std::filesystem::path& destino);
