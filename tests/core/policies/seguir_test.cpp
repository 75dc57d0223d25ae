#include "policies/seguir.h"

#include "race/carga.h"

#include <gtest/gtest.h>

#include <chrono>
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
    std::chrono::milliseconds quando{0}; // since the follower started
};

const std::chrono::steady_clock::time_point INICIO =
    std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
using std::chrono::milliseconds;

// One follower over a series of saves: each step's answer depends on the ones before it.
TEST(Seguir_Versao, Uma_Serie_De_Gravacoes) {
    const std::string uma_invalida = Evento({{1, 2}, {1, 3}});                // one refused race
    const std::string duas_invalidas = Evento({{1, 2}, {1, 3}, {1, 4}, {1}}); // two, then one below
    const std::string quebrada = uma_invalida.substr(0, 20);
    const std::string conversao = Evento({{1, 2}}, "[gp_result_means]\r\n1=25.5\r\n");
    const SPasso passos[] = {
        {"a primeira versão substitui o nada", uma_invalida, Acao::Substituir, "", {INVALIDA}},
        {"tocado, não mudado", uma_invalida, Acao::Ignorar, "", {}},
        {"gravada pela metade", quebrada, Acao::Ignorar, "Arquivo Inválido!!!", {}},
        {"a mesma recusa, calada", quebrada, Acao::Ignorar, "", {}},
        {"arquivo que não se lê: sem bytes", "", Acao::Ignorar, "Arquivo Inválido!!!", {}},
        {"erro de conversão", conversao, Acao::Ignorar, "'25.5' is not a valid floating point value", {}},
        {"avisos já mostrados não voltam", duas_invalidas, Acao::Substituir, "", {ABAIXO}},
        {"a versão exibida de novo", duas_invalidas, Acao::Ignorar, "", {}},
        {"uma versão menor espera", uma_invalida, Acao::Aguardar, "", {}, milliseconds(100000)},
        {"ainda não ficou igual por 10 s", uma_invalida, Acao::Aguardar, "", {}, milliseconds(109999)},
        {"igual por 10 s: substitui", uma_invalida, Acao::Substituir, "", {}, milliseconds(110000)},
        {"recusada depois da exibida",
         quebrada,
         Acao::Ignorar,
         "Arquivo Inválido!!!",
         {},
         milliseconds(110000)},
        {"de volta à exibida", uma_invalida, Acao::Ignorar, "", {}, milliseconds(110000)},
        {"a recusa, depois da exibida, é contada outra vez",
         quebrada,
         Acao::Ignorar,
         "Arquivo Inválido!!!",
         {},
         milliseconds(110000)},
        {"sem avisos", Evento({{1, 2}, {3, 4}, {1, 3}}), Acao::Substituir, "", {}, milliseconds(110000)},
    };
    SArquivo_Seguido seguido;
    for (const SPasso& passo : passos) {
        const SVersao_Seguida versao =
            Seguir_Versao(seguido, passo.bytes, u"/corridas/copa.ini", INICIO + passo.quando);
        EXPECT_EQ(versao.acao, passo.acao) << passo.nome;
        EXPECT_EQ(versao.recusa, passo.recusa) << passo.nome;
        EXPECT_EQ(versao.avisos, passo.avisos) << passo.nome;
        if (passo.acao == Acao::Substituir) {
            EXPECT_EQ(seguido.exibida, passo.bytes) << passo.nome;
            EXPECT_EQ(versao.modelo.Arquivo_Corrida, u"/corridas/copa.ini") << passo.nome;
            EXPECT_EQ(versao.modelo.Nome_Evento, u"Copa") << passo.nome;
        }
    }
    EXPECT_EQ(seguido.avisos, (std::set<std::string>{INVALIDA, ABAIXO}));
}

