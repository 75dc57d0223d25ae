// The "Análise" page: the lane verdict in plain words, the lane table, a chart of the effects, each
// race's lane effects when the lanes changed between races, the pilots' table, the timer checks and
// the stints left out, in the frame, palette and footer of the report pages (Windows-1252).
#pragma once

#include "analysis/analise.h"
#include "report/pagina.h"

#include <string>

void Pagina_Analise(const SModelo& modelo, const SAnalise& analise, bool para_navegador, Pagina& pagina);

// A number with a decimal comma and `casas` decimals (0,021); "-" for an empty one.
std::string Decimal_Virgula(std::optional<double> valor, int casas, bool sinal = false);
