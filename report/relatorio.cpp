#include "report/relatorio.h"

void Pagina_Relatorio(SModelo&, int32_t, bool, const SOpcoes&, Pagina&) {}
