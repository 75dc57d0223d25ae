// Standings of a view (selection, order, extremes, marks) and the columns of its table.
#include "report/classificacao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets just the three fields the ordering tests look at; lane values and marks keep the defaults
// of SDados. Leaving out corrida puts the record in race 0.
SDados Registro(uint16_t voltas, uint16_t zona, uint8_t corrida = 0) {
    SDados d;
    d.Total_Voltas = voltas;
    d.Zona = zona;
    d.Corrida = corrida;
    return d;
}

// More laps win, the higher zone decides between equal laps, and a full tie gives false in both
// directions. A sort needs that strictness: if two equal records each beat the other, the
// resulting order would be undefined.
TEST(Supera, VoltasDepoisZona) {
    EXPECT_TRUE(Supera(Registro(120, 7), Registro(120, 3)));
    EXPECT_FALSE(Supera(Registro(120, 3), Registro(120, 7)));
    EXPECT_TRUE(Supera(Registro(121, 0), Registro(120, 99)));
    EXPECT_FALSE(Supera(Registro(120, 4), Registro(120, 4)));
    EXPECT_TRUE(Supera(Registro(65535, 0), Registro(1, 65535))); // unsigned 16-bit
}

// An event of two phases: races 0 and 2 in phase 1, races 1 and 4 in phase 2.
class Standings : public ::testing::Test {
protected:
    void SetUp() override {
        modelo.Num_Fendas = 4;
        // The position in Fases is the race index, so these flags have to agree with the races
        // filled into Dados below; a race with records but no flag would drop out of the phase
        // views.
        modelo.Fases[0] = {true, false, true, false, false};
        modelo.Fases[1] = {false, true, false, false, true};
        modelo.Dados[0] = {{1, Registro(100, 0, 0)}, {3, Registro(120, 4, 0)}, {5, Registro(120, 4, 0)}};
        // Pilot 1's 200 laps would lead phase 1 if this record replaced the one of race 0. Pilots
        // 2 and 7 drive in race 2 alone, so the view has to join both races to list them.
        modelo.Dados[2] = {{1, Registro(200, 9, 2)}, {2, Registro(120, 3, 2)}, {7, Registro(121, 0, 2)}};
        modelo.Dados[1] = {{3, Registro(50, 0, 1)}, {7, Registro(60, 0, 1)}};
        modelo.Dados[4] = {{1, Registro(70, 1, 4)}, {5, Registro(70, 2, 4)}};
    }
    SModelo modelo;
};

TEST_F(Standings, GeralDaFase1OrdenaTodosPorVoltasEZonaComOPrimeiroRegistro) {
    for (int32_t visao : {VISAO_GERAL, VISAO_GERAL_SEMIS}) {
        const SClassificacao c = Calcular_Classificacao(modelo, visao);
        // Pilot 1 keeps the record of race 0 (100 laps), not the 200 of race 2; 3 and 5 tie and
        // keep ascending number.
        EXPECT_EQ(c.Classificacao, (std::vector<int32_t>{7, 3, 5, 2, 1})) << visao;
        EXPECT_EQ(c.Dados_Vista.at(1).Total_Voltas, 100);
        EXPECT_EQ(c.Dados_Vista.at(1).Corrida, 0);
    }
}

TEST_F(Standings, GeralDasFinaisEVistaDeCorrida) {
    // Races 1 and 4 joined: pilots 5 and 1 both have 70 laps and are split by zones 2 and 1, then
    // come 7 with 60 laps and 3 with 50.
    EXPECT_EQ(Calcular_Classificacao(modelo, VISAO_GERAL_FINAIS).Classificacao,
              (std::vector<int32_t>{5, 1, 7, 3}));
    // Race index 4 alone, though its pilots drove elsewhere too.
    const SClassificacao corrida = Calcular_Classificacao(modelo, 4);
    EXPECT_EQ(corrida.Classificacao, (std::vector<int32_t>{5, 1}));
    // The record must be the one of race 4; pilot 1 also has 100 laps in race 0 and 200 in race 2.
    EXPECT_EQ(corrida.Dados_Vista.at(1).Total_Voltas, 70);
}

TEST_F(Standings, VistasQueNaoSelecionamNada) {
    // Races 3 and 9 have no records in the fixture, and the other values select no race of it
    // either.
    for (int32_t visao : {VISAO_NENHUMA, VISAO_TOMADA, -5, 3, 9}) {
        const SClassificacao c = Calcular_Classificacao(modelo, visao);
        EXPECT_TRUE(c.Dados_Vista.empty()) << visao;
        EXPECT_TRUE(c.Classificacao.empty()) << visao;
        // With no record to compare, the extremes keep their starting values: the largest 32-bit
        // number for a minimum, which no time can exceed, and 0 for a maximum.
        EXPECT_EQ(c.Destaques.Melhor_Geral, 4294967295u);
        EXPECT_EQ(c.Destaques.Media_Geral, 4294967295u);
        EXPECT_EQ(c.Destaques.Min_Melhor[0], 4294967295u);
        EXPECT_EQ(c.Destaques.Max_Voltas[0], 0);
    }
}

