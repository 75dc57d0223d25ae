/*
 * Passes argv on as it came, with no conversion, and leaves the console alone.
 */
#include "cli/plataforma.h"

std::vector<std::string> Argumentos_Utf8(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void Preparar_Console() {}
