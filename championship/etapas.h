// The stages of a championship, loaded from their race files.
#pragma once

#include "race/modelo.h"

#include <string>
#include <vector>

struct SEtapas {
    std::vector<SModelo> Modelos;    // one per stage, in order, when every stage loaded
    std::string Erro;                // UTF-8; empty when every stage loaded, else names the file
    std::vector<std::string> Avisos; // phase messages (UTF-8), each naming its stage
};

// Loads each stage as the window loads a race file, and stops at the first one that does not load.
SEtapas Carregar_Etapas(const std::vector<std::u16string>& arquivos);
