// Environment variables set for a test's life, and the scratch folder they point into.
#pragma once

#include "tests/pasta_teste.h"
#include "tests/plataforma_teste.h"

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (unset with nullopt) and puts it back afterwards.
class Variavel_Ambiente {
public:
    Variavel_Ambiente(const char* nome, std::optional<std::string> valor) : nome_(nome) {
        if (const char* antigo = std::getenv(nome)) {
            antigo_ = antigo;
        }
        Definir(valor);
    }
    Variavel_Ambiente(const Variavel_Ambiente&) = delete;
    Variavel_Ambiente& operator=(const Variavel_Ambiente&) = delete;
    ~Variavel_Ambiente() { Definir(antigo_); }

private:
    void Definir(const std::optional<std::string>& valor) { Definir_Variavel(nome_, valor); }
    std::string nome_;
    std::optional<std::string> antigo_;
};
