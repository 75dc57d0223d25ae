// The analysis against R (lm, anova, vcov, p.adjust, friedman.test) on small designs, balanced and
// not, with race x lane and with a stint left out; a published example of each test; the null
// rules; and each timer check on a stint that shows it and one that must not.
#include "analysis/analise.h"
#include "modelo_analise.h"
#include "race/carga.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Perto(std::optional<double> valor, double esperado, const char* nome) {
    ASSERT_TRUE(valor.has_value()) << nome;
    EXPECT_NEAR(*valor, esperado, 1e-13 + 1e-9 * std::fabs(esperado)) << nome;
}

void Perto(std::optional<double> valor, std::optional<double> esperado, const char* nome) {
    if (!esperado) {
        EXPECT_FALSE(valor.has_value()) << nome;
        return;
    }
    Perto(valor, *esperado, nome);
}

// Three pilots in one race; means (s): 5.0 5.2 5.3 / 5.1 5.2 5.6 / 4.9 5.3 5.4.
// By hand: block means 31/6, 5.3, 5.2; grand mean 47/9; lane effects -2/9, 1/90, 19/90;
// SSlane = 0.28222..., SSerr = 0.04444..., df (2, 4), MSE = 1/90, F = 12.7.
const Tabela_Trechos Bloco_3x3 = {{0,
                                   {{1, {{20, 48000, 50000}, {19, 49500, 52000}, {18, 50500, 53000}}},
                                    {2, {{20, 49000, 51000}, {19, 50000, 52000}, {18, 51000, 56000}}},
                                    {3, {{20, 47000, 49000}, {19, 51000, 53000}, {18, 52000, 54000}}}}}};

// Montgomery, "Design and Analysis of Experiments" (8th ed.), Example 4.1 (vascular grafts): four
// extrusion pressures (here lanes) in six batches of resin (here a pilot in a race). Table 4.4:
// F0 = 8.11 on (3, 15), P = 0.0019. The yields are used as tenths of a second (90.3 -> 9.03 s).
Tabela_Trechos Montgomery() {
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
    return tabela;
}

struct SFenda_Esperada {
    double efeito, ep, ic_de, ic_ate, p_ajustado;
    Veredito veredito;
};

struct SCaso_R {
    const char* nome;
    int fendas;
    Tabela_Trechos corridas;
    int64_t usados, conjuntos;
    double f;
    std::array<int64_t, 2> gl;
    double p;
    // Race x lane; no F means no test.
    std::optional<double> f_rl;
    std::optional<std::array<int64_t, 2>> gl_rl;
    std::optional<double> p_rl;
    std::vector<SFenda_Esperada> fendas_esperadas;
    double meia_maxima;
};

class Analise_Contra_R : public testing::TestWithParam<SCaso_R> {};

