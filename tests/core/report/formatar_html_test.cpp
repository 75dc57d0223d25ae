// Tag routines, page pieces, number formats and the byte encoding of pages.
#include "race/modelo.h"
#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/pagina.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The tag routines take different parameters, so each case wraps its call in a function without
// any. One test body can then compare them all.
struct CasoTag {
    const char* nome;
    std::function<std::string()> chamada;
    std::string esperado;
};
// GoogleTest calls this when a case fails, so the message shows the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CasoTag& caso, std::ostream* os) {
    *os << caso.nome;
}

class Tags : public ::testing::TestWithParam<CasoTag> {};

TEST_P(Tags, EscreveATagInteira) {
    EXPECT_EQ(GetParam().chamada(), GetParam().esperado);
}

// Alignment 0 writes no attribute, 1 is left, 2 center and 3 right. A size of 0 is left out, a
// positive one is written without a unit, and a negative one becomes a percentage, so -40 gives
// 40%; for fonts a negative size is in em instead, so -3 gives 3em. The expected strings fix each
// space and semicolon, including the odd ones in the paragraph tag and the last semicolon of the
// attribute form.
INSTANTIATE_TEST_SUITE_P(
    Formatar_html, Tags,
    ::testing::Values(
        CasoTag{"CelulaEsquerdaLarguraPercentual", [] { return Abrir_Celula(1, -40, 22); },
                R"(<td align="left" style="width:40%;height:22">)"},
        CasoTag{"CelulaSemAlinhamento", [] { return Abrir_Celula(0, -40, 22); },
                R"(<td style="width:40%;height:22">)"},
        CasoTag{"CelulaComCores", [] { return Abrir_Celula(2, -14, 22, "#FFFFFF", "#FF3030"); },
                R"(<td align="center" style="width:14%;height:22;color:#FFFFFF;background-color:#FF3030">)"},
        CasoTag{"CelulaSoExtra", [] { return Abrir_Celula(3, 0, 0, {}, {}, R"(colspan="2")"); },
                R"(<td align="right" colspan="2">)"},
        CasoTag{"CelulaSoFundo", [] { return Abrir_Celula(0, 0, 0, {}, "#F5F5F5"); },
                R"(<td style="background-color:#F5F5F5">)"},
        CasoTag{"CelulaLarguraPositivaSemUnidade", [] { return Abrir_Celula(2, 30, 0); },
                R"(<td align="center" style="width:30">)"},
        CasoTag{"CelulaSoCor", [] { return Abrir_Celula(0, 0, 0, "#000000"); },
                R"(<td style="color:#000000">)"},
        CasoTag{"CelulaVazia", [] { return Abrir_Celula(0, 0, 0); }, "<td>"},
        CasoTag{"CelulaTudo", [] { return Abrir_Celula(2, 5, -7, "#1", "#2", "id=x"); },
                R"(<td align="center" style="width:5;height:7%;color:#1;background-color:#2" id=x>)"},
        CasoTag{"AtributosLarguraEAltura", [] { return Abrir_Celula_Atributos(0, -60, 5); },
                R"(<td width="60%" height="5">)"},
        CasoTag{"AtributosSoFundo", [] { return Abrir_Celula_Atributos(0, 0, 0, {}, "#C0C0C0"); },
                R"(<td style="background-color:#C0C0C0;">)"},
        CasoTag{"AtributosTudo", [] { return Abrir_Celula_Atributos(1, 60, -5, "#1", "#2"); },
                R"(<td align="left" width="60" height="5%" style="color:#1;background-color:#2;">)"},
        CasoTag{"FonteFaceETamanho", [] { return Abrir_Fonte(2, "verdana"); },
                R"(<font face="verdana" size="2">)"},
        CasoTag{"FonteSoTamanho", [] { return Abrir_Fonte(1); }, R"(<font size="1">)"},
        CasoTag{"FonteTamanhoNegativoEmEm", [] { return Abrir_Fonte(-3, {}, "#000000"); },
                R"(<font size="3em" color="#000000">)"},
        CasoTag{"FonteSemNada", [] { return Abrir_Fonte(0); }, "<font>"},
        CasoTag{"ParagrafoSoTamanho", [] { return Abrir_Paragrafo({}, 10); },
                R"(<p style="font-size:10; " >)"},
        CasoTag{"ParagrafoSoCor", [] { return Abrir_Paragrafo("#FF0000", 0); },
                R"(<p style="color:#FF0000; " >)"},
        CasoTag{"ParagrafoVazio", [] { return Abrir_Paragrafo({}, 0); }, R"(<p style="" >)"},
        CasoTag{"FechamentosComQuebra",
                [] { return Fechar_Celula(true) + Fechar_Fonte(true) + Fechar_Paragrafo(true); },
                "</td>\n</font>\n</p>\n"},
        CasoTag{"FechamentosSemQuebra",
                [] { return Fechar_Celula(false) + Fechar_Fonte(false) + Fechar_Paragrafo(false); },
                "</td></font></p>"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Paleta, FendasECores) {
    // Names count lanes from 1 to 8 and give an empty string outside that range, while the colour
    // arrays below are indexed from 0.
    EXPECT_EQ(Nome_Da_Fenda(1), "Vermelha");
    EXPECT_EQ(Nome_Da_Fenda(8), "Preta");
    EXPECT_EQ(Nome_Da_Fenda(0), "");
    EXPECT_EQ(Nome_Da_Fenda(9), "");
    EXPECT_EQ(Cor_Fundo[4], "#0000FF");
    EXPECT_EQ(Cor_Texto[4], "#FFFFFF");
    EXPECT_EQ(Cor_Fundo[15], "#404040");
    EXPECT_EQ(Cor_Texto[13], "#000000");
}

TEST(PecasDaPagina, CabecaESecaoDasDuasVariantes) {
    Pagina embutida;
    Abrir_Pagina(embutida, false);
    // The calls must be nested in this order, since each writes its piece straight into the page.
    // In the embedded kind Abrir_Secao opens a font tag that Fechar_Secao closes; in the browser
    // kind the section opens with a style block and its closing writes nothing.
    Abrir_Secao(embutida, false);
    Fechar_Secao(embutida, false);
    Fechar_Pagina(embutida);
    EXPECT_EQ(embutida.Bytes(), "<html>\r\n<head>\r\n"
                                "  <meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\" />\r\n"
                                "</head>\r\n<body>\r\n"
                                "<font face=\"verdana\" size=\"2\">"
                                "</font>\r\n"
                                "</body>\r\n</html>\r\n");

    Pagina navegador;
    Abrir_Pagina(navegador, true);
    Abrir_Secao(navegador, true);
    Fechar_Secao(navegador, true);
    Fechar_Pagina(navegador);
    EXPECT_EQ(navegador.Bytes(),
              "<html>\r\n<head>\r\n"
              "  <style>\r\n  body { font-family: verdana }\r\n  </style>\r\n"
              "</head>\r\n<body>\r\n"
              "<style>\r\ntd { border: 1px solid black; font-family: verdana; font-size: 12; }\r\n"
              "</style>\r\n"
              "</body>\r\n</html>\r\n");
}

TEST(PecasDaPagina, LinhaTituloComTextosDaCorrida) {
    SModelo modelo;
    modelo.Data_Evento = u"12/05/2024";
    modelo.Nome_Evento = u"Copa";
    Pagina pagina;
    // The 5 is the colspan. The second title line is the name of the view here, and the name of
    // the race when the view is a race index, as with 3 below.
    Linha_Titulo(pagina, modelo, 5, VISAO_TOMADA);
    EXPECT_EQ(pagina.Bytes(), "  <tr>\r\n    <td width=\"100%\" colspan=\"5\" align=\"center\"><b>"
                              "12/05/2024 -- Copa<br>Tomada</b></td>\r\n  </tr>\r\n");

    // Both names must be escaped while the br between them stays a tag. The ampersand must not be
    // escaped twice: a < has to come out as &lt; and not as &amp;lt;.
    modelo.Nome_Evento = u"A&B <\"Sul\">";
    modelo.Corridas[3].Nome = u"Final <A>";
    Pagina outra;
    Linha_Titulo(outra, modelo, 12, 3);
    EXPECT_EQ(outra.Bytes(), "  <tr>\r\n    <td width=\"100%\" colspan=\"12\" align=\"center\"><b>"
                             "12/05/2024 -- A&amp;B &lt;&quot;Sul&quot;&gt;<br>Final &lt;A&gt;</b></td>\r\n"
                             "  </tr>\r\n");
}

TEST(CodificacaoDaPagina, BytesDoCodigoOuReferencias) {
    Pagina pagina;
    // Latin-1 letters keep their value as one byte, the quote and the dash take their Windows-1252
    // bytes 0x93 and 0x97, and a character without a byte, such as U+0141, becomes the numeric
    // reference 321. A line feed grows to CR LF.
    pagina.Texto(u"José Łukasz \u201C\u2014\n");
    pagina.Texto(u"\U0001F600!\u0080\u0083");
    pagina << "|";
    // Ansi differs from Texto for U+0080 and U+0083. Windows-1252 uses those bytes for other
    // characters, so they become question marks here, while U+0081, whose byte it leaves
    // unassigned, passes through.
    pagina.Ansi(u"€Šœ Ł José \U0001F600!\u0080\u0083\u0081");
    pagina << "|";
    // Half a pair, either half, alone or before another character.
    const char16_t soltas[] = {u'a', 0xD83D, u'b', 0xDE00, u'c', 0xD83D};
    // The first two units are unpaired, because a high half followed by another high half starts
    // no pair; the last two form one character. The result is two question marks and one
    // reference.
    const char16_t antes_de_um_par[] = {0xDE00, 0xD83D, 0xD83D, 0xDE00};
    // The arrays have no terminating zero, so the length must be given and kept equal to the
    // number of units.
    pagina.Texto(std::u16string_view(soltas, 6));
    pagina.Ansi(std::u16string_view(antes_de_um_par, 4));
    EXPECT_EQ(pagina.Bytes(), "Jos\xE9 &#321;ukasz \x93\x97\r\n&#128512;!\x80\x83"
                              "|\x80\x8A\x9C &#321; Jos\xE9 &#128512;!??\x81"
                              "|a?b?c???&#128512;");
}

struct CasoTempo {
    uint32_t tempo;
    const char* texto;
};
void PrintTo(const CasoTempo& caso, std::ostream* os) {
    *os << caso.tempo;
}

class Tempos : public ::testing::TestWithParam<CasoTempo> {};
TEST_P(Tempos, PadraoDeQuatroCasas) {
    EXPECT_EQ(Formatar_Tempo(GetParam().tempo), GetParam().texto);
}
// The last four digits are the decimals, and the whole part is padded to two digits. Nothing is
// carried into minutes, so 650000 gives 65.0000, and larger values just grow to the left, up to
// the largest 32-bit number.
INSTANTIATE_TEST_SUITE_P(Formatos, Tempos,
                         ::testing::Values(CasoTempo{123456, "12.3456"}, CasoTempo{98765, "09.8765"},
                                           CasoTempo{0, "00.0000"}, CasoTempo{5, "00.0005"},
                                           CasoTempo{1234567, "123.4567"}, CasoTempo{600000, "60.0000"},
                                           CasoTempo{650000, "65.0000"},
                                           CasoTempo{4294967295u, "429496.7295"}));

TEST(Formatos, PosicaoComDoisDigitosNoMinimo) {
    // Two is a minimum width: 1 is padded to 01, while 123 and 65535 are written in full.
    EXPECT_EQ(Formatar_Posicao(1), "01");
    EXPECT_EQ(Formatar_Posicao(0), "00");
    EXPECT_EQ(Formatar_Posicao(12), "12");
    EXPECT_EQ(Formatar_Posicao(123), "123");
    EXPECT_EQ(Formatar_Posicao(65535), "65535");
}

struct CasoUmaCasa {
    double valor;
    const char* texto;
};
void PrintTo(const CasoUmaCasa& caso, std::ostream* os) {
    *os << caso.texto;
}

class UmaCasa : public ::testing::TestWithParam<CasoUmaCasa> {};
TEST_P(UmaCasa, ArredondaSeteDigitosDepoisUmaCasa) {
    EXPECT_EQ(Formatar_Uma_Casa(GetParam().valor), GetParam().texto);
}
// Rounding goes first to seven significant digits, then to one decimal with halves away from zero.
// The float 12.45f is really 12.4499998; the first step makes it 12.45000 and the second 12.5,
// where a single rounding would give 12.4. Likewise 9.95 gives 10.0. A value that rounds to zero
// loses its minus sign, so -0.04 gives 0.0.
INSTANTIATE_TEST_SUITE_P(
    Formatos, UmaCasa,
    ::testing::Values(CasoUmaCasa{81.25, "81.3"}, CasoUmaCasa{93.75, "93.8"}, CasoUmaCasa{12.45f, "12.5"},
                      CasoUmaCasa{31.24f, "31.2"}, CasoUmaCasa{0.0, "0.0"}, CasoUmaCasa{2.0, "2.0"},
                      CasoUmaCasa{98.0, "98.0"}, CasoUmaCasa{1.0 / 7.0 * 96.0 + 2.0, "15.7"},
                      CasoUmaCasa{4.0 / 7.0 * 96.0 + 2.0, "56.9"},
                      CasoUmaCasa{(1.0 - 0.0 / 3 - 1.0 / 6) * 100, "83.3"},
                      CasoUmaCasa{(1.0 - 2.0 / 3 - 1.0 / 6) * 100, "16.7"}, CasoUmaCasa{9.95, "10.0"},
                      CasoUmaCasa{0.05, "0.1"}, CasoUmaCasa{-0.25, "-0.3"}, CasoUmaCasa{-0.04, "0.0"},
                      CasoUmaCasa{1234567.0, "1234567.0"}));

} // namespace
