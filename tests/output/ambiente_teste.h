// A scratch folder that removes itself, and TEMP/TMPDIR pointed into it for the test's life.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

class Pasta_Teste {
public:
    // Two random numbers in the name make a clash between parallel runs unlikely. A folder that
    // cannot be created throws here, before the test body runs.
    Pasta_Teste() {
        std::random_device aleatorio;
        caminho_ = std::filesystem::temp_directory_path() /
                   ("gr-teste-" + std::to_string(aleatorio()) + "-" + std::to_string(aleatorio()));
        std::filesystem::create_directories(caminho_);
    }
    // One object owns the folder: a copy's destructor would delete it while the other still used
    // it.
    Pasta_Teste(const Pasta_Teste&) = delete;
    Pasta_Teste& operator=(const Pasta_Teste&) = delete;
    ~Pasta_Teste() {
        // The error_code overloads keep a failed clean-up from throwing out of the destructor.
        // Owner rights go back on the top folder first, since a test may have removed them and its
        // entries could then not be deleted.
        std::error_code erro;
        std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, erro);
        std::filesystem::remove_all(caminho_, erro);
    }
    const std::filesystem::path& Caminho() const { return caminho_; }

private:
    std::filesystem::path caminho_;
};

// Sets an environment variable (unset with nullopt) and puts it back afterwards.
class Variavel_Ambiente {
public:
    // The old value is copied before Definir runs, because the pointer from getenv may not survive
    // setenv. A variable that was unset leaves antigo_ empty, so the destructor unsets it again.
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
    void Definir(const std::optional<std::string>& valor) {
        if (valor) {
            setenv(nome_.c_str(), valor->c_str(), 1);
        } else {
            unsetenv(nome_.c_str());
        }
    }
    std::string nome_;
    std::optional<std::string> antigo_;
};
