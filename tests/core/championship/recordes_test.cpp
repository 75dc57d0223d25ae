// Records of a season worked out by hand: ties, invalid stints, and each pilot's figures of a stage.
#include "championship/recordes.h"
#include "etapa_teste.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Lanes in list order. Davi's 47000 has no mean and Bruno's 47500 in E2 no laps: neither counts, so
// lane 4 has no record at all.
const std::vector<SEtapa_Teste> Temporada = {
    {"Etapa 1",
     "01/03/2027",
     {{"Corrida 1",
       {{"Ana", 30, 50000, 52000},
        {"Bruno", 29, 49000, 51000},
        {"Carla", 28, 48500, 50000},
        {"Davi", 10, 47000, 0}}},
      {"Corrida 2", {{"Bruno", 30, 48500, 50000}, {"Carla", 29, 49000, 50500}}}}},
    {"Etapa 2",
     "01/04/2027",
     {{"Corrida", {{"Carla", 31, 48500, 49000}, {"Ana", 30, 49000, 50000}, {"Bruno", 0, 47500, 49000}}}}},
};

// "time stage race lane", race counted from 1; "-" when there is no lap.
std::string Volta(const SVolta_Recorde& v) {
    if (v.Tempo == SEM_TEMPO) {
        return "-";
    }
    return std::to_string(v.Tempo) + " " + Para_Utf8(Rotulo_Etapa(v.Etapa)) + " C" +
           std::to_string(v.Corrida + 1) + " F" + std::to_string(v.Fenda);
}

class Recordes : public ::testing::Test {
protected:
    void SetUp() override {
        etapas = Carregar_Temporada(pasta, Temporada);
        ASSERT_EQ(etapas.size(), 2u);
        c = Calcular_Campeonato(etapas, SRegras{}, u"Copa");
    }
    Pasta_Teste pasta;
    std::vector<SModelo> etapas;
    SCampeonato c;
};

// Lane 1: Bruno's 48500 in E1 stays before Carla's equal lap in E2. Lane 2: three 49000s, the first
// one (E1, race 1) keeps it. Lane 3: Carla's 48500. Overall: 48500 three times; the earliest race
// decides before the lane, so Carla's lane 3 in race 1 beats Bruno's lane 1 in race 2.
TEST_F(Recordes, DasFendasEGeralComEmpates) {
    const SRecordes r = Calcular_Recordes(c, etapas);
    ASSERT_EQ(r.Fendas.size(), 4u);
    EXPECT_EQ(Volta(r.Fendas[0]) + " " + Para_Utf8(r.Fendas[0].Piloto), "48500 E1 C2 F1 Bruno");
    EXPECT_EQ(Volta(r.Fendas[1]) + " " + Para_Utf8(r.Fendas[1].Piloto), "49000 E1 C1 F2 Bruno");
    EXPECT_EQ(Volta(r.Fendas[2]) + " " + Para_Utf8(r.Fendas[2].Piloto), "48500 E1 C1 F3 Carla");
    EXPECT_EQ(Volta(r.Fendas[3]), "-");
    EXPECT_EQ(Volta(r.Geral) + " " + Para_Utf8(r.Geral.Piloto), "48500 E1 C1 F3 Carla");
}

// Carla's 48500 comes twice: E1 keeps it. Davi has no valid lap at all.
TEST_F(Recordes, DeCadaPiloto) {
    const SRecordes r = Calcular_Recordes(c, etapas);
    std::map<std::string, std::string> pessoais;
    ASSERT_EQ(r.Pilotos.size(), c.Pilotos.size());
    for (std::size_t i = 0; i < r.Pilotos.size(); ++i) {
        EXPECT_EQ(r.Pilotos[i].Piloto, c.Pilotos[i].Nome);
        pessoais[Para_Utf8(c.Pilotos[i].Nome)] = Volta(r.Pilotos[i]);
    }
    EXPECT_EQ(pessoais, (std::map<std::string, std::string>{{"Ana", "49000 E2 C1 F2"},
                                                            {"Bruno", "48500 E1 C2 F1"},
                                                            {"Carla", "48500 E1 C1 F3"},
                                                            {"Davi", "-"}}));
}

// Bruno in E1: 48500 of 30 laps at 50000 and 29 laps at 51000: 100 x 48500 / (2979000 / 59).
TEST_F(Recordes, MelhorVoltaERegularidadeDaEtapa) {
    const SDesempenho bruno = Desempenho_Na_Etapa(etapas[0], Analisar(etapas[0]), u"bruno");
    EXPECT_EQ(Volta(bruno.Melhor), "48500 E1 C2 F1");
    ASSERT_TRUE(bruno.Regularidade.has_value());
    EXPECT_NEAR(*bruno.Regularidade, 96.05572339711313, 1e-9);
    const SDesempenho ana = Desempenho_Na_Etapa(etapas[1], Analisar(etapas[1]), u"ana");
    EXPECT_EQ(Volta(ana.Melhor), "49000 E1 C1 F2"); // stage index is the caller's
    EXPECT_DOUBLE_EQ(ana.Regularidade.value_or(0), 98.0);
    const SDesempenho davi = Desempenho_Na_Etapa(etapas[0], Analisar(etapas[0]), u"davi");
    EXPECT_EQ(davi.Melhor.Tempo, SEM_TEMPO);
    EXPECT_FALSE(davi.Regularidade.has_value());
    // Bruno drove E2 but without a lap: no figures there.
    EXPECT_FALSE(Desempenho_Na_Etapa(etapas[1], Analisar(etapas[1]), u"bruno").Regularidade.has_value());
}

TEST_F(Recordes, DoPilotoEmCadaFenda) {
    std::vector<std::string> carla;
    for (const SVolta_Recorde& v : Melhores_Por_Fenda(etapas, u"carla", u"Carla")) {
        carla.push_back(Volta(v));
    }
    EXPECT_EQ(carla, (std::vector<std::string>{"48500 E2 C1 F1", "49000 E1 C2 F2", "48500 E1 C1 F3", "-"}));
}

} // namespace
