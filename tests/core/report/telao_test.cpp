// The track screen's leaderboard of the example event, read off its race file by hand.
#include "report/telao.h"

#include "caminhos_teste.h"
#include "race/carga.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SEsperada {
    int32_t posicao, numero;
    std::u16string piloto;
    int32_t voltas;
    std::string diferenca, melhor, cor, cor_texto;
};

void Conferir(const std::vector<SLinha_Telao>& linhas, const std::vector<SEsperada>& esperadas) {
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const SLinha_Telao& l = linhas[i];
        const SEsperada& e = esperadas[i];
        EXPECT_EQ(l.Posicao, e.posicao) << i;
        EXPECT_EQ(l.Numero, e.numero) << i;
        EXPECT_TRUE(l.Piloto == e.piloto) << i;
        EXPECT_EQ(l.Voltas, e.voltas) << i;
        EXPECT_EQ(l.Diferenca, e.diferenca) << i;
        EXPECT_EQ(l.Melhor, e.melhor) << i;
        EXPECT_EQ(l.Cor, e.cor) << i;
        EXPECT_EQ(l.Cor_Texto, e.cor_texto) << i;
    }
}

class Classificacao_Telao_Etapa : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Carregar_Corrida(modelo, u"" GR_DIR_EXEMPLOS "/etapa.ini").estado,
                  SCarga::Estado::Carregado);
    }
    SModelo modelo;
};

// [qualifying_N], the faster best lap first (as the qualifying page ranks them); the gap to the
// fastest best lap.
TEST_F(Classificacao_Telao_Etapa, Tomada) {
    Conferir(Classificacao_Telao(modelo, VISAO_TOMADA),
             {
                 {1, 7, u"Sérgio Falcão", 11, "", "4,9553", "#00FF00", "#000000"},
                 {2, 4, u"Conceição Guimarães", 10, "+0,2289", "5,1842", "#FF3030", "#FFFFFF"},
                 {3, 2, u"Márcia Gonçalves", 10, "+0,2970", "5,2523", "#FF3030", "#FFFFFF"},
                 {4, 3, u"José Simões", 10, "+0,4941", "5,4494", "#FFFFFF", "#000000"},
                 {5, 10, u"André Assunção", 10, "+0,7201", "5,6754", "#FF3030", "#FFFFFF"},
                 {6, 1, u"João Araújo", 9, "+0,7780", "5,7333", "#FF9922", "#000000"},
                 {7, 8, u"Fábio Conceição", 10, "+0,7812", "5,7365", "#FFFFFF", "#000000"},
                 {8, 6, u"Lúcia Brandão", 9, "+0,8577", "5,8130", "#FF3030", "#FFFFFF"},
                 {9, 9, u"Inês Fróes", 9, "+0,8861", "5,8414", "#FF3030", "#FFFFFF"},
                 {10, 5, u"Antônio Magalhães", 9, "+0,9097", "5,8650", "#FF3030", "#FFFFFF"},
             });
}

// [race_1_1] to [race_1_5]: the laps of each pilot's four heats; 6 and 10 tie on 104 laps and 6
// has the higher zone (87 against 86). The best lap on the lane it was driven on.
TEST_F(Classificacao_Telao_Etapa, Semifinal_A) {
    Conferir(Classificacao_Telao(modelo, 0),
             {
                 {1, 4, u"Conceição Guimarães", 121, "", "5,0057", "#FFFFFF", "#000000"},
                 {2, 3, u"José Simões", 111, "-10", "5,4189", "#FFFFFF", "#000000"},
                 {3, 6, u"Lúcia Brandão", 104, "-17", "5,7667", "#FF9922", "#000000"},
                 {4, 10, u"André Assunção", 104, "-17", "5,6516", "#FF9922", "#000000"},
                 {5, 9, u"Inês Fróes", 103, "-18", "5,7674", "#FF9922", "#000000"},
             });
}

TEST_F(Classificacao_Telao_Etapa, Analise_Nao_Tem_Classificacao) {
    EXPECT_TRUE(Classificacao_Telao(modelo, VISAO_ANALISE).empty());
    EXPECT_TRUE(Classificacao_Telao(modelo, VISAO_NENHUMA).empty());
}

} // namespace

namespace {

std::vector<std::string> Anteriores(const std::vector<SLinha_Telao>& linhas) {
    std::vector<std::string> gaps;
    for (const SLinha_Telao& l : linhas) {
        gaps.push_back(l.Anterior);
    }
    return gaps;
}

} // namespace

// The gap to the one just ahead: the qualifying's best laps one from the next (its page's "Dif 2"),
// the final's laps one from the next (126, 121, 119, 113).
TEST_F(Classificacao_Telao_Etapa, Diferenca_Para_O_Da_Frente) {
    EXPECT_EQ(Anteriores(Classificacao_Telao(modelo, VISAO_TOMADA)),
              (std::vector<std::string>{"", "+0,2289", "+0,0681", "+0,1971", "+0,2260", "+0,0579", "+0,0032",
                                        "+0,0765", "+0,0284", "+0,0236"}));
    EXPECT_EQ(Anteriores(Classificacao_Telao(modelo, 2)), (std::vector<std::string>{"", "-5", "-2", "-6"}));
}
