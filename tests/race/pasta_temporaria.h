// A temporary folder of one test, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

class Pasta_Temporaria {
public:
    Pasta_Temporaria() {
        std::random_device aleatorio;
        caminho_ = std::filesystem::path(testing::TempDir()) / ("gr_race_" + std::to_string(aleatorio()));
        std::filesystem::create_directories(caminho_);
    }
    ~Pasta_Temporaria() {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    Pasta_Temporaria(const Pasta_Temporaria&) = delete;
    Pasta_Temporaria& operator=(const Pasta_Temporaria&) = delete;

    const std::filesystem::path& Caminho() const { return caminho_; }

    // Writes the bytes to a file of this folder and returns its path.
    std::filesystem::path Gravar(const std::string& nome, std::string_view bytes) const {
        const auto arquivo = caminho_ / nome;
        std::ofstream(arquivo, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return arquivo;
    }

private:
    std::filesystem::path caminho_;
};
