// The exporter, run as a program: the files it writes, what it prints and how it ends.
#include "exportador_teste.h"
#include "report/rodape.h"
#include "tests/report/pagina_esperada.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the exporter with one command line after another and compares its exit status, its two
// output streams and the files left in the test's folder. The first tests cover the general
// options and the "exportar" command; Exportador_Campeonato then adds a set of stages for
// "campeonato". Across them status 0 goes with finished work, even when a warning is printed, 1
// with a folder or file that could not be written, and 2 with bad arguments or input that does not
// load. Files written are expected on the standard output, one path per line, and messages on the
// error stream.
TEST_F(Exportador, AjudaEmPortugues) {
    const SExecucao geral = Executar({"--help"});
    EXPECT_EQ(geral.status, 0);
    EXPECT_NE(geral.saida.find("Uso:"), std::string::npos) << geral.saida;
    EXPECT_NE(geral.saida.find("exportar"), std::string::npos);

    const SExecucao exportar = Executar({"exportar", "--help"});
    EXPECT_EQ(exportar.status, 0);
    // Each search starts where the last option was found, so the list passes only if the help
    // names the options in this order. The assertion inside the loop stops the test before a
    // failed search could become the next starting point.
    std::size_t antes = 0;
    for (const char* opcao : {"CORRIDA.INI",
                              "--saida",
                              "--embutida",
                              "--png",
                              "--pdf",
                              "--dados",
                              "--limite-png",
                              "--voltas",
                              "--sem-voltas",
                              "--voltas-por-fenda",
                              "--melhores",
                              "--sem-melhores",
                              "--medias",
                              "--tomada",
                              "--sem-tomada",
                              "--time-penalty",
                              "--correcao",
                              "--progressao",
                              "--sem-progressao",
                              "--indice"}) {
        const std::size_t onde = exportar.saida.find(opcao, antes);
        ASSERT_NE(onde, std::string::npos) << opcao << " fora de ordem em:\n" << exportar.saida;
        antes = onde;
    }
    EXPECT_NE(exportar.saida.find("Mostra esta ajuda"), std::string::npos);
}

// The version is the project's, the one the pages' footer shows.
TEST_F(Exportador, Versao) {
    const SExecucao e = Executar({"--version"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.saida, std::string("gerador-relatorio-cli ") + GR_VERSAO + "\n");
    // This constant holds "ã" as the single Latin-1 byte E3, not as the two bytes of UTF-8. The
    // escape ends at the "o", which is not a hexadecimal digit.
    EXPECT_EQ(std::string(Versao_Programa), std::string("Vers\xE3o ") + GR_VERSAO);
}

// --dados: a CSV right after each page, then the event's JSON in the same folder. The example under
// a name with a space; its CSVs pinned in tests/esperado/dados/ must come out byte for byte, the
// others with their header (their contents and the JSON's are checked by the data tests).
TEST_F(Exportador, DadosAoLadoDasPaginas) {
    const fs::path arquivo = pasta.Caminho() / "Etapa 3.ini";
    // The example is copied under a new name, so the output names must come from the file given,
    // "Etapa 3", and cannot be fixed to "etapa".
    fs::copy_file(Etapa(pasta.Caminho() / "exemplo"), arquivo);
    const fs::path destino = pasta.Caminho() / "saida";
    fs::create_directory(destino);
    const SExecucao e = Executar({"exportar", Impresso(arquivo), "--dados", "--saida", Impresso(destino)});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.erros, "");

    // The first three bytes are the UTF-8 byte order mark. A hexadecimal escape takes in every
    // hexadecimal digit after it, so a header beginning with a digit or a letter from A to F would
    // need the literal split after the mark; "P" ends it here.
    const std::string cabecalho_corrida =
        "\xEF\xBB\xBFPosição;Número;Piloto;Voltas;Zona;Total;Melhor Volta;Fenda da Melhor;Melhor Média;";
    // The views in the order the exporter must print them. A null second member means that no CSV
    // is pinned for that view, so only the start of its file is compared.
    const std::pair<const char*, const char*> visoes[] = {{"Final", "dados/etapa_Final.csv"},
                                                          {"Geral(Semis)", "dados/etapa_Geral(Semis).csv"},
                                                          {"Semifinal A", nullptr},
                                                          {"Semifinal B", nullptr},
                                                          {"Tomada", "dados/etapa_Tomada.csv"}};
    std::string linhas;
    for (const auto& [palavra, fixado] : visoes) {
        const fs::path pagina = destino / ("Etapa 3_" + std::string(palavra) + ".htm");
        // The extension is replaced on a temporary copy; replace_extension changes the path it is
        // called on, and the page's own path is still printed on the next line.
        const fs::path csv = fs::path(pagina).replace_extension(".csv");
        linhas += Impresso(pagina) + "\n" + Impresso(csv) + "\n";
        if (fixado != nullptr) {
            EXPECT_TRUE(esperado::Iguais(Ler_Arquivo(esperado::Caminho(fixado)), Ler_Arquivo(csv))) << csv;
        } else {
            // Searching backwards from position 0 can match only at the start, so this reads as
            // "begins with the header".
            EXPECT_EQ(Ler_Arquivo(csv).rfind(cabecalho_corrida, 0), 0u) << csv;
        }
    }
    linhas += Impresso(destino / "Etapa 3.json") + "\n";
    EXPECT_EQ(e.saida, linhas);
    EXPECT_NE(Ler_Arquivo(destino / "Etapa 3.json").find("\"nome\": \"3ª Etapa do Campeonato do Clube\""),
              std::string::npos);
    // With --saida the JSON must follow the pages and not stay beside the race file.
    EXPECT_FALSE(fs::exists(pasta.Caminho() / "Etapa 3.json"));
}

