// A helper program started by the exporter, whose answers are read line by line with a time
// limit. One file per operating system implements it (processo_posix.cpp here); a Windows build
// adds its own.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The file of the running program; empty when the system does not tell.
std::filesystem::path Programa_Atual();

class Processo {
public:
    enum class Leitura {
        Linha,   // a line came
        Fim,     // the program closed its output: it ended
        Esgotado // nothing came in time
    };

    Processo();
    // A program still running is ended.
    ~Processo();
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    // Starts the program with our environment plus `ambiente` ("NAME=value", replacing ours of the
    // same name). Its standard output comes to Ler_Linha; its standard error is discarded. Empty when
    // it started, else the system's reason.
    std::string Iniciar(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                        const std::vector<std::string>& ambiente);

    // The next line of its standard output, without the line end, waiting until `prazo`.
    Leitura Ler_Linha(std::string& linha, std::chrono::steady_clock::time_point prazo);

    // Ends it at once, whatever it is doing (even stopped).
    void Encerrar();

    // Waits for its end, ending it when it is still running at `prazo`. True when it ended by itself
    // with status 0.
    bool Esperar(std::chrono::steady_clock::time_point prazo);

private:
    struct SEstado;
    std::unique_ptr<SEstado> Estado;
};
