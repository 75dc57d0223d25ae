/*
 * Runs programs for the tests, changes the environment and locale, and supplies the working folder
 * and error text expected on POSIX. A run goes through the shell: each word is quoted by Aspas,
 * both output streams go to files, and these are read back once the program ends. Environment and
 * locale changes affect the whole process, so they last into later tests until undone.
 */
#include "tests/plataforma_teste.h"

#include "tests/pasta_teste.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <locale>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

std::string Aspas(const std::string& texto) {
    std::string saida = "'";
    for (char c : texto) {
        // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one
        // and reopens: a'b becomes 'a'\''b'.
        saida += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return saida + "'";
}

bool Usar_Locale_Com_Virgula() {
    try {
        std::locale::global(std::locale("pt_BR.UTF-8"));
    } catch (const std::runtime_error&) {
        return false;
    }
    return std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr;
}

void Voltar_Ao_Locale_C() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

void Definir_Variavel(const std::string& nome, const std::optional<std::string>& valor) {
    if (valor) {
        setenv(nome.c_str(), valor->c_str(), 1);
    } else {
        unsetenv(nome.c_str());
    }
}

std::filesystem::path Pasta_De_Trabalho_Em(const std::filesystem::path& temp) {
    return temp / ("gerador-relatorio-" + std::to_string(getuid()));
}

std::string Motivo_Caminho_Ausente() {
    return "arquivo ou pasta não encontrado";
}

SExecucao Executar_Programa(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                            const std::filesystem::path& capturas) {
    std::string comando = Aspas(programa.string());
    for (const auto& a : argumentos) {
        comando += " " + Aspas(a);
    }
    const std::filesystem::path saida = capturas / "stdout.txt";
    const std::filesystem::path erros = capturas / "stderr.txt";
    comando += " >" + Aspas(saida.string()) + " 2>" + Aspas(erros.string());
    const int estado = std::system(comando.c_str());
    SExecucao e;
    // std::system returns a wait status, not the exit code, which has to be extracted.
    e.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    e.saida = Ler_Arquivo(saida);
    e.erros = Ler_Arquivo(erros);
    return e;
}
