// Output paths where POSIX systems differ: the backslash is a letter of a name, and the working
// page lives in a private folder of the user's.
#include "ambiente_teste.h"
#include "output/caminhos.h"
#include "race/texto.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// With no separator in it, the whole text is one file name, and its last dot is the one after "x".
// Everything from ".y" on is therefore cut as the extension, which leaves "C:\x" before
// "_Geral.htm".
TEST(Caminhos, BarraInvertidaNaoSeparaAqui) {
    const SModelo modelo;
    EXPECT_EQ(Caminho_Saida(modelo, u"C:\\x.y\\etapa", VISAO_GERAL, Tipo_Saida::Html), u"C:\\x_Geral.htm");
    EXPECT_EQ(Nome_Do_Arquivo(u"C:\\x\\etapa.ini"), u"C:\\x\\etapa.ini");
}

class Temporaria : public ::testing::Test {
protected:
    Pasta_Teste pasta;
    // Computed from pasta, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path privada = Pasta_De_Trabalho_Em(pasta.Caminho());
};

TEST_F(Temporaria, PastaPrivadaDentroDeTEMP) {
    Variavel_Ambiente temp("TEMP", pasta.Caminho().string());
    SModelo modelo;
    // The working page has a fixed name, taken neither from the race file nor from view 3. This
    // call also creates the folder that the checks below inspect.
    EXPECT_EQ(Caminho_Saida(modelo, u"/c/e.ini", 3, Tipo_Saida::Temporaria),
              Texto_De(privada / "sc_tmp.htm"));
    struct stat info {};
    // lstat does not follow links, so a symbolic link to a folder would fail the S_ISDIR check.
    ASSERT_EQ(lstat(privada.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
    // Already there and ours: used again.
    EXPECT_EQ(Pasta_Temporaria(), privada);
}

// An empty TEMP counts as not set, and TMPDIR is used next.
TEST_F(Temporaria, TEMPVazioUsaTMPDIR) {
    Variavel_Ambiente temp("TEMP", std::string());
    Variavel_Ambiente tmpdir("TMPDIR", pasta.Caminho().string());
    EXPECT_EQ(Pasta_Temporaria(), privada);
}

TEST_F(Temporaria, RecusaLinkPlantado) {
    Variavel_Ambiente temp("TEMP", pasta.Caminho().string());
    std::filesystem::create_directory(pasta.Caminho() / "alvo");
    // The target gets exactly the 0700 that a good folder has, so the link itself is the one thing
    // left to refuse.
    std::filesystem::permissions(pasta.Caminho() / "alvo", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directory_symlink(pasta.Caminho() / "alvo", privada);
    EXPECT_THROW(Pasta_Temporaria(), std::filesystem::filesystem_error);
    SModelo modelo;
    EXPECT_THROW(Caminho_Saida(modelo, u"/c/e.ini", 3, Tipo_Saida::Temporaria),
                 std::filesystem::filesystem_error);
}

TEST_F(Temporaria, RecusaPastaComDireitosDoGrupo) {
    Variavel_Ambiente temp("TEMP", pasta.Caminho().string());
    std::filesystem::create_directory(privada);
    // Set apart from the creation, since the umask could have taken the group's bits away and left
    // a folder that is accepted.
    std::filesystem::permissions(privada, std::filesystem::perms(0750),
                                 std::filesystem::perm_options::replace);
    EXPECT_THROW(Pasta_Temporaria(), std::filesystem::filesystem_error);
}

TEST_F(Temporaria, RecusaUmArquivoNoLugarDaPasta) {
    Variavel_Ambiente temp("TEMP", pasta.Caminho().string());
    // The unnamed stream closes at the end of the statement, so the file is already on disk for
    // the call below.
    std::ofstream(privada) << "x";
    EXPECT_THROW(Pasta_Temporaria(), std::filesystem::filesystem_error);
}

TEST_F(Temporaria, RecusaPastaDeOutroUsuario) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "só root pode dar a pasta a outro usuário";
    }
    Variavel_Ambiente temp("TEMP", pasta.Caminho().string());
    std::filesystem::create_directory(privada);
    // Mode 0700 is what the check wants, so the refusal can come only from the owner changed
    // below.
    std::filesystem::permissions(privada, std::filesystem::perms(0700),
                                 std::filesystem::perm_options::replace);
    ASSERT_EQ(chown(privada.c_str(), 65534, 65534), 0);
    EXPECT_THROW(Pasta_Temporaria(), std::filesystem::filesystem_error);
}

} // namespace
