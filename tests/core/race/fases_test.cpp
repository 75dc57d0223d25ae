#include "race/carga.h"
#include "race/fases.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct SCaso {
    const char* nome;
    std::map<int32_t, std::set<int32_t>> corridas; // race index -> pilot numbers
    std::vector<bool> fase_1, fase_2;
    std::vector<std::string> mensagens;
};

const std::string INVALIDA = MSG_DISTRIBUICAO_INVALIDA;
const std::string ABAIXO = MSG_ABAIXO_SEMIFINAIS;

class Organizar_Fases_Casos : public testing::TestWithParam<SCaso> {};

// Pilots 1 to 6 exist; 99 does not.
TEST_P(Organizar_Fases_Casos, Fases_E_Mensagens) {
    SModelo m;
    Limpar_Dados(m);
    for (int32_t p = 1; p <= 6; ++p) {
        m.Pilotos.emplace(p, SPiloto{u"P", 0});
    }
    for (const auto& [indice, pilotos] : GetParam().corridas) {
        m.Corridas[indice].Pilotos = pilotos;
    }
    // Left from an earlier event: must be emptied.
    m.Fases[0].assign(40, true);
    m.Fases[1].assign(40, true);

    EXPECT_EQ(Organizar_Fases(m), GetParam().mensagens);
    EXPECT_EQ(m.Fases[0], GetParam().fase_1);
    EXPECT_EQ(m.Fases[1], GetParam().fase_2);
    for (const auto& [numero, piloto] : m.Pilotos) {
        int32_t corridas = 0;
        for (const auto& [indice, corrida] : m.Corridas) {
            corridas += static_cast<int32_t>(corrida.Pilotos.count(numero));
        }
        EXPECT_EQ(piloto.Num_Corridas, corridas) << "piloto " << numero;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Eventos, Organizar_Fases_Casos,
    testing::Values(
        SCaso{
            "semis_e_final", {{0, {1, 2}}, {1, {3, 4}}, {2, {1, 3}}}, {true, true}, {false, false, true}, {}},
        SCaso{"corrida_unica", {{0, {1, 2, 3}}}, {true}, {}, {}},
        SCaso{"distribuicao_invalida", {{0, {1, 2}}, {1, {1, 3}}}, {true}, {}, {INVALIDA}},
        SCaso{"tres_fases", {{0, {1, 2}}, {1, {1, 2}}, {2, {1, 2}}}, {true}, {false, true}, {ABAIXO}},
        SCaso{"so_pilotos_desconhecidos", {{0, {99}}, {1, {1}}}, {false, true}, {}, {ABAIXO}},
        // Declared, not driven yet: no phase, no message, and the races after it judged as ever.
        SCaso{"sem_pilotos", {{0, {}}}, {}, {}, {}},
        SCaso{"vazia_entre_duas", {{0, {1, 2}}, {1, {}}, {2, {1, 2}}}, {true}, {false, false, true}, {}},
        SCaso{"desconhecido_nao_conta", {{0, {1, 99}}, {1, {2, 99}}}, {true, true}, {}, {}},
        SCaso{"indices_com_lacuna", {{0, {1}}, {5, {2}}}, {true, false, false, false, false, true}, {}, {}},
        // The counts of a refused race stay and decide the races after it.
        SCaso{
            "tres_ruins", {{0, {1, 2}}, {1, {1, 3}}, {2, {1, 4}}, {3, {}}}, {true}, {}, {INVALIDA, INVALIDA}},
        SCaso{"final_depois_de_invalida",
              {{0, {1}}, {1, {1, 2}}, {2, {2, 3}}},
              {true},
              {},
              {INVALIDA, INVALIDA}},
        // Not produced by the reader: kept out of both phases without sizing the vectors by them.
        SCaso{"indices_fora_do_limite", {{-1, {1}}, {0, {2}}, {2000000000, {3}}}, {true}, {}, {}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The races each message is about, and the one box that names them: two races below the
// semi-finals or badly drawn are a line each, with its race's name; a race named nothing gives the
// message alone.
TEST(Avisos_Das_Corridas, Uma_Linha_Por_Corrida_Com_O_Nome) {
    SModelo m;
    Limpar_Dados(m);
    for (int32_t p = 1; p <= 4; ++p) {
        m.Pilotos.emplace(p, SPiloto{u"P", 0});
    }
    const std::map<int32_t, std::pair<std::u16string, std::set<int32_t>>> corridas = {
        {0, {u"Semifinal A", {1, 2}}},
        {1, {u"Semifinal B", {3, 4}}},
        {2, {u"Final", {1, 3}}},
        {3, {u"Final Ü", {1, 3}}},
        {4, {u"", {1, 2}}},
        {5, {u"Repescagem", {2, 3}}},
    };
    for (const auto& [indice, corrida] : corridas) {
        m.Corridas[indice].Nome = corrida.first;
        m.Corridas[indice].Pilotos = corrida.second;
    }
    std::vector<int32_t> sem_fase;
    const std::vector<std::string> avisos = Organizar_Fases(m, &sem_fase);
    EXPECT_EQ(avisos, (std::vector<std::string>{ABAIXO, INVALIDA, INVALIDA}));
    EXPECT_EQ(sem_fase, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(Avisos_Das_Corridas(m, sem_fase, avisos), "Final Ü: ´Corridas abaixo de semi-finais!!!\n"
                                                        "Distribução de pilotos inválida!!!\n"
                                                        "Repescagem: Distribução de pilotos inválida!!!");
    EXPECT_EQ(Avisos_Das_Corridas(m, {}, {}), "");
}

} // namespace
