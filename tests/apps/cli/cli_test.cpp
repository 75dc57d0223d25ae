// The exporter, run as a program: the files it writes, what it prints and how it ends.
#include "analysis/visao.h"
#include "exportador_teste.h"
#include "output/evento.h"
#include "output/plano.h"
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/rodape.h"
#include "tests/core/championship/copa_esperada.h"
#include "tests/core/report/pagina_esperada.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST_F(Exportador, AjudaEmPortugues) {
    const SExecucao geral = Executar({"--help"});
    EXPECT_EQ(geral.status, 0);
    EXPECT_NE(geral.saida.find("Uso:"), std::string::npos) << geral.saida;
    EXPECT_NE(geral.saida.find("exportar"), std::string::npos);

    const SExecucao exportar = Executar({"exportar", "--help"});
    EXPECT_EQ(exportar.status, 0);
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
                              "--sem-voltas-por-fenda",
                              "--melhores",
                              "--sem-melhores",
                              "--medias",
                              "--sem-medias",
                              "--tomada",
                              "--sem-tomada",
                              "--time-penalty",
                              "--sem-time-penalty",
                              "--correcao",
                              "--sem-correcao",
                              "--progressao",
                              "--sem-progressao",
                              "--indice"}) {
        const std::size_t onde = exportar.saida.find(opcao, antes);
        ASSERT_NE(onde, std::string::npos) << opcao << " fora de ordem em:\n" << exportar.saida;
        antes = onde;
    }
    // "(padrão)" on the side each check box of the window starts on.
    for (const char* padrao : {"--voltas ", "--sem-voltas-por-fenda ", "--melhores ", "--sem-medias ",
                               "--tomada ", "--sem-time-penalty ", "--sem-correcao ", "--progressao "}) {
        const std::size_t onde = exportar.saida.find(std::string("  ") + padrao);
        ASSERT_NE(onde, std::string::npos) << padrao;
        const std::string linha = exportar.saida.substr(onde, exportar.saida.find('\n', onde) - onde);
        EXPECT_NE(linha.find("(padrão)"), std::string::npos) << linha;
    }
    std::size_t padroes = 0;
    for (std::size_t onde = 0; (onde = exportar.saida.find("(padrão)\n", onde)) != std::string::npos;
         ++onde) {
        ++padroes;
    }
    EXPECT_EQ(padroes, 8u) << exportar.saida;
    EXPECT_NE(exportar.saida.find("Mostra esta ajuda"), std::string::npos);
}

// The version is the project's, the one the pages' footer shows.
TEST_F(Exportador, Versao) {
    const SExecucao e = Executar({"--version"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.saida, std::string("gerador-relatorio-cli ") + GR_VERSAO + "\n");
    EXPECT_EQ(std::string(Versao_Programa), std::string("Vers\xE3o ") + GR_VERSAO);
}

// --dados: a CSV right after each page, then the event's JSON in the same folder. The example under
// a name with a space; its CSVs pinned in tests/expected/dados/ must come out byte for byte, the
// others with their header (their contents and the JSON's are checked by the data tests).
TEST_F(Exportador, DadosAoLadoDasPaginas) {
    const fs::path arquivo = pasta.Caminho() / "Etapa 3.ini";
    fs::copy_file(Etapa(pasta.Caminho() / "exemplo"), arquivo);
    const fs::path destino = pasta.Caminho() / "saida";
    fs::create_directory(destino);
    const SExecucao e = Executar({"exportar", Impresso(arquivo), "--dados", "--saida", Impresso(destino)});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.erros, "");

    const std::string cabecalho_corrida =
        "\xEF\xBB\xBFPosição;Número;Piloto;Voltas;Zona;Total;Melhor Volta;Fenda da Melhor;Melhor Média;";
    const std::pair<const char*, const char*> visoes[] = {{"Final", "dados/etapa_Final.csv"},
                                                          {"Geral(Semis)", "dados/etapa_Geral(Semis).csv"},
                                                          {"Semifinal A", nullptr},
                                                          {"Semifinal B", nullptr},
                                                          {"Tomada", "dados/etapa_Tomada.csv"}};
    std::string linhas;
    for (const auto& [palavra, fixado] : visoes) {
        const fs::path pagina = destino / ("Etapa 3_" + std::string(palavra) + ".htm");
        const fs::path csv = fs::path(pagina).replace_extension(".csv");
        linhas += Impresso(pagina) + "\n" + Impresso(csv) + "\n";
        if (fixado != nullptr) {
            EXPECT_TRUE(esperado::Iguais(Ler_Arquivo(esperado::Caminho(fixado)), Ler_Arquivo(csv))) << csv;
        } else {
            EXPECT_EQ(Ler_Arquivo(csv).rfind(cabecalho_corrida, 0), 0u) << csv;
        }
    }
    linhas += Impresso(destino / "Etapa 3.json") + "\n";
    EXPECT_EQ(e.saida, linhas);
    EXPECT_NE(Ler_Arquivo(destino / "Etapa 3.json").find("\"nome\": \"3ª Etapa do Campeonato do Clube\""),
              std::string::npos);
    EXPECT_FALSE(fs::exists(pasta.Caminho() / "Etapa 3.json"));
}

// --analise: the analysis page after the other views, with no CSV of its own; a race of the same
// name gives way to it, as races do to the general views.
TEST_F(Exportador, AnaliseDepoisDasOutrasVisoes) {
    const fs::path arquivo = Evento();
    std::string ini = Ler_Arquivo(arquivo);
    const auto onde = ini.find("1=Semifinal A\r\n");
    ASSERT_NE(onde, std::string::npos);
    ini.replace(onde, std::strlen("1=Semifinal A"), "1=AN\xC1LISE");
    Gravar(arquivo, ini);
    const SExecucao sem = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(sem.saida.find("evento_An"), std::string::npos) << sem.saida;

    const SExecucao e = Executar({"exportar", Impresso(arquivo), "--analise", "--dados"});
    EXPECT_EQ(e.status, 0) << e.erros;
    SModelo modelo;
    ASSERT_EQ(Carregar_Corrida(modelo, Texto_De(arquivo)).estado, SCarga::Estado::Carregado);
    const fs::path analise = pasta.Caminho() / Caminho_De(u"evento_Análise.htm");
    const fs::path corrida = pasta.Caminho() / Caminho_De(u"evento_ANÁLISE (2).htm");
    EXPECT_EQ(Ler_Arquivo(analise), Pagina_Da_Visao(modelo, VISAO_ANALISE, true, SOpcoes{}));
    EXPECT_EQ(Ler_Arquivo(corrida), Pagina_Da_Visao(modelo, 0, true, SOpcoes{}));
    EXPECT_TRUE(
        e.saida.ends_with(Impresso(analise) + "\n" + Impresso(pasta.Caminho() / "evento.json") + "\n"))
        << e.saida;
    EXPECT_FALSE(fs::exists(fs::path(analise).replace_extension(".csv")));
}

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
    Conferir(Executar({"exportar", Impresso(arquivo), "--saida", Impresso(saida)}), saida, true, "padrao");
}

