// The main report page of a race or general view: classification table and progression chart.
#pragma once

#include "race/modelo.h"
#include "report/opcoes.h"
#include "report/pagina.h"

#include <string>

void Pagina_Relatorio(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                      Pagina& pagina);
