// The page of any view, whichever folder draws it: the qualifying page, the analysis or a report
// page. Here because the analysis page is the one drawn on top of the report pages.
#pragma once

#include "race/modelo.h"
#include "report/opcoes.h"

#include <cstdint>
#include <string>

// The page of any view as bytes: the qualifying page for VISAO_TOMADA, the analysis for VISAO_ANALISE,
// a main report page else.
std::string Pagina_Da_Visao(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes);
