// The "Análise" page: pinned whole on a small event that has every part (lanes that differ, a pilot
// without laps, timer checks), its verdict sentence in each case, and its numbers' decimal comma.
#include "analysis/pagina_analise.h"
#include "analysis/visao.h"
#include "modelo_analise.h"
#include "tests/report/pagina_esperada.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 3x3 blocks of analise_test (lanes 1 and 3 differ from the average), then a race with a
// pilot whose mean is below his best, one with a lane without laps, and one who did not race.
SModelo Modelo_Pagina() {
    // The second race leaves Piloto 2 without a time on lane 2 and Piloto 4 without any, so
    // neither of them makes a complete block there.
    SModelo modelo = Modelo_Analise(3, {{0,
                                         {{1, {{20, 48000, 50000}, {19, 49500, 52000}, {18, 50500, 53000}}},
                                          {2, {{20, 49000, 51000}, {19, 50000, 52000}, {18, 51000, 56000}}},
                                          {3, {{20, 47000, 49000}, {19, 51000, 53000}, {18, 52000, 54000}}}}},
                                        {1,
                                         {{1, {{3, 52000, 51000}, {10, 49000, 50000}, {10, 49000, 50000}}},
                                          {2, {{10, 49000, 50000}, {0, 0, 0}, {10, 49000, 50000}}},
                                          {4, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}}});
    // The ampersand here, the angle brackets in the race name, and the accents and curly quotes in
    // the pilots' names put escaping and encoding into the pinned pages.
    modelo.Nome_Evento = u"Copa & Cia";
    modelo.Data_Evento = u"05/01/2027";
    modelo.Arquivo_Corrida = u"/pista/copa.ini";
    modelo.Corridas[1].Nome = u"Semifinal <B>";
    // Indexed by the pilot numbers used in the tables above, so Davi, number 4, is the one who did
    // not race.
    modelo.Pilotos[1].Nome = u"Ana Conceição";
    modelo.Pilotos[2].Nome = u"Bruno “Bala”";
    modelo.Pilotos[3].Nome = u"Carla";
    modelo.Pilotos[4].Nome = u"Davi";
    return modelo;
}

TEST(Pagina_Analise, EmbutidaEFixada) {
    const SModelo modelo = Modelo_Pagina();
    // The browser test below uses the same model and options; only the third argument, false here
    // and true there, and the stored page differ.
    EXPECT_TRUE(esperado::Pagina("analise/copa_analise_embutida.htm",
                                 Pagina_Da_Visao(modelo, VISAO_ANALISE, false, SOpcoes{})));
}

TEST(Pagina_Analise, NavegadorEFixada) {
    const SModelo modelo = Modelo_Pagina();
    EXPECT_TRUE(esperado::Pagina("analise/copa_analise_navegador.htm",
                                 Pagina_Da_Visao(modelo, VISAO_ANALISE, true, SOpcoes{})));
}

struct SCaso_Frase {
    const char* nome;
    int fendas;
    Tabela_Trechos corridas;
    // Written as page source, so a less-than sign must already be escaped, as in erro_zero.
    std::u16string frase;
};

// Laps, best and mean, with times in ten-thousandths of a second: 50000 is 5.0 s.
const STrecho T50 = {10, 49000, 50000};
const STrecho T51 = {10, 49000, 51000};

// Lane 1 is Vermelha, 2 Branca, 3 Verde. In diferem the effects are -2/9 and 19/90 s, shown as
// 0,222 and 0,211; lane 2's 1/90 is within the half width of 0.106, so it goes unnamed. In
// sem_diferenca both lanes average 5.05 s, hence p = 1. In erro_zero they average 5.5 and 5.6 s
// around 5.55, hence 0,050 each way.
const SCaso_Frase Casos_Frase[] = {
    {"diferem",
     3,
     {{0,
       {{1, {{20, 48000, 50000}, {19, 49500, 52000}, {18, 50500, 53000}}},
        {2, {{20, 49000, 51000}, {19, 50000, 52000}, {18, 51000, 56000}}},
        {3, {{20, 47000, 49000}, {19, 51000, 53000}, {18, 52000, 54000}}}}}},
     u"Com 3 baterias completas, a Vermelha é 0,222 s por volta mais rápida que a média e a Verde é "
     u"0,211 s por volta mais lenta (p = 0,019)."},
    {"sem_diferenca",
     2,
     {{0, {{1, {T50, T51}}, {2, {T51, T50}}}}},
     u"Com 2 baterias completas, sem diferença comprovada entre as fendas (p = 1,000)."},
    // Exactly additive: no error at all, so p = 0.
    {"erro_zero",
     2,
     {{0, {{1, {T50, T51}}, {2, {{10, 49000, 60000}, {10, 49000, 61000}}}}}},
     u"Com 2 baterias completas, a Vermelha é 0,050 s por volta mais rápida que a média e a Branca é "
     u"0,050 s por volta mais lenta (p &lt; 0,001)."},
    {"uma_fenda", 1, {{0, {{1, {T50}}, {2, {T51}}}}}, u"Com uma só fenda não há fendas a comparar."},
    {"um_bloco",
     2,
     {{0, {{1, {T50, T51}}}}},
     u"Sem baterias completas bastantes para comparar as fendas: são precisos pelo menos dois pilotos "
     u"com tempo válido em todas as fendas de uma corrida."},
};

class Frase_Analise : public testing::TestWithParam<SCaso_Frase> {};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Frase_Analise, testing::ValuesIn(Casos_Frase),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Frase_Analise, DizOVeredito) {
    const SModelo modelo = Modelo_Analise(GetParam().fendas, GetParam().corridas);
    const std::string pagina = Pagina_Da_Visao(modelo, VISAO_ANALISE, true, SOpcoes{});
    Pagina esperada;
    // Passing the sentence through the page writer gives it the page's own byte encoding before
    // the search.
    esperada.Texto(GetParam().frase);
    // Matches the cell's opening and the sentence but not what follows it; changing the colspan or
    // alignment fails every case.
    EXPECT_NE(pagina.find("<td colspan=\"8\" align=\"left\">" + esperada.Bytes()), std::string::npos)
        << pagina.substr(0, 1200);
}

TEST(Pagina_Analise, DecimalComVirgula) {
    EXPECT_EQ(Decimal_Virgula(0.0214, 3), "0,021");
    EXPECT_EQ(Decimal_Virgula(-0.0214, 3, true), "-0,021");
    EXPECT_EQ(Decimal_Virgula(0.0214, 3, true), "+0,021");
    // The sign has to follow the rounded value: -0.0001 is negative but rounds to zero at three
    // places.
    EXPECT_EQ(Decimal_Virgula(-0.0001, 3, true), "0,000"); // no sign on a zero
    EXPECT_EQ(Decimal_Virgula(93.76648, 1), "93,8");
    EXPECT_EQ(Decimal_Virgula(std::nullopt, 1), "-");
}

} // namespace
