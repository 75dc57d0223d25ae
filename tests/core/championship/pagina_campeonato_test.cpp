// The championship's page and spreadsheet for one season of three stages (tests/core/championship/data).
#include "caminhos_teste.h"
#include "championship/classes.h"
#include "championship/pagina_campeonato.h"
#include "championship/pagina_piloto.h"
#include "championship/recordes.h"
#include "race/carga.h"
#include "race/texto.h"
#include "tests/core/championship/copa_esperada.h"
#include "tests/core/report/pagina_esperada.h"

#include <gtest/gtest.h>

#include <regex>

#include <string>
#include <vector>

namespace {

const std::string Pasta_Temporada = GR_DIR_TESTES "/core/championship/data/temporada/";

std::vector<SModelo> Temporada(const std::vector<std::string>& arquivos) {
    std::vector<SModelo> etapas(arquivos.size());
    for (std::size_t s = 0; s < arquivos.size(); ++s) {
        const SCarga carga = Carregar_Corrida(etapas[s], De_Utf8(Pasta_Temporada + arquivos[s]));
        EXPECT_EQ(carga.estado, SCarga::Estado::Carregado) << arquivos[s];
    }
    return etapas;
}

// One discard, one point for the fastest lap: Ana misses E2 and Bruno fades in E3, both end on 46
// with a win and a 2nd kept; Ana is ahead in E3. Davi's three 13s lose the earliest; Fabio and
// Édson lose a missed stage, the earlier one.
SCampeonato Copa() {
    SRegras regras;
    regras.Descartes = 1;
    regras.Volta_Rapida = 1;
    return Calcular_Campeonato(Temporada({"etapa1.ini", "etapa2.ini", "etapa3.ini"}), regras,
                               u"Copa \"Clube\" & Amigos");
}

TEST(Csv_Campeonato, ByteAByte) {
    EXPECT_EQ(Csv_Campeonato(Copa()), Csv_Copa_Esperado);
}

TEST(Csv_Campeonato, SemDescartesColunaVazia) {
    const SCampeonato c = Calcular_Campeonato(Temporada({"etapa2.ini"}), SRegras{}, u"Copa");
    EXPECT_EQ(Csv_Campeonato(c), "\xEF\xBB\xBFPosição;Piloto;Total;E1;Descartes;Desempate\r\n"
                                 "1;\"Bruno; o Rápido\";25;25;;\r\n"
                                 "2;Édson Müller;20;20;;\r\n"
                                 "3;\"Carla \"\"Turbo\"\"\";16;16;;\r\n"
                                 "4;Davi & Cia;13;13;;\r\n"
                                 "5;Fábio;11;11;;\r\n");
}

TEST(Pagina_Campeonato, AvisoDosAcentos) {
    EXPECT_EQ(Copa().Avisos,
              std::vector<std::string>{
                  "nomes que diferem só nos acentos, talvez o mesmo piloto: \"Fábio\" e \"Fabio\""});
}

TEST(Pagina_Campeonato, AsDuasVariantes) {
    const SCampeonato c = Copa();
    for (const bool navegador : {false, true}) {
        Pagina pagina;
        Pagina_Campeonato(c, navegador, pagina);
        EXPECT_TRUE(esperado::Pagina(
            navegador ? "campeonato/copa_navegador.htm" : "campeonato/copa_embutida.htm", pagina.Bytes()));
    }
}

// Two classes, the records and the pilots' pages: the tables in their order, links only in the
// browser variant, and Ana Paula's page (1st overall, misses E2, holds the overall record).
TEST(Pagina_Campeonato, ClassesRecordesEPaginasDosPilotos) {
    const std::vector<SModelo> etapas = Temporada({"etapa1.ini", "etapa2.ini", "etapa3.ini"});
    SCampeonato c = Copa();
    Calcular_Classes(
        c, etapas,
        Ler_Classes("Piloto;Classe\r\nAna Paula;Pro\r\nCarla \"Turbo\";Pro\r\n\"Bruno; o Rápido\";Pro\r\n"
                    "Fábio;Novatos\r\nFabio;Novatos\r\n"));
    const SRecordes recordes = Calcular_Recordes(c, etapas);
    c.Recordes = recordes;
    Ligar_Pilotos(c);
    Pagina navegador;
    Pagina_Campeonato(c, true, navegador);
    EXPECT_TRUE(esperado::Pagina("campeonato/copa_classes_navegador.htm", navegador.Bytes()));
    Pagina embutida;
    Pagina_Campeonato(c, false, embutida);
    EXPECT_EQ(embutida.Bytes().find("<a href"), std::string::npos);
    EXPECT_NE(embutida.Bytes().find("Recordes"), std::string::npos);

    const std::vector<std::u16string> arquivos = Arquivos_Pilotos(c);
    ASSERT_EQ(c.Pilotos[0].Nome, u"Ana Paula");
    EXPECT_EQ(arquivos, (std::vector<std::u16string>{u"Ana Paula.htm", u"Bruno; o Rápido.htm",
                                                     u"Carla _Turbo_.htm", u"Davi & Cia.htm", u"Fábio.htm",
                                                     u"Édson Müller.htm", u"Fabio.htm"}));
    Pagina piloto;
    std::vector<SAnalise> analises;
    for (const SModelo& etapa : etapas) {
        analises.push_back(Analisar(etapa));
    }
    Pagina_Piloto(c, 0, Indexar_Pilotos(etapas, analises), recordes, arquivos[0], true, piloto);
    EXPECT_TRUE(esperado::Pagina("campeonato/piloto_navegador.htm", piloto.Bytes()));
}

// The chart of a large field keeps the height of a field of 17 and marks the places at a round
// step, so that a page no longer grows with the field (4000 pilots made it 48,058 px tall).
TEST(Pagina_Piloto, GraficoDeAlturaFixa) {
    const std::regex marca("<text x=\"26\" y=\"(\\d+)\" font-family=\"Tahoma\" font-size=\"11\" "
                           "text-anchor=\"end\">(\\d+)\xBA</text>");
    struct SCaso {
        uint32_t pilotos;
        std::vector<std::string> lugares; // the marks, top to bottom
    };
    const SCaso casos[] = {
        {18, {"1", "5", "10", "15", "18"}},
        {56, {"1", "10", "20", "30", "40", "50", "56"}},
        {4000, {"1", "500", "1000", "1500", "2000", "2500", "3000", "3500", "4000"}},
        {8000, {"1", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000"}},
    };
    for (const SCaso& caso : casos) {
        SCampeonato c;
        c.Etapas.resize(2);
        for (uint32_t i = 0; i < caso.pilotos; ++i) {
            c.Pilotos.push_back(
                {u"P", u"p", 0, {{i + 1, 0, false, false}, {caso.pilotos - i, 0, false, false}}});
        }
        Pagina pagina;
        Pagina_Piloto(c, 0, SIndice_Pilotos{}, SRecordes{}, u"p.htm", true, pagina);
        const std::string& bytes = pagina.Bytes();
        // 20 px above the first place, 192 px down to the last, the stage names below.
        EXPECT_NE(bytes.find("<svg width=\"600\" height=\"262\" viewBox=\"0 0 600 262\""), std::string::npos)
            << caso.pilotos;
        std::vector<std::string> lugares;
        std::vector<int> alturas;
        for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), marca); it != std::sregex_iterator();
             ++it) {
            lugares.push_back((*it)[2]);
            alturas.push_back(std::stoi((*it)[1]));
        }
        EXPECT_EQ(lugares, caso.lugares) << caso.pilotos;
        ASSERT_FALSE(alturas.empty());
        EXPECT_EQ(alturas.front(), 24) << caso.pilotos;
        EXPECT_LE(alturas.back(), 24 + 192) << caso.pilotos;
        for (std::size_t k = 1; k < alturas.size(); ++k) {
            EXPECT_GE(alturas[k] - alturas[k - 1], 14) << caso.pilotos << ": marcas legíveis";
        }
    }
}