// Three pilots of one race with chosen lane values.
class Marcas : public ::testing::Test {
protected:
    void SetUp() override {
        modelo.Num_Fendas = 4;
        modelo.Fases[0] = {true};
        SDados a, b, c;
        const uint16_t voltas_a[] = {30, 31, 29, 28}, voltas_b[] = {31, 31, 20, 9},
                       voltas_c[] = {10, 12, 13, 14};
        const uint32_t melhor_a[] = {51000, 52000, 53000, 0}, melhor_b[] = {50000, 52000, 54000, 55000},
                       melhor_c[] = {SEM_TEMPO, SEM_TEMPO, SEM_TEMPO, SEM_TEMPO};
        for (int i = 0; i < 4; ++i) {
            a.Voltas[i] = voltas_a[i], b.Voltas[i] = voltas_b[i], c.Voltas[i] = voltas_c[i];
            a.Melhor[i] = melhor_a[i], b.Melhor[i] = melhor_b[i], c.Melhor[i] = melhor_c[i];
            // Pilot 1's mean on lane 4 becomes 0 + 100 = 100, smaller than any other mean. It must
            // still be ignored, because the best of 0 says that the lane was not driven.
            a.Media[i] = melhor_a[i] + 100, b.Media[i] = melhor_b[i] + 100, c.Media[i] = SEM_TEMPO;
        }
        a.Fenda_Melhor = 1, a.Fenda_Media = 1; // not the smallest lane: the reader's choice stands
        // These lane numbers count from 1, and 0 means none. Pilot 2's mean is taken from lane 2,
        // which is 52100, although its lane 1 has 50100; so pilot 1's 51100 becomes Media_Geral.
        b.Fenda_Melhor = 1, b.Fenda_Media = 2;
        c.Fenda_Melhor = 0, c.Fenda_Media = 0; // takes no part in the page's best
        c.Voltas[5] = 99;                      // beyond the lanes in use: ignored
        modelo.Dados[0] = {{1, a}, {2, b}, {3, c}};
    }
    SModelo modelo;
};

TEST_F(Marcas, ExtremosPorFendaEEmpatesMarcados) {
    const SClassificacao t = Calcular_Classificacao(modelo, VISAO_GERAL);
    const SDestaques& d = t.Destaques;
    EXPECT_EQ(d.Max_Voltas[0], 31);
    EXPECT_EQ(d.Max_Voltas[1], 31);
    EXPECT_EQ(d.Max_Voltas[5], 0);
    EXPECT_EQ(d.Min_Melhor[0], 50000u);
    EXPECT_EQ(d.Min_Melhor[3], 55000u); // pilot 1 never drove lane 4: its 0 is no time
    EXPECT_EQ(d.Max_Voltas[3], 14);     // nor are its 28 laps counted
    EXPECT_EQ(d.Min_Media[1], 52100u);
    EXPECT_EQ(d.Melhor_Geral, 50000u);
    EXPECT_EQ(d.Media_Geral, 51100u);

    // The marks are set on the records inside the result, so these references are good only while
    // t lives.
    const SDados& a = t.Dados_Vista.at(1);
    const SDados& b = t.Dados_Vista.at(2);
    const SDados& c = t.Dados_Vista.at(3);
    EXPECT_TRUE(a.Marca_Voltas[1] && b.Marca_Voltas[1]); // tie on lane 2: both marked
    EXPECT_FALSE(a.Marca_Voltas[0]);
    EXPECT_TRUE(b.Marca_Voltas[0]);
    EXPECT_FALSE(a.Marca_Melhor[3] || a.Marca_Voltas[3] || a.Marca_Media[3]);
    EXPECT_TRUE(b.Marca_Melhor[3] && b.Marca_Media[3]);
    // A lane with a best of SEM_TEMPO still counts its laps, unlike one with a best of 0. That is
    // why pilot 3's 14 laps win lane 4 over pilot 1's 28.
    EXPECT_TRUE(c.Marca_Voltas[3]);
    EXPECT_TRUE(a.Marca_Melhor[1] && b.Marca_Melhor[1]);
    EXPECT_FALSE(c.Marca_Melhor[0]);
    EXPECT_FALSE(c.Marca_Voltas[5]);
    for (int i = 4; i < MAX_FENDAS; ++i) {
        EXPECT_FALSE(a.Marca_Voltas[i] || a.Marca_Melhor[i] || a.Marca_Media[i]);
    }
    // The model itself carries no marks.
    EXPECT_FALSE(modelo.Dados[0][2].Marca_Voltas[0]);
}

