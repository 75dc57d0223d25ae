// Seasons worked out by hand: stage rankings, points, the fastest lap, discards, the order and its
// tie-breaks, and pilots matched across stages by name.
#include "championship/campeonato.h"
#include "championship/nomes.h"
#include "etapa_teste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "Name total [E1 E2 ...]", a stage as points/position, "*" for the bonus, "x" when dropped, "-"
// when absent.
std::vector<std::string> Resumo(const SCampeonato& c) {
    std::vector<std::string> linhas;
    for (const SPiloto_Campeonato& p : c.Pilotos) {
        std::string linha = Para_Utf8(p.Nome) + " " + std::to_string(p.Total) + " [";
        for (std::size_t s = 0; s < p.Etapas.size(); ++s) {
            const SResultado_Etapa& r = p.Etapas[s];
            linha += s > 0 ? " " : "";
            if (r.Posicao == 0) {
                linha += "-";
            } else {
                linha +=
                    std::to_string(r.Pontos) + (r.Volta_Rapida ? "*" : "") + "/" + std::to_string(r.Posicao);
            }
            linha += r.Descartado ? "x" : "";
        }
        linhas.push_back(linha + "]");
    }
    return linhas;
}

SRegras Regras(std::vector<uint32_t> pontos, uint32_t descartes = 0, uint32_t volta_rapida = 0) {
    SRegras r;
    if (!pontos.empty()) {
        r.Pontos = std::move(pontos);
    }
    r.Descartes = descartes;
    r.Volta_Rapida = volta_rapida;
    return r;
}

SEtapa_Teste Uma_Corrida(std::vector<SVoltas> pilotos) {
    return {"Etapa", "01/01/2027", {{"Corrida", std::move(pilotos)}}};
}

// Two stages: Ana wins the first, Bruno the second; Carla misses the second, Davi the first.
const std::vector<SEtapa_Teste> Duas_Etapas = {
    Uma_Corrida({{"Ana", 30}, {"Bruno", 29}, {"Carla", 28}}),
    Uma_Corrida({{"Bruno", 31}, {"Ana", 30}, {"Davi", 29}}),
};

struct SCaso {
    const char* nome;
    std::vector<SEtapa_Teste> etapas;
    SRegras regras;
    std::vector<std::string> esperado;
    std::vector<std::string> avisos = {};
};

