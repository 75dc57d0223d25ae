/*
 * Leaves the page as it is; no classification section is written.
 */
#include "report/tabela.h"

void Secao_Classificacao(SModelo&, int32_t, bool, Pagina&, const SOpcoes&, const SColunas&,
                         const SClassificacao&) {}
