// Output paths on Windows: "\" and "/" both separate folders, drive letters and network shares
// are understood, and the working page goes straight into the user's %TEMP%.
#include "ambiente_teste.h"
#include "caminho_saida_teste.h"
#include "output/caminhos.h"
#include "race/texto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// More cases for the TrocaAExtensaoPelaVisao test in caminhos_test.cpp, which must be linked into
// the same program; its model names race 2 "Final A". A dot counts as an extension only after the
// last separator: "C:\x.y/etapa" has none and just gains "_Geral.htm". The folder part comes back
// with its slashes as they were written.
INSTANTIATE_TEST_SUITE_P(
    Windows, Caminhos,
    ::testing::Values(
        CasoCaminho{"BarraInvertida", u"C:\\Corridas\\Etapa 3.INI", VISAO_GERAL_FINAIS, Tipo_Saida::Html,
                    u"C:\\Corridas\\Etapa 3_Geral(Finais).htm"},
        CasoCaminho{"BarraComum", u"C:/Corridas/Etapa 3.INI", 2, Tipo_Saida::Png,
                    u"C:/Corridas/Etapa 3_Final A.png"},
        CasoCaminho{"PontoSoNaPasta", u"C:\\x.y\\etapa", VISAO_GERAL, Tipo_Saida::Html,
                    u"C:\\x.y\\etapa_Geral.htm"},
        CasoCaminho{"PontoSoNaPastaComBarraComum", u"C:\\x.y/etapa", VISAO_GERAL, Tipo_Saida::Html,
                    u"C:\\x.y/etapa_Geral.htm"},
        CasoCaminho{"UnidadeSemPasta", u"C:etapa.ini", VISAO_TOMADA, Tipo_Saida::Html, u"C:etapa_Tomada.htm"},
        CasoCaminho{"PontoSoNaUnidade", u"D:x", VISAO_GERAL, Tipo_Saida::Html, u"D:x_Geral.htm"},
        CasoCaminho{"Rede", u"\\\\servidor\\clube\\São Paulo\\Etapa.ini", VISAO_GERAL_SEMIS, Tipo_Saida::Html,
                    u"\\\\servidor\\clube\\São Paulo\\Etapa_Geral(Semis).htm"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The name starts after the last "\", "/" or drive colon, whichever comes latest, even when both
// slashes are mixed in one path.
TEST(Caminhos, NomeDoArquivoDepoisDeQualquerSeparador) {
    EXPECT_EQ(Nome_Do_Arquivo(u"C:\\Corridas\\Etapa 3.INI"), u"Etapa 3.INI");
    EXPECT_EQ(Nome_Do_Arquivo(u"C:/Corridas\\sub/Etapa 3.INI"), u"Etapa 3.INI");
    EXPECT_EQ(Nome_Do_Arquivo(u"C:Etapa 3.INI"), u"Etapa 3.INI");
    EXPECT_EQ(Nome_Do_Arquivo(u"Etapa 3.INI"), u"Etapa 3.INI");
}

// The dot in the folder "São Paulo.v2" must not cut the stem, and the names come without the
// folder, in the order of the views asked for.
TEST(Caminhos, RadicalDeUmCaminhoDoWindows) {
    SModelo modelo;
    modelo.Arquivo_Corrida = u"C:\\Corridas\\São Paulo.v2\\Etapa 3.INI";
    modelo.Corridas[0].Nome = u"Final";
    const std::vector<std::u16string> esperados = {u"Etapa 3_Final.htm", u"Etapa 3_Tomada.htm"};
    EXPECT_EQ(Nomes_Arquivos_Visoes(modelo, {0, VISAO_TOMADA}), esperados);
}

// Every UTF-16 unit of a model text is a unit of the path, those beyond the 8-bit code pages and
// beyond U+FFFF included.
TEST(Caminhos, CaminhoEmUtf16) {
    // The flag lies beyond U+FFFF and takes two units. wchar_t has 16 bits on Windows, so the wide
    // literals below hold the same units as this text, and both directions can be compared
    // exactly.
    const std::u16string texto = u"C:\\Corridas\\São Paulo\\Ação \U0001F3C1.ini";
    EXPECT_EQ(Caminho_De(texto).wstring(), L"C:\\Corridas\\São Paulo\\Ação \U0001F3C1.ini");
    EXPECT_EQ(Texto_De(std::filesystem::path(L"C:\\Corridas\\São Paulo\\Ação \U0001F3C1.ini")), texto);
}

// The POSIX tests have a fixture of the same name. googletest accepts one fixture class per suite
// name, so the two files cannot go into one program.
class Temporaria : public ::testing::Test {
protected:
    // googletest builds the fixture anew for each test, so no test finds what another left in the
    // folder.
    Pasta_Teste pasta;
};

TEST_F(Temporaria, APropriaPastaTEMP) {
    Variavel_Ambiente temp("TEMP", Impresso(pasta.Caminho()));
    EXPECT_EQ(Pasta_Temporaria(), pasta.Caminho());
    const SModelo modelo;
    EXPECT_EQ(Caminho_Saida(modelo, u"C:\\c\\e.ini", 3, Tipo_Saida::Temporaria),
              Texto_De(pasta.Caminho()) + u"\\sc_tmp.htm");
}

TEST_F(Temporaria, BarraNoFimDeTEMP) {
    Variavel_Ambiente temp("TEMP", Impresso(pasta.Caminho()) + "\\");
    // The final slash has to be dropped for this to hold: path equality compares element by
    // element, and a path ending in a separator has an extra empty element.
    EXPECT_EQ(Pasta_Temporaria(), pasta.Caminho());
}

// A TEMP that names a missing folder is created by the call. The accent and the spaces in its name
// also test the trip through the environment variable.
TEST_F(Temporaria, CriadaQuandoFalta) {
    const std::filesystem::path nova = pasta.Caminho() / "Temp do usuário";
    Variavel_Ambiente temp("TEMP", Impresso(nova));
    EXPECT_EQ(Pasta_Temporaria(), nova);
    EXPECT_TRUE(std::filesystem::is_directory(nova));
}

// Without TEMP the system's answer counts, which looks at TMP first.
TEST_F(Temporaria, SemTEMPUsaAPastaDoSistema) {
    // nullopt removes the variable instead of emptying it. Both variables get their old values
    // back when the test ends, in reverse order.
    Variavel_Ambiente temp("TEMP", std::nullopt);
    Variavel_Ambiente tmp("TMP", Impresso(pasta.Caminho()));
    EXPECT_EQ(Pasta_Temporaria(), pasta.Caminho());
}

TEST_F(Temporaria, RecusaUmArquivoNoLugarDaPasta) {
    const std::filesystem::path arquivo = pasta.Gravar("Temp", "x");
    Variavel_Ambiente temp("TEMP", Impresso(arquivo));
    EXPECT_THROW(Pasta_Temporaria(), std::filesystem::filesystem_error);
    // The refusal must also come through Caminho_Saida as an exception, not as a path below a
    // plain file.
    const SModelo modelo;
    EXPECT_THROW(Caminho_Saida(modelo, u"C:\\c\\e.ini", 3, Tipo_Saida::Temporaria),
                 std::filesystem::filesystem_error);
}

} // namespace