// A folder bearing the CSV's name makes that one write fail whatever the user's permissions are.
// The status becomes 1, but the run goes on, and the refused file is left out of the printed list.
TEST_F(Exportador, DadoQueNaoPodeSerGravado) {
    const fs::path arquivo = Evento();
    const fs::path no_caminho = pasta.Caminho() / "evento_Tomada.csv";
    fs::create_directory(no_caminho);
    const SExecucao e = Executar({"exportar", Impresso(arquivo), "--dados"});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.erros, "Erro: não foi possível gravar o arquivo " + Impresso(no_caminho) +
                           ": não é um arquivo comum\n");
    // Everything else is still written.
    EXPECT_NE(e.saida.find(Impresso(pasta.Caminho() / "evento_Tomada.htm") + "\n"), std::string::npos);
    EXPECT_NE(e.saida.find(Impresso(pasta.Caminho() / "evento.json") + "\n"), std::string::npos);
    EXPECT_EQ(e.saida.find("evento_Tomada.csv"), std::string::npos);
}

TEST_F(Exportador, TodasAsVisoesNaOrdemDosBotoes) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    const fs::path saida = pasta.Caminho() / "saida";
    fs::create_directory(saida);
    // In the calls to Conferir the third argument is false where --embutida is given and true
    // elsewhere; the last one names the result expected from the options, "padrao" when no view
    // option is given.
    Conferir(Executar({"exportar", Impresso(arquivo), "--saida", Impresso(saida)}), saida, true, "padrao");
}

// The file sits in a subfolder of its own, so pages written to the working folder instead of
// beside the race file would be missed where they are expected.
TEST_F(Exportador, SemSaidaGravaAoLadoDoArquivo) {
    const fs::path arquivo = Etapa(pasta.Caminho() / "Etapa 3");
    Conferir(Executar({"exportar", Impresso(arquivo)}), arquivo.parent_path(), true, "padrao");
}

// Folder names beyond ASCII, in the race file's path and in --saida, reach the file system whole
// and come back whole in what the exporter prints.
TEST_F(Exportador, PastasComAcentos) {
    const fs::path arquivo = Etapa(pasta.Caminho() / fs::path(u8"São Paulo"));
    Conferir(Executar({"exportar", Impresso(arquivo)}), arquivo.parent_path(), true, "padrao");
    // The flag is beyond U+FFFF, so it takes four bytes in UTF-8 and a surrogate pair in UTF-16.
    // The u8 literal gives the path UTF-8 text whatever the system's narrow encoding is.
    const fs::path saida = pasta.Caminho() / fs::path(u8"Relatórios \u00B7 2ª etapa \U0001F3C1");
    Conferir(Executar({"exportar", Impresso(arquivo), "--saida", Impresso(saida)}), saida, true, "padrao");
}