TEST_F(Exportador, SemSaidaGravaAoLadoDoArquivo) {
    const fs::path arquivo = Etapa(pasta.Caminho() / "Etapa 3");
    Conferir(Executar({"exportar", Impresso(arquivo)}), arquivo.parent_path(), true, "padrao");
}

// Folder names beyond ASCII, in the race file's path and in --saida, reach the file system whole
// and come back whole in what the exporter prints.
TEST_F(Exportador, PastasComAcentos) {
    const fs::path arquivo = Etapa(pasta.Caminho() / fs::path(u8"São Paulo"));
    Conferir(Executar({"exportar", Impresso(arquivo)}), arquivo.parent_path(), true, "padrao");
    const fs::path saida = pasta.Caminho() / fs::path(u8"Relatórios \u00B7 2ª etapa \U0001F3C1");
    Conferir(Executar({"exportar", Impresso(arquivo), "--saida", Impresso(saida)}), saida, true, "padrao");
}

TEST_F(Exportador, PastaDeSaidaCriadaQuandoFalta) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    const fs::path saida = pasta.Caminho() / "nova" / "pasta";
    Conferir(Executar({"exportar", Impresso(arquivo), "--saida", Impresso(saida)}), saida, true, "padrao");
}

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
    const std::string antes = "1=Semifinal A\r\n2=Semifinal B\r\n3=Final A\r\n4=Final B\r\n";
    const auto onde = texto.find(antes);
    ASSERT_NE(onde, std::string::npos);
    texto.replace(onde, antes.size(), "1=Tomada\r\n2=geral(semis)\r\n3=Final\r\n4=FINAL\r\n");
    const fs::path arquivo = pasta.Caminho() / "n.ini";
    Gravar(arquivo, texto);
    const SExecucao e = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(e.status, 0) << e.erros;
    const fs::path p = pasta.Caminho();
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

// A view word of 300 letters: the name is cut to 255 bytes, and the page is written under it.
TEST_F(Exportador, NomeCortadoEm255BytesEGravado) {
    std::string texto = Simular_Evento(SParametros_Evento{});
    const std::string linha = "3=Final\r\n";
    const auto onde = texto.find(linha);
    ASSERT_NE(onde, std::string::npos);
    texto.replace(onde, linha.size(), "3=" + std::string(300, 'F') + "\r\n");
    const fs::path arquivo = pasta.Caminho() / "e.ini";
    Gravar(arquivo, texto);
    const SExecucao e = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(e.status, 0) << e.erros;
    const fs::path pagina = pasta.Caminho() / ("e_" + std::string(249, 'F') + ".htm");
    EXPECT_NE(e.saida.find(Impresso(pagina) + "\n"), std::string::npos) << e.saida;
    EXPECT_NE(Ler_Arquivo(pagina).find(std::string(300, 'F')), std::string::npos);
    for (const auto& entrada : fs::directory_iterator(pasta.Caminho())) {
        EXPECT_NE(entrada.path().extension(), ".tmp") << entrada.path();
    }
}

// A race file whose name leaves no room for the views' names: one message, nothing written.
TEST_F(Exportador, NomeDeArquivoLongoDemaisRecusado) {
    const fs::path arquivo = pasta.Caminho() / (std::string(251, 'e') + ".ini");
    Gravar(arquivo, Simular_Evento(SParametros_Evento{}));
    const SExecucao e = Executar({"exportar", Impresso(arquivo), "--dados"});
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.erros,
              "Erro: o nome do arquivo " + std::string(251, 'e') +
                  ".ini é longo demais: com 251 bytes antes da extensão, não sobra lugar para o nome "
                  "de cada página (o limite é de 255 bytes por nome); encurte o nome do arquivo\n");
    EXPECT_EQ(e.saida, "");
    for (const auto& entrada : fs::directory_iterator(pasta.Caminho())) {
        EXPECT_TRUE(entrada.path() == arquivo || !entrada.path().filename().string().starts_with("eee"))
            << entrada.path();
    }
}

// Pilots named at length get a page each, its name cut to fit, and the standings link to it.
TEST_F(Exportador, PaginaDePilotoDeNomeLongo) {
    std::string texto = Simular_Evento(SParametros_Evento{});
    const auto pilotos = texto.find("[pilots]\r\n");
    ASSERT_NE(pilotos, std::string::npos);
    const auto inicio = texto.find('=', pilotos) + 1;
    const auto fim = texto.find("\r\n", inicio);
    // 130 "é" (Windows-1252 E9 in the file): 260 bytes of UTF-8.
    texto.replace(inicio, fim - inicio, std::string(130, '\xE9'));
    const fs::path arquivo = pasta.Caminho() / "e.ini";
    Gravar(arquivo, texto);
    const SExecucao e = Executar({"campeonato", Impresso(arquivo), "--pilotos"});
    EXPECT_EQ(e.status, 0) << e.erros;
    std::string nome;
    for (int i = 0; i < 125; ++i) {
        nome += "\xC3\xA9";
    }
    const fs::path pagina = pasta.Caminho() / "pilotos" / Caminho_De(De_Utf8(nome + ".htm"));
    EXPECT_TRUE(fs::is_regular_file(pagina));
    std::string url;
    for (int i = 0; i < 125; ++i) {
        url += "%C3%A9";
    }
    EXPECT_NE(Ler_Arquivo(pasta.Caminho() / "campeonato.htm").find("<a href=\"pilotos/" + url + ".htm\">"),
              std::string::npos);
}