// Every figure below printed by R 4.2.2 with options(contrasts = c("contr.sum", "contr.poly")):
// anova(lm(y ~ set), lm(y ~ set + lane)) and anova(lm(y ~ set + lane), lm(y ~ set + lane +
// race:lane)) for the tests; the lane coefficients and C vcov C' for the effects (the last lane
// minus the sum of the others); e -+ qt(0.95, df) se; p.adjust(2 pt(-|e/se|, df), "holm"). When
// race x lane is used, se x sqrt(MS_rl / MSE) and the lane test's F on MS_rl, df_rl.
const SCaso_R Casos_R[] = {
    {"bloco_3x3",
     3,
     Bloco_3x3,
     9,
     3,
     12.7000000000001,
     {2, 4},
     0.018510805682817,
     {},
     {},
     {},
     {{-0.222222222222223, 0.0496903994999951, -0.328154540707575, -0.116289903736871, 0.0331694801803496,
       Veredito::Mais_Rapida},
      {0.0111111111111114, 0.0496903994999951, -0.0948212073742405, 0.117043429596463, 0.83401920438957,
       Veredito::Nao_Se_Distingue},
      {0.211111111111111, 0.0496903994999951, 0.105178792625759, 0.317043429596463, 0.0331694801803496,
       Veredito::Mais_Lenta}},
     0.105932318485352},
    // The book's 8.11 and 0.0019; two races of three, so race x lane has (3, 12) and is far from used.
    {"montgomery_4_1",
     4,
     Montgomery(),
     24,
     6,
     8.10707663606685,
     {3, 15},
     0.00191629972965406,
     0.0959665771040747,
     std::array<int64_t, 2>{3, 12},
     0.960790913420579,
     {{0.302083333333334, 0.0956931946378634, 0.134328344436069, 0.469838322230599, 0.0195457231758883,
       Veredito::Mais_Lenta},
      {0.18875, 0.0956931946378634, 0.0209950111027347, 0.356504988897265, 0.134568137442742,
       Veredito::Nao_Se_Distingue},
      {-0.0879166666666666, 0.0956931946378634, -0.255671655563932, 0.0798383222305984, 0.372772221645295,
       Veredito::Nao_Se_Distingue},
      {-0.402916666666667, 0.0956931946378634, -0.570671655563932, -0.235161677769402, 0.00302671991969726,
       Veredito::Mais_Rapida}},
     0.167754988897265},
    // Unbalanced: a pilot who skipped lane 3, one whose lane 4 counted no lap, one with a single
    // stint (his set goes, his stint stays in the lane's figures).
    {"desbalanceado",
     4,
     {{0,
       {{1, {Media(50000), Media(51000), Media(50500), Media(52000)}},
        {2, {Media(53000), Media(53500), Media(54200), Media(55000)}},
        {3, {Media(49000), Media(50200), NAO_CORREU, Media(50800)}}}},
      {1,
       {{1, {Media(50400), Media(50600), Media(51100), Media(51700)}},
        {4, {Media(56000), Media(57000), Media(56600), SEM_VOLTAS}},
        {5, {Media(52000), Media(53100), Media(52700), Media(53800)}},
        {6, {Media(51500), NAO_CORREU, NAO_CORREU, NAO_CORREU}}}}},
     22,
     6,
     37.9826894987106,
     {3, 13},
     1.07059305094613e-06,
     0.326471034273647,
     std::array<int64_t, 2>{3, 10},
     0.806363838502011,
     {{-0.0844791666666679, 0.00979379141665182, -0.101823318959746, -0.0671350143735896,
       3.18246639702572e-06, Veredito::Mais_Rapida},
      {-0.00114583333333319, 0.00979379141665182, -0.0184899856264115, 0.0161983189597451, 0.942754163361813,
       Veredito::Nao_Se_Distingue},
      {-0.0079017857142852, 0.0106516527261579, -0.0267651532494928, 0.0109615818209224, 0.942754163361813,
       Veredito::Nao_Se_Distingue},
      {0.0935267857142863, 0.0106516527261579, 0.0746634181790787, 0.112390153249494, 3.18246639702572e-06,
       Veredito::Mais_Lenta}},
     0.0188633675352076},
    // Lane 1 fast in the first race and slow in the last: race x lane (4, 11) is used, and against
    // it the lanes do not differ overall: F on (2, 4).
    {"corrida_x_fenda",
     3,
     {{0,
       {{1, {Media(49000), Media(51000), Media(51000)}},
        {2, {Media(52000), Media(54100), Media(53900)}},
        {3, {Media(50000), Media(52200), Media(51800)}}}},
      {1,
       {{1, {Media(50500), Media(50300), Media(51200)}},
        {2, {Media(53200), Media(53500), Media(54000)}},
        {3, {Media(51200), Media(51500), Media(52000)}}}},
      {2,
       {{1, {Media(52500), Media(50200), Media(50500)}},
        {2, {Media(55500), Media(53100), Media(53300)}},
        {4, {Media(54000), Media(51200), NAO_CORREU}}}}},
     26,
     9,
     0.0729229457341553,
     {2, 4},
     0.930879944235901,
     246.438405797105,
     std::array<int64_t, 2>{4, 11},
     1.10730076523113e-10,
     {{-0.00722222222222239, 0.0600679190557769, -0.13527782242261, 0.120833377978165, 1.0,
       Veredito::Nao_Se_Distingue},
      {-0.0161111111111111, 0.060067919055777, -0.144166711311498, 0.111944489089276, 1.0,
       Veredito::Nao_Se_Distingue},
      {0.0233333333333335, 0.0627388952841975, -0.110416378955967, 0.157083045622634, 1.0,
       Veredito::Nao_Se_Distingue}},
     0.133749712289301},
    // Piloto 2's lane 3 (8.0 s, above 1.5 x his median 5.15) is left out; R fitted without it.
    {"excluido",
     3,
     {{0,
       {{1, {Media(50000), Media(51000), Media(52000)}},
        {2, {Media(51000), Media(51500), Media(80000)}},
        {3, {Media(49500), Media(51200), Media(51800)}},
        {4, {Media(53000), Media(53300), Media(54500)}}}}},
     11,
     4,
     23.8371683493781,
     {2, 5},
     0.00277605024392495,
     {},
     {},
     {},
     {{-0.0915277777777783, 0.0146153088604524, -0.120978332122793, -0.0620772234327639, 0.0045689368068296,
       Veredito::Mais_Rapida},
      {-0.00402777777777754, 0.0146153088604524, -0.0334783321227919, 0.0254227765672368, 0.793892443638791,
       Veredito::Nao_Se_Distingue},
      {0.0955555555555558, 0.0162142293855706, 0.0628830990073133, 0.128228012103798, 0.0045689368068296,
       Veredito::Mais_Lenta}},
     0.0326724565482425},
};

