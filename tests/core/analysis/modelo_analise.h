// Small events built in memory for the analysis: per race, per pilot, one stint per lane.
#pragma once

#include "race/modelo.h"
#include "race/texto.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct STrecho {
    uint16_t voltas = 0;
    uint32_t melhor = 0; // ten-thousandths
    uint32_t media = 0;
};

// A lane the pilot had no heat on, and one he drove without a lap counted (the timer's "no time").
inline constexpr STrecho NAO_CORREU = {0, 0, 0};
inline constexpr STrecho SEM_VOLTAS = {0, SEM_TEMPO, SEM_TEMPO};

// A valid stint of 20 laps with this mean (ten-thousandths), its best 0.15 s under it.
constexpr STrecho Media(uint32_t media) {
    return {20, media - 1500, media};
}

// Race index -> pilot number -> lane 1 first. Races are named "Corrida <index + 1>".
using Tabela_Trechos = std::map<int32_t, std::map<int32_t, std::vector<STrecho>>>;

inline SModelo Modelo_Analise(int fendas, const Tabela_Trechos& corridas) {
    SModelo modelo;
    modelo.Num_Fendas = static_cast<uint8_t>(fendas);
    for (const auto& [corrida, pilotos] : corridas) {
        SCorrida& c = modelo.Corridas[corrida];
        c.Nome = De_Utf8("Corrida " + std::to_string(corrida + 1));
        for (const auto& [piloto, trechos] : pilotos) {
            c.Pilotos.insert(piloto);
            modelo.Pilotos[piloto].Nome = De_Utf8("Piloto " + std::to_string(piloto));
            SDados& d = modelo.Dados[corrida][piloto];
            d.Corrida = corrida;
            for (std::size_t f = 0; f < trechos.size(); ++f) {
                d.Voltas[f] = trechos[f].voltas;
                d.Melhor[f] = trechos[f].melhor;
                d.Media[f] = trechos[f].media;
                d.Total_Voltas = static_cast<uint16_t>(d.Total_Voltas + trechos[f].voltas);
            }
        }
    }
    return modelo;
}