TEST_F(Exportador, ArquivoInvalidoDizPorque) {
    Gravar(pasta.Caminho() / "lixo.ini", "isto não é um evento\n");
    fs::copy_file(fs::path(GR_DIR_EXEMPLOS) / "etapa.ini", pasta.Caminho() / "etapa.txt");
    fs::create_directories(pasta.Caminho() / "pasta.ini");
    fs::create_directories(pasta.Caminho() / "pasta");
    for (const char* enorme : {"enorme.ini", "enorme.txt"}) {
        Gravar(pasta.Caminho() / enorme, "");
        fs::resize_file(pasta.Caminho() / enorme, MAX_BYTES_CORRIDA + 1); // sparse: nothing is written
    }
    // The path as given, and the first reason that applies: missing, folder, extension, size, content.
    const std::pair<const char*, const char*> casos[] = {
        {"nao-existe.ini", "arquivo não encontrado"},
        {"nao-existe.txt", "arquivo não encontrado"},
        {"pasta.ini", "é uma pasta"},
        {"pasta", "é uma pasta"},
        {"etapa.txt", "a extensão não é .ini"},
        {"enorme.txt", "a extensão não é .ini"},
        {"enorme.ini", "o arquivo passa de 256 MB"},
        {"lixo.ini", "não é um arquivo de corrida válido"},
    };
    for (const auto& [arquivo, motivo] : casos) {
        const std::string caminho = Impresso(pasta.Caminho() / arquivo);
        const SExecucao e = Executar({"exportar", caminho});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Arquivo Inválido!!!\n" + caminho + ": " + motivo + "\n");
        EXPECT_EQ(e.saida, "");
    }
    // Nothing written: only the bad file and the captured output are in the folder.
    for (const auto& entrada : fs::directory_iterator(pasta.Caminho())) {
        EXPECT_NE(entrada.path().extension(), ".htm") << entrada.path();
    }
}

// A mean written "25.5" in the first means section: the message names the value as it stands in the
// file, then the section the reader was reading; for an event of several races, then of a single one.
TEST_F(Exportador, ErroDeConversaoNasMediasNomeiaASecao) {
    SParametros_Evento unica;
    unica.semifinais = 1;
    unica.finais = 0;
    const std::pair<SParametros_Evento, const char*> casos[] = {{SParametros_Evento{}, "race_1_result_means"},
                                                                {unica, "gp_result_means"}};
    for (const auto& [parametros, secao] : casos) {
        std::string texto = Simular_Evento(parametros);
        const auto inicio = texto.find("_result_means]");
        ASSERT_NE(inicio, std::string::npos);
        const auto igual = texto.find('=', inicio);
        const auto fim = texto.find('\r', igual);
        ASSERT_NE(fim, std::string::npos);
        texto.replace(igual + 1, fim - igual - 1, "25.5");
        const fs::path arquivo = pasta.Caminho() / "e.ini";
        Gravar(arquivo, texto);
        const SExecucao e = Executar({"exportar", Impresso(arquivo)});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "'25.5' is not a valid floating point value\n" + Impresso(arquivo) +
                               ": valor inválido na seção [" + secao +
                               "]; use vírgula como separador decimal (27,8)\n");
        EXPECT_EQ(e.saida, "");
    }
}

TEST_F(Exportador, SaidaQueNaoPodeSerGravada) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    // A file where the output folder should be.
    const fs::path arquivo_no_caminho = pasta.Caminho() / "ocupado";
    Gravar(arquivo_no_caminho, "x");
    SExecucao e = Executar({"exportar", Impresso(arquivo), "--saida", Impresso(arquivo_no_caminho / "sub")});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(e.erros.rfind(
                  "Erro: não foi possível criar a pasta " + Impresso(arquivo_no_caminho / "sub") + ": ", 0),
              0u)
        << e.erros;

    // A folder where one page should be: that page is refused by name, the others are written.
    const fs::path saida = pasta.Caminho() / "saida";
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

TEST_F(Exportador, MensagensDeFaseNaoParamAExportacao) {
    const fs::path arquivo = pasta.Caminho() / "mini.ini";
    Gravar(arquivo, MINI);
    const SExecucao e = Executar({"exportar", Impresso(arquivo)});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.erros, "Aviso: Distribução de pilotos inválida!!!\n");
    EXPECT_EQ(e.saida, Impresso(pasta.Caminho() / "mini_B.htm") + "\n" +
                           Impresso(pasta.Caminho() / "mini_A.htm") + "\n");
}

TEST_F(Exportador, SemVisaoNaoGravaNada) {
    const fs::path arquivo = pasta.Caminho() / "vazio.ini";
    Gravar(arquivo, "[config]\r\nname=Vazio\r\ndate=01/01/2026\r\n[races]\r\n1=A\r\n[pilots]\r\n1=Ana\r\n");
    const SExecucao e = Executar({"exportar", Impresso(arquivo), "--dados"});
    EXPECT_EQ(e.status, 0);
    // The race is declared but nobody has driven it: no phase, and nothing to warn about.
    EXPECT_EQ(e.erros, "Nenhuma página gravada.\n");
    EXPECT_EQ(e.saida, "");
    EXPECT_FALSE(fs::exists(pasta.Caminho() / "vazio_A.htm"));
    EXPECT_FALSE(fs::exists(pasta.Caminho() / "vazio.json"));
}

