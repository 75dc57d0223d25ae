// The report file protocol where POSIX systems need their own cases: the working page's private
// folder, FIFOs, devices, links and a write cut short by the file size limit.
#include "publicar_teste.h"

#include "output/arquivo.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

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

// The twins a killed run left are removed at the next write into their folder: older than this run
// and of a process no longer running (or of this process's own number, reused). Those of a running
// process, newer ones and other hidden files stay.
TEST_F(Publicar, TemporariosVelhosRemovidosNaProximaGravacao) {
    const std::filesystem::path saida = pasta.Caminho() / "saida";
    std::filesystem::create_directories(saida);
    const auto hora_antes = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const auto hora_depois = std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
    const std::uint32_t morto = 0x7FFFFFF0; // above any pid_max
    const std::uint32_t proprio = static_cast<std::uint32_t>(::getpid());
    struct SCaso {
        std::string nome;
        std::filesystem::file_time_type hora;
        bool fica;
    };
    const SCaso casos[] = {
        {Nome_Temporario(morto, 1), hora_antes, false},     {Nome_Temporario(proprio, 2), hora_antes, false},
        {Nome_Temporario(1, 3), hora_antes, true}, // init runs as long as the system
        {Nome_Temporario(morto, 4), hora_depois, true},     {".gr-zzzzzzzzzzzzzzzz.tmp", hora_antes, true},
        {".gr-0000000100000001.tmp.htm", hora_antes, true},
    };
    for (const SCaso& caso : casos) {
        Gravar(saida / caso.nome, "x");
        std::filesystem::last_write_time(saida / caso.nome, caso.hora);
    }
    ASSERT_TRUE(Gravar_Arquivo(saida / "pagina.htm", "nova").gravado);
    for (const SCaso& caso : casos) {
        EXPECT_EQ(std::filesystem::exists(saida / caso.nome), caso.fica) << caso.nome;
    }
    EXPECT_EQ(Processo_Do_Temporario(Nome_Temporario(0x89ABCDEF, 0x01234567)), 0x89ABCDEFu);
    EXPECT_EQ(Nome_Temporario(0x89ABCDEF, 0x01234567), ".gr-89abcdef01234567.tmp");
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
    EXPECT_EQ(Ler_Arquivo(real), "nova");
}

INSTANTIATE_TEST_SUITE_P(Alvos, AlvoQueNaoEArquivo,
                         ::testing::Values(CasoAlvo{"Fifo",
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
    EXPECT_EQ(p.erro, "arquivo grande demais");
    EXPECT_EQ(Ler_Arquivo(caminho), antiga);
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), std::vector<std::string>{"p.htm"});
}

// The same in a batch: the file whose write fails keeps its old bytes, the others of the batch are
// replaced, and no twin is left.
TEST(Lote_Gravacao, FalhaNoMeioDeUmLote) {
    Pasta_Teste pasta;
    const std::string antiga(3000, 'a');
    std::vector<std::filesystem::path> arquivos;
    for (const char* nome : {"p1.htm", "p2.htm", "p3.htm"}) {
        arquivos.push_back(pasta.Caminho() / nome);
        std::ofstream(arquivos.back()) << antiga;
    }
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto sinal = signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 12 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    Lote_Gravacao lote;
    const SGravacao grande = lote.Preparar(arquivos[1], std::string(100000, 'n'));
    lote.Preparar(arquivos[0], "primeira");
    lote.Preparar(arquivos[2], "terceira");
    setrlimit(RLIMIT_FSIZE, &antes);
    signal(SIGXFSZ, sinal);
    EXPECT_FALSE(grande.gravado);
    EXPECT_EQ(grande.erro, "arquivo grande demais");

    const std::vector<SGravacao> resultados = lote.Concluir();
    ASSERT_EQ(resultados.size(), 3u);
    EXPECT_FALSE(resultados[0].gravado);
    EXPECT_TRUE(resultados[1].gravado && resultados[2].gravado);
    EXPECT_EQ(Ler_Arquivo(arquivos[0]), "primeira");
    EXPECT_EQ(Ler_Arquivo(arquivos[1]), antiga);
    EXPECT_EQ(Ler_Arquivo(arquivos[2]), "terceira");
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), (std::vector<std::string>{"p1.htm", "p2.htm", "p3.htm"}));
}

} // namespace
