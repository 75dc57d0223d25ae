// The report file protocol: where each page goes, pages replaced whole, and failures reported.
#include "publicar_teste.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// Embedded pages share one path, so the qualifying page takes the place of the report written just
// before it. Each is compared as soon as it is written, as the next call replaces it.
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

// A browser page lands beside the race file, named from the file's stem and the view: "etapa" and
// "Final" give etapa_Final.htm. The two views therefore do not overwrite each other.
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

// The parent folder does not exist, so the page cannot be opened. Both flags must stay false and
// the reason must be the one for a missing path.
TEST_F(Publicar, ArquivoQueNaoAbreERelatado) {
    modelo.Arquivo_Corrida = Texto_De(pasta.Caminho() / "nao-existe" / "etapa.ini");
    for (const SPublicacao& p : {Gerar_Relatorio(modelo, 0, true, SOpcoes{}), Gerar_Tomada(modelo, true)}) {
        EXPECT_FALSE(p.gravado);
        EXPECT_FALSE(p.aberto);
        EXPECT_EQ(p.erro, Motivo_Caminho_Ausente());
    }
    // The path is filled in even on failure, so the caller can tell the user which file was meant.
    EXPECT_EQ(Gerar_Relatorio(modelo, 0, true, SOpcoes{}).caminho,
              pasta.Caminho() / "nao-existe" / "etapa_Final.htm");
}

// Both pages go to the same chosen file, the second over the first. The expected pages are those
// of the tests above, so the bytes must not depend on the destination.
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
    // The old content is 1000 bytes against 7 new ones, so a write that did not replace the whole
    // file would leave a tail of x. The temporary stream closes at the end of this statement,
    // before the file is replaced.
    std::ofstream(caminho) << std::string(1000, 'x');
    // The length is given because the text holds a zero byte: without it the string would stop
    // after the b, at 4 bytes instead of 7. The CR LF pair and the E3 byte must also arrive
    // unchanged.
    const std::string bytes("a\r\nb\0c\xE3", 7);
    const SPublicacao p = Gravar_Arquivo(caminho, bytes);
    EXPECT_TRUE(p.gravado);
    EXPECT_EQ(Ler_Arquivo(caminho), bytes);
    // The folder must list the page alone, which shows that no helper file stays behind after the
    // write.
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), std::vector<std::string>{"p.htm"});
}

// Refused by name and never opened: opening a FIFO for writing would wait for a reader forever, and
// a device would take the bytes.
TEST_P(AlvoQueNaoEArquivo, ERecusadoSemSerAberto) {
    Pasta_Teste pasta;
    const std::filesystem::path alvo = GetParam().criar(pasta.Caminho());
    // An empty path from criar means this machine cannot provide that kind of target, so the case
    // is skipped instead of failing.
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
                                                    }}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Missing levels are created in one call, and a folder that already exists counts as success. A
// plain file at that path makes the call return false with a reason in erro.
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
