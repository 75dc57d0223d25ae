// The index page and the viewer's scripts: links in the order given, names as URLs, texts escaped,
// nothing fetched from outside.
#include "report/indice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Event shared by the index and state tests. The name mixes quotes, angle brackets, an ampersand,
// an accented letter and the euro sign, so one string exercises both HTML and JavaScript escaping.
SModelo Evento() {
    SModelo modelo;
    modelo.Nome_Evento = u"Copa \"Rápida\" <&> €";
    modelo.Data_Evento = u"14/12/2026";
    // The folder is there to be dropped: the footer is expected to show just the file name, with
    // its ampersand escaped.
    modelo.Arquivo_Corrida = u"/pista/copa & cia.ini";
    return modelo;
}

// Each entry gives the title, page file, race flag and mark. Only the second is a race, and its
// title and file name both need escaping. Its position matters, because the Script_Estado test
// skips the first entry.
const std::vector<SEntrada_Indice> ENTRADAS = {
    {u"Geral (Finais)", u"copa_Geral(Finais).htm", false, "00000000000000a1"},
    {u"Semi É & <B>", u"copa_Semi É & <B>.htm", true, "00000000000000b2"},
    {u"Tomada", u"copa_Tomada.htm", false, "00000000000000c3"},
};

struct SUrl {
    std::u16string nome;
    std::string url;
};

class Url_Relativa_Casos : public testing::TestWithParam<SUrl> {};

// Encoding works on UTF-8 bytes, not on characters: É is U+00C9, bytes C3 89, so it becomes
// %C3%89.
TEST_P(Url_Relativa_Casos, Bytes_Utf8_Fora_Dos_Livres_Em_Percentual) {
    EXPECT_EQ(Url_Relativa(GetParam().nome), GetParam().url);
}

// The slash is encoded too, so a name stays a single path segment, and a literal percent becomes
// %25, so decoding gives the name back. Hyphen, dot, underscore and tilde pass unchanged, but
// parentheses do not.
INSTANTIATE_TEST_SUITE_P(Nomes, Url_Relativa_Casos,
                         testing::Values(SUrl{u"copa_Tomada.htm", "copa_Tomada.htm"},
                                         SUrl{u"a b-c~d.htm", "a%20b-c~d.htm"},
                                         SUrl{u"Geral(Finais)", "Geral%28Finais%29"},
                                         SUrl{u"Semi É", "Semi%20%C3%89"},
                                         SUrl{u"x/y#z?w%", "x%2Fy%23z%3Fw%25"}, SUrl{u"€", "%E2%82%AC"}));

TEST(Script_Da_Pagina, Extensao_Htm_Vira_Js) {
    EXPECT_EQ(Script_Da_Pagina(u"copa_Geral(Finais).htm"), u"copa_Geral(Finais).js");
    EXPECT_EQ(Script_Da_Pagina(u"copa_Tomada"), u"copa_Tomada.js");
    // The extension is replaced even when nothing precedes it.
    EXPECT_EQ(Script_Da_Pagina(u".htm"), u".js");
}

TEST(Pagina_Indice, Links_Na_Ordem_Dada_Com_Textos_Escapados) {
    const std::string p = Pagina_Indice(Evento(), ENTRADAS, SAtualizacao{});
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(
        p.rfind("<!DOCTYPE html>\r\n<html lang=\"pt-BR\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n", 0), 0u);
    EXPECT_NE(
        p.find("<title>14/12/2026 -- Copa &quot;R\xC3\xA1pida&quot; &lt;&amp;&gt; \xE2\x82\xAC</title>"),
        std::string::npos);
    // The same name takes two forms: percent-encoded in href and data-script, HTML-escaped in the
    // link text. The data-corrida attribute appears only on the race entry.
    const std::string links =
        "<nav id=\"visoes\">\r\n"
        "<a href=\"copa_Geral%28Finais%29.htm\" "
        "data-script=\"indice/copa_Geral%28Finais%29.js\" data-marca=\"00000000000000a1\">Geral "
        "(Finais)</a>\r\n"
        "<a href=\"copa_Semi%20%C3%89%20%26%20%3CB%3E.htm\" "
        "data-script=\"indice/copa_Semi%20%C3%89%20%26%20%3CB%3E.js\" data-marca=\"00000000000000b2\" "
        "data-corrida=\"1\">Semi \xC3\x89 &amp; &lt;B&gt;</a>\r\n"
        "<a href=\"copa_Tomada.htm\" data-script=\"indice/copa_Tomada.js\" "
        "data-marca=\"00000000000000c3\">Tomada</a>\r\n"
        "</nav>\r\n";
    EXPECT_NE(p.find(links), std::string::npos) << p.substr(0, 3000);
    EXPECT_NE(p.find("<footer id=\"rodape\">Arquivo : copa &amp; cia.ini (Vers\xC3\xA3o 3.4.1)</footer>"),
              std::string::npos);
    // A folder written once: no status to poll, no update time.
    EXPECT_NE(p.find("var GR_INDICE = {\"versao\": \"\", \"estado\": \"indice/estado.js\"};"),
              std::string::npos);
    EXPECT_EQ(p.find("<span id=\"atualizado\""), std::string::npos);
    // Every line ends in CR LF.
    for (std::size_t i = p.find('\n'); i != std::string::npos; i = p.find('\n', i + 1)) {
        // The assertion ends the test at the first bare LF instead of reporting each one.
        ASSERT_EQ(p[i - 1], '\r') << i;
    }
}

