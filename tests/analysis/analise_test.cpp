// The analysis against tables worked out by hand and a published example, its null rules, and each
// timer check on a stint that shows it and one that must not.
#include "analysis/analise.h"
#include "modelo_analise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Perto(std::optional<double> valor, double esperado, const char* nome) {
    ASSERT_TRUE(valor.has_value()) << nome;
    EXPECT_NEAR(*valor, esperado, 1e-12 + 1e-10 * std::fabs(esperado)) << nome;
}

// Three pilots in one race; means (s): 5.0 5.2 5.3 / 5.1 5.2 5.6 / 4.9 5.3 5.4.
// By hand: block means 31/6, 5.3, 5.2; grand mean 47/9; lane effects -2/9, 1/90, 19/90;
// SSlane = 3 (4/81 + 1/8100 + 361/8100) = 0.28222..., SSerr = 0.04444..., df (2, 4), MSE = 1/90,
// F = 0.14111.../0.01111... = 12.7. With df1 = 2 the upper tail is (1 + F df1/df2)^(-df2/2):
// p = 7.35^-2 = 0.0185108056828173. t(0.95, 4) = 2.13184678632665 (tables: 2.132), half width
// 2.13184678632665 sqrt(1/90 * 2/9) = 0.105932318485352.
const Tabela_Trechos Bloco_3x3 = {{0,
                                   {{1, {{20, 48000, 50000}, {19, 49500, 52000}, {18, 50500, 53000}}},
                                    {2, {{20, 49000, 51000}, {19, 50000, 52000}, {18, 51000, 56000}}},
                                    {3, {{20, 47000, 49000}, {19, 51000, 53000}, {18, 52000, 54000}}}}}};

TEST(Analise, BlocoTresPorTresFeitoAMao) {
    const SAnalise a = Analisar(Modelo_Analise(3, Bloco_3x3));
    EXPECT_EQ(a.Blocos, 3);
    ASSERT_TRUE(a.Testado);
    Perto(a.F, 12.7, "F");
    Perto(a.P, 0.0185108056828173, "p");
    ASSERT_TRUE(a.Gl);
    EXPECT_EQ((*a.Gl)[0], 2);
    EXPECT_EQ((*a.Gl)[1], 4);
    EXPECT_EQ(a.Diferem, true);

    const double meia = 0.105932318485352;
    const double efeitos[] = {-2.0 / 9, 1.0 / 90, 19.0 / 90};
    const Veredito vereditos[] = {Veredito::Mais_Rapida, Veredito::Na_Media, Veredito::Mais_Lenta};
    const double voltas[] = {20, 19, 18};
    // Best laps of each lane: Piloto 3's 4.7, Piloto 1's 4.95 and 5.05.
    const SVolta_Da_Fenda melhores[] = {{47000, 3, 0}, {49500, 1, 0}, {50500, 1, 0}};
    ASSERT_EQ(a.Por_Fenda.size(), 3u);
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE("fenda " + std::to_string(f + 1));
        const SFenda_Analise& fenda = a.Por_Fenda[f];
        EXPECT_EQ(fenda.Fenda, f + 1);
        Perto(fenda.Efeito, efeitos[f], "efeito");
        ASSERT_TRUE(fenda.Ic90);
        EXPECT_NEAR(fenda.Ic90->first, efeitos[f] - meia, 1e-12);
        EXPECT_NEAR(fenda.Ic90->second, efeitos[f] + meia, 1e-12);
        EXPECT_EQ(fenda.Resultado, vereditos[f]);
        Perto(fenda.Voltas_Por_Bateria, voltas[f], "voltas");
        ASSERT_TRUE(fenda.Melhor_Volta);
        EXPECT_EQ(fenda.Melhor_Volta->Tempo, melhores[f].Tempo);
        EXPECT_EQ(fenda.Melhor_Volta->Piloto, melhores[f].Piloto);
        EXPECT_EQ(fenda.Melhor_Volta->Corrida, melhores[f].Corrida);
    }

    // Residuals (s): Piloto 1 +1/18 +1/45 -7/90, Piloto 2 +1/45 -1/9 +4/45, Piloto 3 -7/90 +4/45 -1/90.
    // Regularidade: 100 x best x 57 laps / (20 m1 + 19 m2 + 18 m3).
    struct SPiloto_Esperado {
        int32_t numero;
        uint32_t melhor;
        double regularidade;
        int forte, fraca;
    };
    const SPiloto_Esperado pilotos[] = {
        {1, 48000, 100 * 4.8 * 57 / 294.2, 3, 1},
        {2, 49000, 100 * 4.9 * 57 / 301.6, 2, 3},
        {3, 47000, 100 * 4.7 * 57 / 295.9, 1, 2},
    };
    ASSERT_EQ(a.Pilotos.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("piloto " + std::to_string(pilotos[i].numero));
        const SPiloto_Analise& p = a.Pilotos[i];
        EXPECT_EQ(p.Numero, pilotos[i].numero);
        ASSERT_TRUE(p.Melhor_Volta);
        EXPECT_EQ(p.Melhor_Volta->Tempo, pilotos[i].melhor);
        EXPECT_EQ(p.Melhor_Volta->Corrida, 0);
        EXPECT_EQ(p.Melhor_Volta->Fenda, 1);
        Perto(p.Regularidade, pilotos[i].regularidade, "regularidade");
        EXPECT_EQ(p.Fenda_Forte, pilotos[i].forte);
        EXPECT_EQ(p.Fenda_Fraca, pilotos[i].fraca);
    }
    EXPECT_TRUE(a.Conferir.empty());
}

