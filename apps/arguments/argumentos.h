// The command line in Portuguese for every program here: the help's labels and CLI11's own
// messages, put in the words the user reads everywhere else.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

// Labels, group names and the help flag of an App and its options.
void Traduzir_Ajuda(CLI::App& app);

// A CLI11 error message in Portuguese; a text CLI11 does not produce comes back as it is.
std::string Traduzir_Erro(const std::string& texto);

// What a refused command line prints: the reason, then where the options are explained.
std::string Mensagem_Argumentos(const std::string& motivo);