INSTANTIATE_TEST_SUITE_P(Casos, Analise_Contra_R, testing::ValuesIn(Casos_R),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Analise_Contra_R, DaOsNumerosDoR) {
    const SCaso_R& caso = GetParam();
    const SAnalise a = Analisar(Modelo_Analise(caso.fendas, caso.corridas));
    EXPECT_EQ(a.Usados, caso.usados);
    EXPECT_EQ(a.Conjuntos, caso.conjuntos);
    ASSERT_TRUE(a.Testado);
    EXPECT_TRUE(a.Conectado);
    Perto(a.F, caso.f, "F");
    EXPECT_EQ(a.Gl, caso.gl);
    Perto(a.P, caso.p, "p");
    EXPECT_EQ(a.Diferem, caso.p < 0.10);
    Perto(a.Interacao.F, caso.f_rl, "F corrida x fenda");
    EXPECT_EQ(a.Interacao.Gl, caso.gl_rl);
    Perto(a.Interacao.P, caso.p_rl, "p corrida x fenda");
    EXPECT_EQ(a.Interacao.Usada, caso.p_rl ? std::optional<bool>(*caso.p_rl < 0.10) : std::nullopt);
    ASSERT_EQ(a.Por_Fenda.size(), caso.fendas_esperadas.size());
    for (std::size_t f = 0; f < a.Por_Fenda.size(); ++f) {
        SCOPED_TRACE("fenda " + std::to_string(f + 1));
        const SFenda_Analise& fenda = a.Por_Fenda[f];
        const SFenda_Esperada& e = caso.fendas_esperadas[f];
        Perto(fenda.Efeito, e.efeito, "efeito");
        Perto(fenda.Ep, e.ep, "ep");
        ASSERT_TRUE(fenda.Ic90);
        Perto(fenda.Ic90->first, e.ic_de, "ic90 de");
        Perto(fenda.Ic90->second, e.ic_ate, "ic90 até");
        Perto(fenda.P_Ajustado, e.p_ajustado, "p ajustado");
        EXPECT_EQ(fenda.Resultado, e.veredito);
    }
    Perto(a.Meia_Largura_Maxima, caso.meia_maxima, "meia largura");
}

// With the lanes changed between races, each race's own effects: the first race of
// corrida_x_fenda is balanced, so its effects are the lane means less the race's (by hand:
// 5.0333 5.2433 5.2233 against 5.1667).
TEST(Analise, EfeitosDeCadaCorridaQuandoAsFendasMudam) {
    const SAnalise a = Analisar(Modelo_Analise(3, Casos_R[3].corridas));
    ASSERT_EQ(a.Interacao.Usada, true);
    ASSERT_EQ(a.Interacao.Por_Corrida.size(), 3u);
    const SEfeitos_Da_Corrida& primeira = a.Interacao.Por_Corrida[0];
    EXPECT_EQ(primeira.Corrida, 0);
    const double esperados[] = {-0.4 / 3, 0.23 / 3, 0.17 / 3};
    for (int f = 0; f < 3; ++f) {
        Perto(primeira.Efeito[f], esperados[f], "efeito na corrida 1");
    }
    // Without the change, no table.
    EXPECT_TRUE(Analisar(Modelo_Analise(4, Montgomery())).Interacao.Por_Corrida.empty());
}