TEST(Pagina_Indice, Acompanhando_Mostra_A_Hora_E_Nada_Vem_De_Fora) {
    const std::string p = Pagina_Indice(Evento(), ENTRADAS, SAtualizacao{"v</script>7", "14:03:27"});
    EXPECT_NE(p.find("<span id=\"atualizado\">atualizado às 14:03:27</span>"), std::string::npos);
    EXPECT_NE(p.find("var GR_INDICE = {\"versao\": \"v\\u003C/script\\u003E7\""), std::string::npos);
    // The quote followed by two slashes catches URLs that omit the scheme.
    for (const char* externo : {"http:", "https:", "\"//", "<script src", "<link", "@import", "url("}) {
        EXPECT_EQ(p.find(externo), std::string::npos) << externo;
    }
    EXPECT_NE(p.find("window.gr_estado"), std::string::npos); // the viewer is in the page
}

TEST(Script_Pagina, Bytes_Windows_1252_Como_Texto_Js) {
    // Input bytes are read as Windows-1252: E3 becomes U+00E3 and 80 becomes U+20AC, while 81,
    // which has no character there, keeps its value as U+0081. Without rows the third argument is
    // an empty array.
    EXPECT_EQ(Script_Pagina(u"copa_Semi É.htm", "<b>Vers\xE3o \x80 \"a\" \\ \x81</b>\r\n\t", {}),
              "gr_pagina(\"copa_Semi \\u00C9.htm\", "
              "\"<b>Vers\\u00E3o \\u20AC \\\"a\\\" \\\\ \\u0081</b>\\r\\n\\t\", []);\n");
}

TEST(Script_Pagina, Classificacao_Do_Telao_Como_Objetos) {
    std::vector<SLinha_Telao> linhas(2);
    linhas[0] = {1, 32, u"Vinícius \"Vini\"", 249, "", "4,9599", "#8000FF", "#FFFFFF", ""};
    // The ninth value, "-4" here, has no key in the expected object, which carries eight. The
    // closing script tag stays raw in this output, unlike in the index page's inline script.
    linhas[1] = {2, 7, u"Zé </script>", 245, "-4", "", "", "", "-4"};
    EXPECT_EQ(
        Script_Pagina(u"a.htm", "", linhas),
        "gr_pagina(\"a.htm\", \"\", [\n"
        "  {\"posicao\": 1, \"numero\": 32, \"nome\": \"Vin\\u00EDcius \\\"Vini\\\"\", \"voltas\": 249, "
        "\"diferenca\": \"\", \"melhor\": \"4,9599\", \"cor\": \"#8000FF\", \"corTexto\": \"#FFFFFF\"},\n"
        "  {\"posicao\": 2, \"numero\": 7, \"nome\": \"Z\\u00E9 </script>\", \"voltas\": 245, "
        "\"diferenca\": \"-4\", \"melhor\": \"\", \"cor\": \"\", \"corTexto\": \"\"}\n"
        "]);\n");
}

// An empty input mixes in no byte, so the result is the algorithm's starting value. The mark is 16
// uppercase digits.
TEST(Marca_Da_Pagina, Fnv1a_De_64_Bits_Em_Hexadecimal) {
    // The published FNV-1a 64 test values.
    EXPECT_EQ(Marca_Da_Pagina(""), "CBF29CE484222325");
    EXPECT_EQ(Marca_Da_Pagina("a"), "AF63DC4C8601EC8C");
    EXPECT_EQ(Marca_Da_Pagina("foobar"), "85944171F73967E8");
}

TEST(Script_Estado, Versao_Hora_Evento_E_Visoes) {
    const std::vector<SEntrada_Indice> duas(ENTRADAS.begin() + 1, ENTRADAS.end());
    // Titles are escaped as JavaScript text, while page and script are percent-encoded URLs. The
    // race flag is written for both entries, true or false, whereas the index omits its attribute
    // when false.
    EXPECT_EQ(
        Script_Estado(Evento(), duas, SAtualizacao{"12", "14:03:27"}),
        "gr_estado({\"versao\": \"12\", \"hora\": \"14:03:27\", "
        "\"evento\": \"14/12/2026 -- Copa \\\"R\\u00E1pida\\\" <&> \\u20AC\", \"visoes\": [\n"
        "  {\"titulo\": \"Semi \\u00C9 & <B>\", \"pagina\": \"copa_Semi%20%C3%89%20%26%20%3CB%3E.htm\", "
        "\"script\": \"indice/copa_Semi%20%C3%89%20%26%20%3CB%3E.js\", \"marca\": \"00000000000000b2\", "
        "\"corrida\": true},\n"
        "  {\"titulo\": \"Tomada\", \"pagina\": \"copa_Tomada.htm\", \"script\": \"indice/copa_Tomada.js\", "
        "\"marca\": \"00000000000000c3\", \"corrida\": false}\n"
        "]});\n");
}

} // namespace