// The parser's own messages in Portuguese, each followed by where the options are explained.
TEST_F(Exportador, ArgumentosErrados) {
    const fs::path arquivo = Etapa(pasta.Caminho());
    const std::string etapa = Impresso(arquivo);
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{}, "falta o subcomando (exportar, acompanhar ou campeonato)"},
        {{"exporta", etapa}, "subcomando desconhecido: exporta (use exportar, acompanhar ou campeonato)"},
        {{"exportar"}, "CORRIDA.INI é obrigatório"},
        {{"exportar", etapa, "--saida"}, "--saida: falta o valor (PASTA)"},
        {{"exportar", etapa, "--saida", "a", "--saida", "b"}, "--saida: foi dada mais de uma vez"},
        {{"exportar", etapa, "--nada"}, "argumento não esperado: --nada"},
        {{"exportar", etapa, "outro.ini"}, "argumento não esperado: outro.ini"},
        {{"exportar", etapa, "--voltas", "--sem-voltas"}, "--voltas e --sem-voltas não podem ir juntos"},
        {{"acompanhar", etapa}, "--saida é obrigatório"},
        {{"acompanhar", etapa, "--saida", "x", "--porta", "8080"}, "--porta só vale com --servir"},
        {{"acompanhar", etapa, "--saida", "x", "--endereco", "127.0.0.1"}, "--endereco só vale com --servir"},
        {{"acompanhar", etapa, "--servir", "--endereco", "127.0.0.1", "--porta", "70000"},
         "--porta: o valor 70000 não está entre 0 e 65535"},
        {{"acompanhar", etapa, "--servir", "--endereco", "127.0.0.1", "--porta", "0", "--png"},
         "--png e --pdf gravam arquivos: use também --saida PASTA"},
        {{"campeonato"}, "ETAPA.INI é obrigatório"},
    };
    for (const auto& [argumentos, motivo] : casos) {
        const SExecucao e = Executar(argumentos);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Erro nos argumentos: " + motivo + "\nUse --help para ver as opções.\n");
        EXPECT_EQ(e.saida, "");
    }
}

// The simulator: its version, where it writes, and what it says when told nowhere.
TEST_F(Exportador, GeradorDeEventos) {
    SExecucao e = Executar_Programa(GR_GERADOR_EVENTO, {"--version"}, pasta.Caminho());
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.saida, std::string("gerador-evento ") + GR_VERSAO + "\n");

    e = Executar_Programa(GR_GERADOR_EVENTO, {"--semente", "3"}, pasta.Caminho());
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.erros, "Erro nos argumentos: diga onde gravar o evento: gerador-evento evento.ini (ou -o "
                       "evento.ini; \"-\" escreve na saída padrão)\nUse --help para ver as opções.\n");

    const fs::path destino = pasta.Caminho() / "simulado.ini";
    e = Executar_Programa(GR_GERADOR_EVENTO, {"-o", Impresso(destino), "--semente", "3"}, pasta.Caminho());
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.saida, Impresso(destino) + "\n");
    SParametros_Evento p;
    p.semente = 3;
    EXPECT_EQ(Ler_Arquivo(destino), Simular_Evento(p));

    // The lane options reach the simulator, the old spelling of the lane effect too.
    for (const char* efeito : {"--efeito-fenda=-300,0,0,300", "--efeito-fendas=-300,0,0,300"}) {
        e = Executar_Programa(GR_GERADOR_EVENTO,
                              {"-o", Impresso(destino), "--semente", "3", efeito, "--variacao-fenda", "450"},
                              pasta.Caminho());
        EXPECT_EQ(e.status, 0) << e.erros;
        p.efeito_fendas = {-300, 0, 0, 300};
        p.variacao_fendas = 450;
        EXPECT_EQ(Ler_Arquivo(destino), Simular_Evento(p)) << efeito;
    }
}

// The season of tests/core/championship/data/temporada: three stages and a file that does not load.
class Exportador_Campeonato : public Exportador {
protected:
    void SetUp() override {
        for (const char* nome : {"etapa1.ini", "etapa2.ini", "etapa3.ini", "quebrada.ini"}) {
            fs::copy_file(fs::path(GR_DIR_TESTES) / "core/championship/data/temporada" / nome, Etapa(nome));
        }
    }

    fs::path Etapa(const std::string& nome) const { return pasta.Caminho() / "etapas" / nome; }

    std::vector<std::string> Etapas() const {
        return {Impresso(Etapa("etapa1.ini")), Impresso(Etapa("etapa2.ini")), Impresso(Etapa("etapa3.ini"))};
    }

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
    for (const char* opcao :
         {"--descartes", "1", "--volta-rapida", "1", "--nome", "Copa \"Clube\" & Amigos"}) {
        argumentos.emplace_back(opcao);
    }
    const SExecucao e = Executar(argumentos);
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.saida, Impresso(Etapa("campeonato.htm")) + "\n" + Impresso(Etapa("campeonato.csv")) + "\n");
    EXPECT_EQ(e.erros,
              "Aviso: nomes que diferem só nos acentos, talvez o mesmo piloto: \"Fábio\" e \"Fabio\"\n");
    EXPECT_EQ(Ler_Arquivo(Etapa("campeonato.htm")),
              Ler_Arquivo(fs::path(GR_DIR_TESTES) / "expected/campeonato/copa_navegador.htm"));
    // The standings of the page: each pilot's worst stage discarded (an absent one counts 0), one
    // point for the fastest lap of a stage.
    // Ana and Bruno both keep a 1st and a 2nd; Ana's 2nd in E3 beats Bruno's 5th there.
    EXPECT_EQ(Ler_Arquivo(Etapa("campeonato.csv")), Csv_Copa_Esperado);
}

// Two stages before the end of a season of four... here one: with one discard a fourth stage keeps
// three results, so Ana keeps at least 25 + 21, Bruno 21 + 25 + 11 = 57 and Carla 16 + 17 + 25 = 58;
// Davi reaches at most 13 + 13 + 26 = 52 and is out. Ana, Bruno and Carla each need the win: second
// with 20 leaves Ana 66 and Bruno 66, Carla 62, against a rival's 72 who wins with the fastest lap.
TEST_F(Exportador_Campeonato, EtapasPlanejadasDizemAChanceDeCadaUm) {
    std::vector<std::string> argumentos = {"campeonato"};
    for (const std::string& etapa : Etapas()) {
        argumentos.push_back(etapa);
    }
    for (const char* opcao : {"--descartes", "1", "--volta-rapida", "1", "--etapas", "4"}) {
        argumentos.emplace_back(opcao);
    }
    const SExecucao e = Executar(argumentos);
    ASSERT_EQ(e.status, 0) << e.erros;
    std::vector<std::string> linhas;
    const std::string csv = Ler_Arquivo(Etapa("campeonato.csv"));
    for (std::size_t inicio = 0, fim; (fim = csv.find("\r\n", inicio)) != std::string::npos;
         inicio = fim + 2) {
        linhas.push_back(csv.substr(inicio, fim - inicio));
    }
    ASSERT_EQ(linhas.size(), 8u);
    EXPECT_EQ(linhas[0], "\xEF\xBB\xBFPosição;Piloto;Total;E1;E2;E3;Descartes;Desempate;Situação");
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(linhas[i].ends_with(";\"ainda pode ser campeão; basta chegar em 1º na próxima etapa\""))
            << linhas[i];
    }
    EXPECT_EQ(linhas[4], "4;Davi & Cia;26;13;13;13;E1;;sem chance");
    EXPECT_EQ(linhas[7], "7;Fabio;16;;;16;E1;;sem chance");
    const std::string pagina = Ler_Arquivo(Etapa("campeonato.htm"));
    EXPECT_NE(pagina.find("Classifica\xE7\xE3o (3 de 4 etapas)"), std::string::npos);
    EXPECT_NE(pagina.find(">Situa\xE7\xE3o<"), std::string::npos);
    EXPECT_NE(pagina.find(">sem chance<"), std::string::npos);
}