// Hollander & Wolfe (1973), p. 140ff, as in R's ?friedman.test: three ways of rounding first base
// (here lanes) by 22 players (here pilots in two races), times in seconds as the best laps;
// Friedman chi-squared = 11.143, df = 2, p = 0.003805 (R: 11.1428571428571, 0.00380504077551136;
// mean ranks 2.40909090909091 2.13636363636364 1.45454545454545).
TEST(Analise, FriedmanDoExemploPublicado) {
    const uint32_t tempos[22][3] = {
        {540, 550, 555}, {585, 570, 575}, {520, 560, 550}, {555, 550, 540}, {590, 585, 570}, {545, 555, 560},
        {540, 540, 535}, {545, 550, 535}, {525, 515, 500}, {585, 580, 570}, {525, 520, 510}, {565, 555, 545},
        {560, 535, 545}, {505, 500, 495}, {550, 550, 540}, {545, 555, 550}, {555, 555, 535}, {545, 550, 555},
        {550, 545, 525}, {565, 560, 540}, {570, 565, 555}, {630, 630, 625}};
    Tabela_Trechos tabela;
    for (int j = 0; j < 22; ++j) {
        for (int f = 0; f < 3; ++f) {
            tabela[j % 2][j + 1].push_back({10, tempos[j][f] * 100, tempos[j][f] * 100 + 3000});
        }
    }
    const SFriedman fr = Analisar(Modelo_Analise(3, tabela)).Friedman;
    EXPECT_EQ(fr.Conjuntos, 22);
    Perto(fr.Q, 11.1428571428571, "Q");
    EXPECT_EQ(fr.Gl, 2);
    Perto(fr.P, 0.00380504077551136, "p");
    ASSERT_EQ(fr.Postos.size(), 3u);
    const double postos[] = {2.40909090909091, 2.13636363636364, 1.45454545454545};
    for (int f = 0; f < 3; ++f) {
        Perto(fr.Postos[f], postos[f], "posto");
    }
}

// Friedman's own null rules: only sets with every lane used count; all tied gives 0 and 1.
TEST(Analise, FriedmanNulos) {
    const STrecho T50 = {10, 49000, 50000};
    // Two complete sets, every best tied: Q 0, p 1, ranks 1.5.
    const SFriedman empatados =
        Analisar(Modelo_Analise(2, {{0, {{1, {T50, T50}}, {2, {T50, {10, 49000, 51000}}}}}})).Friedman;
    EXPECT_EQ(empatados.Q, 0.0);
    EXPECT_EQ(empatados.P, 1.0);
    EXPECT_EQ(empatados.Postos, (std::vector<double>{1.5, 1.5}));
    // One complete set: the other pilot skipped lane 2, so nothing to report.
    const SFriedman um =
        Analisar(Modelo_Analise(2, {{0, {{1, {T50, T50}}, {2, {T50, NAO_CORREU}}}}})).Friedman;
    EXPECT_EQ(um.Conjuntos, 1);
    EXPECT_FALSE(um.Q);
    EXPECT_FALSE(um.Gl);
    EXPECT_FALSE(um.P);
    EXPECT_TRUE(um.Postos.empty());
}

// What stays and what goes null when there is no test, when the lanes are not connected, and the
// two zero-error cases.
struct SCaso_Nulo {
    const char* nome;
    int fendas;
    Tabela_Trechos corridas;
    int64_t usados, conjuntos;
    bool testado, conectado;
    std::optional<double> f, p;
    std::optional<bool> diferem;
    std::vector<std::optional<Veredito>> vereditos;
    std::vector<std::optional<double>> efeitos;
    std::vector<std::optional<double>> voltas_por_estinte;
};

