// The stages of a championship, loaded from their race files or from their bytes.
#pragma once

#include "race/modelo.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// A file a season is made of, as a front end has it: the name the user gave (a path for the window
// and the exporter, a bare file name for the web edition) and, when the front end has read it
// already, its bytes. Without bytes the file is read from the name.
struct SArquivo_Entrada {
    std::u16string Nome;
    std::optional<std::string> Bytes;
    bool Grande = false; // bytes too many for a race file, left uncopied: refused as such a file is
};

struct SEtapas {
    enum class Estado { Carregadas, Invalida, Erro_Conversao };
    Estado Situacao = Estado::Carregadas;
    std::vector<SModelo> Modelos;    // one per stage, in order, when every stage loaded
    std::string Erro;                // UTF-8; empty when every stage loaded, else names the stage
    std::u16string Arquivo;          // the name of the stage refused
    std::vector<std::string> Avisos; // phase messages (UTF-8) naming their stage, then the date order
};

// Loads each stage as the window loads a race file, and stops at the first one that does not load,
// with its reason. A stage given twice (the same file by any path, or the same bytes) is refused
// before anything is loaded; stages out of date order load, with a warning.
SEtapas Carregar_Etapas(std::span<const SArquivo_Entrada> etapas);
SEtapas Carregar_Etapas(const std::vector<std::u16string>& arquivos);
