// Standings of one view: who is shown, in which order, and the per-lane extremes the lap map marks.
#pragma once

#include "race/modelo.h"
#include "report/opcoes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct SDestaques {
    uint16_t Max_Voltas[MAX_FENDAS] = {};
    uint32_t Min_Melhor[MAX_FENDAS] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                       0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    uint32_t Min_Media[MAX_FENDAS] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                      0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    uint32_t Melhor_Geral = 0xFFFFFFFFu;
    uint32_t Media_Geral = 0xFFFFFFFFu;
};

// Working data of one page; lives while the page is written.
struct SClassificacao {
    std::map<int32_t, SDados> Dados_Vista; // copies, marks included
    std::vector<int32_t> Classificacao;    // pilot numbers, first place first
    SDestaques Destaques;
};

// Lanes a page walks: the event's, at most the eight the per-lane arrays hold.
int Fendas_Da_Pagina(const SModelo& modelo);

// A lap time, or nothing when there is none: 0 (a lane not driven) and SEM_TEMPO or more.
std::optional<uint32_t> Tempo_Valido(uint32_t tempo);

// A lane a record or the qualifying names, 1 to 8; 0 when it names none the arrays hold.
int Fenda_Valida(int fenda);

// The own best (or best mean) of a record: the time of the lane it names, when that is a time.
struct STempo_Proprio {
    uint32_t tempo = 0;
    int fenda = 0; // 1-8
};
std::optional<STempo_Proprio> Tempo_Proprio(const uint32_t (&tempos)[MAX_FENDAS], uint8_t fenda);

// Laps driven on the page's lanes: the total before the correction.
int Voltas_Da_Pagina(const SModelo& modelo, const SDados& dados);

// Sum of the penalties over the lanes of the page, as the page adds them (16 bits).
uint16_t Soma_Penalidades(const SModelo& modelo, const SDados& dados);

// True when a is classified ahead of b: more laps, or equal laps and a higher zone.
bool Supera(const SDados& a, const SDados& b);

SClassificacao Calcular_Classificacao(const SModelo& modelo, int32_t visao);

// Option flags, columns and widths of a main report page, computed once per page.
struct SColunas {
    bool Mostrar_Tomada = false;
    bool Mostrar_TP = false;
    bool Mostrar_CO = false;
    bool Mostrar_Mapa = false;
    bool Mostrar_Grafico = false;
    int Num_Colunas = 0;
    uint16_t Largura_Piloto = 0;
    uint16_t Largura_Total = 0;
    uint16_t Largura_TP = 0;
    uint16_t Largura_CO = 0;
    uint16_t Largura_Fenda = 0;
};

SColunas Calcular_Colunas(const SModelo& modelo, const SOpcoes& opcoes);
