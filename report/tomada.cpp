/*
 * Leaves the page as it is; no qualifying content is written.
 */
#include "report/tomada.h"

void Pagina_Tomada(SModelo&, bool, Pagina&) {}
