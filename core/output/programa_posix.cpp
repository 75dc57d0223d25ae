/*
 * Finds the program through the /proc/self/exe link, giving an empty path where it cannot be read,
 * and reads variables with getenv.
 */
#include "output/programa.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path Caminho_Do_Programa() {
    std::error_code erro;
    std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path() : programa;
}

std::string Variavel_Ambiente(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor == nullptr ? std::string() : std::string(valor);
}
