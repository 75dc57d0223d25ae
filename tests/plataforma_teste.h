// What the tests ask of the system they run on, with one implementation file per platform, as
// the program's own platform calls are split. Texts are UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Sets an environment variable of this process, or removes it (nullopt).
void Definir_Variavel(const std::string& nome, const std::optional<std::string>& valor);

// Puts the C runtime and the C++ streams under a Brazilian locale, whose decimal separator is the
// comma, as on many of our users' machines. False when the system has none.
bool Usar_Locale_Com_Virgula();
// Back to the "C" locale, for both.
void Voltar_Ao_Locale_C();

// The folder of the working page when TEMP names `temp`.
std::filesystem::path Pasta_De_Trabalho_Em(const std::filesystem::path& temp);

// The system's text for a path whose folder does not exist, as a failed write reports it.
std::string Motivo_Caminho_Ausente();

struct SExecucao {
    int status = -1; // the exit status; -1 when the program did not end by itself
    std::string saida;
    std::string erros;
};

// Runs a program with the arguments, each passed whole, and waits for it. Its standard output and
// error go through files of the folder `capturas`; Windows' text-mode CR LF is read as LF.
SExecucao Executar_Programa(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                            const std::filesystem::path& capturas);

// The text in single quotes for a POSIX shell; only the POSIX tests build shell command lines.
std::string Aspas(const std::string& texto);

// A path as the exporter prints it: UTF-8 with the system's own separator.
inline std::string Impresso(std::filesystem::path caminho) {
    const std::u8string texto = caminho.make_preferred().u8string();
    return std::string(texto.begin(), texto.end());
}