TEST_F(Exportador_Campeonato, EtapasPlanejadasMenosQueAsCorridas) {
    std::vector<std::string> argumentos = {"campeonato"};
    for (const std::string& etapa : Etapas()) {
        argumentos.push_back(etapa);
    }
    argumentos.insert(argumentos.end(), {"--etapas", "2"});
    const SExecucao e = Executar(argumentos);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.erros,
              "Erro: --etapas 2: o campeonato já tem 3 etapas; diga quantas a temporada terá ao todo\n");
    EXPECT_TRUE(Sem_Arquivos(pasta.Caminho() / "etapas"));
}

// Another order, other points, the window's variant, a folder made for the output.
TEST_F(Exportador_Campeonato, SaidaPontosEVarianteEmbutida) {
    const fs::path saida = pasta.Caminho() / "nova" / "pasta";
    const SExecucao e = Executar({"campeonato", Impresso(Etapa("etapa3.ini")), Impresso(Etapa("etapa1.ini")),
                                  "--saida", Impresso(saida), "--pontos", "10, 5,1", "--embutida"});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.saida, Impresso(saida / "campeonato.htm") + "\n" + Impresso(saida / "campeonato.csv") + "\n");
    EXPECT_TRUE(
        esperado::Pagina("campeonato/pontos_10_5_1_embutida.htm", Ler_Arquivo(saida / "campeonato.htm")));
    // Carla wins E1 (etapa3) and is 3rd in E2 (etapa1); Ana is 2nd then 1st.
    // Davi twice 4th, Fábio once, both without points.
    EXPECT_EQ(
        Ler_Arquivo(saida / "campeonato.csv"),
        "\xEF\xBB\xBFPosição;Piloto;Total;E1;E2;Descartes;Desempate\r\n"
        "1;Ana Paula;15;5;10;;\r\n"
        "2;\"Carla \"\"Turbo\"\"\";11;10;1;;\r\n"
        "3;\"Bruno; o Rápido\";5;0;5;;\r\n"
        "4;Fabio;1;1;;;\r\n"
        "5;Davi & Cia;0;0;0;;\"empatado com Fábio em 0 pontos; à frente por 2 chegadas em 4º contra 0\"\r\n"
        "6;Fábio;0;;0;;\"empatado com Davi & Cia em 0 pontos; atrás por 0 chegadas em 4º contra 2\"\r\n");
}

// The stage is named with the reason it was refused for.
TEST_F(Exportador_Campeonato, EtapaQueNaoCarregaNaoGravaNada) {
    for (const auto& [ruim, motivo] : {std::pair{Etapa("quebrada.ini"), "não é um arquivo de corrida válido"},
                                       std::pair{Etapa("nao-existe.ini"), "arquivo não encontrado"},
                                       std::pair{Etapa(""), "é uma pasta"}}) {
        const SExecucao e = Executar(
            {"campeonato", Impresso(Etapa("etapa1.ini")), Impresso(ruim), Impresso(Etapa("etapa3.ini"))});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Erro: E2 (" + Impresso(ruim) + "): Arquivo Inválido!!! (" + motivo + ")\n");
        EXPECT_EQ(e.saida, "");
        EXPECT_TRUE(Sem_Arquivos(Etapa("")));
    }
}

TEST_F(Exportador_Campeonato, MensagensDeFaseSaoAvisos) {
    Gravar(Etapa("mini.ini"), MINI);
    const SExecucao e = Executar({"campeonato", Impresso(Etapa("etapa1.ini")), Impresso(Etapa("mini.ini"))});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_EQ(e.erros, "Aviso: E2 (mini.ini): Distribução de pilotos inválida!!!\n"
                       "Aviso: as etapas não estão em ordem de data: E1 (etapa1.ini, 10/01/2027) antes de E2 "
                       "(mini.ini, 01/01/2026)\n");
}

// Stages given out of date order are written as given, with each step back in time named.
TEST_F(Exportador_Campeonato, EtapasForaDeOrdemDeData) {
    const std::pair<std::vector<const char*>, std::string> casos[] = {
        {{"etapa1.ini", "etapa3.ini", "etapa2.ini"},
         "E2 (etapa3.ini, 14/03/2027) antes de E3 (etapa2.ini, 14/02/2027)"},
        {{"etapa3.ini", "etapa2.ini", "etapa1.ini"},
         "E1 (etapa3.ini, 14/03/2027) antes de E2 (etapa2.ini, 14/02/2027); E2 (etapa2.ini, 14/02/2027) "
         "antes "
         "de E3 (etapa1.ini, 10/01/2027)"},
    };
    for (const auto& [ordem, fora] : casos) {
        std::vector<std::string> argumentos = {"campeonato"};
        for (const char* etapa : ordem) {
            argumentos.push_back(Impresso(Etapa(etapa)));
        }
        const SExecucao e = Executar(argumentos);
        EXPECT_EQ(e.status, 0) << e.erros;
        EXPECT_EQ(e.erros.rfind("Aviso: as etapas não estão em ordem de data: " + fora + "\n", 0), 0u)
            << e.erros;
        EXPECT_TRUE(fs::exists(Etapa("campeonato.htm")));
    }
    // In date order, no warning about it.
    const SExecucao e =
        Executar({"campeonato", Impresso(Etapa("etapa1.ini")), Impresso(Etapa("etapa2.ini"))});
    EXPECT_EQ(e.erros.find("ordem de data"), std::string::npos) << e.erros;
}

