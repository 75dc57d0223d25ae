/*
 * Compares two results and returns default-built classifications and columns.
 */
#include "report/classificacao.h"

// Zona decides just between equal laps: 50 laps at 3 beat 50 at 2, and full equality gives false
// both ways.
bool Supera(const SDados& a, const SDados& b) {
    return a.Total_Voltas > b.Total_Voltas || (a.Total_Voltas == b.Total_Voltas && a.Zona > b.Zona);
}

SClassificacao Calcular_Classificacao(const SModelo&, int32_t) {
    return {};
}

SColunas Calcular_Colunas(const SModelo&, const SOpcoes&) {
    return {};
}
