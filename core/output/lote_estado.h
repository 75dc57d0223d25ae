// What a batch of replacements holds between Preparar and Concluir, the same on every platform;
// each platform's file of core/output/arquivo_*.cpp does the writing.
#pragma once

#include "output/arquivo.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// The process facilities the twins need, from each platform's file.
std::uint32_t Processo_Atual();
bool Processo_Vivo(std::uint32_t processo);
// A twin about to be written, and one renamed or removed: those still known are removed if the
// program is stopped (Limpar_Temporarios_Ao_Interromper).
void Registrar_Gemeo(const std::filesystem::path& temporario);
void Esquecer_Gemeo(const std::filesystem::path& temporario);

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
        Esquecer_Gemeo(gemeo.temporario);
        gemeo.gravacao.gravado = false;
        gemeo.gravacao.erro = std::move(motivo);
    }
};
