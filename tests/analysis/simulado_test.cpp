// The simulator's lane effect and planted timer faults, read back through the analysis: a strong
// effect gives both verdicts, none gives "sem diferença", each fault is found where it was planted.
#include "analysis/analise.h"
#include "race/carga.h"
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
    EXPECT_EQ(a.Blocos, 16);
    EXPECT_EQ(a.Diferem, true);
    ASSERT_LT(*a.P, 0.001);
    EXPECT_EQ(a.Por_Fenda[0].Resultado, Veredito::Mais_Rapida);
    EXPECT_EQ(a.Por_Fenda[3].Resultado, Veredito::Mais_Lenta);
    EXPECT_NEAR(*a.Por_Fenda[0].Efeito, -0.15, 0.03);
    EXPECT_NEAR(*a.Por_Fenda[3].Efeito, 0.15, 0.03);
    EXPECT_TRUE(a.Conferir.empty());
}

TEST(Simulado, SemEfeitoSemDiferenca) {
    // The same event without the effect: this seed leaves p = 0.885 (checked by hand).
    const SAnalise a = Analisar_Simulado(Evento());
    EXPECT_EQ(a.Blocos, 16);
    EXPECT_EQ(a.Diferem, false);
    for (const SFenda_Analise& f : a.Por_Fenda) {
        EXPECT_EQ(f.Resultado, Veredito::Sem_Diferenca) << "fenda " << f.Fenda;
    }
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
    // The lane without laps leaves its pilot's race out of the blocks.
    EXPECT_EQ(a.Blocos, 15);
}

} // namespace