class Analise_Nulos : public testing::TestWithParam<SCaso_Nulo> {};

const STrecho T50 = {10, 49000, 50000};
const STrecho T51 = {10, 49000, 51000};
const STrecho T52 = {10, 49000, 52000};
const auto NR = Veredito::Nao_Se_Distingue;

const SCaso_Nulo Casos_Nulos[] = {
    // One lane: no set has two stints.
    {"uma_fenda",
     1,
     {{0, {{1, {T50}}, {2, {T51}}, {3, {T52}}}}},
     0,
     0,
     false,
     false,
     {},
     {},
     {},
     {{}},
     {{}},
     {10.0}},
    // Two stints in one set: no degree of freedom left for the error.
    {"um_conjunto",
     2,
     {{0, {{1, {T50, T51}}, {2, {T50, {10, 0, 51000}}}}}},
     2,
     1,
     false,
     false,
     {},
     {},
     {},
     {{}, {}},
     {{}, {}},
     {10.0, 10.0}},
    // No set: the single stint still counts for the lane's laps.
    {"sem_conjuntos",
     2,
     {{0, {{1, {T50, NAO_CORREU}}}}},
     0,
     0,
     false,
     false,
     {},
     {},
     {},
     {{}, {}},
     {{}, {}},
     {10.0, {}}},
    // Lanes 1-2 and 3-4 never shared a pilot: the test stands, the lanes' figures do not.
    {"nao_conectado",
     4,
     {{0, {{1, {T50, T51, NAO_CORREU, NAO_CORREU}}, {2, {T50, T52, NAO_CORREU, NAO_CORREU}}}},
      {1, {{3, {NAO_CORREU, NAO_CORREU, T50, T50}}, {4, {NAO_CORREU, NAO_CORREU, T51, T50}}}}},
     8,
     4,
     true,
     false,
     // By hand: within-set differences 0.1 0.2 (lanes 2 - 1) and 0 -0.1 (lanes 4 - 3); SSlane 0.025,
     // RSS 0.005 on (2, 2): F = 5, and F(2, 2)'s tail 1 / (1 + F) = 1/6.
     5.0,
     1.0 / 6,
     false,
     {{}, {}, {}, {}},
     {{}, {}, {}, {}},
     {10.0, 10.0, 10.0, 10.0}},
    // Lane 3 never used: it stays out of the coding, the others compare as two lanes. Lane 2 - 1:
    // 0.1 -0.1 0.2, mean 1/15, so the effects are -+1/30.
    {"fenda_sem_uso",
     3,
     {{0, {{1, {T50, T51, NAO_CORREU}}, {2, {T51, T50, NAO_CORREU}}, {3, {T50, T52, NAO_CORREU}}}}},
     6,
     3,
     true,
     true,
     {},
     {},
     false,
     {NR, NR, {}},
     {-1.0 / 30, 1.0 / 30, {}},
     {10.0, 10.0, {}}},
    // Every stint alike: MSE = 0 and SSlane = 0, so F = 0 and p = 1.
    {"tudo_igual",
     2,
     {{0, {{1, {T50, T50}}, {2, {T50, T50}}}}},
     4,
     2,
     true,
     true,
     0.0,
     1.0,
     false,
     {NR, NR},
     {0.0, 0.0},
     {10.0, 10.0}},
    // Exactly additive (lane 1 0.1 s faster, lane 3 0.1 s slower in every set): MSE = 0 with
    // SSlane > 0, so F is null and p = 0; se = 0, so lanes 1 and 3 differ and lane 2 does not.
    {"aditivo_exato",
     3,
     {{0,
       {{1, {{10, 40000, 50000}, T51, T52}},
        {2, {{12, 40000, 60000}, {12, 40000, 61000}, {12, 40000, 62000}}}}},
      {1, {{1, {{14, 40000, 55000}, {14, 40000, 56000}, {14, 40000, 57000}}}}}},
     9,
     3,
     true,
     true,
     {},
     0.0,
     true,
     {Veredito::Mais_Rapida, NR, Veredito::Mais_Lenta},
     {-0.1, 0.0, 0.1},
     {12.0, 12.0, 12.0}},
};

