// The main report page of a race or general view: classification table and progression chart.
#pragma once

#include "race/modelo.h"
#include "report/opcoes.h"
#include "report/pagina.h"

#include <string>

void Pagina_Relatorio(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                      Pagina& pagina);

// The page of any view as bytes: the qualifying page for VISAO_TOMADA, the analysis for VISAO_ANALISE,
// a main report page else.
std::string Pagina_Da_Visao(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes);