// Montgomery, "Design and Analysis of Experiments" (8th ed.), Example 4.1 (vascular grafts): four
// extrusion pressures (here lanes) in six batches of resin (here a pilot in a race), randomised
// complete blocks. Table 4.4: SS treatments 178.17, blocks 192.25, error 109.89; F0 = 8.11 on
// (3, 15), P = 0.0019. The yields are used as tenths of a second (90.3 -> 9.03 s), which divides
// every sum of squares by 100 and leaves F and P alone.
TEST(Analise, ExemploPublicadoDeBlocosCompletos) {
    const uint32_t rendimento[4][6] = {{903, 892, 982, 939, 874, 979},
                                       {925, 895, 906, 947, 870, 958},
                                       {855, 908, 896, 862, 880, 934},
                                       {825, 895, 856, 874, 789, 907}};
    Tabela_Trechos tabela;
    for (int b = 0; b < 6; ++b) {
        std::vector<STrecho> trechos;
        for (int f = 0; f < 4; ++f) {
            trechos.push_back({10, rendimento[f][b] * 100 - 5000, rendimento[f][b] * 100});
        }
        tabela[b / 3][b % 3 + 1] = trechos; // two races of three pilots
    }
    const SAnalise a = Analisar(Modelo_Analise(4, tabela));
    EXPECT_EQ(a.Blocos, 6);
    Perto(a.F, 8.107076636066841, "F"); // 59.39 / 7.33 in the book
    Perto(a.P, 0.00191629972965407, "p");
    ASSERT_TRUE(a.Gl);
    EXPECT_EQ((*a.Gl)[0], 3);
    EXPECT_EQ((*a.Gl)[1], 15);
    // Pressure means minus the grand mean 89.8792, in seconds: 0.30208 0.18875 -0.08792 -0.40292;
    // t(0.95, 15) = 1.75305035569257 (tables: 1.753) x sqrt(0.0732575 x 3/24).
    const double efeitos[] = {0.302083333333333, 0.18875, -0.0879166666666667, -0.402916666666667};
    const Veredito vereditos[] = {Veredito::Mais_Lenta, Veredito::Mais_Lenta, Veredito::Na_Media,
                                  Veredito::Mais_Rapida};
    const double meia = 0.167754988897265;
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE("fenda " + std::to_string(f + 1));
        Perto(a.Por_Fenda[f].Efeito, efeitos[f], "efeito");
        ASSERT_TRUE(a.Por_Fenda[f].Ic90);
        EXPECT_NEAR(a.Por_Fenda[f].Ic90->first, efeitos[f] - meia, 1e-12);
        EXPECT_NEAR(a.Por_Fenda[f].Ic90->second, efeitos[f] + meia, 1e-12);
        EXPECT_EQ(a.Por_Fenda[f].Resultado, vereditos[f]);
    }
}

