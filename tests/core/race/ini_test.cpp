/*
 * Pins down the rules for reading race texts in three layers: Decodificar_Ini turns bytes into
 * UTF-16, Inteiro_Ini turns a value into a 32-bit integer, and Arquivo_Ini finds sections, lines
 * and keys. Tables of cases drive the first two directly. For the third, the fixture parses the
 * shared text ARQUIVO anew for each test, and several tests look into it, so adding or moving a
 * line there changes more than one expectation. The last test builds its own section of 5000
 * lines.
 */
#include "race/ini.h"
#include "race/texto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// bytes is a std::string because some cases contain zero bytes. Those cases pass the length to the
// constructor; from the bare literal the text would end at its first zero.
struct SCodificacao {
    const char* nome;
    std::string bytes;
    std::u16string texto;
};

class Decodificar_Ini_Teste : public testing::TestWithParam<SCodificacao> {};

TEST_P(Decodificar_Ini_Teste, Texto) {
    EXPECT_EQ(Decodificar_Ini(GetParam().bytes), GetParam().texto);
}

// A BOM decides the encoding. Without one the text is UTF-8 if all of it is valid, otherwise
// Windows-1252: after a UTF-8 BOM the byte E3 becomes U+FFFD, while without one "Jo\xE3o" gives
// João. An overlong form, an encoded surrogate and a sequence cut at the end each make the text
// invalid as UTF-8. The five bytes with no Windows-1252 character, such as 81, keep their value as
// the code point. In UTF-16 an odd last byte is dropped.
INSTANTIATE_TEST_SUITE_P(
    Codificacoes, Decodificar_Ini_Teste,
    testing::Values(
        SCodificacao{"vazio", "", u""}, SCodificacao{"ascii", "[a]\r\nb=c", u"[a]\r\nb=c"},
        SCodificacao{"utf8_sem_bom", "Jo\xC3\xA3o \xE2\x82\xAC", u"João €"},
        SCodificacao{"utf8_com_bom", "\xEF\xBB\xBFJo\xC3\xA3o", u"João"},
        SCodificacao{"utf8_com_bom_e_byte_invalido", "\xEF\xBB\xBF\xE3o", u"\uFFFDo"},
        SCodificacao{"cp1252", "Jo\xE3o \x80\x8A\x9F", u"João €ŠŸ"},
        SCodificacao{"cp1252_indefinidos", "\x81\x8D\x8F\x90\x9D\xE9",
                     u"\u0081\u008D\u008F\u0090\u009D\u00E9"},
        SCodificacao{"utf8_longo_demais_e_cp1252", "\xC0\xAF", u"\u00C0\u00AF"},
        SCodificacao{"utf8_surrogate_e_cp1252", "\xED\xA0\x80", u"\u00ED\u00A0\u20AC"},
        SCodificacao{"utf8_truncado_e_cp1252", "ab\xC3", u"ab\u00C3"},
        SCodificacao{"utf16le_com_bom", std::string("\xFF\xFE[\0a\0]\0\xE3\0\xAC\x20", 12), u"[a]ã€"},
        SCodificacao{"utf16be_com_bom", std::string("\xFE\xFF\0[\0a\0]\0\xE3\x20\xAC", 12), u"[a]ã€"},
        SCodificacao{"utf16le_impar",
                     std::string("\xFF\xFE"
                                 "a\0b",
                                 5),
                     u"a"},
        // Without a BOM, UTF-16 is taken byte by byte: its zero bytes are valid UTF-8.
        SCodificacao{"utf16le_sem_bom", std::string("[\0a\0]\0", 6), std::u16string(u"[\0a\0]\0", 6)}),
    [](const auto& caso) { return std::string(caso.param.nome); });

struct SInteiro {
    const char* nome;
    const char16_t* texto;
    int32_t valor;
};

class Inteiro_Ini_Teste : public testing::TestWithParam<SInteiro> {};

TEST_P(Inteiro_Ini_Teste, Valor) {
    EXPECT_EQ(Inteiro_Ini(GetParam().texto), GetParam().valor);
}