const SCaso Casos[] = {
    // 45 each: same places, so the latest stage decides; a missed stage ranks after any place.
    {"ausencia_e_ultima_etapa",
     Duas_Etapas,
     Regras({}),
     {"Bruno 45 [20/2 25/1]", "Ana 45 [25/1 20/2]", "Davi 16 [- 16/3]", "Carla 16 [16/3 -]"}},
    // 6 each: Bruno has no win; Ana and Carla have the same places, and Carla won the latest stage.
    {"vitorias_antes_da_ultima_etapa",
     {Uma_Corrida({{"Ana", 30}, {"Bruno", 29}, {"Carla", 28}}),
      Uma_Corrida({{"Carla", 30}, {"Bruno", 29}, {"Ana", 28}})},
     Regras({5, 3, 1}),
     {"Carla 6 [1/3 5/1]", "Ana 6 [5/1 1/3]", "Bruno 6 [3/2 3/2]"}},
    // Ana's 0 in E1 and her missed E2: the missed one goes. Bruno's two 1s: the earlier goes. Then
    // 3 each, and Ana's kept win beats Bruno's kept 2nd and 3rd.
    {"descartes_iguais",
     {Uma_Corrida({{"Carla", 30}, {"Davi", 29}, {"Bruno", 28}, {"Ana", 27}}),
      Uma_Corrida({{"Carla", 30}, {"Davi", 29}, {"Bruno", 28}}),
      Uma_Corrida({{"Ana", 30}, {"Bruno", 29}, {"Carla", 28}, {"Davi", 27}})},
     Regras({3, 2, 1}, 1),
     {"Carla 6 [3/1 3/1 1/3x]", "Davi 4 [2/2 2/2 0/4x]", "Ana 3 [0/4 -x 3/1]", "Bruno 3 [1/3x 1/3 2/2]"}},
    // The kept wins are equal; a dropped stage still counts where the latest stage decides.
    {"descarte_ainda_desempata",
     Duas_Etapas,
     Regras({}, 1),
     {"Bruno 25 [20/2x 25/1]", "Ana 25 [25/1 20/2x]", "Davi 16 [-x 16/3]", "Carla 16 [16/3 -x]"}},
    {"descartes_tantos_quanto_etapas",
     Duas_Etapas,
     Regras({}, 2),
     {"Bruno 45 [20/2 25/1]", "Ana 45 [25/1 20/2]", "Davi 16 [- 16/3]", "Carla 16 [16/3 -]"}},
    // Bruno and Carla share the best lap; Davi has no time at all.
    {"volta_rapida_dividida",
     {Uma_Corrida({{"Ana", 30, 51000}, {"Bruno", 29, 50500}, {"Carla", 28, 50500}, {"Davi", 27, 0}})},
     Regras({10, 6, 4}, 0, 2),
     {"Ana 10 [10/1]", "Bruno 8 [8*/2]", "Carla 6 [6*/3]", "Davi 0 [0/4]"}},
    // Phase 1 gives Ana, Edu, Carla, Fabi, Bruno, Gil, Davi, Hugo. Final A (race 4) holds Ana, so
    // it comes before Final B (race 3), whose best is Fabi; Hugo drove no final. Davi's best lap is
    // his final's, under Hugo's; the extra race matches no phase and its laps count for nothing.
    {"duas_finais_fora_da_ordem",
     {{"Etapa",
       "01/01/2027",
       {{"Semi A", {{"Ana", 30, 52000}, {"Bruno", 25, 52000}, {"Carla", 28, 52000}, {"Davi", 22, 48500}}},
        {"Semi B", {{"Edu", 29, 52000}, {"Fabi", 27, 52000}, {"Gil", 24, 52000}, {"Hugo", 20, 48200}}},
        {"Final B", {{"Fabi", 28, 52000}, {"Bruno", 29, 52000}, {"Gil", 30, 52000}, {"Davi", 31, 48000}}},
        {"Final A", {{"Ana", 32, 52000}, {"Edu", 31, 52000}, {"Carla", 33, 52000}}},
        {"Extra", {{"Ana", 10, 40000}, {"Carla", 9, 40000}}}}}},
     Regras({}, 0, 1),
     {"Carla 25 [25/1]", "Ana 20 [20/2]", "Edu 16 [16/3]", "Davi 14 [14*/4]", "Gil 11 [11/5]",
      "Bruno 10 [10/6]", "Fabi 9 [9/7]", "Hugo 8 [8/8]"}},
    // Case and blanks join João's entries under the latest spelling; the accent keeps José apart.
    {"nomes_entre_etapas",
     {Uma_Corrida({{"João  Silva", 30}, {"Jose Souza", 29}, {"Ana", 28}}),
      Uma_Corrida({{"José Souza", 31}, {"JOÃO SILVA", 30}, {"ana", 29}})},
     Regras({3, 2, 1}),
     {"JOÃO SILVA 5 [3/1 2/2]", "José Souza 3 [- 3/1]", "Jose Souza 2 [2/2 -]", "ana 2 [1/3 1/3]"},
     {"nomes que diferem só nos acentos, talvez o mesmo piloto: \"José Souza\" e \"Jose Souza\""}},
    // One name twice in an event keeps its better place; a stage without a race in any phase
    // ranks nobody.
    {"nome_repetido_e_etapa_vazia",
     {Uma_Corrida({{"Ana", 30}, {"Bruno", 29}, {"ANA", 28}}),
      {"Vazia", "02/02/2027", {{"Corrida", {{"Zeca", 30}}}}, {"Zeca"}, {"Rui"}}},
     Regras({}),
     {"Ana 25 [25/1 -]", "Bruno 20 [20/2 -]"},
     {"E1 (e1.ini): \"Ana\" aparece mais de uma vez; vale a melhor posição",
      "E2 (e2.ini): nenhuma corrida classificada; ninguém pontua nesta etapa"}},
};

