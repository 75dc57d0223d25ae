// The simulator's lane effect, its race-to-race lane pace and planted timer faults, read back
// through the analysis: a strong effect gives both verdicts, a plain event keeps the lane test's
// false alarms at its level, a changing pace is caught by race x lane, each fault is found where it
// was planted and left out.
#include "analysis/analise.h"
#include "caminhos_teste.h"
#include "race/carga.h"
#include "tests/pasta_teste.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SAnalise Analisar_Simulado(const SParametros_Evento& p) {
    SModelo modelo;
    const SCarga carga = Carregar_Corrida_Bytes(modelo, Simular_Evento(p), u"simulado.ini");
    EXPECT_EQ(carga.estado, SCarga::Estado::Carregado) << carga.erro;
    return Analisar(modelo);
}

SParametros_Evento Evento(std::vector<int> efeito = {}, int falhas = 0) {
    SParametros_Evento p;
    p.fendas = 4;
    p.pilotos = 16;
    p.semifinais = 4;
    p.finais = 0;
    p.semente = 1;
    p.efeito_fendas = std::move(efeito);
    p.falhas = falhas;
    return p;
}

TEST(Simulado, EfeitoForteDaFenda) {
    // Lane 1 0.15 s faster and lane 4 0.15 s slower in every race: far above the races' own noise.
    const SAnalise a = Analisar_Simulado(Evento({-1500, 0, 0, 1500}));
    EXPECT_EQ(a.Conjuntos, 16);
    EXPECT_EQ(a.Usados, 64);
    EXPECT_EQ(a.Diferem, true);
    ASSERT_LT(*a.P, 0.001);
    EXPECT_EQ(a.Por_Fenda[0].Resultado, Veredito::Mais_Rapida);
    EXPECT_EQ(a.Por_Fenda[3].Resultado, Veredito::Mais_Lenta);
    EXPECT_NEAR(*a.Por_Fenda[0].Efeito, -0.15, 0.03);
    EXPECT_NEAR(*a.Por_Fenda[3].Efeito, 0.15, 0.03);
    EXPECT_TRUE(a.Conferir.empty());
}

// Over 1,000 plain club-sized events (4 lanes, 16 pilots in 4 races, seeds 1 to 1000), the lane
// test says "differ" about as often as its level promises: the share lies within [0.07, 0.13]
// (three binomial standard errors of 0.10). Seeded, so the same share every run.
TEST(Simulado, FalsosAlarmesNoNivelDoTeste) {
    int alarmes = 0, testados = 0;
    for (uint32_t semente = 1; semente <= 1000; ++semente) {
        SParametros_Evento p = Evento();
        p.semente = semente;
        const SAnalise a = Analisar_Simulado(p);
        testados += a.P ? 1 : 0;
        alarmes += a.P && *a.P < 0.10 ? 1 : 0;
    }
    RecordProperty("alarmes", alarmes);
    EXPECT_EQ(testados, 1000);
    EXPECT_GE(alarmes, 70);
    EXPECT_LE(alarmes, 130);
}

// A lane pace drawn afresh for every race (+-0.15 s) is a lane changing between races, and race x
// lane says so; the plain event of the same seed shows no such change.
TEST(Simulado, VariacaoDaFendaEntreCorridas) {
    SParametros_Evento p = Evento();
    const SAnalise simples = Analisar_Simulado(p);
    ASSERT_TRUE(simples.Interacao.P);
    EXPECT_EQ(simples.Interacao.Usada, false);
    p.variacao_fendas = 1500;
    const SAnalise variada = Analisar_Simulado(p);
    ASSERT_TRUE(variada.Interacao.P);
    EXPECT_LT(*variada.Interacao.P, 0.001);
    EXPECT_EQ(variada.Interacao.Usada, true);
    EXPECT_EQ(variada.Interacao.Por_Corrida.size(), 4u);
    EXPECT_EQ((*variada.Gl)[1], (*variada.Interacao.Gl)[0]);
}

TEST(Simulado, FalhasPlantadasSaoAchadas) {
    // Fault i: race i % 4, first heat, lane 3 i % 4 + 1, kind i % 4.
    const SAnalise a = Analisar_Simulado(Evento({}, 4));
    struct SEsperada {
        int32_t corrida;
        int fenda;
        Motivo_Conferencia motivo;
    };
    const SEsperada esperadas[] = {{0, 1, Motivo_Conferencia::Volta_Curta},
                                   {1, 4, Motivo_Conferencia::Media_Lenta},
                                   {2, 3, Motivo_Conferencia::Sem_Voltas},
                                   {3, 2, Motivo_Conferencia::Media_Menor_Que_Melhor}};
    ASSERT_EQ(a.Conferir.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("falha " + std::to_string(i));
        const SConferencia& c = a.Conferir[i];
        EXPECT_EQ(c.Corrida, esperadas[i].corrida);
        EXPECT_EQ(c.Fenda, esperadas[i].fenda);
        EXPECT_EQ(c.Razao, esperadas[i].motivo);
    }
    EXPECT_LT(*a.Conferir[0].Valor, 0.75 * *a.Conferir[0].Referencia);
    EXPECT_GT(*a.Conferir[1].Valor, 1.5 * *a.Conferir[1].Referencia);
    EXPECT_FALSE(a.Conferir[2].Valor);
    EXPECT_LT(*a.Conferir[3].Valor, *a.Conferir[3].Referencia);
    // The three stints that could be timed wrongly are left out, each for its reason; the lane
    // without laps had nothing to leave out. Every set keeps three stints or more.
    ASSERT_EQ(a.Excluidos.size(), 3u);
    EXPECT_EQ(a.Excluidos[0].Razao, Motivo_Conferencia::Volta_Curta);
    EXPECT_EQ(a.Excluidos[1].Razao, Motivo_Conferencia::Media_Lenta);
    EXPECT_EQ(a.Excluidos[2].Razao, Motivo_Conferencia::Media_Menor_Que_Melhor);
    EXPECT_EQ(a.Conjuntos, 16);
    EXPECT_EQ(a.Usados, 60);
}

// The lanes' race-to-race pace is drawn even when it is 0, so asking for the one the examples were
// made with (+-0.06 s) remakes them byte for byte: the rest of an event does not depend on it.
TEST(Simulado, VariacaoRefazOsExemplos) {
    SParametros_Evento p;
    p.fendas = 4;
    p.pilotos = 10;
    p.semifinais = 2;
    p.finais = 1;
    p.semente = 2026;
    p.nome = "3ª Etapa do Campeonato do Clube";
    p.data = "14/12/2026";
    p.variacao_fendas = 600;
    EXPECT_EQ(Simular_Evento(p), Ler_Arquivo(std::filesystem::path(GR_DIR_EXEMPLOS) / "etapa.ini"));
}

} // namespace
