// A championship: the standings of a season from the loaded events of its stages.
#pragma once

#include "race/modelo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SRegras {
    // Points of positions 1, 2, ...; positions beyond the list score 0.
    std::vector<uint32_t> Pontos = {25, 20, 16, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    uint32_t Descartes = 0;    // lowest stage scores each pilot drops
    uint32_t Volta_Rapida = 0; // bonus of the stage's fastest lap
    // Stages the season will have; while more are planned than were run, each pilot's chance of the
    // title is worked out. 0: not said.
    uint32_t Etapas_Planejadas = 0;
};

// The largest number a rule takes (points of a position, discards, fastest-lap bonus): nine digits,
// the same in every front end, far above any season and well inside the 64-bit totals.
inline constexpr uint32_t MAX_NUMERO_REGRA = 999999999;

// "25,20,16": integers from 0 to MAX_NUMERO_REGRA separated by commas, blanks allowed around each
// one. Empty when the text is not such a list.
std::optional<std::vector<uint32_t>> Ler_Pontos(std::u16string_view texto);
// "2": one integer from 0 to MAX_NUMERO_REGRA, blanks allowed around it; no sign, no decimals.
std::optional<uint32_t> Ler_Numero_Regra(std::u16string_view texto);
std::u16string Escrever_Pontos(const std::vector<uint32_t>& pontos);

// One pilot in one stage.
struct SResultado_Etapa {
    uint32_t Posicao = 0; // 1 first; 0 when the pilot did not drive the stage
    uint64_t Pontos = 0;  // the position's points plus the bonus
    bool Volta_Rapida = false;
    bool Descartado = false;
};

enum class Situacao_Titulo { Campeao_Garantido, Pode_Ser_Campeao, Sem_Chance };

// What a pilot can still reach while stages of the season are left (core/championship/explicacao.h).
struct SChance {
    Situacao_Titulo Situacao = Situacao_Titulo::Pode_Ser_Campeao;
    // For a pilot still in: the worst finish in the next stage that keeps the chance whatever the
    // others do; 0 when any result keeps it; empty when no finish of their own is enough.
    std::optional<uint32_t> Basta;
};

struct SPiloto_Campeonato {
    std::u16string Nome;  // as spelt in the latest stage the pilot drove
    std::u16string Chave; // Chave_Piloto of the name
    uint64_t Total = 0;   // the scores kept
    std::vector<SResultado_Etapa> Etapas;
    std::u16string Desempate{};      // how a tie on points with a neighbour was broken; empty when none
    std::optional<SChance> Chance{}; // only while planned stages are left
};

struct SEtapa_Campeonato {
    std::u16string Evento;
    std::u16string Data;
    std::u16string Arquivo; // file name, no folder
};

// One lap of the season. Tempo is SEM_TEMPO when there is none.
struct SVolta_Recorde {
    uint32_t Tempo = SEM_TEMPO;
    std::u16string Piloto; // as the standings name the pilot
    std::size_t Etapa = 0; // stage index
    int32_t Corrida = 0;   // race index in the stage
    int Fenda = 0;         // lane, 1 first
};

// Season records (see core/championship/recordes.h for the stints that count).
struct SRecordes {
    // Per lane, the smallest valid best of the season; ties: the earliest stage, race, pilot number.
    std::vector<SVolta_Recorde> Fendas;
    // The smallest of the lane records; ties: the earliest stage, race, then the lowest lane.
    SVolta_Recorde Geral;
    // Each pilot of the standings, in their order: the smallest valid best of the season; ties: the
    // earliest stage, race, then the lowest lane.
    std::vector<SVolta_Recorde> Pilotos;
};

// The standings among the pilots of one class.
struct SClasse {
    std::u16string Nome;
    std::vector<SPiloto_Campeonato> Pilotos; // first place first
};

struct SCampeonato {
    std::u16string Nome;
    SRegras Regras;
    std::vector<SEtapa_Campeonato> Etapas;
    std::vector<SPiloto_Campeonato> Pilotos;          // first place first
    std::vector<SClasse> Classes;                     // in the order of the roster
    std::optional<SRecordes> Recordes;                // shown on the page when present
    std::map<std::u16string, std::u16string> Paginas; // pilot key -> page path, linked from the page
    std::vector<std::string> Avisos;                  // UTF-8, for the user
};

// Positions of the kept results, best first: ties on points are broken by comparing these.
std::vector<uint32_t> Posicoes_Mantidas(const SPiloto_Campeonato& piloto);

// Label of a stage: "E1" for the first.
std::u16string Rotulo_Etapa(std::size_t indice);

// Pilot numbers of one event in stage order: the finals in the order of their best-placed pilot in
// the phase-1 standings, then everyone else of those standings.
std::vector<int32_t> Classificar_Etapa(const SModelo& etapa);

// A pilot's own best lap in one of the event's ranked races (those of phase 1 and 2).
struct SVolta_Propria {
    int32_t Corrida = 0; // race index
    int32_t Piloto = 0;
    uint32_t Tempo = 0; // ten-thousandths
    int Fenda = 0;      // 1 first
};

// Every such lap that is a time, in race then pilot order.
std::vector<SVolta_Propria> Voltas_Proprias(const SModelo& etapa);

// Pilots of the event whose own best lap in its ranked races is the event's smallest; with keys,
// only the pilots whose Chave_Piloto is among them compete for it.
std::vector<int32_t> Volta_Mais_Rapida(const SModelo& etapa,
                                       const std::set<std::u16string>* chaves = nullptr);

SCampeonato Calcular_Campeonato(std::span<const SModelo> etapas, const SRegras& regras,
                                std::u16string_view nome);

// The same championship among the pilots whose Chave_Piloto is one of the keys: each stage's
// ranking keeps only them, renumbered 1, 2, ...; points, discards and tie rules are the same, and
// the fastest-lap bonus goes to their own fastest. Its warnings are the overall ones: none here.
std::vector<SPiloto_Campeonato> Calcular_Classe(std::span<const SModelo> etapas, const SRegras& regras,
                                                const std::set<std::u16string>& chaves);

// Calcular_Classe of each set of keys, the stages ranked once for all of them: the classes cost
// one pass over the stages, not one each.
std::vector<std::vector<SPiloto_Campeonato>>
Calcular_Classes_Juntas(std::span<const SModelo> etapas, const SRegras& regras,
                        std::span<const std::set<std::u16string>> classes);