// The same stage twice, by the same path or another one to it: refused before anything is written.
TEST_F(Exportador_Campeonato, MesmaEtapaDuasVezes) {
    const std::string etapa1 = Impresso(Etapa("etapa1.ini"));
    const std::string outro_caminho = Impresso(Etapa("") / ".." / "etapas" / "etapa1.ini");
    for (const std::string& repetida : {etapa1, outro_caminho}) {
        const SExecucao e = Executar({"campeonato", etapa1, Impresso(Etapa("etapa2.ini")), repetida});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Erro: E3 (" + repetida + "): é o mesmo arquivo que E1 (" + etapa1 +
                               "); cada etapa entra uma vez só\n");
        EXPECT_EQ(e.saida, "");
        EXPECT_TRUE(Sem_Arquivos(Etapa("")));
    }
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
    EXPECT_EQ(e.saida, Impresso(saida / "campeonato.csv") + "\n");
    EXPECT_EQ(e.erros, "Erro: não foi possível gravar o arquivo " + Impresso(saida / "campeonato.htm") +
                           ": não é um arquivo comum\n");
}

// Classes, records, JSON and the pilots' pages in one run: every file named on the output in the
// order written (the pilots' pages first, in standings order: Carla 57, Bruno 56, Ana 45..., then
// the standings that link them), the roster's warnings after the overall ones.
TEST_F(Exportador_Campeonato, ClassesRecordesDadosEPilotos) {
    Gravar(Etapa("classes.csv"), "\xEF\xBB\xBFPiloto;Classe\r\nAna Paula;Pro\r\n\"Bruno; o Rápido\";Pro\r\n"
                                 "fábio;Novatos\r\nNinguém;Novatos\r\n");
    std::vector<std::string> argumentos = {"campeonato"};
    for (const std::string& etapa : Etapas()) {
        argumentos.push_back(etapa);
    }
    for (const char* opcao : {"--classes", "classes.csv", "--recordes", "--dados", "--pilotos"}) {
        argumentos.emplace_back(opcao);
    }
    argumentos[argumentos.size() - 4] = Impresso(Etapa("classes.csv"));
    const SExecucao e = Executar(argumentos);
    EXPECT_EQ(e.status, 0) << e.erros;
    std::string saida;
    for (const char16_t* nome :
         {u"pilotos/Carla _Turbo_.htm", u"pilotos/Bruno; o Rápido.htm", u"pilotos/Ana Paula.htm",
          u"pilotos/Davi & Cia.htm", u"pilotos/Fábio.htm", u"pilotos/Édson Müller.htm", u"pilotos/Fabio.htm",
          u"campeonato.htm", u"campeonato.csv", u"campeonato_Pro.csv", u"campeonato_Novatos.csv",
          u"campeonato.json"}) {
        // Names built as the exporter builds them: a folder, then the file, each from UTF-16.
        const std::u16string_view texto(nome);
        const auto barra = texto.find(u'/');
        const fs::path caminho =
            barra == std::u16string_view::npos
                ? Etapa("") / Caminho_De(texto)
                : Etapa("") / Caminho_De(texto.substr(0, barra)) / Caminho_De(texto.substr(barra + 1));
        saida += Impresso(caminho) + "\n";
        EXPECT_TRUE(fs::is_regular_file(caminho)) << Para_Utf8(texto);
    }
    EXPECT_EQ(e.saida, saida);
    EXPECT_EQ(e.erros,
              "Aviso: nomes que diferem só nos acentos, talvez o mesmo piloto: \"Fábio\" e \"Fabio\"\n"
              "Aviso: pilotos em nenhuma classe: \"Carla \"Turbo\"\", \"Davi & Cia\", \"Édson Müller\" e "
              "\"Fabio\"\n"
              "Aviso: pilotos do arquivo de classes que não correram: \"Ninguém\"\n");
    // No bonus. Pro: E1 Ana 1st, Bruno 2nd; E2 Bruno alone; E3 Ana (2nd overall) before Bruno (5th).
    EXPECT_EQ(Ler_Arquivo(Etapa("campeonato_Pro.csv")),
              "\xEF\xBB\xBFPosição;Piloto;Total;E1;E2;E3;Descartes;Desempate\r\n"
              "1;\"Bruno; o Rápido\";65;20;25;20;;\r\n"
              "2;Ana Paula;50;25;;25;;\r\n");
    const std::string pagina = Ler_Arquivo(Etapa("campeonato.htm"));
    EXPECT_NE(pagina.find("<a href=\"pilotos/Bruno%3B%20o%20R%C3%A1pido.htm\">"), std::string::npos);
    EXPECT_NE(pagina.find(">Recordes<"), std::string::npos);
}

// A roster that cannot be used stops the run before any file is written.
TEST_F(Exportador_Campeonato, ArquivoDeClassesRecusado) {
    Gravar(Etapa("classes.csv"), "Nome;Classe\r\nAna;Pro\r\n");
    for (const auto& [arquivo, erro] :
         {std::pair<fs::path, std::string>{
              Etapa("classes.csv"),
              "Erro: classes.csv: linha 1 do arquivo de classes: o cabeçalho deve ser \"Piloto;Classe\"\n"},
          std::pair<fs::path, std::string>{Etapa("nao-existe.csv"),
                                           "Erro: não foi possível ler o arquivo de classes " +
                                               Impresso(Etapa("nao-existe.csv")) + "\n"}}) {
        const SExecucao e = Executar(
            {"campeonato", Impresso(Etapa("etapa1.ini")), "--classes", Impresso(arquivo), "--dados"});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, erro);
        EXPECT_EQ(e.saida, "");
        EXPECT_TRUE(Sem_Arquivos(Etapa("")));
        EXPECT_FALSE(fs::exists(Etapa("campeonato.json")));
    }
}

