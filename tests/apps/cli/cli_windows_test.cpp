// The exporter on Windows: both separators and drive letters in what it is given, backslashes in
// what it prints, and no pictures.
#include "exportador_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The example's pages in button order, as the exporter lists them.
std::vector<std::string> Paginas(const fs::path& destino) {
    std::vector<std::string> nomes;
    for (const char* palavra : {"Final", "Geral(Semis)", "Semifinal A", "Semifinal B", "Tomada"}) {
        nomes.push_back(Impresso(destino / (std::string("etapa_") + palavra + ".htm")));
    }
    return nomes;
}

std::string Com_Barras_Comuns(std::string caminho) {
    std::replace(caminho.begin(), caminho.end(), '\\', '/');
    return caminho;
}

std::string Linhas(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& linha : linhas) {
        texto += linha + "\n";
    }
    return texto;
}

// "C:/Corridas/São Paulo/etapa.ini" and "C:\Corridas/Saída" are paths like any other; the pages
// are the same and every printed path uses backslashes only.
TEST_F(Exportador, BarrasComunsEMisturadas) {
    const fs::path arquivo = Etapa(pasta.Caminho() / fs::path(u8"São Paulo"));
    const std::string comum = Com_Barras_Comuns(Impresso(arquivo));
    ASSERT_EQ(comum[1], ':') << comum;
    SExecucao e = Executar({"exportar", comum});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.saida, Linhas(Paginas(arquivo.parent_path())));
    EXPECT_TRUE(esperado::Pagina("etapa/navegador_Tomada.htm",
                                 Ler_Arquivo(arquivo.parent_path() / "etapa_Tomada.htm")));

    const std::string saida =
        Impresso(pasta.Caminho()) + "/" + reinterpret_cast<const char*>(u8"Saída/Página");
    e = Executar({"exportar", comum, "--saida", saida});
    EXPECT_EQ(e.status, 0) << e.erros;
    const fs::path pasta_saida = pasta.Caminho() / fs::path(u8"Saída") / fs::path(u8"Página");
    EXPECT_EQ(e.saida, Linhas(Paginas(pasta_saida)));
    EXPECT_EQ(e.saida.find('/'), std::string::npos) << e.saida;
    EXPECT_TRUE(
        esperado::Pagina("etapa/padrao_navegador_Final.htm", Ler_Arquivo(pasta_saida / "etapa_Final.htm")));
}

TEST_F(Exportador, ImagensEPdfRecusadosSemGravarNada) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    for (const char* opcao : {"--png", "--pdf", "--cartoes"}) {
        const SExecucao e = Executar({"exportar", Impresso(arquivo), opcao});
        EXPECT_EQ(e.status, 2) << opcao;
        EXPECT_EQ(e.saida, "");
        EXPECT_EQ(e.erros,
                  "Erro nos argumentos: --png, --pdf e --cartoes ainda não funcionam no Windows: esta "
                  "versão não tem o programa que desenha as imagens e os documentos. Exporte sem essas "
                  "opções e abra as páginas no navegador.\n"
                  "Use --help para ver as opções.\n");
        EXPECT_FALSE(fs::exists(pasta.Caminho() / "etapa_Final.htm"));
    }
}

} // namespace
