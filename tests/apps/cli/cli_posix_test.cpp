// The exporter's cases that need POSIX: the system's reasons as Linux gives them, and a folder
// closed by its permissions.
#include "exportador_teste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The system's reasons in Portuguese whatever the system's language. A permission refused needs a
// user the system checks: root is not, so that case runs only for other users.
TEST_F(Exportador, MotivoDoSistemaEmPortugues) {
    const std::string etapa = Impresso(Etapa(pasta.Caminho() / "evento"));
    Gravar(pasta.Caminho() / "arquivo", "x");
    std::vector<std::pair<fs::path, std::string>> casos = {
        {pasta.Caminho() / "arquivo" / "sub", "não é uma pasta"},
        {pasta.Caminho() / std::string(300, 'n'), "nome longo demais"},
    };
    const fs::path protegida = pasta.Caminho() / "protegida";
    fs::create_directories(protegida);
    fs::permissions(protegida, fs::perms::owner_read | fs::perms::owner_exec);
    if (geteuid() != 0) {
        casos.push_back({protegida / "sub", "permissão negada"});
    }
    for (const auto& [saida, motivo] : casos) {
        const SExecucao e = Executar({"exportar", etapa, "--saida", Impresso(saida)});
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.erros, "Erro: não foi possível criar a pasta " + Impresso(saida) + ": " + motivo + "\n");
    }
    fs::permissions(protegida, fs::perms::owner_all);

    // The simulator's write failures too.
    const fs::path sob_arquivo = pasta.Caminho() / "arquivo" / "x.ini";
    const SExecucao e = Executar_Programa(GR_GERADOR_EVENTO, {Impresso(sob_arquivo)}, pasta.Caminho());
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.erros, "Erro: não foi possível gravar " + Impresso(sob_arquivo) + ": não é uma pasta\n");
}

// A page name that leads to the race file, by a link or a hard link, is refused before anything is
// written: a write follows the link and would have put a page in place of the race file.
TEST_F(Exportador, PaginaQueLevaAoArquivoDaCorrida) {
    const fs::path etapa = Etapa(pasta.Caminho() / "evento");
    const std::string original = Ler_Arquivo(etapa);
    using Ligar = void (*)(const fs::path&, const fs::path&);
    for (const Ligar ligar :
         {Ligar{[](const fs::path& a, const fs::path& l) { fs::create_symlink(a, l); }},
          Ligar{[](const fs::path& a, const fs::path& l) { fs::create_hard_link(a, l); }}}) {
        const fs::path ligacao = etapa.parent_path() / "etapa_Final.htm";
        ligar(etapa, ligacao);
        const SExecucao e = Executar({"exportar", Impresso(etapa), "--dados"});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros,
                  "Erro: o arquivo de saída " + Impresso(ligacao) + " é o arquivo de entrada " +
                      Impresso(etapa) +
                      "; nada foi gravado: escolha outra pasta de saída ou dê outro nome à entrada\n");
        EXPECT_EQ(e.saida, "");
        EXPECT_EQ(Ler_Arquivo(etapa), original);
        EXPECT_FALSE(fs::exists(etapa.parent_path() / "etapa_Tomada.htm"));
        fs::remove(ligacao);
    }
}

} // namespace