INSTANTIATE_TEST_SUITE_P(Casos, Analise_Nulos, testing::ValuesIn(Casos_Nulos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Analise_Nulos, SeguemAsRegras) {
    const SCaso_Nulo& caso = GetParam();
    const SAnalise a = Analisar(Modelo_Analise(caso.fendas, caso.corridas));
    EXPECT_EQ(a.Usados, caso.usados);
    EXPECT_EQ(a.Conjuntos, caso.conjuntos);
    EXPECT_EQ(a.Testado, caso.testado);
    EXPECT_EQ(a.Conectado, caso.conectado);
    EXPECT_EQ(a.Gl.has_value(), caso.testado);
    EXPECT_EQ(a.P.has_value(), caso.testado);
    if (caso.f) {
        Perto(a.F, caso.f, "F");
    } else if (caso.p) {
        EXPECT_FALSE(a.F);
    }
    if (caso.p) {
        Perto(a.P, caso.p, "p");
    }
    if (caso.diferem) {
        EXPECT_EQ(a.Diferem, caso.diferem);
    }
    EXPECT_EQ(a.Diferem.has_value(), caso.testado);
    EXPECT_EQ(a.Meia_Largura_Maxima.has_value(), caso.conectado);
    if (!caso.testado) {
        EXPECT_FALSE(a.Interacao.F || a.Interacao.Gl || a.Interacao.P || a.Interacao.Usada);
    }
    ASSERT_EQ(a.Por_Fenda.size(), caso.vereditos.size());
    for (std::size_t f = 0; f < caso.vereditos.size(); ++f) {
        SCOPED_TRACE("fenda " + std::to_string(f + 1));
        const SFenda_Analise& fenda = a.Por_Fenda[f];
        EXPECT_EQ(fenda.Resultado, caso.vereditos[f]);
        Perto(fenda.Efeito, caso.efeitos[f], "efeito");
        EXPECT_EQ(fenda.Ep.has_value(), caso.efeitos[f].has_value());
        EXPECT_EQ(fenda.Ic90.has_value(), caso.efeitos[f].has_value());
        EXPECT_EQ(fenda.P_Ajustado.has_value(), caso.efeitos[f].has_value());
        if (fenda.Ic90 && a.P == 0.0) {
            EXPECT_EQ(fenda.Ep, 0.0);
            EXPECT_EQ(fenda.Ic90->first, *fenda.Efeito);
            EXPECT_EQ(fenda.Ic90->second, *fenda.Efeito);
        }
        EXPECT_EQ(fenda.Voltas_Por_Estinte, caso.voltas_por_estinte[f]);
    }
}

// A stint the checks flag leaves everything: a double-counted 3.53 s lap is neither the lane's
// nor the pilot's best, and the pilot's regularity and the lane's laps count his other lane only.
TEST(Analise, ForaDaAnaliseEmTudo) {
    // Lane 1's bests 5.0 5.1 3.53 4.9: median 4.95, and 3.53 < 3.7125.
    const SAnalise a = Analisar(Modelo_Analise(2, {{0,
                                                    {{1, {{20, 50000, 52000}, {21, 50000, 52000}}},
                                                     {2, {{22, 51000, 53000}, {23, 50000, 52000}}},
                                                     {3, {{30, 35300, 52000}, {24, 50500, 52500}}},
                                                     {4, {{25, 49000, 51000}, {26, 50000, 52000}}}}}}));
    ASSERT_EQ(a.Excluidos.size(), 1u);
    EXPECT_EQ(a.Excluidos[0].Piloto, 3);
    EXPECT_EQ(a.Excluidos[0].Fenda, 1);
    EXPECT_EQ(a.Excluidos[0].Razao, Motivo_Conferencia::Volta_Curta);
    // Piloto 3 keeps one stint: his set goes, his stint stays in the lane and pilot figures.
    EXPECT_EQ(a.Conjuntos, 3);
    EXPECT_EQ(a.Usados, 6);
    ASSERT_TRUE(a.Por_Fenda[0].Melhor_Volta);
    EXPECT_EQ(a.Por_Fenda[0].Melhor_Volta->Tempo, 49000u);
    EXPECT_EQ(a.Por_Fenda[0].Melhor_Volta->Piloto, 4);
    Perto(a.Por_Fenda[0].Voltas_Por_Estinte, (20 + 22 + 25) / 3.0, "voltas fenda 1");
    Perto(a.Por_Fenda[1].Voltas_Por_Estinte, (21 + 23 + 24 + 26) / 4.0, "voltas fenda 2");
    const SPiloto_Analise& p3 = a.Pilotos[2];
    ASSERT_TRUE(p3.Melhor_Volta);
    EXPECT_EQ(p3.Melhor_Volta->Tempo, 50500u);
    EXPECT_EQ(p3.Melhor_Volta->Fenda, 2);
    Perto(p3.Regularidade, 100 * 5.05 / 5.25, "regularidade");
}

// Ties: the lane's best lap goes to the lowest race, then the lowest pilot; the pilot's to the
// lowest race, then the lowest lane.
TEST(Analise, Empates) {
    const SAnalise a = Analisar(Modelo_Analise(
        2,
        {{0,
          {{4, {{10, 47000, 50000}, {10, 46000, 50000}}},
           {5, {{10, 46000, 50000}, {10, 47000, 50000}}},
           {7, {{10, 46000, 50000}, {10, 46000, 50000}}}}},
         {1, {{2, {{10, 46000, 50000}, {10, 46000, 50000}}}, {4, {{10, 46000, 50000}, {10, 48000, 50000}}}}},
         {2, {{9, {NAO_CORREU, NAO_CORREU}}}}}));
    EXPECT_EQ(a.Conjuntos, 5);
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
    }
    // Piloto 9 has a record but no lap: listed, with nothing to show.
    EXPECT_EQ(a.Pilotos[4].Numero, 9);
    EXPECT_FALSE(a.Pilotos[4].Melhor_Volta);
    EXPECT_FALSE(a.Pilotos[4].Regularidade);
}