// A version smaller than the one on display (a file cut while being written, or a new event) is
// held back until it has stayed the same for 10 s; the timer starts again when it changes, and a
// whole version, back or bigger, ends the wait at once.
TEST(Seguir_Versao, Versao_Menor_Espera_10_Segundos) {
    const std::string tres = Evento({{1, 2}, {3, 4}, {1, 3}});
    const std::string duas = Evento({{1, 2}, {3, 4}});
    const std::string cortada = Evento({{1, 2}, {3, 4}, {}});       // the last race without its heat
    const std::string menos_fendas = Evento({{1, 2}, {3, 4}, {1}}); // one lane of it written
    const std::string quatro = Evento({{1, 2}, {3, 4}, {1, 3}, {2, 4}});
    struct SCaso {
        const char* nome;
        const std::string& bytes;
        int segundos;
        Acao acao;
        int prazo; // Aguardar: seconds of the deadline
    };
    const SCaso passos[] = {
        {"a primeira", tres, 0, Acao::Substituir, 0},
        {"menos baterias", cortada, 1, Acao::Aguardar, 11},
        {"menos fendas corridas", menos_fendas, 2, Acao::Aguardar, 12},
        {"a mesma, o prazo não muda", menos_fendas, 5, Acao::Aguardar, 12},
        {"inteira de novo: nada muda", tres, 6, Acao::Ignorar, 0},
        {"menor de novo, prazo novo", menos_fendas, 7, Acao::Aguardar, 17},
        {"maior durante a espera substitui", quatro, 8, Acao::Substituir, 0},
        {"menos corridas", duas, 9, Acao::Aguardar, 19},
        {"um segundo antes", duas, 18, Acao::Aguardar, 19},
        {"no prazo", duas, 19, Acao::Substituir, 0},
        {"depois dela, a que era maior substitui logo", tres, 19, Acao::Substituir, 0},
    };
    SArquivo_Seguido seguido;
    for (const SCaso& passo : passos) {
        const SVersao_Seguida versao =
            Seguir_Versao(seguido, passo.bytes, u"copa.ini", INICIO + std::chrono::seconds(passo.segundos));
        EXPECT_EQ(versao.acao, passo.acao) << passo.nome;
        EXPECT_EQ(versao.recusa, "") << passo.nome;
        if (passo.acao == Acao::Aguardar) {
            EXPECT_EQ(versao.prazo, INICIO + std::chrono::seconds(passo.prazo)) << passo.nome;
            EXPECT_NE(seguido.exibida, passo.bytes) << passo.nome;
        } else if (passo.acao == Acao::Substituir) {
            EXPECT_EQ(seguido.exibida, passo.bytes) << passo.nome;
        }
    }
    // A file the follower opened itself counts as the version on display: 3 races, 2 lanes driven in
    // each.
    SModelo aberto;
    ASSERT_EQ(Carregar_Corrida_Bytes(aberto, tres, u"copa.ini").estado, SCarga::Estado::Carregado);
    EXPECT_EQ(Tamanho_Evento(aberto).corridas, 3u);
    EXPECT_EQ(Tamanho_Evento(aberto).baterias, 6u);
    SArquivo_Seguido desde = Seguido_Desde(tres, aberto, {});
    EXPECT_EQ(Seguir_Versao(desde, cortada, u"copa.ini", INICIO).acao, Acao::Aguardar);
}

// The races of the version loaded are those of its bytes, not of the one on display.
TEST(Seguir_Versao, O_Modelo_E_O_Da_Versao_Nova) {
    SArquivo_Seguido seguido;
    ASSERT_EQ(Seguir_Versao(seguido, Evento({{1, 2}}), u"copa.ini").acao, Acao::Substituir);
    const SVersao_Seguida nova = Seguir_Versao(seguido, Evento({{1, 2}, {3, 4}, {1, 3}}), u"copa.ini");
    ASSERT_EQ(nova.acao, Acao::Substituir);
    EXPECT_EQ(nova.modelo.Corridas.size(), 3u);
    EXPECT_EQ(nova.modelo.Fases[0], (std::vector<bool>{true, true}));
}

} // namespace
