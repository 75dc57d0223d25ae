// The "Análise" page: pinned whole on a small event that has every part (lanes that differ, a pilot
// without laps, timer checks), its verdict sentence in each case, and its numbers' decimal comma.
#include "analysis/pagina_analise.h"
#include "analysis/visao.h"
#include "modelo_analise.h"
#include "tests/core/report/pagina_esperada.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 3x3 blocks of analise_test (lanes 1 and 3 differ from the average), then a race with a
// pilot whose mean is below his best (left out of the analysis), one with a lane without laps, and
// one who did not race.
SModelo Modelo_Pagina() {
    SModelo modelo = Modelo_Analise(3, {{0,
                                         {{1, {{20, 48000, 50000}, {19, 49500, 52000}, {18, 50500, 53000}}},
                                          {2, {{20, 49000, 51000}, {19, 50000, 52000}, {18, 51000, 56000}}},
                                          {3, {{20, 47000, 49000}, {19, 51000, 53000}, {18, 52000, 54000}}}}},
                                        {1,
                                         {{1, {{3, 52000, 51000}, {10, 49000, 50000}, {10, 49000, 50000}}},
                                          {2, {{10, 49000, 50000}, SEM_VOLTAS, {10, 49000, 50000}}},
                                          {4, {NAO_CORREU, NAO_CORREU, NAO_CORREU}}}}});
    modelo.Nome_Evento = u"Copa & Cia";
    modelo.Data_Evento = u"05/01/2027";
    modelo.Arquivo_Corrida = u"/pista/copa.ini";
    modelo.Corridas[1].Nome = u"Semifinal <B>";
    modelo.Pilotos[1].Nome = u"Ana Conceição";
    modelo.Pilotos[2].Nome = u"Bruno “Bala”";
    modelo.Pilotos[3].Nome = u"Carla";
    modelo.Pilotos[4].Nome = u"Davi";
    return modelo;
}

TEST(Pagina_Analise, EmbutidaEFixada) {
    const SModelo modelo = Modelo_Pagina();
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
    std::u16string frase;
};

const STrecho T50 = {10, 49000, 50000};
const STrecho T51 = {10, 49000, 51000};

const SCaso_Frase Casos_Frase[] = {
    // t(0.95, 4) sqrt(1/90 x 2/9) = 0.10593 (analise_test).
    {"diferem",
     3,
     {{0,
       {{1, {{20, 48000, 50000}, {19, 49500, 52000}, {18, 50500, 53000}}},
        {2, {{20, 49000, 51000}, {19, 50000, 52000}, {18, 51000, 56000}}},
        {3, {{20, 47000, 49000}, {19, 51000, 53000}, {18, 52000, 54000}}}}}},
     u"A Vermelha é 0,222 s por volta mais rápida que a média e a Verde é 0,211 s por volta mais lenta "
     u"(p = 0,019);<br>com estes dados, diferenças menores que ±0,106 s por volta não apareceriam."},
    // Differences 0.1 and -0.1: no effect; se sqrt(0.01 / 4), t(0.95, 1) = 6.3138: half-width 0.316.
    {"sem_diferenca",
     2,
     {{0, {{1, {T50, T51}}, {2, {T51, T50}}}}},
     u"Nenhuma fenda se mostrou mais rápida ou mais lenta (p = 1,000);<br>com estes dados, diferenças "
     u"menores que ±0,316 s por volta não apareceriam."},
    // Exactly additive: no error at all, so p = 0 and nothing these data could miss.
    {"erro_zero",
     2,
     {{0, {{1, {T50, T51}}, {2, {{10, 49000, 60000}, {10, 49000, 61000}}}}}},
     u"A Vermelha é 0,050 s por volta mais rápida que a média e a Branca é 0,050 s por volta mais lenta "
     u"(p &lt; 0,001)."},
    {"uma_fenda", 1, {{0, {{1, {T50}}, {2, {T51}}}}}, u"Com uma só fenda não há fendas a comparar."},
    {"um_conjunto",
     2,
     {{0, {{1, {T50, T51}}}}},
     u"Ainda não há médias de volta bastantes para comparar as fendas:<br>é preciso que os pilotos tenham "
     u"média válida em pelo menos duas fendas da mesma corrida,<br>e mais médias do que pilotos e fendas a "
     u"descontar."},
    // Lanes 1-2 and 3-4 never shared a pilot (analise_test's nao_conectado: p = 1/6).
    {"nao_conectado",
     4,
     {{0, {{1, {T50, T51, NAO_CORREU, NAO_CORREU}}, {2, {T50, {10, 49000, 52000}, NAO_CORREU, NAO_CORREU}}}},
      {1, {{3, {NAO_CORREU, NAO_CORREU, T50, T50}}, {4, {NAO_CORREU, NAO_CORREU, T51, T50}}}}},
     u"Nenhuma fenda se mostrou mais rápida ou mais lenta (p = 0,167)."},
};

