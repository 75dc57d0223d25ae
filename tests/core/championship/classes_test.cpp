// Classes worked out by hand: the roster file, each class's standings on the stage rankings filtered
// to its pilots, the warnings and the spreadsheet names.
#include "championship/classes.h"
#include "championship/pagina_campeonato.h"
#include "etapa_teste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// As in campeonato_test: "Name total [points/position ...]", "*" bonus, "x" dropped, "-" absent.
std::vector<std::string> Resumo(const std::vector<SPiloto_Campeonato>& pilotos) {
    std::vector<std::string> linhas;
    for (const SPiloto_Campeonato& p : pilotos) {
        std::string linha = Para_Utf8(p.Nome) + " " + std::to_string(p.Total) + " [";
        for (std::size_t s = 0; s < p.Etapas.size(); ++s) {
            const SResultado_Etapa& r = p.Etapas[s];
            linha += s > 0 ? " " : "";
            linha += r.Posicao == 0 ? "-"
                                    : std::to_string(r.Pontos) + (r.Volta_Rapida ? "*" : "") + "/" +
                                          std::to_string(r.Posicao);
            linha += r.Descartado ? "x" : "";
        }
        linhas.push_back(linha + "]");
    }
    return linhas;
}

// E1: Ana Maria, Bruno, Carla, Davi, Edu; Edu has the lap of the stage, Davi the best of the rest.
// E2: Carla, Edu, ANA  MARIA (same key, new spelling), Bruno; Davi stays home; Edu fastest again.
const std::vector<SEtapa_Teste> Temporada = {
    {"Etapa 1",
     "01/03/2027",
     {{"Corrida",
       {{"Ana Maria", 30, 51000},
        {"Bruno", 29, 50000},
        {"Carla", 28, 52000},
        {"Davi", 27, 49500},
        {"Edu", 26, 49000}}}}},
    {"Etapa 2",
     "01/04/2027",
     {{"Corrida",
       {{"Carla", 31, 50500}, {"Edu", 30, 48000}, {"ANA  MARIA", 29, 50800}, {"Bruno", 28, 51000}}}}},
};

// Zeca never drove; Edu is in no class; "Veteranos   Master" has Davi alone.
const std::string Roster = "\xEF\xBB\xBFPiloto;Classe\r\n"
                           "ana maria; Pro \r\n"
                           "Carla;Pro\r\n"
                           "\r\n"
                           "Davi;Veteranos   Master\r\n"
                           "Bruno;Pro\r\n"
                           "BRUNO;Pro\r\n"
                           "Zeca;Pro\r\n";

SRegras Regras(uint32_t descartes) {
    SRegras r;
    r.Pontos = {5, 3, 2, 1};
    r.Descartes = descartes;
    r.Volta_Rapida = 1;
    return r;
}

struct SCaso {
    const char* nome;
    uint32_t descartes;
    std::vector<std::string> pro;
    std::vector<std::string> veteranos;
};

// Pro, E1: Ana 1st, Bruno 2nd with the class's fastest lap (Edu's and Davi's are not theirs), Carla
// 3rd; E2: Carla 1st with the class's fastest, Ana 2nd, Bruno 3rd. Ana and Carla tie on 8; Ana's kept
// 1st and 2nd beat Carla's 1st and 3rd. Veteranos Master: Davi alone wins E1 with his own bonus and
// misses E2, where nobody of the class drove.
const SCaso Casos[] = {
    {"sem_descartes",
     0,
     {"ANA MARIA 8 [5/1 3/2]", "Carla 8 [2/3 6*/1]", "Bruno 6 [4*/2 2/3]"},
     {"Davi 6 [6*/1 -]"}},
    // One discard each: Ana keeps her win, Bruno his E1, Carla her E2; Davi drops the stage he missed.
    {"um_descarte",
     1,
     {"Carla 6 [2/3x 6*/1]", "ANA MARIA 5 [5/1 3/2x]", "Bruno 4 [4*/2 2/3x]"},
     {"Davi 6 [6*/1 -x]"}},
};

void PrintTo(const SCaso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Classes : public ::testing::TestWithParam<SCaso> {};

TEST_P(Classes, ClassificacaoFeitaAMao) {
    const Pasta_Teste pasta;
    const std::vector<SModelo> etapas = Carregar_Temporada(pasta, Temporada);
    ASSERT_EQ(etapas.size(), 2u);
    const SLista_Classes lista = Ler_Classes(Roster);
    ASSERT_EQ(lista.Erro, "");
    SCampeonato c = Calcular_Campeonato(etapas, Regras(GetParam().descartes), u"Copa");
    const std::vector<SPiloto_Campeonato> geral = c.Pilotos;
    Calcular_Classes(c, etapas, lista);
    ASSERT_EQ(c.Classes.size(), 2u);
    EXPECT_EQ(c.Classes[0].Nome, u"Pro");
    EXPECT_EQ(c.Classes[1].Nome, u"Veteranos Master");
    EXPECT_EQ(Resumo(c.Classes[0].Pilotos), GetParam().pro);
    EXPECT_EQ(Resumo(c.Classes[1].Pilotos), GetParam().veteranos);
    EXPECT_EQ(Resumo(c.Pilotos), Resumo(geral)); // the overall standings stay as they were
    EXPECT_EQ(c.Avisos,
              (std::vector<std::string>{"pilotos em nenhuma classe: \"Edu\"",
                                        "pilotos do arquivo de classes que não correram: \"Zeca\""}));
}

INSTANTIATE_TEST_SUITE_P(Campeonato, Classes, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<SCaso>& caso) {
                             return std::string(caso.param.nome);
                         });

