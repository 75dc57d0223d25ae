// The report file protocol: where each page goes, pages replaced whole, and failures reported.
#include "publicar_teste.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// Only the folder TEMP points to is made beforehand; anything Pasta_De_Trabalho_Em adds below it
// is left to the call, which must succeed from that state.
TEST_F(Publicar, PaginaEmbutidaNoArquivoDeTrabalho) {
    std::filesystem::create_directory(pasta.Caminho() / "tmp");
    const SPublicacao relatorio = Gerar_Relatorio(modelo, VISAO_GERAL, false, SOpcoes{});
    ASSERT_TRUE(relatorio.gravado) << relatorio.erro;
    EXPECT_TRUE(relatorio.aberto);
    EXPECT_EQ(relatorio.caminho, Trabalho());
    EXPECT_TRUE(esperado::Pagina("publicar/geral_embutida.htm", Ler_Arquivo(Trabalho())));

    // The same working file, rewritten whole by the next page.
    const SPublicacao tomada = Gerar_Tomada(modelo, false);
    ASSERT_TRUE(tomada.gravado) << tomada.erro;
    EXPECT_EQ(tomada.caminho, Trabalho());
    EXPECT_TRUE(esperado::Pagina("publicar/tomada_embutida.htm", Ler_Arquivo(Trabalho())));
}

// With the browser flag on, the page goes beside the race file instead of the working folder, and
// its name joins the race file's stem to the view's name: etapa.ini and view 0, the race the
// fixture calls Final, give etapa_Final.htm.
TEST_F(Publicar, PaginaDoNavegadorAoLadoDoArquivo) {
    SOpcoes opcoes;
    opcoes.Media = true;
    const SPublicacao relatorio = Gerar_Relatorio(modelo, 0, true, opcoes);
    ASSERT_TRUE(relatorio.gravado) << relatorio.erro;
    EXPECT_EQ(relatorio.caminho, pasta.Caminho() / "etapa_Final.htm");
    EXPECT_TRUE(esperado::Pagina("publicar/final_medias_navegador.htm", Ler_Arquivo(relatorio.caminho)));

    const SPublicacao tomada = Gerar_Tomada(modelo, true);
    EXPECT_EQ(tomada.caminho, pasta.Caminho() / "etapa_Tomada.htm");
    EXPECT_TRUE(esperado::Pagina("publicar/tomada_navegador.htm", Ler_Arquivo(tomada.caminho)));
}

TEST_F(Publicar, ArquivoQueNaoAbreERelatado) {
    // A browser page is written next to the race file, so moving that file into a folder that does
    // not exist makes the write fail.
    modelo.Arquivo_Corrida = Texto_De(pasta.Caminho() / "nao-existe" / "etapa.ini");
    // Both calls run, left to right, before the loop body. The second still finds the folder
    // absent, so a failed write must not create it.
    for (const SPublicacao& p : {Gerar_Relatorio(modelo, 0, true, SOpcoes{}), Gerar_Tomada(modelo, true)}) {
        EXPECT_FALSE(p.gravado);
        EXPECT_FALSE(p.aberto);
        EXPECT_EQ(p.erro, Motivo_Caminho_Ausente());
    }
    // The path is filled in even when nothing was written, so a caller can say which page failed.
    EXPECT_EQ(Gerar_Relatorio(modelo, 0, true, SOpcoes{}).caminho,
              pasta.Caminho() / "nao-existe" / "etapa_Final.htm");
}

// With an explicit destination the flag changes only the form of the page, embedded or for the
// browser, and no longer where it goes. The second call also replaces the page the first one left
// there.
TEST_F(Publicar, VisaoEmDestinoEscolhido) {
    const auto destino = pasta.Caminho() / "saida.htm";
    SPublicacao p = Gerar_Visao_Em(modelo, VISAO_TOMADA, false, SOpcoes{}, destino);
    ASSERT_TRUE(p.gravado);
    EXPECT_TRUE(esperado::Pagina("publicar/tomada_embutida.htm", Ler_Arquivo(destino)));
    SOpcoes opcoes;
    opcoes.Media = true;
    p = Gerar_Visao_Em(modelo, 0, true, opcoes, destino);
    ASSERT_TRUE(p.gravado);
    EXPECT_TRUE(esperado::Pagina("publicar/final_medias_navegador.htm", Ler_Arquivo(destino)));
}

TEST(Gravar_Arquivo, SubstituiOArquivoInteiroSemDeixarRastro) {
    Pasta_Teste pasta;
    const auto caminho = pasta.Caminho() / "p.htm";
    // The old page is far longer than the new 7 bytes, so any tail left from it would show in the
    // comparison.
    std::ofstream(caminho) << std::string(1000, 'x');
    // The length is given because the text holds a zero byte: without it the string would end
    // after 4 bytes. The CR LF pair and the lone 0xE3, which is not valid UTF-8, must also reach
    // the disk unchanged.
    const std::string bytes("a\r\nb\0c\xE3", 7);
    const SPublicacao p = Gravar_Arquivo(caminho, bytes);
    EXPECT_TRUE(p.gravado);
    EXPECT_EQ(Ler_Arquivo(caminho), bytes);
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), std::vector<std::string>{"p.htm"});
}

