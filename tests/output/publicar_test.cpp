// The report file protocol: where each page goes, what Visao_Atual becomes, and failures reported.
#include "ambiente_teste.h"
#include "output/publicar.h"
#include "race/texto.h"
#include "report/pagina.h"
#include "report/relatorio.h"
#include "report/tomada.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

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
        modelo.Visao_Atual = 0;
    }
    std::string Pagina_Tomada_Esperada(bool navegador) {
        SModelo copia = modelo;
        Pagina p;
        Pagina_Tomada(copia, navegador, p);
        return p.Bytes();
    }
    std::string Pagina_Relatorio_Esperada(int32_t visao, bool navegador, const SOpcoes& o) {
        SModelo copia = modelo;
        Pagina p;
        Pagina_Relatorio(copia, visao, navegador, o, p);
        return p.Bytes();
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
    const SOpcoes opcoes;
    const SPublicacao relatorio = Gerar_Relatorio(modelo, VISAO_GERAL, false, opcoes);
    ASSERT_TRUE(relatorio.gravado) << relatorio.erro;
    EXPECT_EQ(relatorio.caminho, Trabalho());
    EXPECT_EQ(Ler(Trabalho()), Pagina_Relatorio_Esperada(VISAO_GERAL, false, opcoes));
    EXPECT_EQ(modelo.Visao_Atual, VISAO_GERAL);

    // The same working file, rewritten whole by the next page.
    const SPublicacao tomada = Gerar_Tomada(modelo, false);
    ASSERT_TRUE(tomada.gravado) << tomada.erro;
    EXPECT_EQ(tomada.caminho, Trabalho());
    EXPECT_EQ(Ler(Trabalho()), Pagina_Tomada_Esperada(false));
    EXPECT_EQ(modelo.Visao_Atual, VISAO_TOMADA);
}

TEST_F(Publicar, PaginaDoNavegadorAoLadoDoArquivo) {
    SOpcoes opcoes;
    opcoes.Media = true;
    const SPublicacao relatorio = Gerar_Relatorio(modelo, 0, true, opcoes);
    ASSERT_TRUE(relatorio.gravado) << relatorio.erro;
    EXPECT_EQ(relatorio.caminho, pasta.Caminho() / "etapa_Final.htm");
    EXPECT_EQ(Ler(relatorio.caminho), Pagina_Relatorio_Esperada(0, true, opcoes));
    EXPECT_EQ(modelo.Visao_Atual, 0);

    const SPublicacao tomada = Gerar_Tomada(modelo, true);
    EXPECT_EQ(tomada.caminho, pasta.Caminho() / "etapa_Tomada.htm");
    EXPECT_EQ(Ler(tomada.caminho), Pagina_Tomada_Esperada(true));
}

TEST_F(Publicar, ArquivoQueNaoAbreERelatadoEAVisaoFica) {
    modelo.Arquivo_Corrida = Texto_De(pasta.Caminho() / "nao-existe" / "etapa.ini");
    modelo.Visao_Atual = VISAO_GERAL;
    const SPublicacao relatorio = Gerar_Relatorio(modelo, 0, true, SOpcoes{});
    EXPECT_FALSE(relatorio.gravado);
    EXPECT_EQ(relatorio.caminho, pasta.Caminho() / "nao-existe" / "etapa_Final.htm");
    EXPECT_EQ(relatorio.erro, std::strerror(ENOENT));
    EXPECT_EQ(modelo.Visao_Atual, VISAO_GERAL);

    const SPublicacao tomada = Gerar_Tomada(modelo, true);
    EXPECT_FALSE(tomada.gravado);
    EXPECT_EQ(tomada.erro, std::strerror(ENOENT));
    EXPECT_EQ(modelo.Visao_Atual, VISAO_TOMADA); // the qualifying records its view all the same
}

TEST_F(Publicar, PastaDeTrabalhoInseguraERelatada) {
    std::filesystem::create_directories(Trabalho().parent_path());
    std::filesystem::permissions(Trabalho().parent_path(), std::filesystem::perms(0755),
                                 std::filesystem::perm_options::replace);
    modelo.Visao_Atual = VISAO_GERAL;
    const SPublicacao relatorio = Gerar_Relatorio(modelo, 0, false, SOpcoes{});
    EXPECT_FALSE(relatorio.gravado);
    EXPECT_FALSE(relatorio.erro.empty());
    EXPECT_EQ(relatorio.caminho, Trabalho());
    EXPECT_EQ(modelo.Visao_Atual, VISAO_GERAL);
    EXPECT_FALSE(std::filesystem::exists(Trabalho()));
}

TEST_F(Publicar, VisaoEmDestinoEscolhido) {
    const auto destino = pasta.Caminho() / "saida.htm";
    SPublicacao p = Gerar_Visao_Em(modelo, VISAO_TOMADA, false, SOpcoes{}, destino);
    ASSERT_TRUE(p.gravado);
    EXPECT_EQ(Ler(destino), Pagina_Tomada_Esperada(false));
    p = Gerar_Visao_Em(modelo, 0, true, SOpcoes{}, destino);
    ASSERT_TRUE(p.gravado);
    EXPECT_EQ(Ler(destino), Pagina_Relatorio_Esperada(0, true, SOpcoes{}));
}

TEST(Gravar_Arquivo, SubstituiOArquivoInteiro) {
    Pasta_Teste pasta;
    const auto caminho = pasta.Caminho() / "p.htm";
    std::ofstream(caminho) << std::string(1000, 'x');
    const std::string bytes("a\r\nb\0c\xE3", 7);
    const SPublicacao p = Gravar_Arquivo(caminho, bytes);
    EXPECT_TRUE(p.gravado);
    EXPECT_EQ(Ler(caminho), bytes);
}

TEST(Gravar_Arquivo, FalhasTrazemOMotivoDoSistema) {
    Pasta_Teste pasta;
    SPublicacao p = Gravar_Arquivo(pasta.Caminho(), "x"); // a folder
    EXPECT_FALSE(p.gravado);
    EXPECT_EQ(p.erro, std::strerror(EISDIR));
    if (std::filesystem::exists("/dev/full")) {
        p = Gravar_Arquivo("/dev/full", std::string(100000, 'x'));
        EXPECT_FALSE(p.gravado);
        EXPECT_EQ(p.erro, std::strerror(ENOSPC));
    }
}

} // namespace
