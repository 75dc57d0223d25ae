// A championship: the standings of a season from the loaded events of its stages.
#pragma once

#include "race/modelo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SRegras {
    // Points of positions 1, 2, ...; positions beyond the list score 0.
    std::vector<uint32_t> Pontos = {25, 20, 16, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    uint32_t Descartes = 0;    // lowest stage scores each pilot drops
    uint32_t Volta_Rapida = 0; // bonus of the stage's fastest lap
};

// "25,20,16": non-negative integers separated by commas, blanks allowed around each one. Empty
// when the text is not such a list.
std::optional<std::vector<uint32_t>> Ler_Pontos(std::u16string_view texto);
std::u16string Escrever_Pontos(const std::vector<uint32_t>& pontos);

// One pilot in one stage.
struct SResultado_Etapa {
    uint32_t Posicao = 0; // 1 first; 0 when the pilot did not drive the stage
    uint64_t Pontos = 0;  // the position's points plus the bonus
    bool Volta_Rapida = false;
    bool Descartado = false;
};

struct SPiloto_Campeonato {
    std::u16string Nome;  // as spelt in the latest stage the pilot drove
    std::u16string Chave; // Chave_Piloto of the name
    uint64_t Total = 0;   // the scores kept
    std::vector<SResultado_Etapa> Etapas;
};

struct SEtapa_Campeonato {
    std::u16string Evento;
    std::u16string Data;
    std::u16string Arquivo; // file name, no folder
};

struct SCampeonato {
    std::u16string Nome;
    SRegras Regras;
    std::vector<SEtapa_Campeonato> Etapas;
    std::vector<SPiloto_Campeonato> Pilotos; // first place first
    std::vector<std::string> Avisos;         // UTF-8, for the user
};

// Label of a stage: "E1" for the first.
std::u16string Rotulo_Etapa(std::size_t indice);

// Pilot numbers of one event in stage order: the finals in the order of their best-placed pilot in
// the phase-1 standings, then everyone else of those standings.
std::vector<int32_t> Classificar_Etapa(const SModelo& etapa);

// Pilots of the event whose own best lap in its ranked races is the event's smallest.
std::vector<int32_t> Volta_Mais_Rapida(const SModelo& etapa);

SCampeonato Calcular_Campeonato(std::span<const SModelo> etapas, const SRegras& regras,
                                std::u16string_view nome);