class Frase_Analise : public testing::TestWithParam<SCaso_Frase> {};

INSTANTIATE_TEST_SUITE_P(Casos, Frase_Analise, testing::ValuesIn(Casos_Frase),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Frase_Analise, DizOVeredito) {
    const SModelo modelo = Modelo_Analise(GetParam().fendas, GetParam().corridas);
    const std::string pagina = Pagina_Da_Visao(modelo, VISAO_ANALISE, true, SOpcoes{});
    Pagina esperada;
    esperada.Texto(GetParam().frase);
    EXPECT_NE(pagina.find("<td colspan=\"9\" align=\"left\">" + esperada.Bytes()), std::string::npos)
        << pagina.substr(0, 1200);
}

// Lanes that changed between races: the sentence says so and a table gives each race's effects
// (analise_test's corrida_x_fenda; its first race by hand: -0,133 +0,077 +0,057).
TEST(Pagina_Analise, FendasQueMudamDeUmaCorridaParaOutra) {
    const auto m = [](uint32_t media) { return STrecho{20, media - 1500, media}; };
    const SModelo modelo = Modelo_Analise(3, {{0,
                                               {{1, {m(49000), m(51000), m(51000)}},
                                                {2, {m(52000), m(54100), m(53900)}},
                                                {3, {m(50000), m(52200), m(51800)}}}},
                                              {1,
                                               {{1, {m(50500), m(50300), m(51200)}},
                                                {2, {m(53200), m(53500), m(54000)}},
                                                {3, {m(51200), m(51500), m(52000)}}}},
                                              {2,
                                               {{1, {m(52500), m(50200), m(50500)}},
                                                {2, {m(55500), m(53100), m(53300)}},
                                                {4, {m(54000), m(51200), NAO_CORREU}}}}});
    const std::string pagina = Pagina_Da_Visao(modelo, VISAO_ANALISE, true, SOpcoes{});
    Pagina frase, titulo;
    frase.Texto(u"As fendas mudaram de velocidade de uma corrida para outra (p &lt; 0,001)");
    titulo.Texto(u"Efeito de cada fenda em cada corrida (s/volta)");
    EXPECT_NE(pagina.find(frase.Bytes()), std::string::npos);
    const std::size_t tabela = pagina.find(titulo.Bytes());
    ASSERT_NE(tabela, std::string::npos);
    const std::size_t linha = pagina.find("Corrida 1</td>", tabela);
    ASSERT_NE(linha, std::string::npos);
    const std::size_t fim = pagina.find("</tr>", linha);
    const std::string celulas = pagina.substr(linha, fim - linha);
    std::size_t onde = 0;
    for (const char* efeito : {">-0,133<", ">+0,077<", ">+0,057<"}) {
        onde = celulas.find(efeito, onde);
        EXPECT_NE(onde, std::string::npos) << efeito << " em " << celulas;
    }
}

TEST(Pagina_Analise, DecimalComVirgula) {
    EXPECT_EQ(Decimal_Virgula(0.0214, 3), "0,021");
    EXPECT_EQ(Decimal_Virgula(-0.0214, 3, true), "-0,021");
    EXPECT_EQ(Decimal_Virgula(0.0214, 3, true), "+0,021");
    EXPECT_EQ(Decimal_Virgula(-0.0001, 3, true), "0,000"); // no sign on a zero
    EXPECT_EQ(Decimal_Virgula(93.76648, 1), "93,8");
    EXPECT_EQ(Decimal_Virgula(std::nullopt, 1), "-");
}

} // namespace
