// Share cards of the bundled club event, their figures checked against its pages (the Final's and
// the semis' general standings, each race's best laps).
#include "caminhos_teste.h"
#include "championship/cartao.h"
#include "race/carga.h"
#include "race/texto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cartoes, UmPorPilotoComOsNumerosDaPagina) {
    SModelo modelo;
    ASSERT_EQ(Carregar_Corrida(modelo, De_Utf8(GR_DIR_EXEMPLOS "/etapa.ini")).estado,
              SCarga::Estado::Carregado);
    const std::vector<SCartao> cartoes = Cartoes_Evento(modelo);
    ASSERT_EQ(cartoes.size(), 10u);
    struct SEsperado {
        std::size_t indice;
        std::string nome, lugar, onde, voltas, melhor, fenda;
    };
    for (const SEsperado& e :
         {SEsperado{0, "Sérgio Falcão", ">1º<", ">Final<", ">126<", ">4,9565 s<", ">Branca<"},
          SEsperado{4, "Fábio Conceição", ">5º<", ">Classificação geral<", ">110<", ">5,6938 s<",
                    ">Branca<"}}) {
        const SCartao& c = cartoes[e.indice];
        EXPECT_EQ(Para_Utf8(c.Nome), e.nome);
        for (const std::string& trecho :
             {">" + e.nome + "<", e.lugar, e.onde, e.voltas, e.melhor, e.fenda,
              std::string(">3ª Etapa do Campeonato do Clube<"), std::string(">14/12/2026<")}) {
            EXPECT_NE(c.Svg.find(trecho), std::string::npos) << e.nome << ": " << trecho;
        }
        EXPECT_TRUE(
            c.Svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1350\""));
    }
    // Four heats of the Final, led from the first to the last: four points on the top line, from x 210
    // to 960 (80 + 130, then steps of 750 / 3).
    EXPECT_NE(cartoes[0].Svg.find("points=\"210,1050 460,1050 710,1050 960,1050\""), std::string::npos);
}

// Names come from the race file: markup in them is text on the card.
TEST(Cartoes, NomesSaoTexto) {
    SModelo modelo;
    const std::string ini =
        "[config]\r\nname=A & <B>\r\ndate=01/02/2027\r\n[races]\r\n1=Final\r\n[pilots]\r\n"
        "1=<script>x</script>\r\n2=\"Tico\"\r\n[race_1_1]\r\nslot_1_pilot_number=1\r\n"
        "slot_1_laps=10\r\nslot_1_best=50000\r\nslot_1_mean=52000\r\nslot_1_penaltys=0\r\n"
        "slot_2_pilot_number=2\r\nslot_2_laps=9\r\nslot_2_best=51000\r\nslot_2_mean=53000\r\n"
        "slot_2_penaltys=0\r\n";
    ASSERT_EQ(Carregar_Corrida_Bytes(modelo, ini, u"a.ini").estado, SCarga::Estado::Carregado);
    const std::vector<SCartao> cartoes = Cartoes_Evento(modelo);
    ASSERT_FALSE(cartoes.empty());
    for (const SCartao& c : cartoes) {
        EXPECT_EQ(c.Svg.find("<script"), std::string::npos);
        EXPECT_NE(c.Svg.find("A &amp; &lt;B&gt;"), std::string::npos);
    }
}

// The cards' files are named as the pilots' pages: a name that would steer the path is made safe,
// and two pilots whose names differ only by letter case get files of their own.
TEST(Cartoes, ArquivosComoAsPaginasDosPilotos) {
    std::vector<SCartao> cartoes;
    for (const char16_t* nome : {u"Ana", u"Beto/Caio", u"ANA", u"ana", u"CON", u"Zé?"}) {
        cartoes.push_back({0, nome, {}});
    }
    const std::vector<std::u16string> esperados = {u"Ana.png",     u"Beto_Caio.png", u"ANA (2).png",
                                                   u"ana (3).png", u"CON_.png",      u"Zé_.png"};
    EXPECT_EQ(Arquivos_Cartoes(cartoes), esperados);
    for (const auto& [arquivo, pasta] :
         {std::pair{u"/clube/3.etapa.ini", u"3.etapa_cartoes"}, std::pair{u"etapa.INI", u"etapa_cartoes"},
          std::pair{u"sem_extensao", u"sem_extensao_cartoes"}}) {
        EXPECT_EQ(Nome_Cartoes(arquivo), pasta);
    }
}

} // namespace
