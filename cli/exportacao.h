// The output options of the exporter's commands and the export of a loaded event. Kept apart from
// main() so that every command that writes pages takes the same options and writes the same files.
#pragma once

#include "race/modelo.h"
#include "report/opcoes.h"

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

struct SExportacao {
    std::string pasta; // --saida; empty: the race file's folder
    bool embutida = false;
    bool png = false;
    bool pdf = false;
    bool dados = false;                                       // a CSV beside each page and the event's JSON
    SOpcoes opcoes;                                           // the window's check boxes as they start
    std::vector<std::pair<CLI::Option*, CLI::Option*>> pares; // --x and --sem-x
};

// Adds --saida, --embutida, --png, --pdf, --dados and the display options to a command.
void Adicionar_Opcoes_Exportacao(CLI::App& comando, SExportacao& exportacao);

// Throws CLI::ValidationError when both flags of a --x / --sem-x pair were given. Call after parsing.
void Conferir_Opcoes_Exportacao(const SExportacao& exportacao);

enum Saida : int { SAIDA_OK = 0, SAIDA_GRAVACAO = 1, SAIDA_INVALIDO = 2 };

// Writes the page of every view the window offers, in the buttons' order, and what the options ask
// for beside it; each file written goes to `saida`, one a line, each failure to `erros`. Returns
// SAIDA_OK or SAIDA_GRAVACAO.
int Exportar_Modelo(const SModelo& modelo, const SExportacao& exportacao, std::ostream& saida,
                    std::ostream& erros);