// What stays and what goes null when there is no test, and the two zero-error cases.
struct SCaso_Nulo {
    const char* nome;
    int fendas;
    Tabela_Trechos corridas;
    int64_t blocos;
    bool testado;
    std::optional<double> f, p;
    std::optional<bool> diferem;
    std::vector<std::optional<Veredito>> vereditos;
    std::vector<std::optional<double>> voltas_por_bateria;
};

class Analise_Nulos : public testing::TestWithParam<SCaso_Nulo> {};

const STrecho T50 = {10, 49000, 50000};
const STrecho T51 = {10, 49000, 51000};
const STrecho T52 = {10, 49000, 52000};

const SCaso_Nulo Casos_Nulos[] = {
    // One lane: three blocks, but nothing to compare.
    {"uma_fenda", 1, {{0, {{1, {T50}}, {2, {T51}}, {3, {T52}}}}}, 3, false, {}, {}, {}, {{}}, {10.0}},
    // Piloto 2 has no time on lane 2, so one block only.
    {"um_bloco",
     2,
     {{0, {{1, {T50, T51}}, {2, {T50, {10, 0, 51000}}}}}},
     1,
     false,
     {},
     {},
     {},
     {{}, {}},
     {10.0, 10.0}},
    // No complete block at all: laps per stint are null too.
    {"sem_blocos", 2, {{0, {{1, {T50, {0, 0, 0}}}}}}, 0, false, {}, {}, {}, {{}, {}}, {{}, {}}},
    // Every stint alike: MSE = 0 and SSlane = 0, so F = 0 and p = 1.
    {"tudo_igual",
     2,
     {{0, {{1, {T50, T50}}, {2, {T50, T50}}}}},
     2,
     true,
     0.0,
     1.0,
     false,
     {Veredito::Sem_Diferenca, Veredito::Sem_Diferenca},
     {10.0, 10.0}},
    // Exactly additive (lane 1 0.1 s faster, lane 3 0.1 s slower in every block): MSE = 0 with
    // SSlane > 0, so F is null and p = 0; the intervals shrink to the effects.
    {"aditivo_exato",
     3,
     {{0,
       {{1, {{10, 40000, 50000}, T51, T52}},
        {2, {{12, 40000, 60000}, {12, 40000, 61000}, {12, 40000, 62000}}}}},
      {1, {{1, {{14, 40000, 55000}, {14, 40000, 56000}, {14, 40000, 57000}}}}}},
     3,
     true,
     {},
     0.0,
     true,
     {Veredito::Mais_Rapida, Veredito::Na_Media, Veredito::Mais_Lenta},
     {12.0, 12.0, 12.0}},
};

