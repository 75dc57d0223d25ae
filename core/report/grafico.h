// The progression chart section of a main report page.
#pragma once

#include "race/modelo.h"
#include "report/classificacao.h"
#include "report/pagina.h"

#include <cstdint>
#include <map>
#include <vector>

// Standing of one pilot after one stint.
struct SParcial {
    int32_t Piloto = 0;
    uint16_t Voltas = 0;
    uint16_t Zona = 0;
    uint32_t Tempo = 0;

    // Sorted by this order a list runs from the pilot furthest behind to the leader.
    bool operator<(const SParcial& outro) const;
};

// One point of the drawing as the text written into the page, for example 34.0.
struct SPonto_Str {
    char X[6] = {};
    char Y[6] = {};
};

// Lane index a pilot entering at `entrada` drives in heat `bateria` (0-based) of a race with
// `excedentes` rest heats; negative while the pilot rests. Lanes are visited even indices upwards,
// then odd ones downwards, then the rest heats; an entry outside the lanes never drives.
int Fenda_Na_Bateria(int num_fendas, int8_t entrada, int bateria, int excedentes);

// What the chart draws: every pilot's standing after each stint, and the colour of its line.
struct SGrafico {
    std::vector<SParcial> Parciais[MAX_FENDAS]; // by stint, each sorted furthest behind first
    std::map<int32_t, uint8_t> Cores_Pilotos;   // palette index of each pilot's line
    int N = 0;                                  // pilots of the view
};

// Builds the stints of the view; a race missing from Corridas reads as one without rest heats.
SGrafico Calcular_Grafico(const SModelo& modelo, const SClassificacao& trabalho);

// Point of place `lugar` (0 = furthest behind) after stint `stint`, in percent of the drawing.
SPonto_Str Ponto_Grafico(int stint, int lugar, int num_fendas, int num_pilotos);

void Secao_Grafico(const SModelo& modelo, int32_t visao, bool para_navegador, Pagina& pagina, int num_colunas,
                   const SClassificacao& trabalho);
