// The qualifying page.
#pragma once

#include "race/modelo.h"
#include "report/pagina.h"

// Writes the whole qualifying page; reads no display option.
void Pagina_Tomada(const SModelo& modelo, bool para_navegador, Pagina& pagina);
