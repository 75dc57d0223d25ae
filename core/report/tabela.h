// The classification section of a main report page, with its lap map.
#pragma once

#include "race/modelo.h"
#include "report/classificacao.h"
#include "report/opcoes.h"
#include "report/pagina.h"

void Secao_Classificacao(const SModelo& modelo, int32_t visao, bool para_navegador, Pagina& pagina,
                         const SOpcoes& opcoes, const SColunas& colunas, const SClassificacao& trabalho);
