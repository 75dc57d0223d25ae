/*
 * Checks the event simulator by running it in memory and looking at the text it returns. Some
 * tests search that text directly, while others feed it to the race reader and compare the
 * resulting model with what the parameters imply. The lane rotation is first pinned to
 * hand-written tables, then serves as the reference for the seats in the simulated heats. The last
 * tests cut an event short after a number of heats and compare its sections with those of the full
 * event.
 */
#include "tools/simulador.h"

#include "race/carga.h"
#include "race/fases.h"
#include "race/ini.h"
#include "race/leitor.h"
#include "tests/rodizio_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

TEST(Fenda_Na_Bateria_Referencia, Exemplos) {
    // 4 lanes, one pilot beyond them.
    const int esperado[3][5] = {{0, 2, 3, 1, -1}, {1, -1, 0, 2, 3}, {-1, 0, 2, 3, 1}};
    const int entradas[3] = {0, 1, -1};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Any negative result counts as sitting out, so it is folded to -1 before comparing.
            EXPECT_EQ(Rotacao_Passo_A_Passo(4, entradas[i], j, 1) >= 0
                          ? Rotacao_Passo_A_Passo(4, entradas[i], j, 1)
                          : -1,
                      esperado[i][j]);
        }
    }
    const int cinco[5] = {0, 2, 4, 3, 1};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Rotacao_Passo_A_Passo(5, 0, j, 0), cinco[j]);
    }
}

// The tuple is lanes first, then pilots, matching the order of the ranges given to Combine.
class Rodizio : public testing::TestWithParam<std::tuple<int, int>> {};

// Every heat the simulator writes puts each pilot where the rotation says, and every pilot drives
// every lane once.
TEST_P(Rodizio, Baterias_Seguem_O_Rodizio) {
    const auto [fendas, pilotos] = GetParam();
    SParametros_Evento p;
    p.fendas = fendas;
    p.pilotos = pilotos;
    // A single race with no final puts all pilots in race 0, the only one examined below.
    p.semifinais = 1;
    p.finais = 0;
    const std::string arquivo = Simular_Evento(p);
    SModelo m;
    Limpar_Dados(m);
    ASSERT_EQ(Ler_Corrida_Bytes(m, arquivo).estado, Leitura::Valida);
    ASSERT_EQ(m.Num_Fendas, fendas);
    // 4 lanes and 11 pilots give k = 7 and 11 heats, each pilot sitting out 7. With 2 pilots k
    // stays 0 and there are still 4 heats, some lanes empty.
    const int k = std::max(0, pilotos - fendas);
    EXPECT_EQ(m.Corridas.at(0).Excedentes, k);
    const Arquivo_Ini ini = Arquivo_Ini::De_Bytes(arquivo);
    const int baterias = fendas + k;
    const MapDados& dados = m.Dados.at(0);
    // Without this stop, a model short of pilots would let the loop below pass having checked too
    // little.
    ASSERT_EQ(dados.size(), static_cast<std::size_t>(pilotos));
    for (const auto& [piloto, d] : dados) {
        for (int j = 0; j < baterias; ++j) {
            const int f = Rotacao_Passo_A_Passo(fendas, d.Entrada, j, k);
            if (f < 0) {
                continue;
            }
            // Heats and lanes count from 0 in the rotation but from 1 in section and key names.
            // Copying char by char into UTF-16 works because these names are pure ASCII.
            std::string secao = "race_1_" + std::to_string(j + 1);
            std::string chave = "slot_" + std::to_string(f + 1) + "_pilot_number";
            EXPECT_EQ(ini.Inteiro(std::u16string(secao.begin(), secao.end()),
                                  std::u16string(chave.begin(), chave.end())),
                      piloto)
                << "bateria " << j + 1 << " fenda " << f + 1;
        }
        // The seat check skips heats sat out, so it cannot tell whether a lane was missed; a
        // minimum in each lane does.
        for (int f = 0; f < fendas; ++f) {
            EXPECT_GE(d.Voltas[f], 20) << "piloto " << piloto << " fenda " << f + 1;
        }
    }
    const std::string depois = "race_1_" + std::to_string(baterias + 1);
    EXPECT_FALSE(ini.Tem_Chaves(std::u16string(depois.begin(), depois.end())));
}

// Range excludes its end, so lanes run from 2 to 8, with pilot counts below, equal to and above
// them.
INSTANTIATE_TEST_SUITE_P(Fendas_E_Pilotos, Rodizio,
                         testing::Combine(testing::Range(2, 9), testing::Values(2, 3, 5, 8, 9, 11)));

TEST(Simular_Evento, Deterministico_Cp1252_Crlf) {
    SParametros_Evento p;
    const std::string a = Simular_Evento(p);
    EXPECT_EQ(a, Simular_Evento(p));
    p.semente = 2;
    EXPECT_NE(a, Simular_Evento(p));
    EXPECT_NE(a.find("\r\n"), std::string::npos);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == '\n') {
            ASSERT_EQ(a[i - 1], '\r') << i;
        }
    }
    EXPECT_NE(a.find("Jo\xE3o"), std::string::npos); // ã as its one Windows-1252 byte
}

