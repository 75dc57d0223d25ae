// The exporter's pictures (--png), drawn by a stand-in for the renderer placed beside a copy of the
// exporter: a renderer that hangs, dies, refuses a picture or is missing costs only the pictures it
// did not draw, each named with its reason, and never holds the exporter for ever.
#include "caminhos_teste.h"
#include "tests/core/report/pagina_esperada.h"
#include "tests/pasta_teste.h"
#include "tests/plataforma_teste.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order matters twice: gravadas is read by the same index, and the expected output lists pages
// and pictures in this order.
const char* const VISOES[] = {"Geral", "Bateria 1", "Bateria 2"};

struct SCaso {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* nome;
    // What the stand-in does first ("ausente": there is none), and with the page of "Bateria 1".
    const char* inicio;
    // Shell text pasted into a case branch of the script, where $1 is the page and $2 the picture
    // to write.
    const char* bateria_1;
    int status;
    std::vector<bool> gravadas;       // per view, in VISOES' order
    std::vector<std::string> motivos; // "view: reason" of each picture not written, in order
};

// GoogleTest finds this by argument lookup and prints the case's name in failures; without it the
// struct would be shown as raw bytes.
void PrintTo(const SCaso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

// Answers as the renderer does, one line per page; every page but "Bateria 1" is drawn.
std::string Substituto(const SCaso& caso) {
    // The script drops a leading --limite with its value, then takes the remaining arguments in
    // pairs, page and picture. inicio runs before any argument is read, so "exit 3" there ends it
    // without a single answer.
    return std::string("#!/bin/sh\n") + caso.inicio +
           "\n"
           "[ \"$1\" = --limite ] && shift 2\n"
           "while [ $# -ge 2 ]; do\n"
           "    case \"$1\" in\n"
           "    *'_Bateria 1.htm') " +
           caso.bateria_1 +
           " ;;\n"
           "    *) printf PNG > \"$2\"; echo \"Imagem gravada: $2\" ;;\n"
           "    esac\n"
           "    shift 2\n"
           "done\n";
}

// Same commands as the script's default branch, so with this text "Bateria 1" is treated like the
// other pages.
const char* const GRAVA = "printf PNG > \"$2\"; echo \"Imagem gravada: $2\"";

class Imagens : public ::testing::TestWithParam<SCaso> {};

// Builds a private bin folder, runs the exporter once through the shell, then compares the exit
// status, the pictures on disk and both output streams line by line.
TEST_P(Imagens, SoPerdeAsQueNaoDesenhou) {
    const SCaso& caso = GetParam();
    Pasta_Teste pasta;
    const fs::path bin = pasta.Caminho() / "bin";
    const fs::path saida = pasta.Caminho() / "saida";
    fs::create_directories(bin);
    fs::create_directories(saida);
    // The exporter looks for the renderer beside itself.
    const fs::path exportador = bin / "gerador-relatorio-cli";
    fs::copy_file(GR_CLI, exportador);
    if (std::string(caso.inicio) != "ausente") {
        const fs::path substituto = pasta.Gravar("bin/gerador-relatorio-png", Substituto(caso));
        fs::permissions(substituto, fs::perms::owner_all);
    }

    // A hard stop far beyond any limit: an exporter that waits for ever fails here.
    const std::string comando = "timeout -s KILL 120 " + Aspas(exportador.string()) + " exportar " +
                                Aspas(GR_DIR_TESTES "/apps/ui/data/sem_tomada.ini") + " --saida " +
                                Aspas(saida.string()) + " --png --limite-png 1 >" +
                                Aspas((pasta.Caminho() / "stdout.txt").string()) + " 2>" +
                                Aspas((pasta.Caminho() / "stderr.txt").string());
    const int estado = std::system(comando.c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS has a meaning only after a
    // normal exit, hence the ASSERT before it.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), caso.status);

    // Standard output must list all three pages first, whatever happens to the pictures, and then
    // the pictures that were written. For {true, false, true} that makes five lines: three .htm,
    // then the .png of "Geral" and of "Bateria 2".
    std::vector<std::string> escritos, erros;
    for (const char* visao : VISOES) {
        escritos.push_back((saida / (std::string("sem_tomada_") + visao + ".htm")).string());
    }
    for (std::size_t i = 0; i < std::size(VISOES); ++i) {
        const fs::path imagem = saida / (std::string("sem_tomada_") + VISOES[i] + ".png");
        EXPECT_EQ(fs::exists(imagem), caso.gravadas[i]) << imagem;
        if (caso.gravadas[i]) {
            escritos.push_back(imagem.string());
        }
    }
    for (const std::string& motivo : caso.motivos) {
        // Cuts at the first colon, since a reason may hold more of them. "Bateria 1: disco cheio"
        // gives the view "Bateria 1", and the remaining ": disco cheio" goes straight after the
        // picture's path.
        const std::string visao = motivo.substr(0, motivo.find(':'));
        erros.push_back("Erro: imagem não gravada: " + (saida / ("sem_tomada_" + visao + ".png")).string() +
                        motivo.substr(visao.size()));
    }
    EXPECT_EQ(Linhas_Do_Texto(Ler_Arquivo(pasta.Caminho() / "stdout.txt")), escritos);
    EXPECT_EQ(Linhas_Do_Texto(Ler_Arquivo(pasta.Caminho() / "stderr.txt")), erros);
}

// Both texts start with the colon, so that a view's name put before them gives the "view: reason"
// form that motivos needs.
const std::string TERMINOU = ": o programa gerador-relatorio-png terminou com falha";
const std::string AUSENTE = ": o programa gerador-relatorio-png não foi encontrado ao lado deste";

// Where the script stops or kills itself at "Bateria 1", that process can draw nothing more, yet
// "Bateria 2" is expected on disk: the exporter has to start the renderer again for the pages
// left. The 1 s in the timeout message is the --limite-png value of the command. In the last two
// cases GRAVA is never reached, because the script exits first or is not there.
INSTANTIATE_TEST_SUITE_P(
    Renderizador, Imagens,
    ::testing::Values(SCaso{"grava_todas", "", GRAVA, 0, {true, true, true}, {}},
                      SCaso{"trava_numa_pagina",
                            "",
                            "kill -STOP $$",
                            1,
                            {true, false, true},
                            {"Bateria 1: tempo esgotado: a página não foi desenhada em 1 s"}},
                      SCaso{"morre_numa_pagina",
                            "",
                            "kill -KILL $$",
                            1,
                            {true, false, true},
                            {"Bateria 1: o programa gerador-relatorio-png terminou antes de gravá-la"}},
                      SCaso{"recusa_uma_imagem",
                            "",
                            "echo \"Erro: imagem não gravada: $2: disco cheio\"",
                            1,
                            {true, false, true},
                            {"Bateria 1: disco cheio"}},
                      SCaso{"termina_sem_responder",
                            "exit 3",
                            GRAVA,
                            1,
                            {false, false, false},
                            {"Geral" + TERMINOU, "Bateria 1" + TERMINOU, "Bateria 2" + TERMINOU}},
                      SCaso{"ausente",
                            "ausente",
                            GRAVA,
                            1,
                            {false, false, false},
                            {"Geral" + AUSENTE, "Bateria 1" + AUSENTE, "Bateria 2" + AUSENTE}}),
    [](const ::testing::TestParamInfo<SCaso>& caso) { return std::string(caso.param.nome); });

class Limite_Invalido : public ::testing::TestWithParam<const char*> {};

// The limit is refused as an argument error, with status 2 and exactly two lines on standard
// error, before any page is written.
TEST_P(Limite_Invalido, RecusadoSemGravarNada) {
    Pasta_Teste pasta;
    const std::string comando = Aspas(GR_CLI) + " exportar " +
                                Aspas(GR_DIR_TESTES "/apps/ui/data/sem_tomada.ini") + " --saida " +
                                Aspas(pasta.Caminho().string()) + " --png --limite-png " + Aspas(GetParam()) +
                                " >/dev/null 2>" + Aspas((pasta.Caminho() / "stderr.txt").string());
    const int estado = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 2);
    EXPECT_EQ(Linhas_Do_Texto(Ler_Arquivo(pasta.Caminho() / "stderr.txt")),
              (std::vector<std::string>{"Erro nos argumentos: --limite-png: '" + std::string(GetParam()) +
                                            "' não é um número de segundos entre 1 e 86400",
                                        "Use --help para ver as opções."}));
    // The output folder is the scratch folder itself, so the one entry allowed is stderr.txt,
    // which the shell's redirection creates.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 1);
}

// 0 and 86401 lie just outside the accepted range of 1 to 86400; the others are a negative number,
// a fraction and a word.
INSTANTIATE_TEST_SUITE_P(Argumentos, Limite_Invalido, ::testing::Values("0", "-5", "1.5", "abc", "86401"));

} // namespace