// Names typed with a slip: the pilot meant is named when only a few letters differ; a class none of
// whose pilots drove cannot be written.
TEST(Classes, NomesQueNaoCorreram) {
    const Pasta_Teste pasta;
    const std::vector<SModelo> etapas = Carregar_Temporada(pasta, Temporada);
    SCampeonato c = Calcular_Campeonato(etapas, Regras(0), u"Copa");
    const std::string erro =
        Calcular_Classes(c, etapas,
                         Ler_Classes("Piloto;Classe\r\nAna Maria;Pro\r\nKarla;Pro\r\nBrunno;Pro\r\n"
                                     "Davi;Master\r\nEdu;Master\r\nZeca;Novatos\r\nAnna Mria;Novatos\r\n"));
    EXPECT_EQ(c.Avisos,
              (std::vector<std::string>{
                  "pilotos em nenhuma classe: \"Carla\" e \"Bruno\"",
                  "pilotos do arquivo de classes que não correram: \"Karla\" (você quis dizer 'Carla'?), "
                  "\"Brunno\" (você quis dizer 'Bruno'?), \"Zeca\", \"Anna Mria\" (você quis dizer "
                  "'ANA MARIA'?)"}));
    EXPECT_EQ(erro,
              "a classe \"Novatos\" ficou sem nenhum piloto da temporada; confira os nomes no arquivo de "
              "classes");
    SCampeonato d = Calcular_Campeonato(etapas, Regras(0), u"Copa");
    EXPECT_EQ(Calcular_Classes(d, etapas, Ler_Classes("Piloto;Classe\r\nZeca;Novatos\r\nKarla;Pro\r\n")),
              "as classes \"Novatos\" e \"Pro\" ficaram sem nenhum piloto da temporada; confira os nomes no "
              "arquivo de classes");
}

// The class tables come after the overall one, in roster order, before the stages; the class's
// spreadsheet is campeonato.csv's format with the class's pilots.
TEST(Classes, PaginaEPlanilha) {
    const Pasta_Teste pasta;
    const std::vector<SModelo> etapas = Carregar_Temporada(pasta, Temporada);
    SCampeonato c = Calcular_Campeonato(etapas, Regras(0), u"Copa");
    Calcular_Classes(c, etapas, Ler_Classes(Roster));
    Pagina pagina;
    Pagina_Campeonato(c, true, pagina);
    const std::string& bytes = pagina.Bytes();
    const std::size_t geral = bytes.find("Classifica\xE7\xE3o (2 etapas)");
    const std::size_t pro = bytes.find("Classifica\xE7\xE3o da classe Pro (2 etapas)");
    const std::size_t veteranos = bytes.find("Classifica\xE7\xE3o da classe Veteranos Master (2 etapas)");
    const std::size_t etapas_tabela = bytes.find(">Evento<");
    ASSERT_NE(etapas_tabela, std::string::npos);
    EXPECT_LT(geral, pro);
    EXPECT_LT(pro, veteranos);
    EXPECT_LT(veteranos, etapas_tabela);
    EXPECT_NE(bytes.find("01 - ANA MARIA", pro), std::string::npos);
    // Tied on 8: ANA MARIA kept a 1st and a 2nd, Carla a 1st (with the fastest lap) and a 3rd.
    EXPECT_EQ(
        Csv_Classe(c, c.Classes[0]),
        "\xEF\xBB\xBFPosição;Piloto;Total;E1;E2;Descartes;Desempate\r\n"
        "1;ANA MARIA;8;5;3;;\"empatado com Carla em 8 pontos; à frente por 1 chegada em 2º contra 0\"\r\n"
        "2;Carla;8;2;6;;\"empatado com ANA MARIA em 8 pontos; atrás por 0 chegadas em 2º contra 1\"\r\n"
        "3;Bruno;6;4;2;;\r\n");
}

struct SLeitura {
    const char* nome;
    std::string bytes;
    std::vector<std::pair<std::u16string, std::u16string>> entradas;
    std::string erro;
};

// Bytes with zeros in them, as UTF-16 has.
template <std::size_t N> std::string Bytes(const char (&texto)[N]) {
    return std::string(texto, N - 1);
}

