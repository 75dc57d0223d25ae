// The in-memory model of one racing event. The window owns one SModelo by value; the reader fills
// it, the phase organisation completes it and the report writers read it.
#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Times are in ten-thousandths of a second; this one stands for "no time".
inline constexpr uint32_t SEM_TEMPO = 600000;

// The model holds at most eight lanes; per-lane arrays are indexed by lane number minus one.
inline constexpr int MAX_FENDAS = 8;

// View codes: a race index (0 and up) or one of these.
inline constexpr int32_t VISAO_NENHUMA = INT32_MIN;
inline constexpr int32_t VISAO_TOMADA = -1;
inline constexpr int32_t VISAO_GERAL = -2;
inline constexpr int32_t VISAO_GERAL_SEMIS = -3;
inline constexpr int32_t VISAO_GERAL_FINAIS = -4;
inline constexpr int32_t VISAO_ANALISE = -5; // lanes, pilots and timer checks of the whole event

// An event's name and date are cut to these sizes minus one (UTF-16 code units).
inline constexpr std::size_t TAM_NOME_EVENTO = 255;
inline constexpr std::size_t TAM_DATA_EVENTO = 80;

struct SPiloto {
    std::u16string Nome;
    int32_t Num_Corridas = 0;
};

struct SCorrida {
    std::u16string Nome;
    std::set<int32_t> Pilotos;
    uint8_t Excedentes = 0;
};

// One pilot in one race, accumulated over its heats. Field widths are those of the race file's
// producer: sums wrap around exactly as they do there, and the pages depend on it.
struct SDados {
    uint32_t Melhor[MAX_FENDAS] = {};
    uint32_t Media[MAX_FENDAS] = {};
    uint16_t Voltas[MAX_FENDAS] = {};
    uint16_t Total_Voltas = 0;
    uint16_t Zona = 0;
    int32_t Corrida = 0; // the race index; wide enough for every race the reader takes
    uint8_t Fenda_Melhor = 0;
    uint8_t Fenda_Media = 0;
    uint8_t Penalidades[MAX_FENDAS] = {};
    int8_t Entrada = 0;
    int32_t Correcao = 0;
    float Media_Voltas = 0.0f;
    bool Marca_Voltas[MAX_FENDAS] = {};
    bool Marca_Melhor[MAX_FENDAS] = {};
    bool Marca_Media[MAX_FENDAS] = {};
};

// True when the pilot ran at least one heat on the lane (index 0-7): the reader turns a heat's
// best of 0 into SEM_TEMPO, so a best still 0 means the lane was never driven. Such a lane holds
// no result at all: it is shown as "-", takes no part in the lane's extremes and gets no mark.
inline bool Andou_Na_Fenda(const SDados& d, int fenda) {
    return d.Melhor[fenda] != 0;
}

// Entrada while the pilot has not been seen in the race yet.
inline constexpr int8_t ENTRADA_INDEFINIDA = -128;

using MapDados = std::map<int32_t, SDados>;

struct SQualificacao {
    int32_t Piloto = 0;
    int16_t Fenda = 0;
    int16_t Voltas = 0;
    int16_t Posicao = 0;
    int16_t Penalidades = 0;
    uint32_t Melhor = 0;
};

struct SModelo {
    bool Sem_Tomada = false;
    uint8_t Num_Fendas = MAX_FENDAS;
    int32_t Visao_Atual = VISAO_NENHUMA;
    std::u16string Nome_Evento;     // at most TAM_NOME_EVENTO - 1 characters
    std::u16string Data_Evento;     // at most TAM_DATA_EVENTO - 1 characters
    std::u16string Arquivo_Corrida; // path of the race file loaded last; empty when none
    std::map<int32_t, SPiloto> Pilotos;
    std::map<int32_t, SCorrida> Corridas;
    std::map<int32_t, MapDados> Dados;
    // [0]: entries in file order; [1]: the ranked ones in classification order.
    std::vector<SQualificacao> Qualificacao[2];
    // Indexed by race index: [0] the races of phase 1, [1] those of phase 2.
    std::vector<bool> Fases[2];
};

// Lookups that leave the model as it is: a pilot or race the model lacks reads as an empty one.
inline const SPiloto& Piloto_De(const SModelo& modelo, int32_t numero) {
    static const SPiloto vazio;
    const auto achado = modelo.Pilotos.find(numero);
    return achado != modelo.Pilotos.end() ? achado->second : vazio;
}

inline const SCorrida& Corrida_De(const SModelo& modelo, int32_t indice) {
    static const SCorrida vazia;
    const auto achada = modelo.Corridas.find(indice);
    return achada != modelo.Corridas.end() ? achada->second : vazia;
}
