/*
 * Replaces CLI11's English help labels and error messages with Portuguese ones. Traduzir_Ajuda
 * changes the App itself, while Traduzir_Erro and Mensagem_Argumentos work on plain text: the
 * first rewords a message and the second wraps a reason for printing.
 */
#include "arguments/argumentos.h"

#include <regex>
#include <utility>

void Traduzir_Ajuda(CLI::App& app) {
    // The formatter is shared by pointer, so the labels set here take effect in the App without
    // handing it back.
    auto formato = app.get_formatter();
    formato->label("Usage", "Uso");
    formato->label("OPTIONS", "OPÇÕES");
    formato->label("SUBCOMMAND", "SUBCOMANDO");
    formato->label("SUBCOMMANDS", "SUBCOMANDOS");
    formato->label("Positionals", "Argumentos");
    formato->label("REQUIRED", "OBRIGATÓRIO");
    formato->label("Excludes", "Exclui");
    formato->label("Needs", "Requer");
    formato->column_width(34);
    // CLI11 applies these defaults to options added afterwards, so call this before declaring the
    // program's options. The help flag below is created after it and so joins the same group.
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
}

// The table is built on the first call and kept. Order matters: "--x: 1 required TEXT missing"
// must meet the singular pattern, giving "--x: falta o valor (TEXT)", before the general one for
// several values, which would match too. The loose patterns, such as "(.*) requires (.*)", stay at
// the end.
std::string Traduzir_Erro(const std::string& texto) {
    // Whole messages, as CLI11 2.x words them; the first that matches wins.
    static const std::pair<std::regex, const char*> mensagens[] = {
        {std::regex("A subcommand is required"), "falta o subcomando (exportar, acompanhar ou campeonato)"},
        {std::regex("Requires at most 1 subcommand.*"), "aceita um único subcomando"},
        {std::regex("(.*): 1 required (.+) missing"), "$1: falta o valor ($2)"},
        {std::regex("(.*): [0-9]+ required +missing"), "$1: falta o valor"},
        {std::regex("(.*): \\d+ required (.*) missing"), "$1: faltam valores ($2)"},
        {std::regex("(.*): At Most 1 required but received [0-9]+"), "$1: foi dada mais de uma vez"},
        {std::regex("(.*): At Most ([0-9]+) required but received ([0-9]+)"),
         "$1: aceita no máximo $2 valores, recebeu $3"},
        {std::regex("(.*): At least ([0-9]+) required but received ([0-9]+)"),
         "$1: pede ao menos $2 valores, recebeu $3"},
        {std::regex("Expected exactly ([0-9]+) arguments to (.*), got ([0-9]+)"),
         "$2: pede exatamente $1 valores, recebeu $3"},
        {std::regex("Expected at least ([0-9]+) arguments to (.*), got ([0-9]+)"),
         "$2: pede ao menos $1 valores, recebeu $3"},
        {std::regex("(.*): too many inputs for a flag"), "$1: esta opção não recebe valor"},
        {std::regex("(.*) was given a disallowed flag override"), "$1: esta opção não recebe valor"},
        {std::regex("(.*): Should be true/false or a number"), "$1: use true, false ou um número"},
        {std::regex("The value (.*) is not an allowed value for (.*)"), "$2: o valor $1 não é aceito"},
        {std::regex("Could not convert: (.*) = (.*)"), "$1: valor não entendido: $2"},
        {std::regex("(.*): Value (.*) not in range (.*) to (.*)"), "$1: o valor $2 não está entre $3 e $4"},
        {std::regex("(.*): Value (.*) could not be converted.*"), "$1: valor não entendido: $2"},
        {std::regex("(.*): Failed parsing (.*) as a .*"), "$1: valor não entendido: $2"},
        {std::regex("The following arguments were not expected: (.*)"), "argumentos não esperados: $1"},
        {std::regex("The following argument was not expected: (.*)"), "argumento não esperado: $1"},
        {std::regex("(.*) is required"), "$1 é obrigatório"},
        {std::regex("(.*) requires (.*)"), "$1 requer $2"},
        {std::regex("(.*) excludes (.*)"), "$1 exclui $2"},
    };
    for (const auto& [padrao, traducao] : mensagens) {
        // The pattern has to cover the entire message; a fragment inside a longer text does not
        // count.
        if (std::regex_match(texto, padrao)) {
            return std::regex_replace(texto, padrao, traducao);
        }
    }
    return texto;
}

// The text brings its own final line break.
std::string Mensagem_Argumentos(const std::string& motivo) {
    return "Erro nos argumentos: " + motivo + "\nUse --help para ver as opções.\n";
}