// Two levels are missing, "nova" and "nova/pasta", so creating only the last folder would not be
// enough.
TEST_F(Exportador, PastaDeSaidaCriadaQuandoFalta) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    const fs::path saida = pasta.Caminho() / "nova" / "pasta";
    Conferir(Executar({"exportar", Impresso(arquivo), "--saida", Impresso(saida)}), saida, true, "padrao");
}

// The three runs cover everything switched off, everything switched on and defaults mixed with
// switches. The last one differs from the first only by leaving out --sem-progressao, so the
// progression is the one part left at its default.
TEST_F(Exportador, OpcoesEVarianteEmbutida) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    Conferir(Executar({"exportar", Impresso(arquivo), "--embutida", "--sem-voltas", "--sem-melhores",
                       "--sem-tomada", "--sem-progressao"}),
             pasta.Caminho(), false, "nada");
    Conferir(Executar({"exportar", Impresso(arquivo), "--voltas", "--melhores", "--tomada", "--progressao",
                       "--medias", "--voltas-por-fenda", "--time-penalty", "--correcao"}),
             pasta.Caminho(), true, "tudo");
    Conferir(Executar({"exportar", Impresso(arquivo), "--embutida", "--sem-voltas", "--sem-melhores",
                       "--sem-tomada"}),
             pasta.Caminho(), false, "grafico");
}

// Races named like the qualifying and general views, and two races of one name: every view keeps a
// file of its own, and the general and qualifying views keep their usual names.
TEST_F(Exportador, NomesIguaisNaoSobrescrevemPaginas) {
    std::string texto = Ler_Arquivo(Evento());
    // The block is matched with its CRLF endings and replaced whole; should the simulated event
    // name its races otherwise, the assertion below stops the test before the replacement.
    const std::string antes = "1=Semifinal A\r\n2=Semifinal B\r\n3=Final A\r\n4=Final B\r\n";
    const auto onde = texto.find(antes);
    ASSERT_NE(onde, std::string::npos);
    texto.replace(onde, antes.size(), "1=Tomada\r\n2=geral(semis)\r\n3=Final\r\n4=FINAL\r\n");
    const fs::path arquivo = pasta.Caminho() / "n.ini";
    Gravar(arquivo, texto);
    const SExecucao e = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(e.status, 0) << e.erros;
    const fs::path p = pasta.Caminho();
    // "Final" and "FINAL" differ only in case and would be one file on a file system that ignores
    // case, so the second gets " (2)". The race "Tomada" is printed before the qualifying view and
    // still gets " (2)": the names of the general and qualifying views have to be set aside before
    // the races receive theirs.
    const char* nomes[] = {"n_Geral(Finais).htm", "n_Final.htm",      "n_FINAL (2).htm",
                           "n_Geral(Semis).htm",  "n_Tomada (2).htm", "n_geral(semis) (2).htm",
                           "n_Tomada.htm"};
    std::string linhas;
    for (const char* nome : nomes) {
        linhas += Impresso(p / nome) + "\n";
        EXPECT_TRUE(fs::is_regular_file(p / nome)) << nome;
    }
    EXPECT_EQ(e.saida, linhas);
    // The qualifying page is the qualifying, not the race called "Tomada".
    EXPECT_NE(Ler_Arquivo(p / "n_Tomada.htm").find("Dif 1"), std::string::npos);
    EXPECT_EQ(Ler_Arquivo(p / "n_Tomada (2).htm").find("Dif 1"), std::string::npos);
}

// A slash in a race name would otherwise be read as a folder. Each one becomes "_", so "../Final
// 1/2" gives "e_.._Final 1_2.htm" beside the race file; the dots stay, being plain characters once
// no separator follows them.
TEST_F(Exportador, NomeDeCorridaNaoEscolheAPasta) {
    std::string texto = Simular_Evento(SParametros_Evento{});
    const std::string linha = "3=Final\r\n";
    const auto onde = texto.find(linha);
    ASSERT_NE(onde, std::string::npos);
    texto.replace(onde, linha.size(), "3=../Final 1/2\r\n");
    const fs::path arquivo = pasta.Caminho() / "e.ini";
    Gravar(arquivo, texto);
    const SExecucao e = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_NE(e.saida.find(Impresso(pasta.Caminho() / "e_.._Final 1_2.htm") + "\n"), std::string::npos)
        << e.saida;
    EXPECT_TRUE(fs::exists(pasta.Caminho() / "e_.._Final 1_2.htm"));
}

