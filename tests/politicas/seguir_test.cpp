/*
 * Checks how a followed race file answers to each new save: Seguir_Versao gets the follower's
 * state, the bytes and a path, and says whether the version replaces the one on display, with a
 * refusal text and the warnings to show. Evento builds the bytes of a small event. The first test
 * passes one SArquivo_Seguido through a table of saves whose order matters; the second looks at
 * the model returned with a replacement.
 */
#include "politicas/seguir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Acao = SVersao_Seguida::Acao;

const std::string INVALIDA = "Distribução de pilotos inválida!!!";
const std::string ABAIXO = "´Corridas abaixo de semi-finais!!!";

// An event whose races have these pilots (one heat each); pilots 1 to 4 exist.
std::string Evento(std::initializer_list<std::vector<int>> corridas, const std::string& extra = "") {
    std::string ini = "[config]\r\nname=Copa\r\ndate=14/12\r\n[races]\r\n";
    // Race numbers start at 1 and must match the [race_N_1] sections written below: {{1, 2}, {1,
    // 3}} gives 1=C1 and 2=C2, with slot_2_pilot_number=3 in [race_2_1].
    for (std::size_t i = 1; i <= corridas.size(); ++i) {
        ini += std::to_string(i) + "=C" + std::to_string(i) + "\r\n";
    }
    ini += "[pilots]\r\n1=Ana\r\n2=Bia\r\n3=Caio\r\n4=Davi\r\n";
    std::size_t corrida = 0;
    for (const std::vector<int>& pilotos : corridas) {
        ini += "[race_" + std::to_string(++corrida) + "_1]\r\n";
        for (std::size_t fenda = 1; fenda <= pilotos.size(); ++fenda) {
            ini += "slot_" + std::to_string(fenda) + "_pilot_number=" + std::to_string(pilotos[fenda - 1]) +
                   "\r\n";
        }
    }
    return ini + extra;
}

struct SPasso {
    const char* nome;
    std::string bytes;
    Acao acao;
    std::string recusa;
    std::vector<std::string> avisos;
};

// One follower over a series of saves: each step's answer depends on the ones before it.
TEST(Seguir_Versao, Uma_Serie_De_Gravacoes) {
    const std::string uma_invalida = Evento({{1, 2}, {1, 3}});                // one refused race
    const std::string duas_invalidas = Evento({{1, 2}, {1, 3}, {1, 4}, {1}}); // two, then one below
    // The 20 bytes end between the CR and the LF after name=Copa, before the races and the pilots.
    const std::string quebrada = uma_invalida.substr(0, 20);
    const std::string conversao = Evento({{1, 2}}, "[gp_result_means]\r\n1=25.5\r\n");
    // Silence on a repeated refusal goes by the bytes, not the text: the empty save after the cut
    // one gives the same message and is reported again. Returning to the displayed version makes a
    // refusal reportable once more.
    const SPasso passos[] = {
        {"a primeira versão substitui o nada", uma_invalida, Acao::Substituir, "", {INVALIDA}},
        {"tocado, não mudado", uma_invalida, Acao::Ignorar, "", {}},
        {"gravada pela metade", quebrada, Acao::Ignorar, "Arquivo Inválido!!!", {}},
        {"a mesma recusa, calada", quebrada, Acao::Ignorar, "", {}},
        {"arquivo que não se lê: sem bytes", "", Acao::Ignorar, "Arquivo Inválido!!!", {}},
        {"erro de conversão", conversao, Acao::Ignorar, "'25.5' is not a valid floating point value", {}},
        {"avisos já mostrados não voltam", duas_invalidas, Acao::Substituir, "", {ABAIXO}},
        {"a versão exibida de novo", duas_invalidas, Acao::Ignorar, "", {}},
        {"uma versão anterior volta a substituir", uma_invalida, Acao::Substituir, "", {}},
        {"recusada depois da exibida", quebrada, Acao::Ignorar, "Arquivo Inválido!!!", {}},
        {"de volta à exibida", uma_invalida, Acao::Ignorar, "", {}},
        {"a recusa, depois da exibida, é contada outra vez",
         quebrada,
         Acao::Ignorar,
         "Arquivo Inválido!!!",
         {}},
        {"sem avisos", Evento({{1, 2}, {3, 4}, {1, 3}}), Acao::Substituir, "", {}},
    };
    // Declared outside the loop, so each step sees what the earlier ones left in it.
    SArquivo_Seguido seguido;
    for (const SPasso& passo : passos) {
        const SVersao_Seguida versao = Seguir_Versao(seguido, passo.bytes, u"/corridas/copa.ini");
        EXPECT_EQ(versao.acao, passo.acao) << passo.nome;
        EXPECT_EQ(versao.recusa, passo.recusa) << passo.nome;
        EXPECT_EQ(versao.avisos, passo.avisos) << passo.nome;
        if (passo.acao == Acao::Substituir) {
            EXPECT_EQ(seguido.exibida, passo.bytes) << passo.nome;
            EXPECT_EQ(versao.modelo.Arquivo_Corrida, u"/corridas/copa.ini") << passo.nome;
            EXPECT_EQ(versao.modelo.Nome_Evento, u"Copa") << passo.nome;
        }
    }
    // The shown warnings add up over the series: the last step, which has none, does not clear
    // them.
    EXPECT_EQ(seguido.avisos, (std::set<std::string>{INVALIDA, ABAIXO}));
}

// The races of the version loaded are those of its bytes, not of the one on display.
TEST(Seguir_Versao, O_Modelo_E_O_Da_Versao_Nova) {
    SArquivo_Seguido seguido;
    ASSERT_EQ(Seguir_Versao(seguido, Evento({{1, 2}}), u"copa.ini").acao, Acao::Substituir);
    const SVersao_Seguida nova = Seguir_Versao(seguido, Evento({{1, 2}, {3, 4}, {1, 3}}), u"copa.ini");
    ASSERT_EQ(nova.acao, Acao::Substituir);
    // Three races, where the version on display had one. Only the first two belong to phase 0, so
    // its vector ends before race 3.
    EXPECT_EQ(nova.modelo.Corridas.size(), 3u);
    EXPECT_EQ(nova.modelo.Fases[0], (std::vector<bool>{true, true}));
}

} // namespace
