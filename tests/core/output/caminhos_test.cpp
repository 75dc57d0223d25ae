// Output file names.
#include "caminho_saida_teste.h"
#include "output/caminhos.h"
#include "race/texto.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct CasoPalavra {
    const char* nome;
    std::u16string palavra;
    std::u16string arquivo;
};
void PrintTo(const CasoPalavra& caso, std::ostream* os) {
    *os << caso.nome;
}

class Palavras : public ::testing::TestWithParam<CasoPalavra> {};
TEST_P(Palavras, SoCaracteresSegurosNoNome) {
    EXPECT_EQ(Palavra_Arquivo(GetParam().palavra), GetParam().arquivo);
}
INSTANTIATE_TEST_SUITE_P(
    Caminhos, Palavras,
    ::testing::Values(
        CasoPalavra{"GeralIntacta", u"Geral(Finais)", u"Geral(Finais)"},
        CasoPalavra{"BrancoELetras", u"Final Ação", u"Final Ação"},
        CasoPalavra{"Proibidos", u"a/b\\c:d*e?f\"g<h>i|j", u"a_b_c_d_e_f_g_h_i_j"},
        CasoPalavra{"Controles", u"x\ty\nz\u0001\u007F\u0085", u"x_y_z___"},
        CasoPalavra{"Subida", u"../../etc/passwd", u".._.._etc_passwd"}, CasoPalavra{"Vazia", u"", u""},
        CasoPalavra{"PontoFinal", u"Final.", u"Final_"}, CasoPalavra{"BrancoFinal", u"Final A ", u"Final A_"},
        CasoPalavra{"SoOUltimoPonto", u"Final..", u"Final._"},
        CasoPalavra{"PontoNoMeio", u"Semi.Final", u"Semi.Final"}, CasoPalavra{"Dispositivo", u"CON", u"CON_"},
        CasoPalavra{"DispositivoMinusculo", u"nul", u"nul_"},
        CasoPalavra{"DispositivoComExtensao", u"Aux.Final", u"Aux_.Final"},
        CasoPalavra{"DispositivoComBrancos", u"prn  .a", u"prn_  .a"},
        CasoPalavra{"PortaSerial", u"com7", u"com7_"},
        CasoPalavra{"PortaParalelaElevada", u"LPT\u00B2", u"LPT\u00B2_"},
        CasoPalavra{"DispositivoComPontoFinal", u"CON.", u"CON_"},
        CasoPalavra{"ParecidosNaoSaoDispositivos", u"CONSOLE", u"CONSOLE"},
        CasoPalavra{"ConsoleDeEntrada", u"CONIN$", u"CONIN$_"},
        CasoPalavra{"ConsoleDeSaida", u"conout$.txt", u"conout$_.txt"},
        CasoPalavra{"PortaSemNumero", u"COM", u"COM"}, CasoPalavra{"PortaDeDoisDigitos", u"COM10", u"COM10"},
        CasoPalavra{"DispositivoNoFim", u"Final CON", u"Final CON"},
        CasoPalavra{"MeiaSurrogate",
                    u"a\xD800"
                    u"b\xDC00",
                    u"a_b_"},
        CasoPalavra{"ParSurrogateInteiro", u"a\U0001F600", u"a\U0001F600"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(Caminhos, TrocaAExtensaoPelaVisao) {
    SModelo modelo;
    modelo.Corridas[2].Nome = u"Final A";
    modelo.Corridas[5].Nome = u"Final 1/2: \"B\"";
    const CasoCaminho& k = GetParam();
    EXPECT_EQ(Caminho_Saida(modelo, k.arquivo, k.visao, k.tipo), k.esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Caminhos, Caminhos,
    ::testing::Values(
        CasoCaminho{"GeralFinais", u"/corridas/Etapa 3.INI", VISAO_GERAL_FINAIS, Tipo_Saida::Html,
                    u"/corridas/Etapa 3_Geral(Finais).htm"},
        CasoCaminho{"CorridaPng", u"/corridas/Etapa 3.INI", 2, Tipo_Saida::Png,
                    u"/corridas/Etapa 3_Final A.png"},
        CasoCaminho{"Nenhuma", u"/corridas/Etapa 3.INI", VISAO_NENHUMA, Tipo_Saida::Html,
                    u"/corridas/Etapa 3_.htm"},
        CasoCaminho{"SemExtensao", u"/x/corrida", VISAO_GERAL, Tipo_Saida::Html, u"/x/corrida_Geral.htm"},
        CasoCaminho{"PontoSoNaPasta", u"/a.b/corrida", VISAO_GERAL, Tipo_Saida::Html,
                    u"/a.b/corrida_Geral.htm"},
        CasoCaminho{"DoisPontos", u"/x/c.d.ini", VISAO_TOMADA, Tipo_Saida::Html, u"/x/c.d_Tomada.htm"},
        CasoCaminho{"Relativo", u"etapa.ini", VISAO_GERAL_SEMIS, Tipo_Saida::Png, u"etapa_Geral(Semis).png"},
        CasoCaminho{"NomeDaCorridaNaoMudaAPasta", u"/c/e.ini", 5, Tipo_Saida::Html,
                    u"/c/e_Final 1_2_ _B_.htm"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Caminhos, CorridaAusenteTemPalavraVaziaENaoEInserida) {
    const SModelo modelo;
    EXPECT_EQ(Caminho_Saida(modelo, u"/c/e.ini", 7, Tipo_Saida::Html), u"/c/e_.htm");
    EXPECT_TRUE(modelo.Corridas.empty());
}

} // namespace

namespace {

TEST(Nomes_Arquivos_Visoes, PalavraLongaCortadaInteiraAte255Bytes) {
    SModelo modelo;
    modelo.Arquivo_Corrida = u"/c/e.ini";
    modelo.Corridas[0].Nome = std::u16string(300, u'\u00E9'); // two bytes each in UTF-8
    modelo.Corridas[1].Nome = modelo.Corridas[0].Nome;
    std::u16string emojis = u"a";
    for (int i = 0; i < 100; ++i) {
        emojis += u"\U0001F600"; // four bytes, two UTF-16 units
    }
    modelo.Corridas[2].Nome = emojis;
    const auto nomes = Nomes_Arquivos_Visoes(modelo, {0, 1, 2, VISAO_TOMADA});
    ASSERT_EQ(nomes.size(), 4u);
    // 255 - "e_" - ".htm" leaves 249 bytes: 124 letters of two bytes.
    EXPECT_EQ(nomes[0], u"e_" + std::u16string(124, u'\u00E9') + u".htm");
    // " (2)" takes four more bytes: 122 letters.
    EXPECT_EQ(nomes[1], u"e_" + std::u16string(122, u'\u00E9') + u" (2).htm");
    std::u16string cortado = u"a";
    for (int i = 0; i < 62; ++i) {
        cortado += u"\U0001F600";
    }
    EXPECT_EQ(nomes[2], u"e_" + cortado + u".htm");
    EXPECT_EQ(nomes[3], u"e_Tomada.htm");
    for (const auto& nome : nomes) {
        EXPECT_LE(Para_Utf8(nome).size(), 255u);
    }
}

// Every view of a run takes part in the rule, the general ones among themselves too: a stem of 244
// bytes leaves "Geral(" for both general views, which once shared one file. A stem that leaves no
// view a name of its own gives no names at all.
TEST(Nomes_Arquivos_Visoes, RadicalLongo) {
    SModelo modelo;
    modelo.Corridas[0].Nome = u"Final";
    const std::vector<int32_t> visoes = {VISAO_GERAL_FINAIS, 0, VISAO_GERAL_SEMIS, VISAO_TOMADA};
    const std::u16string radical(244, u'r');
    modelo.Arquivo_Corrida = u"/c/" + radical + u".ini";
    // 255 - 245 - ".htm" leaves 6 bytes; " (2)" leaves 2.
    EXPECT_EQ(Nomes_Arquivos_Visoes(modelo, visoes),
              (std::vector<std::u16string>{radical + u"_Geral(.htm", radical + u"_Final.htm",
                                           radical + u"_Ge (2).htm", radical + u"_Tomada.htm"}));
    const std::u16string longo(251, u'r');
    modelo.Arquivo_Corrida = u"/c/" + longo + u".ini";
    EXPECT_EQ(Nomes_Arquivos_Visoes(modelo, visoes), std::vector<std::u16string>(4));
    EXPECT_EQ(Msg_Radical_Longo(modelo.Arquivo_Corrida),
              "o nome do arquivo " + std::string(251, 'r') +
                  ".ini é longo demais: com 251 bytes antes da extensão, não sobra lugar para o nome de "
                  "cada página (o limite é de 255 bytes por nome); encurte o nome do arquivo");
}

// Names from outside text (pilots, classes) cut on a character boundary with the number and the
// extension kept whole; nothing when the fixed parts alone do not fit.
TEST(Nome_Unico, CortadoComLugarParaNumeroEExtensao) {
    std::unordered_set<std::u16string> tomados;
    const std::u16string e130(130, u'\u00E9'); // 260 bytes
    // 251 bytes of 2-byte letters: 125 of them.
    EXPECT_EQ(Nome_Unico(u"", e130, u".htm", tomados), std::u16string(125, u'\u00E9') + u".htm");
    // " (2)": 247 bytes, 123 letters.
    EXPECT_EQ(Nome_Unico(u"", e130, u".htm", tomados), std::u16string(123, u'\u00E9') + u" (2).htm");
    EXPECT_EQ(Nome_Unico(u"", std::u16string(300, u'a'), u".htm", tomados),
              std::u16string(251, u'a') + u".htm");
    EXPECT_EQ(Nome_Unico(u"campeonato_", std::u16string(250, u'P'), u".csv", tomados),
              u"campeonato_" + std::u16string(240, u'P') + u".csv");
    EXPECT_EQ(Nome_Unico(std::u16string(252, u'x'), u"a", u".htm", tomados), u"");
    for (const std::u16string& nome : tomados) {
        EXPECT_LE(Para_Utf8(nome).size(), 255u);
    }
}

// Names Windows and macOS take for one file: letter case of any script, and an accent precomposed
// or combining.
TEST(Nomes_Arquivos_Visoes, UmArquivoParaWindowsEMacOs) {
    SModelo modelo;
    modelo.Arquivo_Corrida = u"/c/e.ini";
    modelo.Corridas[0].Nome = u"Полуфинал";
    modelo.Corridas[1].Nome = u"ПОЛУФИНАЛ";
    modelo.Corridas[2].Nome = u"Σοφία";
    modelo.Corridas[3].Nome = u"ΣΟΦΊΑ";
    modelo.Corridas[4].Nome = u"José";
    modelo.Corridas[5].Nome = u"Jose\u0301";
    EXPECT_EQ(Nomes_Arquivos_Visoes(modelo, {0, 1, 2, 3, 4, 5}),
              (std::vector<std::u16string>{u"e_Полуфинал.htm", u"e_ПОЛУФИНАЛ (2).htm", u"e_Σοφία.htm",
                                           u"e_ΣΟΦΊΑ (2).htm", u"e_José.htm", u"e_Jose\u0301 (2).htm"}));
}

// A name from outside (the web edition's caller) loses any folder, of either system, and its NULs.
TEST(Nome_Simples, SoONomeDoArquivo) {
    EXPECT_EQ(Nome_Simples(u"..\\..\\Windows\\evil_Final.htm"), u"evil_Final.htm");
    EXPECT_EQ(Nome_Simples(u"../../etc/evil_Final.htm"), u"evil_Final.htm");
    EXPECT_EQ(Nome_Simples(std::u16string(u"a\0b_Final.htm", 13)), u"a_b_Final.htm");
    EXPECT_EQ(Nome_Simples(u"e_Final.htm"), u"e_Final.htm");
}

// The general and qualifying views keep their names even when a race before them took it; the
// comparison ignores letter case, and the smallest free number is taken.
TEST(Nomes_Arquivos_Visoes, ColisoesGanhamNumero) {
    SModelo modelo;
    modelo.Arquivo_Corrida = u"/c/Etapa.INI";
    modelo.Corridas[0].Nome = u"TOMADA";
    modelo.Corridas[1].Nome = u"Final";
    modelo.Corridas[2].Nome = u"final";
    modelo.Corridas[3].Nome = u"Final (2)";
    modelo.Corridas[4].Nome = u"ÁGUA";
    modelo.Corridas[5].Nome = u"água";
    const auto nomes = Nomes_Arquivos_Visoes(modelo, {VISAO_GERAL, 0, 1, 2, 3, 4, 5, VISAO_TOMADA});
    const std::vector<std::u16string> esperados = {
        u"Etapa_Geral.htm",         u"Etapa_TOMADA (2).htm", u"Etapa_Final.htm",    u"Etapa_final (2).htm",
        u"Etapa_Final (2) (2).htm", u"Etapa_ÁGUA.htm",       u"Etapa_água (2).htm", u"Etapa_Tomada.htm"};
    EXPECT_EQ(nomes, esperados);
}

} // namespace