// A file with the wrong contents and a file that does not exist end alike: status 2, the same
// one-line message and no page.
TEST_F(Exportador, ArquivoInvalido) {
    const fs::path lixo = pasta.Caminho() / "lixo.ini";
    Gravar(lixo, "isto não é um evento\n");
    for (const fs::path& arquivo : {lixo, pasta.Caminho() / "nao-existe.ini"}) {
        const SExecucao e = Executar({"exportar", Impresso(arquivo)});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Arquivo Inválido!!!\n");
        EXPECT_EQ(e.saida, "");
    }
    // Nothing written: only the bad file and the captured output are in the folder.
    for (const auto& entrada : fs::directory_iterator(pasta.Caminho())) {
        EXPECT_NE(entrada.path().extension(), ".htm") << entrada.path();
    }
}

// The first mean of the first race written "25.5": the message names it as it stands in the file.
TEST_F(Exportador, ErroDeConversaoNasMedias) {
    std::string texto = Simular_Evento(SParametros_Evento{});
    const auto secao = texto.find("_result_means]");
    ASSERT_NE(secao, std::string::npos);
    // The search goes from the section's title to its first "=" and on to the end of that line.
    // For "=27,8" before the carriage return, the length replaced is 5 - 0 - 1 = 4, just the
    // value. If no "=" were found, the search for the carriage return would start past the end and
    // fail too, so one assertion covers both.
    const auto igual = texto.find('=', secao);
    const auto fim = texto.find('\r', igual);
    ASSERT_NE(fim, std::string::npos);
    texto.replace(igual + 1, fim - igual - 1, "25.5");
    const fs::path arquivo = pasta.Caminho() / "e.ini";
    Gravar(arquivo, texto);
    const SExecucao e = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.erros, "'25.5' is not a valid floating point value\n");
    EXPECT_EQ(e.saida, "");
}

TEST_F(Exportador, SaidaQueNaoPodeSerGravada) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    // A file where the output folder should be.
    const fs::path arquivo_no_caminho = pasta.Caminho() / "ocupado";
    Gravar(arquivo_no_caminho, "x");
    // The parent of "sub" is an ordinary file, so the folder cannot be made and the run ends
    // before any page. Only the beginning of the message is compared, because the reason after the
    // colon comes from the system.
    SExecucao e = Executar({"exportar", Impresso(arquivo), "--saida", Impresso(arquivo_no_caminho / "sub")});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(e.erros.rfind(
                  "Erro: não foi possível criar a pasta " + Impresso(arquivo_no_caminho / "sub") + ": ", 0),
              0u)
        << e.erros;

    // A folder where one page should be: that page is refused by name, the others are written.
    const fs::path saida = pasta.Caminho() / "saida";
    // This makes the output folder as well as the obstacle inside it, so the folder itself is
    // usable and only the page of "Final" has nowhere to go.
    fs::create_directories(saida / "etapa_Final.htm");
    e = Executar({"exportar", Impresso(arquivo), "--saida", Impresso(saida)});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.erros, "Erro: não foi possível gravar o arquivo " + Impresso(saida / "etapa_Final.htm") +
                           ": não é um arquivo comum\n");
    EXPECT_EQ(e.saida.find("etapa_Final.htm"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(saida / "etapa_Tomada.htm"));
}

// Pilots 1 and 2 drive race A, then race B; race C mixes a third race with a newcomer.
constexpr const char* MINI = "[config]\r\nname=Mini\r\ndate=01/01/2026\r\n"
                             "[races]\r\n1=A\r\n2=B\r\n3=C\r\n"
                             "[pilots]\r\n1=Ana\r\n2=Bia\r\n3=Cid\r\n"
                             "[race_1_1]\r\nslot_1_pilot_number=1\r\nslot_1_laps=10\r\n"
                             "slot_2_pilot_number=2\r\nslot_2_laps=9\r\n"
                             "[race_2_1]\r\nslot_1_pilot_number=2\r\nslot_1_laps=10\r\n"
                             "slot_2_pilot_number=1\r\nslot_2_laps=9\r\n"
                             "[race_3_1]\r\nslot_1_pilot_number=1\r\nslot_1_laps=10\r\n"
                             "slot_2_pilot_number=3\r\nslot_2_laps=9\r\n";

