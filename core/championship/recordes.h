// The season's records and each pilot's figures of a stage, from the stints of the stage files.
//
// A stint is one pilot on one lane in one race (the SDados of race r, pilot p, lane f); it is valid
// when its laps >= 1 and 0 < best < SEM_TEMPO and 0 < mean < SEM_TEMPO. Every race of a file counts.
#pragma once

#include "analysis/analise.h"
#include "championship/campeonato.h"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A pilot (one name key, whatever numbers it had) in one stage.
struct SDesempenho {
    SVolta_Recorde Melhor;              // the smallest valid best; ties: lowest race, then lowest lane
    std::optional<double> Regularidade; // 100 x best lap / lap-weighted mean lap
};

// The pilot's best lap and regularidade of one stage, as the stage's analysis gives them for the
// pilot's number (core/analysis/analise.h defines both); a name with two numbers in the stage takes the
// number with the smaller best lap (ties: the lower race, lane, then number).
SDesempenho Desempenho_Na_Etapa(const SModelo& etapa, const SAnalise& analise, std::u16string_view chave);

SRecordes Calcular_Recordes(const SCampeonato& c, std::span<const SModelo> etapas);

// The pilot's smallest valid best on each lane of the season (as many lanes as the widest stage);
// ties: the earliest stage, then race. Piloto is the given name.
std::vector<SVolta_Recorde> Melhores_Por_Fenda(std::span<const SModelo> etapas, std::u16string_view chave,
                                               std::u16string_view nome);

// What every pilot's page needs of the stages, found in one pass over them for the whole field
// (one search per page made the pages cost the square of the field): per stage, each name key's
// Desempenho_Na_Etapa; over the season, each key's Melhores_Por_Fenda (Piloto left empty).
struct SIndice_Pilotos {
    std::vector<std::map<std::u16string, SDesempenho>> Desempenhos; // one map per stage
    std::map<std::u16string, std::vector<SVolta_Recorde>> Fendas;
    std::size_t Num_Fendas = 0; // the widest stage's lanes
};
SIndice_Pilotos Indexar_Pilotos(std::span<const SModelo> etapas, std::span<const SAnalise> analises);
