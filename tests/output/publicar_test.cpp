// The report file protocol: where each page goes, pages replaced whole, and failures reported.
#include "ambiente_teste.h"
#include "output/publicar.h"
#include "race/texto.h"
#include "tests/report/pagina_esperada.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Ler(const std::filesystem::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

class Publicar : public ::testing::Test {
protected:
    void SetUp() override {
        modelo.Num_Fendas = 2;
        modelo.Data_Evento = u"01/02/2025";
        modelo.Nome_Evento = u"Teste";
        modelo.Arquivo_Corrida = Texto_De(pasta.Caminho() / "etapa.ini");
        modelo.Pilotos[1].Nome = u"Ana";
        modelo.Corridas[0].Nome = u"Final";
        modelo.Fases[0] = {true};
        SDados d;
        d.Total_Voltas = 10;
        modelo.Dados[0][1] = d;
        modelo.Qualificacao[1] = {{1, 1, 5, 1, 0, 52000}};
    }
    std::filesystem::path Trabalho() const {
        return pasta.Caminho() / "tmp" / ("gerador-relatorio-" + std::to_string(getuid())) / "sc_tmp.htm";
    }

    Pasta_Teste pasta;
    Variavel_Ambiente temp{"TEMP", (pasta.Caminho() / "tmp").string()};
    SModelo modelo;
};

TEST_F(Publicar, PaginaEmbutidaNoArquivoDeTrabalho) {
    std::filesystem::create_directory(pasta.Caminho() / "tmp");
    const SPublicacao relatorio = Gerar_Relatorio(modelo, VISAO_GERAL, false, SOpcoes{});
    ASSERT_TRUE(relatorio.gravado) << relatorio.erro;
    EXPECT_TRUE(relatorio.aberto);
    EXPECT_EQ(relatorio.caminho, Trabalho());
    EXPECT_TRUE(esperado::Pagina("publicar/geral_embutida.htm", Ler(Trabalho())));

    // The same working file, rewritten whole by the next page.
    const SPublicacao tomada = Gerar_Tomada(modelo, false);
    ASSERT_TRUE(tomada.gravado) << tomada.erro;
    EXPECT_EQ(tomada.caminho, Trabalho());
    EXPECT_TRUE(esperado::Pagina("publicar/tomada_embutida.htm", Ler(Trabalho())));
}

TEST_F(Publicar, PaginaDoNavegadorAoLadoDoArquivo) {
    SOpcoes opcoes;
    opcoes.Media = true;
    const SPublicacao relatorio = Gerar_Relatorio(modelo, 0, true, opcoes);
    ASSERT_TRUE(relatorio.gravado) << relatorio.erro;
    EXPECT_EQ(relatorio.caminho, pasta.Caminho() / "etapa_Final.htm");
    EXPECT_TRUE(esperado::Pagina("publicar/final_medias_navegador.htm", Ler(relatorio.caminho)));

    const SPublicacao tomada = Gerar_Tomada(modelo, true);
    EXPECT_EQ(tomada.caminho, pasta.Caminho() / "etapa_Tomada.htm");
    EXPECT_TRUE(esperado::Pagina("publicar/tomada_navegador.htm", Ler(tomada.caminho)));
}

TEST_F(Publicar, ArquivoQueNaoAbreERelatado) {
    modelo.Arquivo_Corrida = Texto_De(pasta.Caminho() / "nao-existe" / "etapa.ini");
    for (const SPublicacao& p : {Gerar_Relatorio(modelo, 0, true, SOpcoes{}), Gerar_Tomada(modelo, true)}) {
        EXPECT_FALSE(p.gravado);
        EXPECT_FALSE(p.aberto);
        EXPECT_EQ(p.erro, std::strerror(ENOENT));
    }
    EXPECT_EQ(Gerar_Relatorio(modelo, 0, true, SOpcoes{}).caminho,
              pasta.Caminho() / "nao-existe" / "etapa_Final.htm");
}

TEST_F(Publicar, PastaDeTrabalhoInseguraERelatada) {
    std::filesystem::create_directories(Trabalho().parent_path());
    std::filesystem::permissions(Trabalho().parent_path(), std::filesystem::perms(0755),
                                 std::filesystem::perm_options::replace);
    const SPublicacao relatorio = Gerar_Relatorio(modelo, 0, false, SOpcoes{});
    EXPECT_FALSE(relatorio.gravado);
    EXPECT_FALSE(relatorio.aberto);
    EXPECT_FALSE(relatorio.erro.empty());
    EXPECT_EQ(relatorio.caminho, Trabalho());
    EXPECT_FALSE(std::filesystem::exists(Trabalho()));
}

// A FIFO where the working page goes would block an open for writing until a reader came.
TEST_F(Publicar, FifoNoLugarDaPaginaDeTrabalhoERecusada) {
    std::filesystem::create_directories(Trabalho().parent_path());
    std::filesystem::permissions(Trabalho().parent_path(), std::filesystem::perms(0700),
                                 std::filesystem::perm_options::replace);
    ASSERT_EQ(mkfifo(Trabalho().c_str(), 0600), 0);
    const SPublicacao relatorio = Gerar_Relatorio(modelo, 0, false, SOpcoes{});
    EXPECT_FALSE(relatorio.gravado);
    EXPECT_FALSE(relatorio.aberto);
    EXPECT_EQ(relatorio.erro, "não é um arquivo comum");
}

