// Simulated LapWarden events, written as the lap-timing program writes them (Windows-1252, CR LF):
// examples, test fixtures and benchmark inputs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SParametros_Evento {
    int fendas = 4;            // lanes, 2 to 8
    int pilotos = 10;          // pilots of the event
    int semifinais = 2;        // races of the first phase; the pilots are shared out among them
    int finais = 1;            // races of the second phase
    int pilotos_por_final = 0; // pilots of each final, taken from the first phase; 0: one per lane
    bool tomada = true;        // a qualifying section per pilot
    bool zonas = true;         // result zones
    bool medias = true;        // result means (comma decimals)
    bool correcoes = true;     // a lap correction for one pilot
    uint32_t semente = 1;      // the same seed gives the same file
    // Heats written so far, in race order, as the file stands part-way through the event; a race's
    // results and the corrections come once all its heats are in. Negative: the whole event.
    int baterias = -1;
    // Each lane's own pace in ten-thousandths of a second, added to every best and mean lap on it
    // (lane 1 first; missing lanes 0): negative is a faster lane. None by default: the lanes are alike.
    std::vector<int> efeito_fendas = {};
    // How far a lane's pace may change from one race to the next (track cleaned, glue, a lane
    // re-laid), in ten-thousandths: each race draws each lane's pace evenly within +-variacao_fendas.
    // 0 by default: the lanes keep their pace.
    int variacao_fendas = 0;
    // Timer faults planted in the races, in turn: a lap counted twice (a short best), a missed lap
    // (a slow mean), a lane without laps, and a mean below the best.
    int falhas = 0;
    std::string nome = "Etapa de Exemplo"; // UTF-8; written in Windows-1252
    std::string data = "14/12/2026";
};

// The whole file, byte for byte.
std::string Simular_Evento(const SParametros_Evento& parametros);
