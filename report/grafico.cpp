/*
 * Returns the entry lane unchanged, treats partial standings as equivalent, and adds nothing to
 * the page.
 */
#include "report/grafico.h"

bool SParcial::operator<(const SParcial&) const {
    return false;
}

int Fenda_Na_Bateria(int, int8_t entrada, int, int) {
    return entrada;
}

void Secao_Grafico(SModelo&, int32_t, bool, Pagina&, int, const SClassificacao&) {}
