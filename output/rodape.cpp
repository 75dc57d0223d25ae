#include "output/rodape.h"

void Gravar_Rodape(const SModelo&, bool, Pagina&) {}