// An optional sign is followed by digits up to the first other character, so 0x10 gives 0. Larger
// values wrap modulo 2^32 and are read as signed: 4294967297 is 2^32 + 1 and gives 1. For the 26
// nines, 10^26 modulo 2^32 is 3825205248; less 1, and less 2^32 for the sign, that is -469762049.
INSTANTIATE_TEST_SUITE_P(Regras, Inteiro_Ini_Teste,
                         testing::Values(SInteiro{"vazio", u"", 0}, SInteiro{"simples", u"42", 42},
                                         SInteiro{"negativo", u"-7", -7}, SInteiro{"mais", u"+7", 7},
                                         SInteiro{"zeros_a_esquerda", u"007", 7},
                                         SInteiro{"digitos_e_letras", u"12abc", 12},
                                         SInteiro{"letras", u"abc", 0}, SInteiro{"so_sinal", u"-", 0},
                                         SInteiro{"branco_depois_do_sinal", u"- 5", 0},
                                         SInteiro{"hexadecimal", u"0x10", 0},
                                         SInteiro{"maximo", u"2147483647", 2147483647},
                                         SInteiro{"maximo_mais_um", u"2147483648", INT32_MIN},
                                         SInteiro{"volta_de_32_bits", u"4294967297", 1},
                                         SInteiro{"negativo_que_volta", u"-4294967295", 1},
                                         SInteiro{"enorme", u"99999999999999999999999999", -469762049}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// One file exercising every rule of the profile reads.
const char* const ARQUIVO = "solta=antes do primeiro cabecalho\r\n"
                            "[Config]\r\n"
                            "  Name  =  Copa de Inverno  \r\n"
                            "name=segunda ignorada\n"
                            "aspas=\"entre aspas\"\r"
                            "simples='x'\r\n"
                            "mistas=\"x'\r\n"
                            "so_uma=\"\r\n"
                            "vazia=\r\n"
                            "; comentario=nao e comentario\r\n"
                            "linha sem igual\r\n"
                            "igual=a=b\r\n"
                            "numero= -12x\r\n"
                            "numero_aspas=\"5\"\r\n"
                            "\r\n"
                            "[ outra ] resto ignorado\r\n"
                            "k=1\r\n"
                            "[config]\r\n"
                            "name=secao repetida\r\n"
                            "extra=1\r\n"
                            "[vazia]\r\n"
                            "[so_linhas]\r\n"
                            "sem igual\r\n"
                            "[sem fecho\r\n"
                            "[Latin]\r\n"
                            "ÇÃO=1\r\n";

class Arquivo_Ini_Teste : public testing::Test {
protected:
    // The text mixes three line ends: CR LF, LF alone and, after the aspas line, CR alone. Each
    // has to end a line, or simples would become part of the value before it.
    Arquivo_Ini ini = Arquivo_Ini::De_Bytes(ARQUIVO);
};

// tamanho works like a buffer size that includes the terminator: 5 leaves room for four
// characters, so "Copa de Inverno" becomes "Copa", and 1 always gives an empty text.
struct STexto {
    const char16_t* secao;
    const char16_t* chave;
    std::size_t tamanho;
    const char16_t* esperado;
};

// Takes WithParamInterface and not TestWithParam, which derives from testing::Test itself and
// would give this class that base a second time.
class Texto_Ini_Teste : public Arquivo_Ini_Teste, public testing::WithParamInterface<STexto> {};

TEST_P(Texto_Ini_Teste, Valor) {
    const STexto& c = GetParam();
    // The default passed here comes back only when the key is not found. A key with an empty value
    // is found and gives an empty text.
    EXPECT_EQ(ini.Texto(c.secao, c.chave, u"padrão", c.tamanho), c.esperado);
}

// Quotes come off only as a matching pair, and before the cut: aspas with size 4 gives "ent", with
// no quote in it. Case is ignored beyond ASCII too, as ção finds ÇÃO. For the header "[ outra ]
// resto ignorado" the name is trimmed and the rest of the line dropped. Without a name function
// gtest numbers these cases, so one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Regras, Texto_Ini_Teste,
    testing::Values(STexto{u"config", u"name", 255, u"Copa de Inverno"}, // trimmed, first of two wins
                    STexto{u"CONFIG", u"NAME", 255, u"Copa de Inverno"}, // case-insensitive
                    STexto{u"config", u"name", 5, u"Copa"},              // cut to the buffer
                    STexto{u"config", u"name", 1, u""}, STexto{u"config", u"aspas", 255, u"entre aspas"},
                    STexto{u"config", u"aspas", 4, u"ent"}, STexto{u"config", u"simples", 255, u"x"},
                    STexto{u"config", u"mistas", 255, u"\"x'"}, STexto{u"config", u"so_uma", 255, u"\""},
                    STexto{u"config", u"vazia", 255, u""}, STexto{u"config", u"igual", 255, u"a=b"},
                    STexto{u"config", u"; comentario", 255, u"nao e comentario"},
                    STexto{u"config", u"extra", 255, u"padrão"},   // the repeated section is ignored
                    STexto{u"config", u"ausente", 255, u"padrão"}, // missing key
                    STexto{u"config", u"linha sem igual", 255, u"padrão"},
                    STexto{u"nada", u"k", 255, u"padrão"},
                    STexto{u"config", u"solta", 255, u"padrão"}, // before the first header
                    STexto{u"outra", u"k", 255, u"1"}, STexto{u"latin", u"ção", 255, u"1"}));

TEST_F(Arquivo_Ini_Teste, Inteiro_Sem_Tirar_Aspas) {
    EXPECT_EQ(ini.Inteiro(u"config", u"numero"), -12);
    // Unlike Texto, Inteiro does not remove quotes: the value starts with a quote character, no
    // digit is found and the result is 0.
    EXPECT_EQ(ini.Inteiro(u"config", u"numero_aspas"), 0);
    // The default 9 is for a missing key only. This key exists, and its empty text reads as 0.
    EXPECT_EQ(ini.Inteiro(u"config", u"vazia", 9), 0);
    EXPECT_EQ(ini.Inteiro(u"config", u"ausente", 9), 9);
    EXPECT_EQ(ini.Inteiro(u"nada", u"k"), 0);
}

TEST_F(Arquivo_Ini_Teste, Linhas_E_Chaves_Em_Ordem_Do_Arquivo) {
    std::vector<std::u16string> linhas;
    for (const auto& l : ini.Linhas(u"config")) {
        // The exclamation mark sets a line without "=" apart from a key with an empty value, which
        // would show as "vazia=".
        linhas.push_back(l.tem_igual ? std::u16string(l.chave) + u"=" + std::u16string(l.valor)
                                     : u"!" + std::u16string(l.chave));
    }
    EXPECT_EQ(linhas, (std::vector<std::u16string>{u"Name=Copa de Inverno", u"name=segunda ignorada",
                                                   u"aspas=\"entre aspas\"", u"simples='x'", u"mistas=\"x'",
                                                   u"so_uma=\"", u"vazia=", u"; comentario=nao e comentario",
                                                   u"!linha sem igual", u"igual=a=b", u"numero=-12x",
                                                   u"numero_aspas=\"5\""}));
    // Twelve lines but eleven keys: the line without "=" is not a key, while both spellings of
    // name are listed. Leaving that line out puts igual at index 8 here, against 9 among the
    // lines. The blank line appears in neither list.
    EXPECT_EQ(ini.Chaves(u"config").size(), 11u);
    EXPECT_EQ(ini.Chaves(u"config")[8], u"igual");
    EXPECT_TRUE(ini.Tem_Chaves(u"config"));
    EXPECT_FALSE(ini.Tem_Chaves(u"vazia"));
    // Having lines is not enough: neither line of this section has an "=".
    EXPECT_FALSE(ini.Tem_Chaves(u"so_linhas"));
    EXPECT_TRUE(ini.Linhas(u"vazia").empty());
    EXPECT_TRUE(ini.Linhas(u"ausente").empty());
    // A "[" line without "]" is an ordinary line of the section before it.
    const auto so_linhas = ini.Linhas(u"so_linhas");
    ASSERT_EQ(so_linhas.size(), 2u);
    EXPECT_EQ(so_linhas[1].chave, u"[sem fecho");
    EXPECT_FALSE(so_linhas[1].tem_igual);
}

// The section comes to about 88 thousand characters, far more than 4096. The last line and a key
// near the end show that nothing is cut off.
TEST(Arquivo_Ini, Secao_Sem_Corte_De_4096) {
    std::string arquivo = "[pilots]\r\n";
    for (int i = 1; i <= 5000; ++i) {
        arquivo += std::to_string(i) + "=Piloto " + std::to_string(i) + "\r\n";
    }
    const Arquivo_Ini ini = Arquivo_Ini::De_Bytes(arquivo);
    const auto linhas = ini.Linhas(u"pilots");
    ASSERT_EQ(linhas.size(), 5000u);
    EXPECT_EQ(linhas.back().valor, u"Piloto 5000");
    EXPECT_EQ(ini.Texto(u"pilots", u"4999", u"", 100), u"Piloto 4999");
}

} // namespace
