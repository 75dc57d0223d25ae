// The season of tests/core/championship/data under other rules, worked out by hand from its stages:
// E1 Ana, Bruno (fastest lap), Carla, Davi, Fábio; E2 Bruno, Édson and Carla (both the fastest lap),
// Davi, Fábio; E3 Carla, Ana (fastest lap), Fabio, Davi, Bruno.
#include "caminhos_teste.h"
#include "championship/e_se.h"
#include "race/carga.h"
#include "race/texto.h"
#include "tests/core/report/pagina_esperada.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<SModelo> Temporada() {
    std::vector<SModelo> etapas(3);
    for (std::size_t s = 0; s < etapas.size(); ++s) {
        const std::string arquivo =
            GR_DIR_TESTES "/core/championship/data/temporada/etapa" + std::to_string(s + 1) + ".ini";
        EXPECT_EQ(Carregar_Corrida(etapas[s], De_Utf8(arquivo)).estado, SCarga::Estado::Carregado) << arquivo;
    }
    return etapas;
}

struct SEsperado {
    std::string nome;
    std::vector<uint32_t> posicoes; // of Ana, Bruno, Carla, Davi, Fábio, Édson, Fabio (the club's order)
    std::vector<uint64_t> totais;
};

TEST(E_Se, CadaRegraRefazATemporada) {
    const std::vector<SModelo> etapas = Temporada();
    SRegras regras; // the MotoGP table
    regras.Descartes = 1;
    regras.Volta_Rapida = 1;
    const SCampeonato c = Calcular_Campeonato(etapas, regras, u"Copa");
    const std::vector<SCenario> cenarios = Calcular_Cenarios(etapas, c);
    // The club's table is the MotoGP one: those two columns are not repeated.
    const std::vector<SEsperado> esperados = {
        {"Do clube, com 1 descarte", {1, 2, 3, 4, 5, 6, 7}, {46, 46, 42, 26, 22, 21, 16}},
        // Nothing dropped: Carla 16 + 17 + 25, Bruno 21 + 25 + 11, Ana 25 + 21.
        {"Do clube, sem descartes", {3, 2, 1, 4, 5, 6, 7}, {46, 57, 58, 39, 22, 21, 16}},
        // 10, 8, 6, 5, 4 (+1), best two: Ana 10 + 9 and Bruno 9 + 10 tie, Ana ahead in E3; Édson's 9
        // passes Fábio's 4 + 4.
        {"10-8-6-5-4-3-2-1, com 1 descarte", {1, 2, 3, 4, 6, 5, 7}, {19, 19, 17, 10, 8, 9, 6}},
        // Bruno 9 + 10 + 4 and Carla 6 + 7 + 10 tie on 23; Bruno's 2nd beats Carla's 3rds.
        {"10-8-6-5-4-3-2-1, sem descartes", {3, 1, 2, 4, 6, 5, 7}, {19, 23, 23, 15, 8, 9, 6}},
    };
    ASSERT_EQ(cenarios.size(), esperados.size());
    for (std::size_t k = 0; k < cenarios.size(); ++k) {
        EXPECT_EQ(Para_Utf8(cenarios[k].Nome), esperados[k].nome);
        EXPECT_EQ(cenarios[k].Posicoes, esperados[k].posicoes) << esperados[k].nome;
        EXPECT_EQ(cenarios[k].Totais, esperados[k].totais) << esperados[k].nome;
    }

    Pagina pagina;
    Pagina_E_Se(c, cenarios, true, pagina);
    EXPECT_TRUE(esperado::Pagina("campeonato/copa_e_se_navegador.htm", pagina.Bytes()));
}

// Without discards the other choice is one discard; a club table of its own keeps the MotoGP column.
TEST(E_Se, TabelaPropriaSemDescartes) {
    const std::vector<SModelo> etapas = Temporada();
    SRegras regras;
    regras.Pontos = {3, 2, 1};
    const std::vector<SCenario> cenarios =
        Calcular_Cenarios(etapas, Calcular_Campeonato(etapas, regras, u"Copa"));
    std::vector<std::string> nomes;
    for (const SCenario& c : cenarios) {
        nomes.push_back(Para_Utf8(c.Nome));
    }
    EXPECT_EQ(nomes, (std::vector<std::string>{"Do clube, sem descartes", "Do clube, com 1 descarte",
                                               "MotoGP, sem descartes", "MotoGP, com 1 descarte",
                                               "10-8-6-5-4-3-2-1, sem descartes",
                                               "10-8-6-5-4-3-2-1, com 1 descarte"}));
}

} // namespace