INSTANTIATE_TEST_SUITE_P(Casos, Analise_Nulos, testing::ValuesIn(Casos_Nulos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Analise_Nulos, SeguemAsRegras) {
    const SCaso_Nulo& caso = GetParam();
    const SAnalise a = Analisar(Modelo_Analise(caso.fendas, caso.corridas));
    EXPECT_EQ(a.Blocos, caso.blocos);
    EXPECT_EQ(a.Testado, caso.testado);
    EXPECT_EQ(a.F, caso.f);
    EXPECT_EQ(a.P, caso.p);
    EXPECT_EQ(a.Diferem, caso.diferem);
    EXPECT_EQ(a.Gl.has_value(), caso.testado);
    ASSERT_EQ(a.Por_Fenda.size(), caso.vereditos.size());
    for (std::size_t f = 0; f < caso.vereditos.size(); ++f) {
        SCOPED_TRACE("fenda " + std::to_string(f + 1));
        const SFenda_Analise& fenda = a.Por_Fenda[f];
        EXPECT_EQ(fenda.Resultado, caso.vereditos[f]);
        EXPECT_EQ(fenda.Efeito.has_value(), caso.testado);
        EXPECT_EQ(fenda.Ic90.has_value(), caso.testado);
        if (fenda.Ic90 && a.F == std::nullopt) {
            EXPECT_EQ(fenda.Ic90->first, *fenda.Efeito);
            EXPECT_EQ(fenda.Ic90->second, *fenda.Efeito);
        }
        EXPECT_EQ(fenda.Voltas_Por_Bateria, caso.voltas_por_bateria[f]);
    }
    for (const SPiloto_Analise& p : a.Pilotos) {
        EXPECT_EQ(p.Fenda_Forte.has_value(), caso.testado);
        EXPECT_EQ(p.Fenda_Fraca.has_value(), caso.testado);
    }
}

// Ties: the lane's best lap goes to the lowest race, then the lowest pilot; the pilot's to the
// lowest race, then the lowest lane; the strongest and weakest lane to the lowest lane.
TEST(Analise, Empates) {
    const SAnalise a = Analisar(Modelo_Analise(
        2,
        {{0,
          {{4, {{10, 47000, 50000}, {10, 46000, 50000}}},
           {5, {{10, 46000, 50000}, {10, 47000, 50000}}},
           {7, {{10, 46000, 50000}, {10, 46000, 50000}}}}},
         {1, {{2, {{10, 46000, 50000}, {10, 46000, 50000}}}, {4, {{10, 46000, 50000}, {10, 48000, 50000}}}}},
         {2, {{9, {{0, 0, 0}, {0, 0, 0}}}}}}));
    EXPECT_EQ(a.Blocos, 5);
    const int32_t melhores_fendas[][2] = {{5, 0}, {4, 0}}; // pilot, race
    for (int f = 0; f < 2; ++f) {
        ASSERT_TRUE(a.Por_Fenda[f].Melhor_Volta);
        EXPECT_EQ(a.Por_Fenda[f].Melhor_Volta->Tempo, 46000u);
        EXPECT_EQ(a.Por_Fenda[f].Melhor_Volta->Piloto, melhores_fendas[f][0]) << "fenda " << f + 1;
        EXPECT_EQ(a.Por_Fenda[f].Melhor_Volta->Corrida, melhores_fendas[f][1]) << "fenda " << f + 1;
    }
    const int32_t melhores_pilotos[][3] = {{2, 1, 1}, {4, 0, 2}, {5, 0, 1}, {7, 0, 1}}; // pilot, race, lane
    ASSERT_EQ(a.Pilotos.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        const SPiloto_Analise& p = a.Pilotos[i];
        SCOPED_TRACE("piloto " + std::to_string(p.Numero));
        EXPECT_EQ(p.Numero, melhores_pilotos[i][0]);
        ASSERT_TRUE(p.Melhor_Volta);
        EXPECT_EQ(p.Melhor_Volta->Tempo, 46000u);
        EXPECT_EQ(p.Melhor_Volta->Corrida, melhores_pilotos[i][1]);
        EXPECT_EQ(p.Melhor_Volta->Fenda, melhores_pilotos[i][2]);
        // Every mean is 5.0: all residuals are zero and both lanes tie.
        EXPECT_EQ(p.Fenda_Forte, 1);
        EXPECT_EQ(p.Fenda_Fraca, 1);
    }
    // Piloto 9 has a record but no lap: listed, with nothing to show.
    EXPECT_EQ(a.Pilotos[4].Numero, 9);
    EXPECT_FALSE(a.Pilotos[4].Melhor_Volta);
    EXPECT_FALSE(a.Pilotos[4].Regularidade);
    EXPECT_FALSE(a.Pilotos[4].Fenda_Forte);
    EXPECT_FALSE(a.Pilotos[4].Fenda_Fraca);
}

// Each check on a race that shows it, and on one just short of it.
struct SCaso_Conferir {
    const char* nome;
    int fendas;
    Tabela_Trechos corridas;
    std::vector<std::string> esperado; // "race pilot lane reason value reference"
};

std::string Linha(const SModelo& modelo, const SConferencia& c) {
    const auto numero = [](std::optional<double> v) {
        if (!v) {
            return std::string("null");
        }
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.4f", *v);
        return std::string(buffer);
    };
    return Para_Utf8(Corrida_De(modelo, c.Corrida).Nome) + " " + std::to_string(c.Piloto) + " " +
           std::to_string(c.Fenda) + " " + std::string(Codigo_Motivo(c.Razao)) + " " + numero(c.Valor) + " " +
           numero(c.Referencia);
}

class Analise_Conferir : public testing::TestWithParam<SCaso_Conferir> {};

const SCaso_Conferir Casos_Conferir[] = {
    {"sem_voltas", 3, {{0, {{5, {T50, {0, 0, 0}, T51}}}}}, {"Corrida 1 5 2 sem_voltas null null"}},
    // No laps anywhere: the pilot did not race, the timer missed nothing.
    {"sem_voltas_nao_correu", 3, {{0, {{5, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}}}, {}},
    {"media_menor_que_melhor",
     2,
     {{0, {{5, {{3, 52000, 51000}, T50}}}}},
     {"Corrida 1 5 1 media_menor_que_melhor 5.1000 5.2000"}},
    // One lap: its mean is its best, whatever the rounding.
    {"media_menor_que_melhor_uma_volta", 2, {{0, {{5, {{1, 52000, 51000}, T50}}}}}, {}},
    // Lane 1's bests 5.0, 3.6, 4.9: median 4.9, and 3.6 < 3.675.
    {"volta_curta",
     2,
     {{0, {{1, {{10, 50000, 52000}, T50}}, {2, {{10, 36000, 52000}, T50}}, {3, {{10, 49000, 52000}, T50}}}}},
     {"Corrida 1 2 1 volta_curta 3.6000 4.9000"}},
    // Median of 4.8 and 5.0 (even count) is 4.9; 3.675 is not below 0.75 x 4.9: exactly on the edge.
    {"volta_curta_no_limite",
     2,
     {{0,
       {{1, {{10, 50000, 52000}, T50}},
        {2, {{10, 36750, 52000}, T50}},
        {3, {{10, 48000, 52000}, T50}},
        {4, {{10, 50000, 52000}, T50}}}}},
     {}},
    // Only two valid stints on the lane: no median to judge by.
    {"volta_curta_poucos", 2, {{0, {{1, {{10, 50000, 52000}, T50}}, {2, {{10, 30000, 52000}, T50}}}}}, {}},
    // Means 5.0, 5.1, 8.0: median 5.1, and 8.0 > 7.65.
    {"media_lenta",
     3,
     {{0, {{6, {T50, T51, {10, 49000, 80000}}}}}},
     {"Corrida 1 6 3 media_lenta 8.0000 5.1000"}},
    // 7.65 is not above 1.5 x 5.1.
    {"media_lenta_no_limite", 3, {{0, {{6, {T50, T51, {10, 49000, 76500}}}}}}, {}},
    // The slow mean counts with only two valid lanes besides a lane without laps: too few.
    {"media_lenta_poucos",
     3,
     {{0, {{6, {T50, {0, 0, 0}, {10, 49000, 90000}}}}}},
     {"Corrida 1 6 2 sem_voltas null null"}},
    // Race, pilot, lane order, and a stint with two reasons keeps the list's order.
    {"ordem",
     3,
     {{1, {{2, {T50, T51, {0, 0, 0}}}}},
      {0,
       {{8, {{3, 30000, 29000}, {0, 0, 0}, T50}},
        {3, {T50, T50, {10, 20000, 52000}}},
        {4, {{10, 50000, 200000}, T51, T52}},
        {5, {T50, T51, {10, 50000, 51000}}}}}},
     {"Corrida 1 3 3 volta_curta 2.0000 4.9000", "Corrida 1 4 1 media_lenta 20.0000 5.2000",
      "Corrida 1 8 1 media_menor_que_melhor 2.9000 3.0000", "Corrida 1 8 1 volta_curta 3.0000 4.9000",
      "Corrida 1 8 2 sem_voltas null null", "Corrida 2 2 3 sem_voltas null null"}},
};

INSTANTIATE_TEST_SUITE_P(Casos, Analise_Conferir, testing::ValuesIn(Casos_Conferir),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Analise_Conferir, AchaSoOQueMostra) {
    const SCaso_Conferir& caso = GetParam();
    const SModelo modelo = Modelo_Analise(caso.fendas, caso.corridas);
    std::vector<std::string> linhas;
    for (const SConferencia& c : Analisar(modelo).Conferir) {
        linhas.push_back(Linha(modelo, c));
    }
    EXPECT_EQ(linhas, caso.esperado);
}

} // namespace
