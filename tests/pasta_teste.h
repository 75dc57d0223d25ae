// A scratch folder of one test, removed with everything in it when the test ends, and writing test files.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

// Writes the bytes to the file, as they are.
inline void Gravar(const std::filesystem::path& arquivo, std::string_view bytes) {
    std::ofstream(arquivo, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
