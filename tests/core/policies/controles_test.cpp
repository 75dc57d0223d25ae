/*
 * Feeds window states to Controles_Habilitados and checks which buttons and option boxes come back
 * enabled. Each table row becomes one test: its state goes in, both buttons are compared with a
 * single shared flag, and Caixas flattens the eight boxes into digits to match the row's text.
 * Nothing is kept between rows.
 */
#include "policies/controles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The boxes' enabled states in the window's order: Voltas, Voltas por Fenda, Melhores, Médias,
// Tomada, Time Penalty, Correção, Progressão.
std::string Caixas(const SOpcoes& o) {
    std::string texto;
    // This order gives each digit its meaning: in 11110111 only the fifth, Tomada, is disabled.
    for (const bool b : {o.Volta, o.Voltas_por_Fenda, o.Melhor, o.Media, o.Tomada, o.Time_Penalti, o.Correcao,
                         o.Progressao}) {
        texto += b ? '1' : '0';
    }
    return texto;
}

SOpcoes Marcadas(bool volta, bool melhor, bool media) {
    SOpcoes o;
    o.Volta = volta;
    o.Melhor = melhor;
    o.Media = media;
    return o;
}

struct SCaso {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* nome;
    SEstado_Controles estado;
    bool botoes; // "Ver no Navegador" and "Gravar Imagem"
    const char* caixas;
};

class Controles_Habilitados_Casos : public testing::TestWithParam<SCaso> {};

TEST_P(Controles_Habilitados_Casos, Botoes_E_Caixas) {
    const SControles c = Controles_Habilitados(GetParam().estado);
    EXPECT_EQ(c.navegador, GetParam().botoes);
    EXPECT_EQ(c.imagem, GetParam().botoes);
    EXPECT_EQ(Caixas(c.opcoes), GetParam().caixas);
}

// With Volta unchecked the second box goes off; with Melhor and Media unchecked too, boxes five to
// seven follow, giving 10110001. The championship disables every box but keeps both buttons, even
// with no event loaded.
INSTANTIATE_TEST_SUITE_P(
    Estados, Controles_Habilitados_Casos,
    testing::Values(
        SCaso{"nada_carregado", {false, false, false, SOpcoes{}}, false, "00000000"},
        SCaso{"carregado_opcoes_iniciais", {true, false, false, SOpcoes{}}, true, "11111111"},
        SCaso{"no_campeonato", {true, true, false, SOpcoes{}}, true, "00000000"},
        SCaso{"campeonato_sem_evento", {false, true, false, SOpcoes{}}, true, "00000000"},
        SCaso{"sem_tomada", {true, false, true, SOpcoes{}}, true, "11110111"},
        SCaso{"sem_voltas", {true, false, false, Marcadas(false, true, false)}, true, "10111111"},
        SCaso{"so_medias", {true, false, false, Marcadas(false, false, true)}, true, "10111111"},
        SCaso{"nenhum_mapa", {true, false, false, Marcadas(false, false, false)}, true, "10110001"},
        SCaso{
            "nenhum_mapa_sem_tomada", {true, false, true, Marcadas(false, false, false)}, true, "10110001"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
