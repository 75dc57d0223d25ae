// What a batch of replacements holds between Preparar and Concluir, the same on every platform;
// each platform's file of output/arquivo_*.cpp does the writing.
#pragma once

#include "output/arquivo.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

struct Lote_Gravacao::Estado {
    struct SGemeo {
        SGravacao gravacao; // gravado: the twin holds every byte and waits for its rename
        std::filesystem::path alvo;
        std::filesystem::path temporario;
    };
    Descarga descarga = Descarga::Em_Disco;
    std::vector<SGemeo> gemeos;

    // The twin goes; its file keeps its old bytes.
    static void Descartar(SGemeo& gemeo, std::string motivo) {
        std::error_code ignorado;
        std::filesystem::remove(gemeo.temporario, ignorado);
        gemeo.gravacao.gravado = false;
        gemeo.gravacao.erro = std::move(motivo);
    }
};
