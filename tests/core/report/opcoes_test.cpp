// The display options as the exporter's flags: what the window hands the server it starts, at the
// start and in each line after.
#include "report/opcoes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Opcoes, FlagsDaJanelaIniciais) {
    EXPECT_EQ(Flags_Das_Opcoes(SOpcoes{}),
              (std::vector<std::string>{"--voltas", "--sem-voltas-por-fenda", "--melhores", "--sem-medias",
                                        "--tomada", "--sem-time-penalty", "--sem-correcao", "--progressao"}));
}

TEST(Opcoes, LinhaDeFlags) {
    SOpcoes invertidas;
    for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
        invertidas.*opcao.Campo = !(SOpcoes{}.*opcao.Campo);
    }
    SOpcoes medias;
    medias.Media = true;
    SOpcoes sem_voltas;
    sem_voltas.Volta = false;
    // [line, the options it gives from SOpcoes{}; nothing: refused].
    const std::pair<std::string, std::optional<SOpcoes>> casos[] = {
        {"", SOpcoes{}},
        {"--medias", medias},
        {"  --medias\t--medias \r", medias},
        {"--medias --sem-medias --sem-voltas", sem_voltas}, // the last word of an option wins
        {"--sem-voltas --voltas-por-fenda --sem-melhores --medias --sem-tomada --time-penalty --correcao "
         "--sem-progressao",
         invertidas},
        {"--medias --png", std::nullopt},
        {"medias", std::nullopt},
        {"--sem-", std::nullopt},
        {"--medias--voltas", std::nullopt},
    };
    for (const auto& [linha, esperadas] : casos) {
        EXPECT_EQ(Opcoes_Das_Flags(linha, SOpcoes{}), esperadas) << linha;
    }
    // Every set of options goes through its flags and back.
    std::string linha;
    for (const std::string& flag : Flags_Das_Opcoes(invertidas)) {
        linha += flag + " ";
    }
    EXPECT_EQ(Opcoes_Das_Flags(linha, SOpcoes{}), invertidas);
}

} // namespace