void PrintTo(const SCaso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Temporadas : public ::testing::TestWithParam<SCaso> {};

TEST_P(Temporadas, ClassificacaoFeitaAMao) {
    const SCaso& caso = GetParam();
    const Pasta_Teste pasta;
    const std::vector<SModelo> etapas = Carregar_Temporada(pasta, caso.etapas);
    ASSERT_EQ(etapas.size(), caso.etapas.size());
    const SCampeonato c = Calcular_Campeonato(etapas, caso.regras, u"Copa");
    EXPECT_EQ(Resumo(c), caso.esperado);
    EXPECT_EQ(c.Avisos, caso.avisos);
}

INSTANTIATE_TEST_SUITE_P(Campeonato, Temporadas, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<SCaso>& caso) {
                             return std::string(caso.param.nome);
                         });

TEST(Campeonato, EtapasNomeadasPeloEventoDataEArquivo) {
    const Pasta_Teste pasta;
    std::vector<SEtapa_Teste> etapas = Duas_Etapas;
    etapas[1].evento = "2ª Etapa";
    etapas[1].data = "15/02/2027";
    const std::vector<SModelo> modelos = Carregar_Temporada(pasta, etapas);
    const SCampeonato c = Calcular_Campeonato(modelos, SRegras{}, u"Copa do Clube");
    EXPECT_EQ(c.Nome, u"Copa do Clube");
    ASSERT_EQ(c.Etapas.size(), 2u);
    EXPECT_EQ(c.Etapas[1].Evento, u"2ª Etapa");
    EXPECT_EQ(c.Etapas[1].Data, u"15/02/2027");
    EXPECT_EQ(c.Etapas[1].Arquivo, u"e2.ini");
    EXPECT_EQ(Rotulo_Etapa(1), u"E2");
    EXPECT_EQ(Rotulo_Etapa(11), u"E12");
}

TEST(Campeonato, SemEtapasNinguemPontua) {
    const SCampeonato c = Calcular_Campeonato({}, SRegras{}, u"Vazio");
    EXPECT_TRUE(c.Pilotos.empty());
    EXPECT_TRUE(c.Etapas.empty());
    EXPECT_TRUE(c.Avisos.empty());
}

struct SPontos {
    const char16_t* texto;
    std::optional<std::vector<uint32_t>> valor;
};

void PrintTo(const SPontos& pontos, std::ostream* saida) {
    *saida << Para_Utf8(pontos.texto);
}

class Lista_De_Pontos : public ::testing::TestWithParam<SPontos> {};

TEST_P(Lista_De_Pontos, LidaOuRecusada) {
    EXPECT_EQ(Ler_Pontos(GetParam().texto), GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(Campeonato, Lista_De_Pontos,
                         ::testing::Values(SPontos{u"25,20,16", std::vector<uint32_t>{25, 20, 16}},
                                           SPontos{u" 3 ,\t2, 1 ", std::vector<uint32_t>{3, 2, 1}},
                                           SPontos{u"0", std::vector<uint32_t>{0}},
                                           SPontos{u"999999999", std::vector<uint32_t>{999999999u}},
                                           SPontos{u"1000000000", std::nullopt},
                                           SPontos{u"4294967296", std::nullopt}, SPontos{u"", std::nullopt},
                                           SPontos{u"3,,1", std::nullopt}, SPontos{u"3,2,", std::nullopt},
                                           SPontos{u"-1", std::nullopt}, SPontos{u"+1", std::nullopt},
                                           SPontos{u"1.5", std::nullopt}, SPontos{u"10 5", std::nullopt}));

TEST(Campeonato, PontosEscritosComoSaoLidos) {
    EXPECT_EQ(Escrever_Pontos({25, 20, 0, 4294967295u}), u"25,20,0,4294967295");
    EXPECT_EQ(Escrever_Pontos(SRegras{}.Pontos), u"25,20,16,13,11,10,9,8,7,6,5,4,3,2,1");
}

} // namespace
