/*
 * Checks how a race file is packed into an interactive page: its bytes become Base64, go with the
 * file name into a small JSON object, and that object replaces the marker {{CORRIDA_EMBUTIDA}} in
 * a page template. The encoder is tested on its own from a table of cases, and the page tests then
 * expect its output inside the JSON. The tests share no state and can run in any order.
 */
#include "interactive/pagina_interativa.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SCaso_Base64 {
    // May hold zero bytes. Such a case has to be built with an explicit length, because a plain
    // literal stops at its first zero.
    std::string bytes;
    std::string esperado;
};

// Named by the expected text in test listings, not by the struct's bytes.
void PrintTo(const SCaso_Base64& caso, std::ostream* saida) {
    *saida << '"' << caso.esperado << '"';
}

class Base64Test : public testing::TestWithParam<SCaso_Base64> {};

TEST_P(Base64Test, CodificaComoARfc4648) {
    EXPECT_EQ(Base64(GetParam().bytes), GetParam().esperado);
}

// The RFC's own vectors, and bytes above 0x7F and zero.
INSTANTIATE_TEST_SUITE_P(Vetores, Base64Test,
                         testing::Values(SCaso_Base64{"", ""}, SCaso_Base64{"f", "Zg=="},
                                         SCaso_Base64{"fo", "Zm8="}, SCaso_Base64{"foo", "Zm9v"},
                                         SCaso_Base64{"foob", "Zm9vYg=="}, SCaso_Base64{"fooba", "Zm9vYmE="},
                                         SCaso_Base64{"foobar", "Zm9vYmFy"},
                                         SCaso_Base64{std::string("\xFF\x00\xFE", 3), "/wD+"},
                                         SCaso_Base64{"\xFB\xEF", "++8="}));

// Only the last dot starts an extension, so "a.b.ini" keeps "a.b". A dot in first place starts
// none, so ".ini" is kept whole and gains ".html".
TEST(PaginaInterativaTest, NomeDaPaginaTrocaAExtensao) {
    EXPECT_EQ(Nome_Pagina_Interativa(u"etapa.ini"), u"etapa.html");
    EXPECT_EQ(Nome_Pagina_Interativa(u"Etapa 3.INI"), u"Etapa 3.html");
    EXPECT_EQ(Nome_Pagina_Interativa(u"a.b.ini"), u"a.b.html");
    EXPECT_EQ(Nome_Pagina_Interativa(u".ini"), u".ini.html");
    EXPECT_EQ(Nome_Pagina_Interativa(u"sem ponto"), u"sem ponto.html");
}

TEST(PaginaInterativaTest, OEventoOcupaOLugarMarcado) {
    const auto pagina = Pagina_Interativa("<p>{{CORRIDA_EMBUTIDA}}</p>", "foo", u"São Paulo.ini");
    ASSERT_TRUE(pagina);
    EXPECT_EQ(*pagina, "<p>{\"nome\":\"S\xC3\xA3o Paulo.ini\",\"dados\":\"Zm9v\"}</p>");
}

// A name can neither end the script element nor break the JSON: quotes, backslashes, < > &, line
// ends, U+2028 and surrogates are escaped.
TEST(PaginaInterativaTest, ONomeNaoSaiDoScript) {
    const std::u16string nome =
        u"a\"\\</script><!--&\n\u2028\U0001F3C1" + std::u16string(1, char16_t(0xD800)) + u".ini";
    const auto pagina = Pagina_Interativa("{{CORRIDA_EMBUTIDA}}", "", nome);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(*pagina,
              "{\"nome\":\"a\\\"\\\\\\u003c/script\\u003e\\u003c!--\\u0026\\u000a\\u2028\\ud83c\\udfc1\\ud800"
              ".ini\",\"dados\":\"\"}");
}

TEST(PaginaInterativaTest, SoOUltimoLugarEPreenchido) {
    EXPECT_EQ(Pagina_Interativa("{{CORRIDA_EMBUTIDA}}|{{CORRIDA_EMBUTIDA}}", "f", u"x.ini"),
              "{{CORRIDA_EMBUTIDA}}|{\"nome\":\"x.ini\",\"dados\":\"Zg==\"}");
}

// No marker gives an empty optional, not the template unchanged; an empty template counts as one
// without a marker.
TEST(PaginaInterativaTest, ModeloSemLugarNaoDaPagina) {
    EXPECT_FALSE(Pagina_Interativa("<html></html>", "foo", u"x.ini"));
    EXPECT_FALSE(Pagina_Interativa("", "", u"x.ini"));
}

} // namespace