// A roster kept beside the stages under a name the standings use: the run is refused before
// anything is written, the roster stays as it was (it used to be replaced by the standings).
TEST_F(Exportador_Campeonato, SaidaNuncaSubstituiUmaEntrada) {
    const std::string roster = "\xEF\xBB\xBFPiloto;Classe\r\nAna Paula;Pro\r\n";
    for (const char* nome : {"campeonato.csv", "campeonato_Pro.csv"}) {
        Gravar(Etapa(nome), roster);
        const SExecucao e =
            Executar({"campeonato", Impresso(Etapa("etapa1.ini")), Impresso(Etapa("etapa2.ini")), "--classes",
                      Impresso(Etapa(nome)), "--pilotos", "--dados"});
        EXPECT_EQ(e.status, 2) << nome;
        // After the roster's warnings, the one error.
        const std::string erro =
            "\nErro: o arquivo de saída " + Impresso(Etapa(nome)) + " é o arquivo de entrada " +
            Impresso(Etapa(nome)) +
            "; nada foi gravado: escolha outra pasta de saída ou dê outro nome à entrada\n";
        EXPECT_TRUE(e.erros.ends_with(erro)) << e.erros;
        EXPECT_EQ(e.erros.find("Erro:"), e.erros.size() - erro.size() + 1) << e.erros;
        EXPECT_EQ(e.saida, "");
        EXPECT_EQ(Ler_Arquivo(Etapa(nome)), roster);
        EXPECT_FALSE(fs::exists(Etapa("campeonato.htm")));
        EXPECT_FALSE(fs::exists(Etapa("campeonato.json")));
        EXPECT_FALSE(fs::exists(Etapa("pilotos")));
        fs::remove(Etapa(nome));
    }
}

// A class whose only pilot is a name nobody drove under: told after the warnings, nothing written.
TEST_F(Exportador_Campeonato, ClasseSemPilotoDaTemporada) {
    Gravar(Etapa("classes.csv"), "Piloto;Classe\r\nAna Paula;Pro\r\nNinguém;Novatos\r\n");
    const SExecucao e = Executar({"campeonato", Impresso(Etapa("etapa1.ini")), "--classes",
                                  Impresso(Etapa("classes.csv")), "--dados"});
    EXPECT_EQ(e.status, 2);
    EXPECT_TRUE(
        e.erros.ends_with("Aviso: pilotos do arquivo de classes que não correram: \"Ninguém\"\n"
                          "Erro: classes.csv: a classe \"Novatos\" ficou sem nenhum piloto da temporada; "
                          "confira os nomes no arquivo de classes\n"))
        << e.erros;
    EXPECT_EQ(e.saida, "");
    EXPECT_TRUE(Sem_Arquivos(Etapa("")));
}

TEST_F(Exportador_Campeonato, ArgumentosErrados) {
    const std::string etapa = Impresso(Etapa("etapa1.ini"));
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{"campeonato"}, {"campeonato", etapa, "--png"}}) {
        const SExecucao e = Executar(argumentos);
        EXPECT_EQ(e.status, 2) << argumentos.back();
        EXPECT_NE(e.erros.find("--help"), std::string::npos) << e.erros;
        EXPECT_TRUE(Sem_Arquivos(Etapa("")));
    }
}

// Rules the core does not read are refused with its words, as the window and the web page refuse
// them, before any stage is read.
TEST_F(Exportador_Campeonato, RegrasRecusadas) {
    const std::string pontos = "Erro: Pontos inválidos: escreva os pontos das posições 1, 2, 3… como números "
                               "inteiros de 0 a 999999999 separados por vírgulas "
                               "(25,20,16,13,11,10,9,8,7,6,5,4,3,2,1).\n";
    const std::string numero =
        "Erro: Descartes e pontos da volta mais rápida são números inteiros de 0 a 999999999.\n";
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"--pontos", "3,,1"}, pontos},       {{"--pontos", ""}, pontos},
        {{"--pontos", "25;20"}, pontos},      {{"--pontos", "4000000000"}, pontos},
        {{"--pontos", "1000000000"}, pontos}, {{"--descartes", "-1"}, numero},
        {{"--descartes", "1.5"}, numero},     {{"--descartes", "1000000000"}, numero},
        {{"--volta-rapida", "um"}, numero},   {{"--volta-rapida", "+2"}, numero},
    };
    for (const auto& [regras, erro] : casos) {
        std::vector<std::string> argumentos = {"campeonato", "nao-existe.ini"};
        argumentos.insert(argumentos.end(), regras.begin(), regras.end());
        const SExecucao e = Executar(argumentos);
        EXPECT_EQ(e.status, 2) << regras.back();
        EXPECT_EQ(e.erros, erro) << regras.back();
        EXPECT_EQ(e.saida, "");
    }
    // The largest number taken.
    const SExecucao e = Executar({"campeonato", Impresso(Etapa("etapa1.ini")), "--pontos", "999999999,0",
                                  "--descartes", "999999999", "--volta-rapida", "999999999"});
    EXPECT_EQ(e.status, 0) << e.erros;
}

TEST_F(Exportador_Campeonato, AjudaEmPortugues) {
    EXPECT_NE(Executar({"--help"}).saida.find("campeonato"), std::string::npos);
    const SExecucao e = Executar({"campeonato", "--help"});
    EXPECT_EQ(e.status, 0);
    std::size_t antes = 0;
    for (const char* opcao :
         {"ETAPA.INI", "--saida", "--nome", "--pontos", "25,20,16,13,11,10,9,8,7,6,5,4,3,2,1", "--descartes",
          "--volta-rapida", "--classes", "--recordes", "--dados", "--pilotos", "--embutida"}) {
        const std::size_t onde = e.saida.find(opcao, antes);
        ASSERT_NE(onde, std::string::npos) << opcao << " fora de ordem em:\n" << e.saida;
        antes = onde;
    }
}

} // namespace

namespace {

namespace fs = std::filesystem;

// Every file under the folder, by its path relative to it with "/" between folders.
std::map<std::string, std::string> Arquivos_Da_Pasta(const fs::path& pasta) {
    std::map<std::string, std::string> arquivos;
    for (const fs::directory_entry& entrada : fs::recursive_directory_iterator(pasta)) {
        if (entrada.is_regular_file()) {
            std::u16string nome = Texto_De(entrada.path().lexically_relative(pasta));
            std::replace(nome.begin(), nome.end(), u'\\', u'/');
            arquivos[Para_Utf8(nome)] = Ler_Arquivo(entrada.path());
        }
    }
    return arquivos;
}

} // namespace

