/*
 * Reads simulated race files back and compares them with what the parameters asked for.
 * Fenda_Na_Bateria computes the lane rotation step by step; it is first checked against
 * written-out sequences and then serves as the reference for the heats that Simular_Evento writes.
 * Rodizio loads the bytes into a model for entries and laps, and opens them as a plain ini for the
 * slots of each heat. The remaining tests cover repeatability, encoding, finals and section names.
 */
#include "tools/simulador.h"

#include "race/carga.h"
#include "race/fases.h"
#include "race/ini.h"
#include "race/leitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

// The lane of heat j for a pilot entering at e, in a race with k pilots beyond the lanes: even
// lane indices upwards, the odd ones downwards, then k rest heats (negative).
int Fenda_Na_Bateria(int e, int j, int k, int fendas) {
    // A negative n is a rest heat, and b gives the direction. With 4 lanes and k = 1, entry 0 goes
    // to 2; 2 + 2 passes the last index 3, so it turns onto 3, goes down to 1, and from 1 to rest
    // heat -1, after which it climbs to 0 again.
    int n = e;
    int b = (n >= 0 && n % 2 == 1) ? -2 : 2;
    for (int i = 0; i < j; ++i) {
        if (b > 0) {
            if (n < 0)
                n += 1;
            else if (n + 2 > fendas - 1)
                n = fendas % 2 == 0 ? fendas - 1 : fendas - 2, b = -2;
            else
                n += 2;
        } else if (n == 1) {
            // With no rest heats -k is 0, so the pilot goes straight from lane index 1 to 0.
            n = -k, b = 2;
        } else {
            n -= 2;
        }
    }
    return n;
}

TEST(Fenda_Na_Bateria_Referencia, Exemplos) {
    // 4 lanes, one pilot beyond them.
    const int esperado[3][5] = {{0, 2, 3, 1, -1}, {1, -1, 0, 2, 3}, {-1, 0, 2, 3, 1}};
    const int entradas[3] = {0, 1, -1};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(Fenda_Na_Bateria(entradas[i], j, 1, 4) >= 0 ? Fenda_Na_Bateria(entradas[i], j, 1, 4)
                                                                  : -1,
                      esperado[i][j]);
    }
    // With an odd number of lanes the last index, 4, is even, so the turn goes to 3, one below it.
    const int cinco[5] = {0, 2, 4, 3, 1};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(Fenda_Na_Bateria(0, j, 0, 5), cinco[j]);
}

class Rodizio : public testing::TestWithParam<std::tuple<int, int>> {};

// Every heat the simulator writes puts each pilot where the rotation says, and every pilot drives
// every lane once.
TEST_P(Rodizio, Baterias_Seguem_O_Rodizio) {
    const auto [fendas, pilotos] = GetParam();
    SParametros_Evento p;
    p.fendas = fendas;
    p.pilotos = pilotos;
    p.semifinais = 1;
    p.finais = 0;
    const std::string arquivo = Simular_Evento(p);
    SModelo m;
    Limpar_Dados(m);
    ASSERT_EQ(Ler_Corrida_Bytes(m, arquivo).estado, Leitura::Valida);
    ASSERT_EQ(m.Num_Fendas, fendas);
    // 11 pilots on 4 lanes leave 7 beyond them and need 11 heats; 2 pilots on 8 lanes leave none
    // and need 8.
    const int k = std::max(0, pilotos - fendas);
    EXPECT_EQ(m.Corridas.at(0).Excedentes, k);
    const Arquivo_Ini ini = Arquivo_Ini::De_Bytes(arquivo);
    const int baterias = fendas + k;
    const MapDados& dados = m.Dados.at(0);
    ASSERT_EQ(dados.size(), static_cast<std::size_t>(pilotos));
    for (const auto& [piloto, d] : dados) {
        for (int j = 0; j < baterias; ++j) {
            const int f = Fenda_Na_Bateria(d.Entrada, j, k, fendas);
            if (f < 0)
                continue;
            // Sections and slots in the file count from 1, heats and lanes here from 0.
            std::string secao = "race_1_" + std::to_string(j + 1);
            std::string chave = "slot_" + std::to_string(f + 1) + "_pilot_number";
            EXPECT_EQ(ini.Inteiro(std::u16string(secao.begin(), secao.end()),
                                  std::u16string(chave.begin(), chave.end())),
                      piloto)
                << "bateria " << j + 1 << " fenda " << f + 1;
        }
        for (int f = 0; f < fendas; ++f)
            EXPECT_GE(d.Voltas[f], 20) << "piloto " << piloto << " fenda " << f + 1;
    }
    const std::string depois = "race_1_" + std::to_string(baterias + 1);
    EXPECT_FALSE(ini.Tem_Chaves(std::u16string(depois.begin(), depois.end())));
}

// Range leaves out its upper end: 2 to 8 lanes with six pilot counts, 42 cases, some with fewer
// pilots than lanes.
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
    EXPECT_EQ(m.Fases[0], (std::vector<bool>{true, true, true}));
    // Indexed by race across both phases: the three semifinals come first, so the finals are at 3
    // and 4.
    EXPECT_EQ(m.Fases[1], (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(m.Corridas.at(3).Pilotos.size(), 6u);
    // 30 pilots in 3 semifinals are 10 in each, 4 more than the 6 lanes.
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

} // namespace
