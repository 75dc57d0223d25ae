// Names shown as typed: a pilot, an event, a race and a race file whose names hold characters above
// U+00FF come out the same on every page kind, in both variants — the code page's byte where
// Windows-1252 has the character, a numeric character reference where it lacks it.
#include "analysis/visao.h"
#include "caminhos_teste.h"
#include "championship/campeonato.h"
#include "championship/pagina_campeonato.h"
#include "race/carga.h"
#include "report/indice.h"
#include "report/pagina.h"
#include "report/tomada.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// “Tico” — € Ł and an emoji (one code point, two UTF-16 units).
constexpr std::u16string_view NOME = u"\u201CTico\u201D \u2014 \u20AC \u0141 \U0001F600";
// Windows-1252 93 94 97 80; Ł and the emoji as references.
constexpr std::string_view NOME_PAGINA = "\x93Tico\x94 \x97 \x80 &#321; &#128512;";

SModelo Evento() {
    SModelo m;
    EXPECT_EQ(Carregar_Corrida(m, u"" GR_DIR_EXEMPLOS "/etapa.ini").estado, SCarga::Estado::Carregado);
    m.Nome_Evento = NOME;
    m.Pilotos[*m.Corridas.at(0).Pilotos.begin()].Nome = NOME; // a pilot of the first race
    m.Corridas.at(0).Nome = NOME;
    m.Arquivo_Corrida = u"/clube/" + std::u16string(NOME) + u".ini";
    return m;
}

// One page kind in one variant, and the pieces of it that carry the names.
struct SCaso {
    std::string nome;
    std::function<std::string(const SModelo&)> pagina;
    std::vector<std::string> trechos;
};

void PrintTo(const SCaso& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::string N(NOME_PAGINA);
const std::string TITULO = "14/12/2026 -- " + N + "<br>";
const std::string LINHA = " - " + N + "</td>";
const std::string RODAPE = "Arquivo : " + N + ".ini (Vers\xE3o 3.4.1)";

std::vector<SCaso> Casos() {
    std::vector<SCaso> casos;
    for (const bool navegador : {false, true}) {
        const std::string variante = navegador ? "_navegador" : "_embutida";
        auto visao = [navegador](int32_t v) {
            return [navegador, v](const SModelo& m) { return Pagina_Da_Visao(m, v, navegador, SOpcoes{}); };
        };
        casos.push_back({"tomada" + variante, visao(VISAO_TOMADA), {TITULO + "Tomada</b>", LINHA, RODAPE}});
        // The race view: its name in the title, the pilot in the table and in the chart's legend.
        casos.push_back(
            {"corrida" + variante, visao(0), {TITULO + N + "</b>", LINHA, ">" + N + "</td></tr>", RODAPE}});
        casos.push_back(
            {"geral" + variante, visao(VISAO_GERAL_SEMIS), {TITULO + "Geral(Semis)</b>", LINHA, RODAPE}});
        casos.push_back({"campeonato" + variante,
                         [navegador](const SModelo& m) {
                             const std::vector<SModelo> etapas = {m};
                             Pagina p;
                             Pagina_Campeonato(Calcular_Campeonato(etapas, SRegras{}, NOME), navegador, p);
                             return std::string(std::move(p).Bytes());
                         },
                         {TITULO + "Classifica\xE7\xE3o (1 etapa)</b>", LINHA,
                          "<td align=\"left\">" + N + "</td>", "<td align=\"left\">" + N + ".ini</td>"}});
    }
    return casos;
}

class Nomes_Digitados : public testing::TestWithParam<SCaso> {};

TEST_P(Nomes_Digitados, ComoDigitados) {
    const std::string pagina = GetParam().pagina(Evento());
    for (const std::string& trecho : GetParam().trechos) {
        EXPECT_NE(pagina.find(trecho), std::string::npos) << trecho;
    }
    // No replacement character anywhere: the example's own pages have none either.
    EXPECT_EQ(pagina.find('?'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Paginas, Nomes_Digitados, testing::ValuesIn(Casos()),
                         [](const testing::TestParamInfo<SCaso>& caso) { return caso.param.nome; });

// The index is UTF-8: the names go as they are.
TEST(Nomes_Digitados_Indice, Utf8) {
    const SModelo m = Evento();
    const std::string indice =
        Pagina_Indice(m, {{std::u16string(NOME), u"etapa_Final.htm", false, {}}}, SAtualizacao{});
    const std::string utf8 =
        "\xE2\x80\x9CTico\xE2\x80\x9D \xE2\x80\x94 \xE2\x82\xAC \xC5\x81 \xF0\x9F\x98\x80";
    EXPECT_NE(indice.find("14/12/2026 -- " + utf8), std::string::npos);
    EXPECT_NE(indice.find(">" + utf8 + "</a>"), std::string::npos);
}

} // namespace
