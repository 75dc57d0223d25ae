#include "championship/explicacao.h"

#include "championship/campeonato.h"
#include "race/texto.h"
#include "tests/core/championship/etapa_teste.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One stage of a pilot: the place (0: did not drive), the points it was worth, and whether it was
// dropped. The standings' order and totals are written out by hand, as a club would count them.
struct SEtapa_Mao {
    uint32_t posicao = 0;
    uint64_t pontos = 0;
    bool descartada = false;
};

SPiloto_Campeonato Piloto(const std::string& nome, uint64_t total, const std::vector<SEtapa_Mao>& etapas) {
    SPiloto_Campeonato p;
    p.Nome = De_Utf8(nome);
    p.Chave = p.Nome;
    p.Total = total;
    for (const SEtapa_Mao& e : etapas) {
        p.Etapas.push_back({e.posicao, e.pontos, false, e.descartada});
    }
    return p;
}

struct SCaso_Desempate {
    const char* nome;
    std::vector<SPiloto_Campeonato> pilotos;
    std::vector<std::string> textos; // UTF-8
};

class Desempates : public ::testing::TestWithParam<SCaso_Desempate> {};

TEST_P(Desempates, DitosEmPalavras) {
    const std::vector<std::u16string> textos = Explicar_Desempates(GetParam().pilotos);
    ASSERT_EQ(textos.size(), GetParam().textos.size());
    for (std::size_t i = 0; i < textos.size(); ++i) {
        EXPECT_EQ(Para_Utf8(textos[i]), GetParam().textos[i]) << "linha " << i + 1;
    }
}

const SCaso_Desempate Casos_Desempate[] = {
    {"MaisVitorias",
     {Piloto("Ana", 120, {{1, 30}, {1, 30}, {1, 30}, {5, 30}}),
      Piloto("08 - Fábio", 120, {{1, 30}, {1, 30}, {2, 30}, {2, 30}}),
      Piloto("Caio", 90, {{3, 30}, {3, 30}, {3, 30}, {0, 0}})},
     {"empatado com 08 - Fábio em 120 pontos; à frente por 3 vitórias contra 2",
      "empatado com Ana em 120 pontos; atrás por 2 vitórias contra 3", ""}},
    {"MaisSegundosLugares",
     {Piloto("Ana", 50, {{1, 20}, {2, 15}, {2, 15}}), Piloto("Bia", 50, {{1, 20}, {2, 15}, {3, 15}})},
     {"empatado com Bia em 50 pontos; à frente por 2 chegadas em 2º contra 1",
      "empatado com Ana em 50 pontos; atrás por 1 chegada em 2º contra 2"}},
    {"UmResultadoMantidoAMais",
     {Piloto("Ana", 1, {{1, 1}, {9, 0}}), Piloto("Bia", 1, {{1, 1}, {0, 0}})},
     {"empatado com Bia em 1 ponto; à frente por 1 chegada em 9º contra 0",
      "empatado com Ana em 1 ponto; atrás por 0 chegadas em 9º contra 1"}},
    {"UltimaEtapa",
     {Piloto("Bia", 45, {{2, 20}, {1, 25}}), Piloto("Ana", 45, {{1, 25}, {2, 20}})},
     {"empatado com Ana em 45 pontos; à frente pelo resultado na última etapa (1º contra 2º)",
      "empatado com Bia em 45 pontos; atrás pelo resultado na última etapa (2º contra 1º)"}},
    // The dropped places leave the countback alike; the latest stage still tells them apart.
    {"DescartadasContamNaUltimaEtapa",
     {Piloto("Ana", 25, {{1, 25}, {5, 11, true}}), Piloto("Bia", 25, {{1, 25}, {6, 10, true}})},
     {"empatado com Bia em 25 pontos; à frente pelo resultado na última etapa (5º contra 6º)",
      "empatado com Ana em 25 pontos; atrás pelo resultado na última etapa (6º contra 5º)"}},
    {"EtapaAnteriorEAusencia",
     {Piloto("Bia", 45, {{2, 20}, {1, 25}, {0, 0}}), Piloto("Ana", 45, {{1, 25}, {2, 20}, {0, 0}})},
     {"empatado com Ana em 45 pontos; à frente pelo resultado em E2, a mais recente em que diferem (1º "
      "contra "
      "2º)",
      "empatado com Bia em 45 pontos; atrás pelo resultado em E2, a mais recente em que diferem (2º contra "
      "1º)"}},
    {"AusenteNaUltima",
     {Piloto("Ana", 25, {{0, 0}, {1, 25}, {4, 0, true}}), Piloto("Bia", 25, {{1, 25}, {0, 0}, {0, 0}})},
     {"empatado com Bia em 25 pontos; à frente pelo resultado na última etapa (4º contra ausente)",
      "empatado com Ana em 25 pontos; atrás pelo resultado na última etapa (ausente contra 4º)"}},
    // Bia and Caio alike in everything but the name; Ana missed the last stage.
    {"TresEmpatadosEOrdemDosNomes",
     {Piloto("Bia", 10, {{0, 0}, {1, 10}}), Piloto("Caio", 10, {{0, 0}, {1, 10}}),
      Piloto("Ana", 10, {{1, 10}, {0, 0}})},
     {"empatado com Caio em 10 pontos; à frente pela ordem alfabética dos nomes",
      "empatado com Bia e Ana em 10 pontos; atrás de Bia pela ordem alfabética dos nomes; à frente de Ana "
      "pelo "
      "resultado na última etapa (1º contra ausente)",
      "empatado com Caio em 10 pontos; atrás pelo resultado na última etapa (ausente contra 1º)"}},
};

