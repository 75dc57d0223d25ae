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

} // namespace