// Race C matches neither the pair of pilots in A and B nor a wholly new group, which brings the
// message about the distribution. It goes to the error stream with status 0; B and A still get
// their pages, in that order, and C gets none.
TEST_F(Exportador, MensagensDeFaseNaoParamAExportacao) {
    const fs::path arquivo = pasta.Caminho() / "mini.ini";
    Gravar(arquivo, MINI);
    const SExecucao e = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.erros, "Erro: Distribução de pilotos inválida!!!\n");
    EXPECT_EQ(e.saida, Impresso(pasta.Caminho() / "mini_B.htm") + "\n" +
                           Impresso(pasta.Caminho() / "mini_A.htm") + "\n");
}

// Race A is listed but has no section with results, so there is no view to write. The status is
// still 0, and --dados must not leave a JSON for an event without pages.
TEST_F(Exportador, SemVisaoNaoGravaNada) {
    const fs::path arquivo = pasta.Caminho() / "vazio.ini";
    Gravar(arquivo, "[config]\r\nname=Vazio\r\ndate=01/01/2026\r\n[races]\r\n1=A\r\n[pilots]\r\n1=Ana\r\n");
    const SExecucao e = Executar({"exportar", Impresso(arquivo), "--dados"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.erros, "Erro: ´Corridas abaixo de semi-finais!!!\n");
    EXPECT_EQ(e.saida, "");
    EXPECT_FALSE(fs::exists(pasta.Caminho() / "vazio_A.htm"));
    EXPECT_FALSE(fs::exists(pasta.Caminho() / "vazio.json"));
}

// The first element is spelled out because the type of the braced list is deduced from it; the
// inner braces after it have no type of their own. An unreadable race file also ends with status
// 2, so the mention of --help is what shows that the arguments were refused. The last case gives
// an option together with its opposite.
TEST_F(Exportador, ArgumentosErrados) {
    for (const std::vector<std::string>& argumentos : {std::vector<std::string>{},
                                                       {"exportar"},
                                                       {"exportar", "a.ini", "--nada"},
                                                       {"outro"},
                                                       {"exportar", "a.ini", "--voltas", "--sem-voltas"}}) {
        const SExecucao e = Executar(argumentos);
        EXPECT_EQ(e.status, 2);
        EXPECT_NE(e.erros.find("--help"), std::string::npos) << e.erros;
    }
}

// The season of tests/championship/dados/temporada: three stages and a file that does not load.
class Exportador_Campeonato : public Exportador {
protected:
    // copy_file does not create folders; "etapas" is already there because the fixture's
    // constructor runs before SetUp.
    void SetUp() override {
        for (const char* nome : {"etapa1.ini", "etapa2.ini", "etapa3.ini", "quebrada.ini"}) {
            fs::copy_file(fs::path(GR_DIR_TESTES) / "championship/dados/temporada" / nome, Etapa(nome));
        }
    }

    // Only builds the path and creates nothing. Inside this fixture it hides the Etapa used by the
    // tests above, which supplies a copy of the example. An empty name gives the folder itself, as
    // the calls to Sem_Arquivos rely on.
    fs::path Etapa(const std::string& nome) const { return pasta.Caminho() / "etapas" / nome; }

    // The stages that load, in season order; "quebrada.ini" is left out and passed by name where a
    // failure is wanted.
    std::vector<std::string> Etapas() const {
        return {Impresso(Etapa("etapa1.ini")), Impresso(Etapa("etapa2.ini")), Impresso(Etapa("etapa3.ini"))};
    }

    // True only when both outputs are missing, so a run that left just one of them behind is still
    // caught.
    bool Sem_Arquivos(const fs::path& pasta_saida) const {
        return !fs::exists(pasta_saida / "campeonato.htm") && !fs::exists(pasta_saida / "campeonato.csv");
    }

public:
    Exportador_Campeonato() { fs::create_directory(pasta.Caminho() / "etapas"); }
};

TEST_F(Exportador_Campeonato, GravaPaginaEPlanilhaAoLadoDaUltimaEtapa) {
    std::vector<std::string> argumentos = {"campeonato"};
    for (const std::string& etapa : Etapas()) {
        argumentos.push_back(etapa);
    }
    // Options and values alternate in one flat list. The name carries quotes and an ampersand,
    // which have to be escaped in the page.
    for (const char* opcao :
         {"--descartes", "1", "--volta-rapida", "1", "--nome", "Copa \"Clube\" & Amigos"}) {
        argumentos.emplace_back(opcao);
    }
    const SExecucao e = Executar(argumentos);
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.saida, Impresso(Etapa("campeonato.htm")) + "\n" + Impresso(Etapa("campeonato.csv")) + "\n");
    // The two spellings are only reported: the status stays 0 and the table below keeps "Fábio"
    // and "Fabio" as separate pilots.
    EXPECT_EQ(e.erros,
              "Aviso: nomes que diferem só nos acentos, talvez o mesmo piloto: \"Fábio\" e \"Fabio\"\n");
    EXPECT_EQ(Ler_Arquivo(Etapa("campeonato.htm")),
              Ler_Arquivo(fs::path(GR_DIR_TESTES) / "esperado/campeonato/copa_navegador.htm"));
    // The standings of the page: each pilot's worst stage discarded (an absent one counts 0), one
    // point for the fastest lap of a stage.
    EXPECT_EQ(Ler_Arquivo(Etapa("campeonato.csv")), "\xEF\xBB\xBFPosição;Piloto;Total;E1;E2;E3;Descartes\r\n"
                                                    "1;Ana Paula;46;25;;21;E2\r\n"
                                                    "2;\"Bruno; o Rápido\";46;21;25;11;E3\r\n"
                                                    "3;\"Carla \"\"Turbo\"\"\";42;16;17;25;E1\r\n"
                                                    "4;Davi & Cia;26;13;13;13;E1\r\n"
                                                    "5;Fábio;22;11;11;;E3\r\n"
                                                    "6;Édson Müller;21;;21;;E1\r\n"
                                                    "7;Fabio;16;;;16;E1\r\n");
}