// A name at the systems' limit of 255 bytes is replaced like any other: its temporary twin is short.
TEST(Gravar_Arquivo, NomeDe255Bytes) {
    Pasta_Teste pasta;
    // 251 + 4 = 255 bytes, so a temporary name made by adding a suffix to this one would be
    // refused by the file system.
    const std::string nome = std::string(251, 'n') + ".htm";
    const auto caminho = pasta.Caminho() / nome;
    std::ofstream(caminho) << "antiga";
    const SPublicacao p = Gravar_Arquivo(caminho, "nova");
    EXPECT_TRUE(p.gravado) << p.erro;
    EXPECT_EQ(Ler_Arquivo(caminho), "nova");
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), std::vector<std::string>{nome});
}

// A batch replaces nothing before Concluir, and a batch dropped before it leaves no trace; then
// every file at once, each refusal reported in its place and the others written.
TEST(Lote_Gravacao, NadaMudaAntesDeConcluir) {
    Pasta_Teste pasta;
    const auto a = pasta.Caminho() / "a.htm";
    const auto b = pasta.Caminho() / "sub" / "b.htm";
    // A folder already holds this page's name, which makes it the one target of the batch that
    // must be refused.
    const auto pasta_no_caminho = pasta.Caminho() / "c.htm";
    std::filesystem::create_directories(b.parent_path());
    std::filesystem::create_directory(pasta_no_caminho);
    std::ofstream(a) << "velha a";
    {
        // The inner block ends this batch's life without Concluir, so its destructor has to remove
        // what Preparar wrote before the folders are listed below.
        Lote_Gravacao abandonado;
        EXPECT_TRUE(abandonado.Preparar(a, "nova a").gravado);
        EXPECT_TRUE(abandonado.Preparar(b, "nova b").gravado);
        EXPECT_EQ(Ler_Arquivo(a), "velha a");
        EXPECT_FALSE(std::filesystem::exists(b));
    }
    // The listing includes hidden names, so a leftover temporary file would appear here as an
    // extra entry.
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), (std::vector<std::string>{"a.htm", "c.htm", "sub"}));
    EXPECT_TRUE(Conteudo_Da_Pasta(b.parent_path()).empty());

    Lote_Gravacao lote;
    EXPECT_TRUE(lote.Preparar(a, "nova a").gravado);
    // Refused already at this step, yet the entry keeps its place in the batch and does not stop
    // the later ones.
    EXPECT_FALSE(lote.Preparar(pasta_no_caminho, "nunca").gravado);
    EXPECT_TRUE(lote.Preparar(b, "nova b").gravado);
    EXPECT_EQ(Ler_Arquivo(a), "velha a");
    const std::vector<SGravacao> resultados = lote.Concluir();
    // One result for each Preparar, in the order of the calls: 0 is a.htm, 1 the refused folder, 2
    // sub/b.htm.
    ASSERT_EQ(resultados.size(), 3u);
    EXPECT_TRUE(resultados[0].gravado && resultados[2].gravado);
    EXPECT_FALSE(resultados[1].gravado);
    EXPECT_FALSE(resultados[1].erro.empty());
    EXPECT_EQ(Ler_Arquivo(a), "nova a");
    EXPECT_EQ(Ler_Arquivo(b), "nova b");
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), (std::vector<std::string>{"a.htm", "c.htm", "sub"}));
    EXPECT_EQ(Conteudo_Da_Pasta(b.parent_path()), std::vector<std::string>{"b.htm"});
    // The batch starts over after Concluir.
    EXPECT_TRUE(lote.Concluir().empty());
}

// Refused by name and never opened: opening a FIFO for writing would wait for a reader forever, and
// a device would take the bytes.
TEST_P(AlvoQueNaoEArquivo, ERecusadoSemSerAberto) {
    Pasta_Teste pasta;
    const std::filesystem::path alvo = GetParam().criar(pasta.Caminho());
    // An empty path means the target could not be made here, which skips the case instead of
    // failing it.
    if (alvo.empty()) {
        GTEST_SKIP() << "sem " << GetParam().nome << " nesta máquina";
    }
    const SPublicacao p = Gravar_Arquivo(alvo, "x");
    EXPECT_FALSE(p.gravado);
    EXPECT_FALSE(p.aberto);
    EXPECT_EQ(p.caminho, alvo);
    EXPECT_EQ(p.erro, "não é um arquivo comum");
}

// A folder is the target that can be made on any system; the platform files add their own to the
// same test. The lambda must capture nothing, since criar is a plain function pointer.
INSTANTIATE_TEST_SUITE_P(Alvos, AlvoQueNaoEArquivo,
                         ::testing::Values(CasoAlvo{"Pasta",
                                                    [](const std::filesystem::path& pasta) {
                                                        std::filesystem::create_directory(pasta / "p.htm");
                                                        return pasta / "p.htm";
                                                    }}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Criar_Pastas, CriaAsQueFaltamERecusaUmArquivo) {
    Pasta_Teste pasta;
    std::string erro;
    EXPECT_TRUE(Criar_Pastas(pasta.Caminho() / "a" / "b", erro)) << erro;
    EXPECT_TRUE(std::filesystem::is_directory(pasta.Caminho() / "a" / "b"));
    // A folder that already exists counts as success, so callers need not check first.
    EXPECT_TRUE(Criar_Pastas(pasta.Caminho() / "a", erro));
    pasta.Gravar("arquivo", "x");
    // A regular file holding the name cannot serve as a folder, so this must fail and give a
    // reason.
    EXPECT_FALSE(Criar_Pastas(pasta.Caminho() / "arquivo", erro));
    EXPECT_FALSE(erro.empty());
}

} // namespace
