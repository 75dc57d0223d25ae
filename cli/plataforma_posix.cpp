/*
 * Answers the system questions on Linux, where arguments and environment values are passed on byte
 * for byte and the program's path is read from the /proc link.
 */
#include "cli/plataforma.h"

#include <cstdlib>
#include <system_error>

std::vector<std::string> Argumentos_Utf8(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void Preparar_Console() {}

std::filesystem::path Caminho_Do_Programa() {
    std::error_code erro;
    std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path() : programa;
}

std::string Variavel_Ambiente(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor == nullptr ? std::string() : std::string(valor);
}