TEST(Simular_Evento, Finais_Com_Os_Melhores_Das_Semifinais) {
    SParametros_Evento p;
    p.fendas = 6;
    p.pilotos = 30;
    p.semifinais = 3;
    p.finais = 2;
    SModelo m;
    Limpar_Dados(m);
    ASSERT_EQ(Ler_Corrida_Bytes(m, Simular_Evento(p)).estado, Leitura::Valida);
    EXPECT_TRUE(Organizar_Fases(m).empty());
    // Each mask is indexed by race: 0 to 2 are the semi-finals, 3 and 4 the finals.
    EXPECT_EQ(m.Fases[0], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(m.Fases[1], (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(m.Corridas.at(3).Pilotos.size(), 6u);
    // 30 pilots over 3 semi-finals is 10 each, 4 more than the 6 lanes.
    EXPECT_EQ(m.Corridas.at(0).Excedentes, 4);
}

TEST(Simular_Evento, Corrida_Unica_Usa_Secoes_Gp) {
    SParametros_Evento p;
    p.semifinais = 1;
    p.finais = 0;
    p.pilotos = 4;
    const std::string a = Simular_Evento(p);
    EXPECT_NE(a.find("[gp_result_zone]"), std::string::npos);
    EXPECT_NE(a.find("[gp_result_means]"), std::string::npos);
    EXPECT_EQ(a.find("[race_1_result_zone]"), std::string::npos);
}

// The file part-way through the event: the first N heats in race order, a race's results once its
// heats are all in, the corrections at the end; every section as the whole event writes it.
struct SCorte {
    // Counted across the whole event, not per race: 13 means both 5-heat semi-finals plus 3 heats
    // of the final.
    int baterias;
    std::vector<std::string> presentes;
    std::vector<std::string> ausentes;
};

class Corte_De_Baterias : public testing::TestWithParam<SCorte> {};

std::vector<std::string> Secoes(const std::string& arquivo) {
    std::vector<std::string> secoes;
    for (std::size_t inicio = 0; inicio < arquivo.size();) {
        // The match falls on the blank line's CRLF, so a section keeps the CRLF of its own last
        // line and compares equal whether or not another follows. Skipping 2 characters starts the
        // next piece at its bracket.
        std::size_t fim = arquivo.find("\r\n[", inicio);
        // Without the blank line that only a following section brings.
        const std::size_t proxima = fim == std::string::npos ? arquivo.size() : fim + 2;
        fim = fim == std::string::npos ? arquivo.size() : fim;
        secoes.push_back(arquivo.substr(inicio, fim - inicio));
        inicio = proxima;
    }
    return secoes;
}

TEST_P(Corte_De_Baterias, Secoes_Ate_O_Corte) {
    // 4 lanes, two semi-finals of 5 pilots (5 heats each), a final of 4 (4 heats): 14 heats.
    SParametros_Evento p;
    p.pilotos = 10;
    const std::string inteiro = Simular_Evento(p);
    p.baterias = GetParam().baterias;
    const std::string parte = Simular_Evento(p);
    for (const std::string& secao : GetParam().presentes) {
        // The closing bracket makes the match exact, so race_1_1 cannot be satisfied by a longer
        // name such as race_1_10.
        EXPECT_NE(parte.find("[" + secao + "]"), std::string::npos) << secao;
    }
    for (const std::string& secao : GetParam().ausentes) {
        EXPECT_EQ(parte.find("[" + secao + "]"), std::string::npos) << secao;
    }
    const std::vector<std::string> todas = Secoes(inteiro);
    for (const std::string& secao : Secoes(parte)) {
        // Whole sections are compared, so a cut that altered any value in an earlier heat would
        // fail here.
        EXPECT_NE(std::find(todas.begin(), todas.end(), secao), todas.end()) << secao;
    }
    SModelo m;
    EXPECT_EQ(Ler_Corrida_Bytes(m, parte).estado, Leitura::Valida);
}

// The cuts fall before the first heat, inside a race, exactly at a race's end, one heat short of
// the end and at the end. Test names come from the cut, so each value may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Baterias, Corte_De_Baterias,
    testing::Values(
        SCorte{0,
               {"config", "races", "pilots", "qualifying_10"},
               {"race_1_1", "race_1_result_zone", "pilots_corrections"}},
        SCorte{3, {"race_1_3"}, {"race_1_4", "race_1_result_zone", "race_1_result_means", "race_2_1"}},
        SCorte{
            5, {"race_1_5", "race_1_result_zone", "race_1_result_means"}, {"race_2_1", "pilots_corrections"}},
        SCorte{13,
               {"race_3_3", "race_2_result_means"},
               {"race_3_4", "race_3_result_zone", "pilots_corrections"}},
        SCorte{14, {"race_3_4", "race_3_result_zone", "pilots_corrections"}, {"race_3_5"}}),
    [](const testing::TestParamInfo<SCorte>& caso) { return "ate_" + std::to_string(caso.param.baterias); });

TEST(Simular_Evento, Corte_Depois_Do_Fim_E_O_Evento_Inteiro) {
    SParametros_Evento p;
    p.pilotos = 10;
    const std::string inteiro = Simular_Evento(p);
    // 14 is the exact total; larger values must change nothing.
    for (int baterias : {14, 15, 1000}) {
        p.baterias = baterias;
        EXPECT_EQ(Simular_Evento(p), inteiro) << baterias;
    }
}

} // namespace