INSTANTIATE_TEST_SUITE_P(Campeonato, Desempates, ::testing::ValuesIn(Casos_Desempate),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Each pilot's points per stage run; the regras' table and the planned count do the rest.
struct SCaso_Chance {
    const char* nome;
    SRegras regras;
    std::vector<std::vector<uint64_t>> pontos; // standings order; a 0 is a stage not driven
    std::vector<std::string> textos;
};

class Chances : public ::testing::TestWithParam<SCaso_Chance> {};

TEST_P(Chances, ComoAsContasFeitasAMao) {
    std::vector<SPiloto_Campeonato> pilotos;
    for (const std::vector<uint64_t>& pontos : GetParam().pontos) {
        std::vector<SEtapa_Mao> etapas;
        for (uint64_t p : pontos) {
            etapas.push_back({p > 0 ? 1u : 0u, p});
        }
        pilotos.push_back(Piloto("P" + std::to_string(pilotos.size() + 1), 0, etapas));
    }
    const std::vector<SChance> chances =
        Calcular_Chances(pilotos, GetParam().regras, GetParam().regras.Etapas_Planejadas);
    ASSERT_EQ(chances.size(), GetParam().textos.size());
    for (std::size_t i = 0; i < chances.size(); ++i) {
        EXPECT_EQ(Para_Utf8(Texto_Chance(chances[i])), GetParam().textos[i]) << "P" << i + 1;
    }
}

SRegras Regras(std::vector<uint32_t> pontos, uint32_t descartes, uint32_t volta_rapida, uint32_t planejadas) {
    SRegras r;
    r.Pontos = std::move(pontos);
    r.Descartes = descartes;
    r.Volta_Rapida = volta_rapida;
    r.Etapas_Planejadas = planejadas;
    return r;
}

// Worked on paper; the sums are in the comments.
const SCaso_Chance Casos_Chance[] = {
    // One stage left, 10 for a win. P1 26 can be reached by P2 (22 + 10); P3 and P4 cannot (22, 19).
    // P1 2nd: 32 against P2's 22 + 10 = 32, still level; 3rd: 30 < 32. P2 must win: 32 against 26 + 6.
    {"UmaEtapaFaltando",
     Regras({10, 6, 4, 3, 2, 1}, 0, 0, 4),
     {{10, 10, 6}, {6, 6, 10}, {4, 4, 4}, {3, 3, 3}},
     {"ainda pode ser campeão; basta chegar em 2º na próxima etapa",
      "ainda pode ser campeão; basta chegar em 1º na próxima etapa", "sem chance", "sem chance"}},
    {"CampeaoGarantido",
     Regras({10, 6, 4}, 0, 0, 4),
     {{10, 10, 10}, {6, 6, 6}},
     {"campeão garantido", "sem chance"}},
    // Two stages left. P1 10 + 0 + 10 = 20 against P2's best 6 + 10 = 16 even scoring nothing next.
    // P2 3rd: 6 + 4 + 10 = 20 against P1 10 + 10 = 20; outside the points: 16 < 20.
    {"DuasEtapasFaltando",
     Regras({10, 6, 4}, 0, 0, 3),
     {{10}, {6}},
     {"ainda pode ser campeão; qualquer resultado na próxima etapa mantém a chance",
      "ainda pode ser campeão; basta chegar em 3º na próxima etapa"}},
    // One discard in three stages, +1 for the fastest lap. Kept: the best two of three.
    // P1 at most 10 + 11 = 21, at least 10 + 6 = 16; P2 at most 11 + 11 = 22, at least 11 + 6 = 17;
    // P3 at most 11 + 4 = 15 < 17. P1 1st: 10 + 10 = 20 against P2 11 + 7 = 18; 2nd: 10 + 6 = 16
    // against 11 + 11 = 22. P2 1st: 11 + 10 = 21 against P1 10 + 7 = 17; 2nd: 11 + 6 = 17 < 21.
    {"DescartesEVoltaRapida",
     Regras({10, 6, 4}, 1, 1, 3),
     {{10, 6}, {6, 11}, {4, 0}},
     {"ainda pode ser campeão; basta chegar em 1º na próxima etapa",
      "ainda pode ser campeão; basta chegar em 1º na próxima etapa", "sem chance"}},
    // With two discards in two stages nothing was dropped yet: P1 kept 20, but a season of three
    // keeps one stage, so P1 is sure of 10 only, and P2 (1 + 10 at most, keeping the 10) can pass.
    {"DescartesDoFimDaTemporada",
     Regras({10, 1}, 2, 0, 3),
     {{10, 10}, {1, 1}},
     {"ainda pode ser campeão; qualquer resultado na próxima etapa mantém a chance",
      "ainda pode ser campeão; basta chegar em 1º na próxima etapa"}},
    // P2 can at best tie P1 (10 against 10), so the rule keeps the chance; but winning is not enough
    // by itself: P1 second makes 15.
    {"EmpatePossivelEhChance",
     Regras({10, 5}, 0, 0, 2),
     {{10}, {0}},
     {"ainda pode ser campeão; qualquer resultado na próxima etapa mantém a chance",
      "ainda pode ser campeão"}},
    {"TemporadaEncerrada", Regras({10, 6}, 0, 0, 2), {{10, 6}, {6, 10}}, {}},
    {"SemEtapasPrevistas", Regras({10, 6}, 0, 0, 0), {{10}, {6}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Campeonato, Chances, ::testing::ValuesIn(Casos_Chance),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A planned count below the stages run is a mistake of the command line, not a finished season.
TEST(Campeonato, EtapasPlanejadasAbaixoDasCorridas) {
    EXPECT_EQ(Conferir_Etapas_Planejadas(Regras({1}, 0, 0, 2), 3),
              "--etapas 2: o campeonato já tem 3 etapas; diga quantas a temporada terá ao todo");
    EXPECT_EQ(Conferir_Etapas_Planejadas(Regras({1}, 0, 0, 1), 2, CAMPO_ETAPAS_PREVISTAS),
              "Etapas previstas 1: o campeonato já tem 2 etapas; diga quantas a temporada terá ao todo");
    EXPECT_EQ(Conferir_Etapas_Planejadas(Regras({1}, 0, 0, 3), 3), "");
    EXPECT_EQ(Conferir_Etapas_Planejadas(Regras({1}, 0, 0, 0), 3), "");
}

// From race files to the standings: the reasons and chances land on the pilots they speak of.
TEST(Campeonato, DesempateEChanceNaClassificacao) {
    const Pasta_Teste pasta;
    // Ana wins E1, Bia E2: 10 + 6 each. The fastest lap (+1) goes to Caio in both, who is third.
    const std::vector<SEtapa_Teste> etapas = {
        {"Etapa 1", "01/03/2027", {{"Final", {{"Ana", 30, 60000}, {"Bia", 29, 60000}, {"Caio", 28, 50000}}}}},
        {"Etapa 2", "01/04/2027", {{"Final", {{"Bia", 30, 60000}, {"Ana", 29, 60000}, {"Caio", 28, 50000}}}}},
    };
    const std::vector<SModelo> modelos = Carregar_Temporada(pasta, etapas);
    const SCampeonato c = Calcular_Campeonato(modelos, Regras({10, 6, 4}, 0, 1, 3), u"Copa");
    ASSERT_EQ(c.Pilotos.size(), 3u);
    EXPECT_EQ(Para_Utf8(c.Pilotos[0].Nome), "Bia");
    EXPECT_EQ(Para_Utf8(c.Pilotos[0].Desempate),
              "empatado com Ana em 16 pontos; à frente pelo resultado na última etapa (1º contra 2º)");
    EXPECT_EQ(Para_Utf8(c.Pilotos[2].Desempate), "");
    // Caio keeps 10, at most 10 + 11 = 21 against 16: still in; but his own win (20) is not enough
    // against the second place with the fastest lap (16 + 6 + 1 = 23).
    ASSERT_TRUE(c.Pilotos[2].Chance.has_value());
    EXPECT_EQ(Para_Utf8(Texto_Chance(*c.Pilotos[2].Chance)), "ainda pode ser campeão");
    EXPECT_FALSE(Calcular_Campeonato(modelos, Regras({10, 6, 4}, 0, 1, 2), u"Copa").Pilotos[0].Chance);
}

} // namespace
