// Results as data: the CSV of a view and the JSON of the event.
#include "analysis/visao.h"
#include "caminhos_teste.h"
#include "data/csv.h"
#include "data/json.h"
#include "data/json_analise.h"
#include "data/valores.h"
#include "race/carga.h"
#include "race/texto.h"
#include "report/visoes.h"
#include "tests/core/analysis/modelo_analise.h"
#include "tests/core/report/pagina_esperada.h"
#include "tests/pasta_teste.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Checks the two data exports, the CSV of one view and the JSON of the event, from single fields
// up to complete files. Field tests come first; a small two-lane event then fixes both outputs,
// gaps included. For larger events the pilots' order in the JSON is compared with the order read
// back from the HTML pages. The example's CSV is held against stored files, and the analysis
// object against figures for small models. Times are ten-thousandths of a second in the model,
// seconds with a decimal comma in the CSV and numbers of seconds in the JSON.
struct SCaso_Texto {
    const char* nome;
    std::string entrada;
    std::string esperado;
};

void PrintTo(const SCaso_Texto& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Campo : public ::testing::TestWithParam<SCaso_Texto> {};

TEST_P(Campo, QuotedOnlyWhenNeeded) {
    EXPECT_EQ(Campo_Csv(GetParam().entrada), GetParam().esperado);
}

// A semicolon or a quote brings quotation marks, and inner quotes are doubled; a comma does not
// separate fields here. A leading =, +, -, @, tab or CR gets an apostrophe unless the field is a
// number, so -12 and -2,5 stay while -2+3 changes. The NUL case passes its length, 3, since a
// plain literal would end at the NUL. The DEL and C1 literals are split because the b after them
// would be read as another hex digit. The lambda's names become test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, Campo,
    ::testing::Values(SCaso_Texto{"simples", "Ana Lúcia", "Ana Lúcia"}, SCaso_Texto{"vazio", "", ""},
                      SCaso_Texto{"virgula_nao_conta", "Silva, Tico", "Silva, Tico"},
                      SCaso_Texto{"ponto_e_virgula", "a;b", "\"a;b\""},
                      SCaso_Texto{"aspas", "o \"Tico\"", "\"o \"\"Tico\"\"\""},
                      SCaso_Texto{"tudo", "Silva; \"Tico\"", "\"Silva; \"\"Tico\"\"\""},
                      SCaso_Texto{"quebra_lf", "a\nb", "a b"}, SCaso_Texto{"quebra_cr", "a\rb", "a b"},
                      SCaso_Texto{"so_aspas", "\"", "\"\"\"\""},
                      // Formulas written as text, numbers left numbers.
                      SCaso_Texto{"igual", "=HYPERLINK(\"http://x\";\"y\")",
                                  "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
                      SCaso_Texto{"dde", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
                      SCaso_Texto{"mais", "+1+1", "'+1+1"}, SCaso_Texto{"menos", "-2+3", "'-2+3"},
                      SCaso_Texto{"so_menos", "-", "'-"}, SCaso_Texto{"arroba", "@SUM(A1)", "'@SUM(A1)"},
                      SCaso_Texto{"tab", "\t=1", "' =1"}, SCaso_Texto{"cr", "\r=1", "' =1"},
                      SCaso_Texto{"telefone", "+55 11 9", "'+55 11 9"}, SCaso_Texto{"negativo", "-12", "-12"},
                      SCaso_Texto{"decimal", "-2,5", "-2,5"}, SCaso_Texto{"positivo", "+3.25", "+3.25"},
                      SCaso_Texto{"tempo", "12.3456", "12.3456"},
                      SCaso_Texto{"meio", "Ana=Bia-Cid", "Ana=Bia-Cid"},
                      // Control characters made spaces: NUL, DEL, C1 (NEL U+0085).
                      SCaso_Texto{"nul", std::string("a\0b", 3), "a b"},
                      SCaso_Texto{"del",
                                  "a\x7F"
                                  "b",
                                  "a b"},
                      SCaso_Texto{"c1",
                                  "a\xC2\x85"
                                  "b",
                                  "a b"},
                      SCaso_Texto{"latin1_fica", "\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

struct SCaso_Tempo {
    uint32_t tempo;
    const char* esperado;
};

void PrintTo(const SCaso_Tempo& caso, std::ostream* saida) {
    *saida << caso.tempo;
}

class Tempo : public ::testing::TestWithParam<SCaso_Tempo> {};

TEST_P(Tempo, SecondsWithDecimalCommaOrEmpty) {
    EXPECT_EQ(Tempo_Csv(GetParam().tempo), GetParam().esperado) << GetParam().tempo;
}

// Four decimals are kept, zeros included: 1 gives 0,0001 and 100000 gives 10,0000. 599999 is still
// written, but 0, SEM_TEMPO, 650000 and the largest 32-bit value give an empty field, so a missing
// time cannot pass for a very fast or very slow lap.
INSTANTIATE_TEST_SUITE_P(Valores, Tempo,
                         ::testing::Values(SCaso_Tempo{50642, "5,0642"}, SCaso_Tempo{1, "0,0001"},
                                           SCaso_Tempo{123456, "12,3456"}, SCaso_Tempo{100000, "10,0000"},
                                           SCaso_Tempo{599999, "59,9999"}, SCaso_Tempo{0, ""},
                                           SCaso_Tempo{SEM_TEMPO, ""}, SCaso_Tempo{650000, ""},
                                           SCaso_Tempo{0xFFFFFFFFu, ""}),
                         [](const auto& caso) { return std::to_string(caso.param.tempo); });

// The text has the few digits that identify the float, not its widened value; whole numbers carry
// no point, and NaN and infinity give an empty text. The separator here is a point, while the CSV
// shows 20.5 as 20,5.
TEST(Decimal_Curto, TheMeansValueAsTheFileWroteIt) {
    EXPECT_EQ(Decimal_Curto(12.45f), "12.45"); // the float is 12.4499998...
    EXPECT_EQ(Decimal_Curto(25.5f), "25.5");
    EXPECT_EQ(Decimal_Curto(31.0f), "31");
    EXPECT_EQ(Decimal_Curto(0.0f), "0");
    EXPECT_EQ(Decimal_Curto(-2.25f), "-2.25");
    EXPECT_EQ(Decimal_Curto(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(Decimal_Curto(std::numeric_limits<float>::infinity()), "");
}

// Two lanes, one race, a qualifying of three. Ana wins the race on laps; Silva's name needs quoting,
// one of his lanes has no best time and no mean; the third qualifying entry names no pilot, no
// lane the event has and no time.
class Pequeno : public ::testing::Test {
protected:
    void SetUp() override {
        m.Num_Fendas = 2;
        m.Nome_Evento = u"Copa \"Verão\"";
        m.Data_Evento = u"05/01/2027";
        m.Pilotos[5] = {u"Silva; \"Tico\"", 1};
        m.Pilotos[8] = {u"Ana", 1};
        m.Corridas[0] = {u"Final", {5, 8}, 0};
        m.Fases[0] = {true};
        SDados silva;
        silva.Voltas[0] = 20;
        silva.Voltas[1] = 22;
        // 20 + 22 laps make 42; the correction of -1 leaves 41, which puts Silva behind Ana's 42.
        silva.Total_Voltas = 41;
        silva.Correcao = -1;
        silva.Zona = 3;
        silva.Melhor[0] = 51234;
        // Lane 2 has 22 laps but no best time, and its mean is not set here: the laps must still
        // be written, with both times empty.
        silva.Melhor[1] = SEM_TEMPO;
        silva.Media[0] = 53000;
        // Lanes count from 1 in this field and from 0 in the arrays: 1 refers to Melhor[0].
        silva.Fenda_Melhor = 1;
        silva.Fenda_Media = 1;
        silva.Penalidades[0] = 1;
        silva.Penalidades[1] = 2;
        silva.Media_Voltas = 20.5f;
        SDados ana;
        ana.Voltas[0] = 21;
        ana.Voltas[1] = 21;
        ana.Total_Voltas = 42;
        ana.Zona = 1;
        ana.Melhor[0] = 50000;
        ana.Melhor[1] = 49999;
        ana.Media[0] = 52000;
        ana.Media[1] = 51000;
        ana.Fenda_Melhor = 2;
        ana.Fenda_Media = 2;
        ana.Media_Voltas = 21.0f;
        m.Dados[0] = {{5, silva}, {8, ana}};
        // Piloto, Fenda, Voltas, Posicao, Penalidades, Melhor
        m.Qualificacao[1] = {
            {5, 2, 12, 1, 0, 50500}, {8, 1, 11, 2, 3, 52000}, {9, 9, 0, 3, 0, SEM_TEMPO + 5}};
        // The qualifying CSV reads entry 1: clearing that one alone empties it in a later test.
        m.Qualificacao[0] = m.Qualificacao[1];
    }

    SModelo m;
};

// Rows follow the classification, not the pilot numbers: Ana's 42 comes before Silva's 41. Lane
// columns come in threes, laps, best and mean, for the event's two lanes, so Silva's row ends in
// 22 and two empty fields. His penalties are the sum over the lanes, 1 + 2 = 3. The file starts
// with a byte order mark and its lines end in CR LF.
TEST_F(Pequeno, RaceCsvByteForByte) {
    EXPECT_EQ(
        Csv_Da_Visao(m, 0),
        "\xEF\xBB\xBF"
        "Posição;Número;Piloto;Voltas;Zona;Total;Melhor Volta;Fenda da Melhor;Melhor Média;Fenda da Média;"
        "Média das Voltas;Penalidades;Correção;Vermelha Voltas;Vermelha Melhor;Vermelha Média;"
        "Branca Voltas;Branca Melhor;Branca Média\r\n"
        "1;8;Ana;42;1;42;4,9999;Branca;5,1000;Branca;21;0;0;21;5,0000;5,2000;21;4,9999;5,1000\r\n"
        "2;5;\"Silva; "
        "\"\"Tico\"\"\";42;3;41;5,1234;Vermelha;5,3000;Vermelha;20,5;3;-1;20;5,1234;5,3000;22;;\r\n");
    // The general view of the one phase holds the same race.
    EXPECT_EQ(Csv_Da_Visao(m, VISAO_GERAL), Csv_Da_Visao(m, 0));
}

// The difference is taken from the first pilot's best: 52000 - 50500 = 1500, or 0,1500, and 0,0000
// for the leader. Entry 9 keeps its row, number, laps and penalties, but has no name, lane, time
// or difference.
TEST_F(Pequeno, QualifyingCsvByteForByte) {
    EXPECT_EQ(Csv_Da_Visao(m, VISAO_TOMADA),
              "\xEF\xBB\xBF"
              "Posição;Número;Piloto;Fenda;Voltas;Melhor;Diferença;Penalidades\r\n"
              "1;5;\"Silva; \"\"Tico\"\"\";Branca;12;5,0500;0,0000;0\r\n"
              "2;8;Ana;Vermelha;11;5,2000;0,1500;3\r\n"
              "3;9;;;0;;;0\r\n");
}

TEST_F(Pequeno, ViewWithoutPilotsGivesTheHeaderOnly) {
    const std::string csv = Csv_Da_Visao(m, 7);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFPosição;Número;Piloto;Voltas;")) << csv;
    m.Qualificacao[1].clear();
    EXPECT_EQ(Csv_Da_Visao(m, VISAO_TOMADA),
              "\xEF\xBB\xBFPosição;Número;Piloto;Fenda;Voltas;Melhor;Diferença;Penalidades\r\n");
}

TEST_F(Pequeno, JsonFigures) {
    const json e = json::parse(Json_Do_Evento(m));
    EXPECT_EQ(e["formato"], 2);
    EXPECT_EQ(e["evento"], json({{"nome", "Copa \"Verão\""}, {"data", "05/01/2027"}}));
    EXPECT_EQ(e["fendas"],
              json::parse(R"([{"numero":1,"nome":"Vermelha","cor":"#FF3030","cor_texto":"#FFFFFF"},
                                           {"numero":2,"nome":"Branca","cor":"#FFFFFF","cor_texto":"#000000"}])"));
    EXPECT_EQ(e["pilotos"],
              json::parse(R"([{"numero":5,"nome":"Silva; \"Tico\""},{"numero":8,"nome":"Ana"}])"));
    ASSERT_EQ(e["corridas"].size(), 1u);
    const json& final = e["corridas"][0];
    EXPECT_EQ(final["numero"], 1);
    EXPECT_EQ(final["nome"], "Final");
    EXPECT_EQ(final["fase"], 1);
    // The race lists pilot 5 before 8 although 8 won; the finishing order is in visoes. The lane
    // with no time has null, not 0, beside its 22 laps.
    EXPECT_EQ(final["pilotos"][0],
              json::parse(R"({"piloto":5,"voltas":42,"correcao":-1,"total_voltas":41,"zona":3,
        "melhor_volta":5.1234,"fenda_melhor":1,"melhor_media":5.3,"fenda_media":1,"media_voltas":20.5,
        "penalidades":3,"fendas":[{"fenda":1,"voltas":20,"melhor":5.1234,"media":5.3,"penalidades":1},
                                  {"fenda":2,"voltas":22,"melhor":null,"media":null,"penalidades":2}]})"));
    EXPECT_EQ(final["pilotos"][1]["piloto"], 8);
    // Lane 9 is outside the event's two lanes and SEM_TEMPO + 5 is no time: both become null,
    // while pilot 9 stays though pilotos does not list it.
    EXPECT_EQ(e["tomada"], json::parse(R"([
        {"posicao":1,"piloto":5,"fenda":2,"voltas":12,"melhor":5.05,"penalidades":0},
        {"posicao":2,"piloto":8,"fenda":1,"voltas":11,"melhor":5.2,"penalidades":3},
        {"posicao":3,"piloto":9,"fenda":null,"voltas":0,"melhor":null,"penalidades":0}])"));
    EXPECT_EQ(e["visoes"], json::parse(R"([
        {"titulo":"Final","tipo":"corrida","corrida":1,"classificacao":[8,5]},
        {"titulo":"Tomada","tipo":"tomada","classificacao":[5,8,9]}])"));
}

// Silva has not driven lane 2 yet (its best still 0): no laps and no times there, in both files.
TEST_F(Pequeno, LaneNotDrivenYetIsEmptyInCsvAndNullInJson) {
    SDados& silva = m.Dados[0][5];
    silva.Voltas[1] = 0;
    silva.Melhor[1] = 0;
    silva.Media[1] = 0;
    const std::string csv = Csv_Da_Visao(m, 0);
    EXPECT_NE(csv.find("\r\n2;5;"), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with(";20;5,1234;5,3000;;;\r\n")) << csv;
    const json e = json::parse(Json_Do_Evento(m));
    // Laps are null instead of 0 here, but the lane's penalties are still reported.
    EXPECT_EQ(e["corridas"][0]["pilotos"][0]["fendas"][1],
              json::parse(R"({"fenda":2,"voltas":null,"melhor":null,"media":null,"penalidades":2})"));
    EXPECT_EQ(e["corridas"][0]["pilotos"][1]["fendas"][1]["voltas"], 21); // Ana drove it
}

TEST_F(Pequeno, JsonMeansValueAndPhases) {
    // 12.45f widened to double is about 12.4499998; the exact comparison below holds only if the
    // JSON is written from the short decimal.
    m.Dados[0][8].Media_Voltas = 12.45f;
    m.Dados[0][5].Media_Voltas = std::numeric_limits<float>::quiet_NaN();
    m.Corridas[1] = {u"Fora", {}, 0};
    m.Corridas[2] = {u"Decisão", {5}, 0};
    // The flag's position is the race's index: the third one puts race 2 in the second phase,
    // written as 2. No phase marks race 1, so its fase is null.
    m.Fases[1] = {false, false, true};
    const json e = json::parse(Json_Do_Evento(m));
    EXPECT_EQ(e["corridas"][0]["pilotos"][1]["media_voltas"].get<double>(), 12.45);
    EXPECT_TRUE(e["corridas"][0]["pilotos"][0]["media_voltas"].is_null());
    EXPECT_EQ(e["corridas"][1], json::parse(R"({"numero":2,"nome":"Fora","fase":null,"pilotos":[]})"));
    EXPECT_EQ(e["corridas"][2]["fase"], 2);
    EXPECT_EQ(e["corridas"][2]["nome"], "Decisão");
}

// The pilot rows of a page, in order: "NN - name" with the name read back from the page's
// Windows-1252 bytes, character references undone.
std::vector<std::u16string> Pilotos_Da_Pagina(const std::string& pagina) {
    static const std::regex linha(R"(>(\d{2,}) - ([^<]*)</td>)");
    std::vector<std::u16string> nomes;
    int esperada = 0;
    for (auto it = std::sregex_iterator(pagina.begin(), pagina.end(), linha); it != std::sregex_iterator();
         ++it) {
        // The numbers must run 1, 2, 3 without a gap, which exposes a row missed or matched by
        // mistake.
        EXPECT_EQ(std::stoi((*it)[1]), ++esperada);
        std::string bytes = (*it)[2];
        // The ampersand is undone last; done earlier, it could form a new reference that a later
        // pass would decode a second time.
        for (const auto& [referencia, letra] :
             {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
            for (auto onde = bytes.find(referencia); onde != std::string::npos;
                 onde = bytes.find(referencia, onde)) {
                bytes.replace(onde, std::strlen(referencia), letra);
                // Steps over the character just written: an ampersand put back could otherwise
                // start the same reference again.
                ++onde;
            }
        }
        const std::u16string nome = De_Cp1252(bytes);
        nomes.push_back(nome);
    }
    return nomes;
}

// Either exemplo names a bundled file, or it is null and parametros describes the event to
// simulate.
struct SEvento {
    const char* nome;
    const char* exemplo;           // a file of examples/, or
    SParametros_Evento parametros; // a simulated event
};

void PrintTo(const SEvento& evento, std::ostream* saida) {
    *saida << evento.nome;
}

class Ordem_Das_Paginas : public ::testing::TestWithParam<SEvento> {};

// Each view's classification in the JSON is the order of the pilots on that view's page.
TEST_P(Ordem_Das_Paginas, JsonOrderIsThePagesOrder) {
    Pasta_Teste pasta;
    const SEvento& evento = GetParam();
    const std::filesystem::path arquivo = evento.exemplo != nullptr
                                              ? std::filesystem::path(GR_DIR_EXEMPLOS) / evento.exemplo
                                              : pasta.Gravar("evento.ini", Simular_Evento(evento.parametros));
    SModelo modelo;
    ASSERT_EQ(Carregar_Corrida(modelo, Texto_De(arquivo)).estado, SCarga::Estado::Carregado);
    const json e = json::parse(Json_Do_Evento(modelo));
    // Names stand for pilots below, so they must tell them apart.
    std::map<int32_t, std::u16string> nomes;
    std::set<std::u16string> distintos;
    for (const auto& [numero, piloto] : modelo.Pilotos) {
        nomes[numero] = piloto.Nome;
        ASSERT_TRUE(distintos.insert(piloto.Nome).second) << Para_Utf8(piloto.Nome);
    }
    const std::vector<SBotao_Visao> botoes = Botoes_Visao(modelo);
    ASSERT_EQ(e["visoes"].size(), botoes.size());
    // Views are paired by index, so the counts must agree; more than one is required so that the
    // loop compares several lists.
    ASSERT_GT(botoes.size(), 1u);
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        SOpcoes sem_grafico;
        sem_grafico.Progressao = false;
        const std::string pagina = Pagina_Da_Visao(modelo, botoes[i].Visao, true, sem_grafico);
        std::vector<std::u16string> do_json;
        for (const json& numero : e["visoes"][i]["classificacao"]) {
            do_json.push_back(nomes.at(numero.get<int32_t>()));
        }
        EXPECT_EQ(e["visoes"][i]["titulo"], Para_Utf8(botoes[i].Titulo));
        const std::vector<std::u16string> da_pagina = Pilotos_Da_Pagina(pagina);
        // Two empty lists would be equal, so a pattern that no longer fits the page is caught
        // here.
        EXPECT_FALSE(da_pagina.empty());
        EXPECT_EQ(do_json, da_pagina) << Para_Utf8(botoes[i].Titulo);
    }
}

// Simulado(2, 6, 2, 1, 21) gives 2 lanes, 6 pilots, 2 semifinals, 1 final and seed 21; the
// qualifying is included unless the last argument says false.
SParametros_Evento Simulado(int fendas, int pilotos, int semifinais, int finais, uint32_t semente,
                            bool tomada = true) {
    SParametros_Evento p;
    p.fendas = fendas;
    p.pilotos = pilotos;
    p.semifinais = semifinais;
    p.finais = finais;
    p.semente = semente;
    p.tomada = tomada;
    return p;
}

INSTANTIATE_TEST_SUITE_P(Eventos, Ordem_Das_Paginas,
                         ::testing::Values(SEvento{"etapa", "etapa.ini", {}},
                                           SEvento{"corrida_unica", "corrida_unica.ini", {}},
                                           SEvento{"grande", "grande.ini", {}},
                                           SEvento{"duas_fendas", nullptr, Simulado(2, 6, 2, 1, 21)},
                                           SEvento{"oito_fendas", nullptr, Simulado(8, 24, 3, 2, 22)},
                                           SEvento{"sem_tomada", nullptr, Simulado(3, 9, 3, 0, 23, false)}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The example event's CSV files, checked by hand against its pages and kept whole under
// tests/expected/dados/.
TEST(Csv_Etapa, GeneralRaceAndQualifyingByteForByte) {
    SModelo modelo;
    ASSERT_EQ(Carregar_Corrida(modelo, Texto_De(std::filesystem::path(GR_DIR_EXEMPLOS) / "etapa.ini")).estado,
              SCarga::Estado::Carregado);
    for (const auto& [titulo, arquivo] : {std::pair{u"Geral (Semis)", "dados/etapa_Geral(Semis).csv"},
                                          {u"Final", "dados/etapa_Final.csv"},
                                          {u"Tomada", "dados/etapa_Tomada.csv"}}) {
        const auto botoes = Botoes_Visao(modelo);
        const auto botao = std::find_if(botoes.begin(), botoes.end(),
                                        [&](const SBotao_Visao& b) { return b.Titulo == titulo; });
        // Must come before the use of botao: an unknown title leaves it at end(), which may not be
        // dereferenced.
        ASSERT_NE(botao, botoes.end()) << arquivo;
        EXPECT_TRUE(esperado::Pagina(arquivo, Csv_Da_Visao(modelo, botao->Visao)));
    }
}

} // namespace

// The analysis in the event's JSON: its field names, seconds, race numbers, the always-present
// objects and nulls. Figures from analise_test's bloco_3x3 (R).
TEST(Json_Analise, CamposSegundosENulos) {
    // One race (index 0), three pilots and three lanes; each triple is laps, best lap and mean.
    // Nine stints form three complete sets, one for each pilot.
    const SModelo bloco =
        Modelo_Analise(3, {{0,
                            {{1, {{20, 48000, 50000}, {19, 49500, 52000}, {18, 50500, 53000}}},
                             {2, {{20, 49000, 51000}, {19, 50000, 52000}, {18, 51000, 56000}}},
                             {3, {{20, 47000, 49000}, {19, 51000, 53000}, {18, 52000, 54000}}}}}});
    const json a = json::parse(Json_Do_Evento(bloco))["analise"];
    EXPECT_EQ(a, json::parse(Json_Da_Analise(bloco)));
    EXPECT_EQ(a["usados"], 9);
    EXPECT_EQ(a["conjuntos"], 3);
    // The test works on the means: the lanes average 5.0, 5.2333 and 5.4333 s. Their mean square
    // is 0.14111 against a residual 0.01111, which gives 12.7, on 3 - 1 = 2 and (3 - 1) x (3 - 1)
    // = 4 degrees of freedom.
    EXPECT_NEAR(a["F"].get<double>(), 12.7, 1e-9);
    EXPECT_EQ(a["gl"], json::parse("[2, 4]"));
    EXPECT_NEAR(a["p"].get<double>(), 0.018510805682817, 1e-12);
    EXPECT_EQ(a["diferem"], true);
    EXPECT_NEAR(a["meiaLarguraMaxima"].get<double>(), 0.105932318485352, 1e-12);
    // One race: race x lane has no degree of freedom.
    EXPECT_EQ(a["interacao"], json::parse(R"({"F": null, "gl": null, "p": null, "usada": null})"));
    // Every set ranks its best laps 1 2 3: Q = 6 on 2, p = exp(-3).
    EXPECT_EQ(a["friedman"]["Q"], 6.0);
    EXPECT_EQ(a["friedman"]["gl"], 2);
    EXPECT_NEAR(a["friedman"]["p"].get<double>(), std::exp(-3.0), 1e-12);
    EXPECT_EQ(a["friedman"]["postos"], json::parse("[1.0, 2.0, 3.0]"));
    ASSERT_EQ(a["fendas"].size(), 3u);
    const json& vermelha = a["fendas"][0];
    EXPECT_EQ(vermelha["fenda"], 1);
    // Lane 1's 5.0 s less the overall 5.2222 s is -2/9. The interval is this effect plus or minus
    // 2.132 standard errors of 0.04969, from about -0.328 to -0.116, so it leaves out zero.
    EXPECT_NEAR(vermelha["efeito"].get<double>(), -2.0 / 9, 1e-12);
    EXPECT_NEAR(vermelha["ep"].get<double>(), 0.0496903994999951, 1e-12);
    EXPECT_NEAR(vermelha["ic90"][0].get<double>(), -2.0 / 9 - 0.105932318485352, 1e-12);
    EXPECT_NEAR(vermelha["ic90"][1].get<double>(), -2.0 / 9 + 0.105932318485352, 1e-12);
    EXPECT_NEAR(vermelha["pAjustado"].get<double>(), 0.0331694801803496, 1e-12);
    EXPECT_EQ(vermelha["veredito"], "mais rápida");
    EXPECT_EQ(vermelha["voltasPorEstinte"], 20.0);
    EXPECT_EQ(vermelha["melhorVolta"], json::parse(R"({"tempo": 4.7, "piloto": 3, "corrida": 1})"));
    // Lane 2 is only 0.0111 s above the overall mean, far inside the half-width of 0.1059.
    EXPECT_EQ(a["fendas"][1]["veredito"], "não se distingue da média");
    EXPECT_EQ(a["fendas"][2]["veredito"], "mais lenta");
    EXPECT_EQ(a["pilotos"][0]["numero"], 1);
    EXPECT_EQ(a["pilotos"][0]["melhorVolta"], json::parse(R"({"tempo": 4.8, "corrida": 1, "fenda": 1})"));
    // Best lap over the mean weighted by laps: 20 x 5.0 + 19 x 5.2 + 18 x 5.3 = 294.2 s over 57
    // laps, which gives about 93.
    EXPECT_NEAR(a["pilotos"][0]["regularidade"].get<double>(), 100 * 4.8 * 57 / 294.2, 1e-9);
    EXPECT_EQ(a["conferir"], json::array());
    EXPECT_EQ(a["excluidos"], json::array());

    // No test: one set. A second race, numbered 4, holds a lane without laps, a mean below the
    // best (left out) and a pilot with no laps.
    SModelo uma = Modelo_Analise(2, {{0, {{1, {{10, 49000, 50000}, {10, 49000, 51000}}}}},
                                     {3,
                                      {{1, {{10, 48000, 50000}, SEM_VOLTAS}},
                                       {2, {NAO_CORREU, NAO_CORREU}},
                                       {5, {{4, 52000, 51000}, {10, 49500, 50000}}}}}});
    uma.Corridas[3].Nome = u"Decisão";
    const json b = json::parse(Json_Da_Analise(uma));
    // Only pilot 1 in race 1 has usable figures on both lanes. In race 4 pilots 1 and 5 each keep
    // one lane, so those sets drop out whole.
    EXPECT_EQ(b["usados"], 2);
    EXPECT_EQ(b["conjuntos"], 1);
    for (const char* campo : {"F", "gl", "p", "diferem", "meiaLarguraMaxima"}) {
        EXPECT_TRUE(b[campo].is_null()) << campo;
    }
    EXPECT_EQ(b["interacao"], json::parse(R"({"F": null, "gl": null, "p": null, "usada": null})"));
    EXPECT_EQ(b["friedman"], json::parse(R"({"Q": null, "gl": null, "p": null, "postos": null})"));
    // The effects need the test, but laps per stint and the best lap do not, so they are still
    // given.
    EXPECT_EQ(b["fendas"][1], json::parse(R"({"fenda": 2, "efeito": null, "ep": null, "ic90": null,
        "pAjustado": null, "veredito": null, "voltasPorEstinte": 10.0,
        "melhorVolta": {"tempo": 4.9, "piloto": 1, "corrida": 1}})"));
    EXPECT_EQ(b["pilotos"][1], json::parse(R"({"numero": 2, "melhorVolta": null, "regularidade": null})"));
    // The 4.8 comes from race 4, whose set is out of the test; best laps are still taken from it.
    EXPECT_EQ(b["pilotos"][0]["melhorVolta"], json::parse(R"({"tempo": 4.8, "corrida": 4, "fenda": 1})"));
    // Here valor is the mean of 5.1 and referencia the best lap of 5.2, which no true mean can
    // undercut; the stint without laps has neither. Pilot 2, who drove no lane, is not listed.
    EXPECT_EQ(b["conferir"], json::parse(R"([{"corrida": 4, "piloto": 1, "fenda": 2,
        "motivo": "sem_voltas", "valor": null, "referencia": null},
        {"corrida": 4, "piloto": 5, "fenda": 1, "motivo": "media_menor_que_melhor", "valor": 5.1,
        "referencia": 5.2}])"));
    // The stint without laps is only in conferir: it had no figures to leave out.
    EXPECT_EQ(b["excluidos"], json::parse(R"([{"corrida": 4, "piloto": 5, "fenda": 1,
        "motivo": "media_menor_que_melhor"}])"));
}
