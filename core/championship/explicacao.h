// Why each position of the standings, and what each pilot can still reach before the season ends.
#pragma once

#include "championship/campeonato.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// For each row of standings already in order: how the tie on points with its neighbours was broken,
// in words ("empatado com Fábio em 120 pontos; à frente por 3 vitórias contra 2"); empty for a row
// tied with nobody. A row speaks of the tied rows just ahead of and behind it.
std::vector<std::u16string> Explicar_Desempates(const std::vector<SPiloto_Campeonato>& pilotos);

// The pairwise rule over the stages still to run: a pilot is out when, winning every remaining
// stage with the fastest lap, their kept points stay below what a rival already keeps if that rival
// scores nothing more; the leader is champion when nobody can reach them. Discards are applied as
// they will be with every planned stage run. Empty when no stage is left.
std::vector<SChance> Calcular_Chances(const std::vector<SPiloto_Campeonato>& pilotos, const SRegras& regras,
                                      std::size_t etapas_planejadas);

// "campeão garantido", "ainda pode ser campeão; basta chegar em 4º na próxima etapa", "sem chance".
std::u16string Texto_Chance(const SChance& chance);

// Empty when the planned stages fit the season; else the message, opening with the field as the
// front end names it ("--etapas 3: ...", "Etapas previstas 3: ...").
inline constexpr std::string_view CAMPO_ETAPAS_EXPORTADOR = "--etapas";
inline constexpr std::string_view CAMPO_ETAPAS_PREVISTAS = "Etapas previstas";
std::string Conferir_Etapas_Planejadas(const SRegras& regras, std::size_t etapas,
                                       std::string_view campo = CAMPO_ETAPAS_EXPORTADOR);