// One stage: one date in the title; no bonus: no mark and no word of it.
TEST(Pagina_Campeonato, UmaEtapaSemBonus) {
    const SCampeonato c = Calcular_Campeonato(Temporada({"etapa2.ini"}), SRegras{}, u"Copa");
    Pagina pagina;
    Pagina_Campeonato(c, true, pagina);
    const std::string& bytes = pagina.Bytes();
    EXPECT_NE(bytes.find("<b>14/02/2027 -- Copa<br>Classifica\xE7\xE3o (1 etapa)</b>"), std::string::npos);
    EXPECT_EQ(bytes.find('*'), std::string::npos);
    EXPECT_EQ(bytes.find("Volta mais"), std::string::npos);
    EXPECT_EQ(bytes.find("<s>"), std::string::npos);
}

} // namespace

namespace {

// Different keys can still make one file name: the later ones are numbered, letter case aside.
TEST(Pagina_Piloto, NomesQueColidemSaoNumerados) {
    SCampeonato c;
    for (const char16_t* nome : {u"A/B", u"A_B", u"a?b", u"CON"}) {
        c.Pilotos.push_back({nome, nome, 0, {}});
    }
    EXPECT_EQ(Arquivos_Pilotos(c),
              (std::vector<std::u16string>{u"A_B.htm", u"A_B (2).htm", u"a_b (3).htm", u"CON_.htm"}));
}

} // namespace