// The plan names the files the exporter writes, in its order: pages with their CSV, the JSON, the
// interactive page, the pictures, the index's scripts and the index.
TEST(Plano_Exportacao, ArquivosNaOrdemDoExportador) {
    const SEvento evento = Carregar_Evento(Texto_De(fs::path(GR_DIR_EXEMPLOS) / "corrida_unica.ini"));
    ASSERT_EQ(evento.Carga.estado, SCarga::Estado::Carregado);
    SPedido_Exportacao pedido;
    pedido.Dados = pedido.Indice = pedido.Analise = pedido.Interativa = pedido.Png = true;
    const SPlano_Exportacao plano = Plano_Exportacao(evento.Modelo, u"/onde/for/corrida_unica.ini", pedido);
    using T = Tipo_Arquivo;
    const std::vector<std::pair<T, std::u16string>> esperado = {
        {T::Pagina, u"corrida_unica_Corrida.htm"},       {T::Csv, u"corrida_unica_Corrida.csv"},
        {T::Pagina, u"corrida_unica_Tomada.htm"},        {T::Csv, u"corrida_unica_Tomada.csv"},
        {T::Pagina, u"corrida_unica_Análise.htm"},       {T::Json, u"corrida_unica.json"},
        {T::Interativa, u"corrida_unica.html"},          {T::Png, u"corrida_unica_Corrida.png"},
        {T::Png, u"corrida_unica_Tomada.png"},           {T::Png, u"corrida_unica_Análise.png"},
        {T::Script, u"indice/corrida_unica_Corrida.js"}, {T::Script, u"indice/corrida_unica_Tomada.js"},
        {T::Script, u"indice/corrida_unica_Análise.js"}, {T::Indice, u"index.htm"},
    };
    std::vector<std::pair<T, std::u16string>> obtido;
    for (const SArquivo_Plano& arquivo : plano.Arquivos) {
        obtido.emplace_back(arquivo.Tipo, arquivo.Caminho);
    }
    EXPECT_EQ(obtido, esperado);
    // Followed, the status script comes last; with no view, nothing at all.
    pedido.Seguido = true;
    EXPECT_EQ(Plano_Exportacao(evento.Modelo, u"corrida_unica.ini", pedido).Arquivos.back().Caminho,
              u"indice/estado.js");
    SModelo sem_visao;
    sem_visao.Sem_Tomada = true;
    EXPECT_TRUE(Plano_Exportacao(sem_visao, u"x.ini", pedido).Arquivos.empty());
}

// What a front end serves from the plan is, file for file and byte for byte, what `exportar` writes
// for the same options.
TEST_F(Exportador, PlanoDaOsBytesDoExportador) {
    SPedido_Exportacao dados;
    dados.Dados = dados.Indice = dados.Analise = true;
    SPedido_Exportacao embutida;
    embutida.Para_Navegador = false;
    embutida.Indice = true;
    embutida.Opcoes.Volta = false;
    embutida.Opcoes.Tomada = false;
    embutida.Opcoes.Media = true;
    const std::pair<std::vector<std::string>, SPedido_Exportacao> casos[] = {
        {{}, SPedido_Exportacao{}},
        {{"--dados", "--indice", "--analise"}, dados},
        {{"--embutida", "--sem-voltas", "--sem-tomada", "--medias", "--indice"}, embutida},
    };
    for (const char* exemplo : {"etapa.ini", "corrida_unica.ini"}) {
        const fs::path arquivo = fs::path(GR_DIR_EXEMPLOS) / exemplo;
        const SEvento evento = Carregar_Evento(Texto_De(arquivo));
        ASSERT_EQ(evento.Carga.estado, SCarga::Estado::Carregado);
        int n = 0;
        for (const auto& [argumentos, pedido] : casos) {
            const fs::path saida = pasta.Caminho() / (std::string(exemplo) + std::to_string(n++));
            std::vector<std::string> linha = {"exportar", Impresso(arquivo), "--saida", Impresso(saida)};
            linha.insert(linha.end(), argumentos.begin(), argumentos.end());
            ASSERT_EQ(Executar(linha).status, 0);
            std::map<std::string, std::string> servidos;
            const SPlano_Exportacao plano = Plano_Exportacao(evento.Modelo, Texto_De(arquivo), pedido);
            for (SArquivo_Gerado& gerado : Gerar_Arquivos(evento.Modelo, pedido, plano, SAtualizacao{})) {
                servidos[Para_Utf8(gerado.Arquivo.Caminho)] = std::move(gerado.Bytes);
            }
            const std::map<std::string, std::string> escritos = Arquivos_Da_Pasta(saida);
            EXPECT_EQ(servidos.size(), escritos.size()) << exemplo << " " << n;
            for (const auto& [caminho, bytes] : escritos) {
                EXPECT_TRUE(servidos.count(caminho) == 1 && servidos[caminho] == bytes) << caminho;
            }
        }
    }
}

// The manual page lists the display options of the core's table, in its order, each with the side
// it starts on: a flag added to the table and not to the manual (or the other way) fails here.
TEST(Manual, OpcoesDeExibicaoDaTabela) {
    std::ifstream entrada(std::string(GR_DIR_TESTES) + "/../packaging/debian/gerador-relatorio-cli.1");
    ASSERT_TRUE(entrada);
    std::vector<std::pair<std::string, bool>> manual; // flag, starts ticked
    for (std::string linha, anterior; std::getline(entrada, linha); anterior = linha) {
        const std::string prefixo = ".BR \\-\\-";
        const std::size_t sem = anterior.find("\" \\-\\-sem\\-");
        if (anterior.rfind(prefixo, 0) != 0 || sem == std::string::npos) {
            continue;
        }
        std::string flag =
            anterior.substr(prefixo.size(), anterior.find(' ', prefixo.size()) - prefixo.size());
        for (std::size_t i; (i = flag.find("\\-")) != std::string::npos;) {
            flag.replace(i, 2, "-");
        }
        manual.emplace_back(flag, linha.rfind("mostra (padrão) ou não", 0) == 0);
        EXPECT_TRUE(manual.back().second || linha.rfind("mostra ou não (padrão)", 0) == 0) << linha;
    }
    std::vector<std::pair<std::string, bool>> tabela;
    for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
        tabela.emplace_back(std::string(opcao.Flag), SOpcoes{}.*opcao.Campo);
    }
    EXPECT_EQ(manual, tabela);
}
