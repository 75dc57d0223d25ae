// A scratch folder of one test, removed with everything in it when the test ends; reading and
// writing test files.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Writes the bytes to the file, as they are.
inline void Gravar(const std::filesystem::path& arquivo, std::string_view bytes) {
    std::ofstream(arquivo, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The bytes of the file, as they are; empty when it cannot be read.
inline std::string Ler_Arquivo(const std::filesystem::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

// The lines of a text, each without its '\n', as a program printed or recorded them.
inline std::vector<std::string> Linhas_Do_Texto(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);) {
        linhas.push_back(linha);
    }
    return linhas;
}

// A new version of a race file as LapWarden may save it: over the file, or beside it and renamed
// over it.
inline void Salvar(const std::filesystem::path& arquivo, std::string_view bytes, bool por_renomeacao) {
    if (!por_renomeacao) {
        Gravar(arquivo, bytes);
        return;
    }
    const auto temporario = arquivo.parent_path() / ("~" + arquivo.filename().string());
    Gravar(temporario, bytes);
    std::filesystem::rename(temporario, arquivo);
}

class Pasta_Teste {
public:
    Pasta_Teste() {
        std::random_device aleatorio;
        caminho_ = std::filesystem::temp_directory_path() /
                   ("gr-teste-" + std::to_string(aleatorio()) + "-" + std::to_string(aleatorio()));
        std::filesystem::create_directories(caminho_);
    }
    Pasta_Teste(const Pasta_Teste&) = delete;
    Pasta_Teste& operator=(const Pasta_Teste&) = delete;
    ~Pasta_Teste() {
        // A test may have taken the owner's rights away to make writing fail.
        std::error_code erro;
        std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, erro);
        std::filesystem::remove_all(caminho_, erro);
    }

    const std::filesystem::path& Caminho() const { return caminho_; }

    // Writes the bytes to a file of this folder and returns its path.
    std::filesystem::path Gravar(const std::string& nome, std::string_view bytes) const {
        const auto arquivo = caminho_ / nome;
        ::Gravar(arquivo, bytes);
        return arquivo;
    }

private:
    std::filesystem::path caminho_;
};