// Another order, other points, the window's variant, a folder made for the output.
TEST_F(Exportador_Campeonato, SaidaPontosEVarianteEmbutida) {
    const fs::path saida = pasta.Caminho() / "nova" / "pasta";
    // Stages are numbered by their place on the command line, so etapa3 becomes E1 here. The space
    // inside "10, 5,1" must be accepted.
    const SExecucao e = Executar({"campeonato", Impresso(Etapa("etapa3.ini")), Impresso(Etapa("etapa1.ini")),
                                  "--saida", Impresso(saida), "--pontos", "10, 5,1", "--embutida"});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.saida, Impresso(saida / "campeonato.htm") + "\n" + Impresso(saida / "campeonato.csv") + "\n");
    EXPECT_TRUE(
        esperado::Pagina("campeonato/pontos_10_5_1_embutida.htm", Ler_Arquivo(saida / "campeonato.htm")));
    // Carla wins E1 (etapa3) and is 3rd in E2 (etapa1); Ana is 2nd then 1st.
    EXPECT_EQ(Ler_Arquivo(saida / "campeonato.csv"), "\xEF\xBB\xBFPosição;Piloto;Total;E1;E2;Descartes\r\n"
                                                     "1;Ana Paula;15;5;10;\r\n"
                                                     "2;\"Carla \"\"Turbo\"\"\";11;10;1;\r\n"
                                                     "3;\"Bruno; o Rápido\";5;0;5;\r\n"
                                                     "4;Fabio;1;1;;\r\n"
                                                     "5;Davi & Cia;0;0;0;\r\n"
                                                     "6;Fábio;0;;0;\r\n");
}

// The bad stage stands between two good ones, so the message must name it E2, and having already
// loaded E1 must not lead to a partial table. A damaged file and a missing one are reported alike.
TEST_F(Exportador_Campeonato, EtapaQueNaoCarregaNaoGravaNada) {
    for (const fs::path& ruim : {Etapa("quebrada.ini"), Etapa("nao-existe.ini")}) {
        const SExecucao e = Executar(
            {"campeonato", Impresso(Etapa("etapa1.ini")), Impresso(ruim), Impresso(Etapa("etapa3.ini"))});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Erro: E2 (" + Impresso(ruim) + "): Arquivo Inválido!!!\n");
        EXPECT_EQ(e.saida, "");
        EXPECT_TRUE(Sem_Arquivos(Etapa("")));
    }
}

