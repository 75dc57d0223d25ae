// The night's paragraph of the bundled examples, checked against their pages' own figures (the
// finals' laps, the qualifying's order, each race's best laps).
#include "caminhos_teste.h"
#include "championship/resumo.h"
#include "race/carga.h"
#include "race/texto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the paragraph Resumo_Evento builds from a race with the full expected text, so a change
// of wording, rounding, punctuation or final line break fails. The example tests go through this
// helper, which loads a bundled file into a model and summarises it; the last test loads its race
// from bytes instead. A failed load is reported with the file's name, but the summary is still
// made.
std::string Resumo_Do_Exemplo(const std::string& arquivo) {
    SModelo modelo;
    const SCarga carga = Carregar_Corrida(modelo, De_Utf8(std::string(GR_DIR_EXEMPLOS) + "/" + arquivo));
    EXPECT_EQ(carga.estado, SCarga::Estado::Carregado) << arquivo;
    return Resumo_Evento(modelo);
}

TEST(Resumo, EtapaDoClube) {
    // The Final's closest fight is the winner's own: it is not told twice.
    EXPECT_EQ(
        Resumo_Do_Exemplo("etapa.ini"),
        "3ª Etapa do Campeonato do Clube (14/12/2026): Sérgio Falcão venceu a Final com 126 voltas, com "
        "5 voltas de vantagem sobre Conceição Guimarães. A volta mais rápida foi de Sérgio Falcão: 4,9565 s "
        "na Semifinal B, na fenda Branca. Quem mais subiu foi Fábio Conceição: 7º na tomada de tempos, 5º "
        "na classificação final. A análise não mostrou diferença de velocidade entre as fendas.\n");
}

// Two finals: the winner's margin in Final A is 4 laps and Final B ended 1 lap apart, so the
// closest finish gets its own sentence. From 46th to 28th is a climb of 18 places.
TEST(Resumo, GrandePremio) {
    EXPECT_EQ(
        Resumo_Do_Exemplo("grande.ini"),
        "Grande Prêmio de Fim de Ano (20/12/2026): Vinícius Araújo venceu a Final A com 249 voltas, com 4 "
        "voltas de vantagem sobre Luís Damião. A chegada mais apertada foi na Final B: Júlio Guimarães "
        "venceu com 1 volta de vantagem sobre Rogério Damião. A volta mais rápida foi de Luís Damião: "
        "4,9462 s na Final A, na fenda Azul. Quem mais subiu foi Sérgio Falcão: 46º na tomada de tempos, "
        "28º na classificação final. A análise não mostrou diferença de velocidade entre as fendas.\n");
}

TEST(Resumo, AntesDaPrimeiraBateria) {
    SModelo modelo;
    // A race and a pilot but no laps: with nothing classified, one sentence replaces the whole
    // paragraph.
    const std::string ini =
        "[config]\r\nname=Copa\r\ndate=01/02/2027\r\n[races]\r\n1=Final\r\n[pilots]\r\n1=Ana\r\n";
    ASSERT_EQ(Carregar_Corrida_Bytes(modelo, ini, u"copa.ini").estado, SCarga::Estado::Carregado);
    EXPECT_EQ(Resumo_Evento(modelo), "Copa (01/02/2027): nenhuma corrida classificada ainda.\n");
}

} // namespace
