// A championship's side of the files: where they go, and writing its page and spreadsheet.
#pragma once

#include "championship/campeonato.h"
#include "championship/classes.h"
#include "output/publicar.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Where the championship's files go unless asked otherwise: the folder of the last stage.
std::filesystem::path Pasta_Campeonato(const std::vector<std::u16string>& arquivos);

// The files of the season written into the folder: the page, its spreadsheet and each class's, and
// each pilot's page when `pilotos` (the data file, campeonato.json, is the caller's).
std::vector<std::filesystem::path> Arquivos_Campeonato(const SCampeonato& campeonato, bool pilotos,
                                                       const std::filesystem::path& pasta);

// The standings page written to the given path: the working page or the one for the browser.
SPublicacao Gravar_Pagina_Campeonato(const SCampeonato& campeonato, bool para_navegador,
                                     const std::filesystem::path& destino);

// campeonato.htm, campeonato.csv, then each class's spreadsheet in the folder, each replaced whole
// or left as it was.
std::vector<SPublicacao> Gravar_Campeonato(const SCampeonato& campeonato, bool para_navegador,
                                           const std::filesystem::path& pasta);

// Each pilot's page in the folder "pilotos" inside the folder, created when missing.
std::vector<SPublicacao> Gravar_Paginas_Pilotos(const SCampeonato& campeonato,
                                                std::span<const SModelo> etapas, const SRecordes& recordes,
                                                bool para_navegador, const std::filesystem::path& pasta);