// The same message that "exportar" prints as "Erro" is an "Aviso" here, with the stage's number
// and its file name without the folder. The status is 0 in both commands.
TEST_F(Exportador_Campeonato, MensagensDeFaseSaoAvisos) {
    Gravar(Etapa("mini.ini"), MINI);
    const SExecucao e = Executar({"campeonato", Impresso(Etapa("etapa1.ini")), Impresso(Etapa("mini.ini"))});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.erros, "Aviso: E2 (mini.ini): Distribução de pilotos inválida!!!\n");
}

// A folder that cannot be made stops before writing; a target that is not a file is refused by
// name while the other file is written.
TEST_F(Exportador_Campeonato, ArquivoQueNaoPodeSerGravado) {
    Gravar(pasta.Caminho() / "arquivo", "");
    const fs::path impossivel = pasta.Caminho() / "arquivo" / "pasta";
    SExecucao e = Executar({"campeonato", Impresso(Etapa("etapa1.ini")), "--saida", Impresso(impossivel)});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(e.erros.rfind("Erro: não foi possível criar a pasta " + Impresso(impossivel) + ": ", 0), 0u)
        << e.erros;

    const fs::path saida = pasta.Caminho() / "saida";
    fs::create_directories(saida / "campeonato.htm");
    e = Executar({"campeonato", Impresso(Etapa("etapa1.ini")), "--saida", Impresso(saida)});
    EXPECT_EQ(e.status, 1);
    // The page is normally printed first and the CSV second; with the page refused, the CSV alone
    // is listed, although the status is 1.
    EXPECT_EQ(e.saida, Impresso(saida / "campeonato.csv") + "\n");
    EXPECT_EQ(e.erros, "Erro: não foi possível gravar o arquivo " + Impresso(saida / "campeonato.htm") +
                           ": não é um arquivo comum\n");
}

// The stage itself loads, so each refusal comes from the options or, in the first case, from the
// lack of a stage. The cases are an empty item, an empty list, a wrong separator, a negative,
// fractional or non-numeric count, and --png, which belongs to "exportar".
TEST_F(Exportador_Campeonato, ArgumentosErrados) {
    const std::string etapa = Impresso(Etapa("etapa1.ini"));
    for (const std::vector<std::string>& argumentos : {std::vector<std::string>{"campeonato"},
                                                       {"campeonato", etapa, "--pontos", "3,,1"},
                                                       {"campeonato", etapa, "--pontos", ""},
                                                       {"campeonato", etapa, "--pontos", "25;20"},
                                                       {"campeonato", etapa, "--descartes", "-1"},
                                                       {"campeonato", etapa, "--descartes", "1.5"},
                                                       {"campeonato", etapa, "--volta-rapida", "um"},
                                                       {"campeonato", etapa, "--png"}}) {
        const SExecucao e = Executar(argumentos);
        EXPECT_EQ(e.status, 2) << argumentos.back();
        EXPECT_NE(e.erros.find("--help"), std::string::npos) << e.erros;
        EXPECT_TRUE(Sem_Arquivos(Etapa("")));
    }
}

TEST_F(Exportador_Campeonato, AjudaEmPortugues) {
    EXPECT_NE(Executar({"--help"}).saida.find("campeonato"), std::string::npos);
    const SExecucao e = Executar({"campeonato", "--help"});
    EXPECT_EQ(e.status, 0);
    std::size_t antes = 0;
    // The list of points in the help pins the default scale of 15 places, the one behind the 25,
    // 20 and 16 in the standings computed without --pontos. As in the help of "exportar", each
    // entry has to come after the one before it.
    for (const char* opcao :
         {"ETAPA.INI", "--saida", "--nome", "--pontos", "25,20,16,13,11,10,9,8,7,6,5,4,3,2,1", "--descartes",
          "--volta-rapida", "--embutida"}) {
        const std::size_t onde = e.saida.find(opcao, antes);
        ASSERT_NE(onde, std::string::npos) << opcao << " fora de ordem em:\n" << e.saida;
        antes = onde;
    }
}

} // namespace