TEST_F(Publicar, VisaoEmDestinoEscolhido) {
    const auto destino = pasta.Caminho() / "saida.htm";
    SPublicacao p = Gerar_Visao_Em(modelo, VISAO_TOMADA, false, SOpcoes{}, destino);
    ASSERT_TRUE(p.gravado);
    EXPECT_TRUE(esperado::Pagina("publicar/tomada_embutida.htm", Ler(destino)));
    SOpcoes opcoes;
    opcoes.Media = true;
    p = Gerar_Visao_Em(modelo, 0, true, opcoes, destino);
    ASSERT_TRUE(p.gravado);
    EXPECT_TRUE(esperado::Pagina("publicar/final_medias_navegador.htm", Ler(destino)));
}

std::vector<std::string> Conteudo_Da_Pasta(const std::filesystem::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        nomes.push_back(entrada.path().filename().string());
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

TEST(Gravar_Arquivo, SubstituiOArquivoInteiroSemDeixarRastro) {
    Pasta_Teste pasta;
    const auto caminho = pasta.Caminho() / "p.htm";
    std::ofstream(caminho) << std::string(1000, 'x');
    const std::string bytes("a\r\nb\0c\xE3", 7);
    const SPublicacao p = Gravar_Arquivo(caminho, bytes);
    EXPECT_TRUE(p.gravado);
    EXPECT_EQ(Ler(caminho), bytes);
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), std::vector<std::string>{"p.htm"});
}

// A link to a page is followed: the page it names is replaced, the link stays.
TEST(Gravar_Arquivo, LinkParaUmaPagina) {
    Pasta_Teste pasta;
    std::filesystem::create_directory(pasta.Caminho() / "real");
    const auto real = pasta.Caminho() / "real" / "p.htm";
    std::ofstream(real) << "velha";
    const auto link = pasta.Caminho() / "p.htm";
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(Gravar_Arquivo(link, "nova").gravado);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Ler(real), "nova");
}

struct CasoAlvo {
    const char* nome;
    std::filesystem::path (*criar)(const std::filesystem::path& pasta);
};

class AlvoQueNaoEArquivo : public ::testing::TestWithParam<CasoAlvo> {};

// Refused by name and never opened: opening a FIFO for writing would wait for a reader forever.
TEST_P(AlvoQueNaoEArquivo, ERecusadoSemSerAberto) {
    Pasta_Teste pasta;
    const std::filesystem::path alvo = GetParam().criar(pasta.Caminho());
    if (alvo.empty()) {
        GTEST_SKIP() << "sem " << GetParam().nome << " nesta máquina";
    }
    const SPublicacao p = Gravar_Arquivo(alvo, "x");
    EXPECT_FALSE(p.gravado);
    EXPECT_FALSE(p.aberto);
    EXPECT_EQ(p.caminho, alvo);
    EXPECT_EQ(p.erro, "não é um arquivo comum");
}

INSTANTIATE_TEST_SUITE_P(Alvos, AlvoQueNaoEArquivo,
                         ::testing::Values(CasoAlvo{"Pasta",
                                                    [](const std::filesystem::path& pasta) {
                                                        std::filesystem::create_directory(pasta / "p.htm");
                                                        return pasta / "p.htm";
                                                    }},
                                           CasoAlvo{"Fifo",
                                                    [](const std::filesystem::path& pasta) {
                                                        const auto fifo = pasta / "p.htm";
                                                        return mkfifo(fifo.c_str(), 0600) == 0
                                                                   ? fifo
                                                                   : std::filesystem::path();
                                                    }},
                                           CasoAlvo{"Dispositivo",
                                                    [](const std::filesystem::path&) {
                                                        return std::filesystem::exists("/dev/full")
                                                                   ? std::filesystem::path("/dev/full")
                                                                   : std::filesystem::path();
                                                    }}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A write that fails midway (here the file size limit, as a full disk would) leaves the old page
// whole, and neither a cut page nor the temporary file behind.
TEST(Gravar_Arquivo, FalhaNoMeioDeixaAPaginaAntigaInteira) {
    Pasta_Teste pasta;
    const auto caminho = pasta.Caminho() / "p.htm";
    const std::string antiga(3000, 'a');
    std::ofstream(caminho) << antiga;

    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto sinal = signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 12 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const SPublicacao p = Gravar_Arquivo(caminho, std::string(100000, 'n'));
    setrlimit(RLIMIT_FSIZE, &antes);
    signal(SIGXFSZ, sinal);

    EXPECT_FALSE(p.gravado);
    EXPECT_TRUE(p.aberto);
    EXPECT_EQ(p.erro, std::strerror(EFBIG));
    EXPECT_EQ(Ler(caminho), antiga);
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), std::vector<std::string>{"p.htm"});
}

TEST(Criar_Pastas, CriaAsQueFaltamERecusaUmArquivo) {
    Pasta_Teste pasta;
    std::string erro;
    EXPECT_TRUE(Criar_Pastas(pasta.Caminho() / "a" / "b", erro)) << erro;
    EXPECT_TRUE(std::filesystem::is_directory(pasta.Caminho() / "a" / "b"));
    EXPECT_TRUE(Criar_Pastas(pasta.Caminho() / "a", erro));
    pasta.Gravar("arquivo", "x");
    EXPECT_FALSE(Criar_Pastas(pasta.Caminho() / "arquivo", erro));
    EXPECT_FALSE(erro.empty());
}

} // namespace