// Each check on a race that shows it, and on one just short of it.
struct SCaso_Conferir {
    const char* nome;
    int fendas;
    Tabela_Trechos corridas;
    std::vector<std::string> esperado;  // "race pilot lane reason value reference"
    std::vector<std::string> excluidos; // "race pilot lane reason"
};

std::string Numero(std::optional<double> v) {
    if (!v) {
        return "null";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", *v);
    return buffer;
}

class Analise_Conferir : public testing::TestWithParam<SCaso_Conferir> {};

const SCaso_Conferir Casos_Conferir[] = {
    {"sem_voltas", 3, {{0, {{5, {T50, SEM_VOLTAS, T51}}}}}, {"1 5 2 sem_voltas null null"}, {}},
    // A lane the pilot had no heat on (a rest heat, or the file before his heat there) is no fault.
    {"sem_voltas_nao_dirigida", 3, {{0, {{5, {T50, NAO_CORREU, T51}}}}}, {}, {}},
    // No laps anywhere: the pilot did not race, the timer missed nothing.
    {"sem_voltas_nao_correu", 3, {{0, {{5, {SEM_VOLTAS, SEM_VOLTAS, SEM_VOLTAS}}}}}, {}, {}},
    {"media_menor_que_melhor",
     2,
     {{0, {{5, {{3, 52000, 51000}, T50}}}}},
     {"1 5 1 media_menor_que_melhor 5.1000 5.2000"},
     {"1 5 1 media_menor_que_melhor"}},
    // One lap: its mean is its best, whatever the rounding.
    {"media_menor_que_melhor_uma_volta", 2, {{0, {{5, {{1, 52000, 51000}, T50}}}}}, {}, {}},
    // Lane 1's bests 5.0, 3.6, 4.9: median 4.9, and 3.6 < 3.675.
    {"volta_curta",
     2,
     {{0, {{1, {{10, 50000, 52000}, T50}}, {2, {{10, 36000, 52000}, T50}}, {3, {{10, 49000, 52000}, T50}}}}},
     {"1 2 1 volta_curta 3.6000 4.9000"},
     {"1 2 1 volta_curta"}},
    // Median of 4.8 and 5.0 (even count) is 4.9; 3.675 is not below 0.75 x 4.9: exactly on the edge.
    {"volta_curta_no_limite",
     2,
     {{0,
       {{1, {{10, 50000, 52000}, T50}},
        {2, {{10, 36750, 52000}, T50}},
        {3, {{10, 48000, 52000}, T50}},
        {4, {{10, 50000, 52000}, T50}}}}},
     {},
     {}},
    // Only two valid stints on the lane: no median to judge by.
    {"volta_curta_poucos",
     2,
     {{0, {{1, {{10, 50000, 52000}, T50}}, {2, {{10, 30000, 52000}, T50}}}}},
     {},
     {}},
    // Means 5.0, 5.1, 8.0: median 5.1, and 8.0 > 7.65.
    {"media_lenta",
     3,
     {{0, {{6, {T50, T51, {10, 49000, 80000}}}}}},
     {"1 6 3 media_lenta 8.0000 5.1000"},
     {"1 6 3 media_lenta"}},
    // 7.65 is not above 1.5 x 5.1.
    {"media_lenta_no_limite", 3, {{0, {{6, {T50, T51, {10, 49000, 76500}}}}}}, {}, {}},
    // The slow mean counts with only two valid lanes besides a lane without laps: too few.
    {"media_lenta_poucos",
     3,
     {{0, {{6, {T50, SEM_VOLTAS, {10, 49000, 90000}}}}}},
     {"1 6 2 sem_voltas null null"},
     {}},
    // Race, pilot, lane order; a stint with two reasons is left out once, for its first.
    {"ordem",
     3,
     {{1, {{2, {T50, T51, SEM_VOLTAS}}}},
      {0,
       {{8, {{3, 30000, 29000}, SEM_VOLTAS, T50}},
        {3, {T50, T50, {10, 20000, 52000}}},
        {4, {{10, 50000, 200000}, T51, T52}},
        {5, {T50, T51, {10, 50000, 51000}}}}}},
     {"1 3 3 volta_curta 2.0000 4.9000", "1 4 1 media_lenta 20.0000 5.2000",
      "1 8 1 media_menor_que_melhor 2.9000 3.0000", "1 8 1 volta_curta 3.0000 4.9000",
      "1 8 2 sem_voltas null null", "2 2 3 sem_voltas null null"},
     {"1 3 3 volta_curta", "1 4 1 media_lenta", "1 8 1 media_menor_que_melhor"}},
};

INSTANTIATE_TEST_SUITE_P(Casos, Analise_Conferir, testing::ValuesIn(Casos_Conferir),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Analise_Conferir, AchaSoOQueMostra) {
    const SCaso_Conferir& caso = GetParam();
    const SAnalise a = Analisar(Modelo_Analise(caso.fendas, caso.corridas));
    std::vector<std::string> linhas, excluidos;
    for (const SConferencia& c : a.Conferir) {
        linhas.push_back(std::to_string(c.Corrida + 1) + " " + std::to_string(c.Piloto) + " " +
                         std::to_string(c.Fenda) + " " + std::string(Codigo_Motivo(c.Razao)) + " " +
                         Numero(c.Valor) + " " + Numero(c.Referencia));
    }
    for (const SExcluido& e : a.Excluidos) {
        excluidos.push_back(std::to_string(e.Corrida + 1) + " " + std::to_string(e.Piloto) + " " +
                            std::to_string(e.Fenda) + " " + std::string(Codigo_Motivo(e.Razao)));
    }
    EXPECT_EQ(linhas, caso.esperado);
    EXPECT_EQ(excluidos, caso.excluidos);
}

// The file as it stands after the first heat: every pilot has driven one lane, and none of the
// lanes still to come is taken for a timer fault.
TEST(Analise, ArquivoNoMeioDoEventoNaoAcusaFendasPorCorrer) {
    SParametros_Evento p;
    p.fendas = 4;
    p.pilotos = 12;
    p.semifinais = 2;
    p.baterias = 1;
    SModelo modelo;
    ASSERT_EQ(Carregar_Corrida_Bytes(modelo, Simular_Evento(p), u"parcial.ini").estado,
              SCarga::Estado::Carregado);
    ASSERT_FALSE(modelo.Dados.empty());
    EXPECT_TRUE(Analisar(modelo).Conferir.empty());
}

} // namespace
