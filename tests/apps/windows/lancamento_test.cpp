// The launcher's decisions: one page per race file, old pages going, the address and the command
// line it hands to other programs.
#include "windows/lancamento.h"

#include "tests/pasta_teste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The published FNV-1a test vectors (Fowler, Noll, Vo).
TEST(Lancamento, Fnv1a64) {
    EXPECT_EQ(Fnv1a_64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(Fnv1a_64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(Fnv1a_64("foobar"), 0x85944171f73967e8ULL);
}

// Two "etapa.ini" of two folders get two pages; the same file, however its path is spelled, one.
TEST(Lancamento, NomeDaPaginaPorCaminho) {
    // The mark of "c:\corridas\etapa.ini", computed with Python.
    EXPECT_EQ(Nome_Pagina_Lancador(u"C:\\Corridas\\etapa.ini"), u"etapa-884709145d034e88.html");
    EXPECT_EQ(Nome_Pagina_Lancador(u"c:/CORRIDAS/etapa.ini"), u"etapa-884709145d034e88.html");
    const std::u16string outra = Nome_Pagina_Lancador(u"C:\\Outra pasta\\etapa.ini");
    EXPECT_TRUE(outra.starts_with(u"etapa-") && outra.ends_with(u".html"));
    EXPECT_NE(outra, u"etapa-884709145d034e88.html");
    EXPECT_EQ(Nome_Pagina_Lancador(u"C:\\Corridas\\São Paulo.2027.ini").substr(0, 15), u"São Paulo.2027-");
}

// A long name is cut to 255 UTF-16 units, never inside a character beyond U+FFFF.
TEST(Lancamento, NomeLongoCortado) {
    const std::u16string longo(300, u'a');
    const std::u16string nome = Nome_Pagina_Lancador(u"C:\\" + longo + u".ini");
    EXPECT_EQ(nome.size(), 255U);
    EXPECT_TRUE(nome.ends_with(u".html"));
    // 233 units are left for the name: 232 "a" then a pair would be cut after its first half.
    const std::u16string com_par = std::u16string(232, u'a') + u"\U0001F3C1" + u"bbb";
    const std::u16string cortado = Nome_Pagina_Lancador(u"C:\\" + com_par + u".ini");
    EXPECT_EQ(cortado.size(), 254U);
    EXPECT_EQ(cortado.substr(0, 233), std::u16string(232, u'a') + u"-");
}

// Files a week old go; newer files, folders and what they hold stay.
TEST(Lancamento, PaginasAntigasRemovidas) {
    const Pasta_Teste pasta;
    const auto agora = fs::file_time_type::clock::now();
    const auto dia = std::chrono::hours(24);
    const fs::path velha = pasta.Gravar("velha.html", "v");
    const fs::path nova = pasta.Gravar("nova.html", "n");
    const fs::path limite = pasta.Gravar("limite.html", "l");
    fs::create_directory(pasta.Caminho() / "pasta");
    const fs::path dentro = pasta.Caminho() / "pasta" / "dentro.html";
    Gravar(dentro, "d");
    fs::last_write_time(velha, agora - 8 * dia);
    fs::last_write_time(nova, agora - 6 * dia);
    fs::last_write_time(limite, agora - 7 * dia + std::chrono::minutes(1));
    fs::last_write_time(dentro, agora - 30 * dia);

    EXPECT_EQ(Remover_Paginas_Antigas(pasta.Caminho(), agora), 1);
    EXPECT_FALSE(fs::exists(velha));
    EXPECT_TRUE(fs::exists(nova));
    EXPECT_TRUE(fs::exists(limite));
    EXPECT_TRUE(fs::exists(dentro));
    // A folder that is not there is no error.
    EXPECT_EQ(Remover_Paginas_Antigas(pasta.Caminho() / "nenhuma", agora), 0);
}

TEST(Lancamento, EnderecoDeArquivo) {
    const std::pair<std::u16string, std::string> casos[] = {
        {u"C:\\Users\\ana\\AppData\\Local\\Temp\\gerador-relatorio\\etapa-0a.html",
         "file:///C:/Users/ana/AppData/Local/Temp/gerador-relatorio/etapa-0a.html"},
        {u"C:\\Corridas São Paulo\\etapa.html", "file:///C:/Corridas%20S%C3%A3o%20Paulo/etapa.html"},
        {u"C:\\100%\\#1;a&b=c?.html", "file:///C:/100%25/%231%3Ba%26b%3Dc%3F.html"},
        {u"\\\\servidor\\pasta\\a:b.html", "file://servidor/pasta/a%3Ab.html"},
        {u"C:/já/barras.html", "file:///C:/j%C3%A1/barras.html"},
    };
    for (const auto& [caminho, endereco] : casos) {
        EXPECT_EQ(Endereco_De_Arquivo(caminho), endereco);
    }
}

// Quoted as CommandLineToArgvW reads arguments back (the rules of Microsoft's C runtime).
TEST(Lancamento, LinhaDeComando) {
    const std::pair<std::vector<std::u16string>, std::u16string> casos[] = {
        {{u"C:\\Program Files\\g\\gerador-relatorio-cli.exe", u"acompanhar",
          u"C:\\Corridas\\São Paulo\\e.ini", u"--servir", u"--porta", u"8080"},
         u"\"C:\\Program Files\\g\\gerador-relatorio-cli.exe\" acompanhar \"C:\\Corridas\\São Paulo\\e.ini\" "
         u"--servir --porta 8080"},
        {{u"a.exe", u"C:\\sem\\espaco.ini"}, u"a.exe C:\\sem\\espaco.ini"},
        {{u"a.exe", u""}, u"a.exe \"\""},
        {{u"a.exe", u"C:\\com espaço\\"}, u"a.exe \"C:\\com espaço\\\\\""},
        {{u"a.exe", u"diz \"oi\""}, u"a.exe \"diz \\\"oi\\\"\""},
        {{u"a.exe", u"a\\\"b"}, u"a.exe \"a\\\\\\\"b\""},
        {{u"a.exe", u"tab\tdentro"}, u"a.exe \"tab\tdentro\""},
    };
    for (const auto& [argumentos, linha] : casos) {
        EXPECT_EQ(Linha_De_Comando(argumentos), linha);
    }
}

} // namespace