const SLeitura Leituras[] = {
    {"sem_bom_e_lf", "Piloto;Classe\nAna;Pro\n", {{u"Ana", u"Pro"}}, ""},
    {"sem_fim_de_linha", "Piloto;Classe\r\nAna;Pro", {{u"Ana", u"Pro"}}, ""},
    {"aspas_e_campos_vazios_no_fim",
     " Piloto ; Classe ;\r\n\"Silva; \"\"Jr\"\"\";\"A  B\";;\r\nCarla \"Turbo\";Pro\r\n",
     {{u"Silva; \"Jr\"", u"A B"}, {u"Carla \"Turbo\"", u"Pro"}},
     ""},
    {"cabecalho_errado",
     "Nome;Classe\r\nAna;Pro\r\n",
     {},
     "linha 1 do arquivo de classes: o cabeçalho deve ser \"Piloto;Classe\""},
    {"sem_classe",
     "Piloto;Classe\r\nAna;Pro\r\nBia\r\n",
     {},
     "linha 3 do arquivo de classes: escreva o piloto e a classe separados por \";\""},
    {"classe_vazia",
     "Piloto;Classe\r\nAna; \r\n",
     {},
     "linha 2 do arquivo de classes: falta a classe depois do \";\""},
    {"piloto_vazio",
     "Piloto;Classe\r\n;Veteranos\r\n",
     {},
     "linha 2 do arquivo de classes: falta o nome do piloto antes do \";\""},
    {"terceiro_campo",
     "Piloto;Classe\r\nAna;Pro\r\nX;Y;extra\r\n",
     {},
     "linha 3 do arquivo de classes: há um terceiro campo (\"extra\"); deixe só o piloto e a classe, "
     "separados por \";\""},
    {"aspas_abertas",
     "Piloto;Classe\r\n\"Ana;Pro\r\n",
     {},
     "linha 2 do arquivo de classes: aspas sem fechar"},
    // As spreadsheets save it: Windows-1252 ("Texto (separado por ;)"), UTF-16 ("Texto Unicode").
    {"windows_1252", "Piloto;Classe\r\nJos\xE9 \x93Z\xE9\x94;Pro\r\n", {{u"José “Zé”", u"Pro"}}, ""},
    {"utf8_com_bom", "\xEF\xBB\xBFPiloto;Classe\r\nJos\xC3\xA9;Pro\r\n", {{u"José", u"Pro"}}, ""},
    {"utf16le",
     Bytes("\xFF\xFEP\0i\0l\0o\0t\0o\0;\0C\0l\0a\0s\0s\0e\0\r\0\n\0J\0o\0s\0\xE9\0;\0P\0r\0o\0"),
     {{u"José", u"Pro"}},
     ""},
    {"utf16be",
     Bytes("\xFE\xFF\0P\0i\0l\0o\0t\0o\0;\0C\0l\0a\0s\0s\0e\0\n\0J\0o\0s\0\xE9\0;\0P\0r\0o"),
     {{u"José", u"Pro"}},
     ""},
    {"vazio",
     "\xEF\xBB\xBF\r\n",
     {},
     "o arquivo de classes está vazio; a primeira linha deve ser \"Piloto;Classe\""},
};

void PrintTo(const SLeitura& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Arquivo_De_Classes : public ::testing::TestWithParam<SLeitura> {};

TEST_P(Arquivo_De_Classes, LidoOuRecusado) {
    const SLista_Classes lista = Ler_Classes(GetParam().bytes);
    EXPECT_EQ(lista.Erro, GetParam().erro);
    std::vector<std::pair<std::u16string, std::u16string>> entradas;
    for (const SEntrada_Classe& e : lista.Entradas) {
        entradas.emplace_back(e.Piloto, e.Classe);
    }
    if (GetParam().erro.empty()) {
        EXPECT_EQ(entradas, GetParam().entradas);
    }
}

INSTANTIATE_TEST_SUITE_P(Campeonato, Arquivo_De_Classes, ::testing::ValuesIn(Leituras),
                         [](const ::testing::TestParamInfo<SLeitura>& caso) {
                             return std::string(caso.param.nome);
                         });

// Classes are compared as written, so "Pro" and "pro" are two, and their files must not collide on
// a system that ignores letter case.
TEST(Classes, NomesDasPlanilhas) {
    const std::vector<SClasse> classes = {
        {u"Pro", {}}, {u"pro", {}}, {u"A/B: C?", {}}, {u"Veteranos Master", {}}, {u"PRO", {}}};
    EXPECT_EQ(Arquivos_Classes(classes),
              (std::vector<std::u16string>{u"campeonato_Pro.csv", u"campeonato_pro (2).csv",
                                           u"campeonato_A_B_ C_.csv", u"campeonato_Veteranos Master.csv",
                                           u"campeonato_PRO (3).csv"}));
}

} // namespace
