// What the report file protocol's tests share across the portable file and each platform's.
#pragma once

#include "ambiente_teste.h"
#include "output/arquivo.h"
#include "output/publicar.h"
#include "race/texto.h"
#include "tests/core/report/pagina_esperada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<std::string> Conteudo_Da_Pasta(const std::filesystem::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        nomes.push_back(entrada.path().filename().string());
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// A one-race event whose race file sits in the scratch folder, with TEMP pointing inside it.
class Publicar : public ::testing::Test {
protected:
    void SetUp() override {
        modelo.Num_Fendas = 2;
        modelo.Data_Evento = u"01/02/2025";
        modelo.Nome_Evento = u"Teste";
        modelo.Arquivo_Corrida = Texto_De(pasta.Caminho() / "etapa.ini");
        modelo.Pilotos[1].Nome = u"Ana";
        modelo.Corridas[0].Nome = u"Final";
        modelo.Fases[0] = {true};
        SDados d;
        d.Total_Voltas = 10;
        modelo.Dados[0][1] = d;
        modelo.Qualificacao[1] = {{1, 1, 5, 1, 0, 52000}};
    }
    std::filesystem::path Trabalho() const {
        return Pasta_De_Trabalho_Em(pasta.Caminho() / "tmp") / "sc_tmp.htm";
    }

    Pasta_Teste pasta;
    Variavel_Ambiente temp{"TEMP", Impresso(pasta.Caminho() / "tmp")};
    SModelo modelo;
};

// Something at a page's path that is not a regular file; an empty path when this machine has none.
struct CasoAlvo {
    const char* nome;
    std::filesystem::path (*criar)(const std::filesystem::path& pasta);
};

class AlvoQueNaoEArquivo : public ::testing::TestWithParam<CasoAlvo> {};
