// gerador-relatorio-cli acompanhar: the pages of a race file kept up to date while the lap-timing
// program goes on writing it.
#pragma once

#include "cli/exportacao.h"

// Writes every page, then again after each change of the file, until SIGINT or SIGTERM (exit 0).
// One line per update on `saida`; versions that do not load and files that cannot be written on
// `erros`.
int Acompanhar(const SArgumentos& argumentos, std::ostream& saida, std::ostream& erros);
