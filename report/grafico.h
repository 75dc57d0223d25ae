// The progression chart section of a main report page.
#pragma once

#include "race/modelo.h"
#include "report/classificacao.h"
#include "report/pagina.h"

#include <cstdint>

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
// `excedentes` rest heats; negative while the pilot rests.
int Fenda_Na_Bateria(int num_fendas, int8_t entrada, int bateria, int excedentes);

void Secao_Grafico(SModelo& modelo, int32_t visao, bool para_navegador, Pagina& pagina, int num_colunas,
                   const SClassificacao& trabalho);