TEST_F(Marcas, SemTempoPodeSerOMenorDaFenda) {
    for (auto& [piloto, d] : modelo.Dados[0]) {
        // Pilots 1 and 2 get a value just above SEM_TEMPO, so pilot 3's SEM_TEMPO is the minimum
        // of lane 3. It is compared like an ordinary number and earns the mark.
        d.Melhor[2] = piloto == 3 ? SEM_TEMPO : SEM_TEMPO + 5;
    }
    const SClassificacao t = Calcular_Classificacao(modelo, VISAO_GERAL);
    EXPECT_EQ(t.Destaques.Min_Melhor[2], SEM_TEMPO);
    EXPECT_TRUE(t.Dados_Vista.at(3).Marca_Melhor[2]);
    EXPECT_FALSE(t.Dados_Vista.at(1).Marca_Melhor[2]);
}

TEST_F(Marcas, SemFendaPropriaOMelhorGeralFicaNoInicio) {
    for (auto& [piloto, d] : modelo.Dados[0]) {
        // The lanes still hold times such as 50000, but with no own lane named no pilot takes part
        // in the page's best.
        d.Fenda_Melhor = 0;
    }
    EXPECT_EQ(Calcular_Classificacao(modelo, VISAO_GERAL).Destaques.Melhor_Geral, 4294967295u);
}

// The first fields are the number of lanes and the options of a case; from colunas on they are the
// expected results.
struct CasoLargura {
    const char* nome;
    int fendas;
    bool tomada, tp, co, por_fenda;
    int colunas;
    uint16_t piloto, fenda, largura_tp, largura_co, total;
};
void PrintTo(const CasoLargura& caso, std::ostream* os) {
    *os << caso.nome;
}

class Larguras : public ::testing::TestWithParam<CasoLargura> {};

TEST_P(Larguras, TabelaDeExemplos) {
    const CasoLargura& k = GetParam();
    SModelo modelo;
    modelo.Num_Fendas = static_cast<uint8_t>(k.fendas);
    SOpcoes opcoes;
    opcoes.Tomada = k.tomada;
    opcoes.Time_Penalti = k.tp;
    opcoes.Correcao = k.co;
    opcoes.Voltas_por_Fenda = k.por_fenda;
    const SColunas c = Calcular_Colunas(modelo, opcoes);
    EXPECT_EQ(c.Num_Colunas, k.colunas);
    EXPECT_EQ(c.Largura_Piloto, k.piloto);
    EXPECT_EQ(c.Largura_Fenda, k.fenda);
    EXPECT_EQ(c.Largura_TP, k.largura_tp);
    EXPECT_EQ(c.Largura_CO, k.largura_co);
    EXPECT_EQ(c.Largura_Total, k.total);
}

// In the eight-lane case 8 lanes, pilot, total, Tomada, TP and CO make 13 columns, so
// Voltas_por_Fenda adds none. The lane widths agree with sharing the rest among the lanes and
// Tomada, rounded down: (100 - 24 - 13) / 5 = 12 for four lanes.
INSTANTIATE_TEST_SUITE_P(
    Colunas, Larguras,
    ::testing::Values(CasoLargura{"QuatroFendasComTomada", 4, true, false, false, false, 7, 24, 12, 0, 0, 13},
                      CasoLargura{"OitoFendasTudo", 8, true, true, true, true, 13, 17, 7, 3, 3, 12},
                      CasoLargura{"DuasFendasNada", 2, false, false, false, false, 4, 44, 14, 0, 0, 28},
                      CasoLargura{"SeisFendasTomadaETP", 6, true, true, false, false, 10, 20, 9, 2, 0, 10}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Colunas, SemTomadaNoEventoNaoHaColunaDeTomada) {
    SModelo modelo;
    modelo.Num_Fendas = 4;
    // The event's setting wins over the ticked option, and the space of the missing column goes to
    // the others: the pilot column grows from 24 to 28.
    modelo.Sem_Tomada = true;
    SOpcoes opcoes; // Tomada ticked
    const SColunas c = Calcular_Colunas(modelo, opcoes);
    EXPECT_FALSE(c.Mostrar_Tomada);
    EXPECT_EQ(c.Num_Colunas, 6);
    EXPECT_EQ(c.Largura_Piloto, 28); // 64 / 4 + 12
    EXPECT_EQ(c.Largura_Total, 16);  // 48 / 4 + 4
    EXPECT_EQ(c.Largura_Fenda, 14);  // (100 - 28 - 16) / 4
}

TEST(Colunas, FlagsDasOpcoes) {
    SModelo modelo;
    SOpcoes opcoes;
    // With all three off there is no map; turning Media back on below is enough to show it.
    opcoes.Volta = opcoes.Melhor = opcoes.Media = false;
    opcoes.Progressao = false;
    SColunas c = Calcular_Colunas(modelo, opcoes);
    EXPECT_FALSE(c.Mostrar_Mapa);
    EXPECT_FALSE(c.Mostrar_Grafico);
    opcoes.Media = true;
    c = Calcular_Colunas(modelo, opcoes);
    EXPECT_TRUE(c.Mostrar_Mapa);
}

} // namespace
