/*
 * Checks the progress chart from the lane a pilot drives in a heat up to the finished HTML
 * section. The lane rotation decides in which order a pilot's laps per lane are added up; the
 * running sums are sorted into one list per stint, from the pilot furthest behind to the leader; a
 * place in such a list becomes a point of the drawing. The tests follow the same path, so a fault
 * in the rotation shows up in the later groups too. Small builders supply the records, and the
 * section tests compare the whole page byte for byte, once for each of the two kinds of page.
 */
#include "report/grafico.h"

#include "tests/rodizio_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Marks a heat the pilot rests in: any negative value.
constexpr int R = -99;

// entrada is the lane driven in heat 0, counted from 0, or, when negative, the number of heats
// rested before the first lane. The expected list covers one whole cycle, that is fendas +
// excedentes heats.
struct Caso_Fenda {
    const char* nome;
    int fendas;
    int excedentes;
    int8_t entrada;
    std::vector<int> fendas_por_bateria;
};

void PrintTo(const Caso_Fenda& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class FendaNaBateria : public testing::TestWithParam<Caso_Fenda> {};

TEST_P(FendaNaBateria, SegueARotacao) {
    const Caso_Fenda& caso = GetParam();
    std::vector<int> obtidas;
    for (int bateria = 0; bateria < caso.fendas + caso.excedentes; ++bateria) {
        const int fenda = Fenda_Na_Bateria(caso.fendas, caso.entrada, bateria, caso.excedentes);
        // A rest is known by its sign alone, so every negative result is folded into R before the
        // lists are compared.
        obtidas.push_back(fenda < 0 ? R : fenda);
    }
    EXPECT_EQ(obtidas, caso.fendas_por_bateria);
}

// Pilots go through the even lanes upwards, then the odd ones downwards, then rest, and start
// again at lane 0. With six lanes and two rests, entry 3 gives 3, 1, rest, rest, 0, 2, 4, 5. An
// entry of -2 rests twice and then begins at lane 0. An entry beyond the lanes, or one too
// negative to begin within the cycle, rests throughout.
INSTANTIATE_TEST_SUITE_P(
    Casos, FendaNaBateria,
    testing::Values(Caso_Fenda{"QuatroEntrada0", 4, 1, 0, {0, 2, 3, 1, R}},
                    Caso_Fenda{"QuatroEntrada1", 4, 1, 1, {1, R, 0, 2, 3}},
                    Caso_Fenda{"QuatroDescansaAntes", 4, 1, -1, {R, 0, 2, 3, 1}},
                    Caso_Fenda{"DuasEntrada0", 2, 0, 0, {0, 1}}, Caso_Fenda{"DuasEntrada1", 2, 0, 1, {1, 0}},
                    Caso_Fenda{"SeisEntrada0", 6, 2, 0, {0, 2, 4, 5, 3, 1, R, R}},
                    Caso_Fenda{"SeisEntrada3", 6, 2, 3, {3, 1, R, R, 0, 2, 4, 5}},
                    Caso_Fenda{"SeisDescansaDuas", 6, 2, -2, {R, R, 0, 2, 4, 5, 3, 1}},
                    Caso_Fenda{"OitoEntrada6", 8, 2, 6, {6, 7, 5, 3, 1, R, R, 0, 2, 4}},
                    Caso_Fenda{"OitoDescansaUma", 8, 2, -1, {R, 0, 2, 4, 6, 7, 5, 3, 1, R}},
                    Caso_Fenda{"TresEntrada0", 3, 1, 0, {0, 2, 1, R}},
                    Caso_Fenda{"TresEntrada2", 3, 1, 2, {2, 1, R, 0}},
                    Caso_Fenda{"TresEntrada1", 3, 1, 1, {1, R, 0, 2}},
                    Caso_Fenda{"CincoEntrada0", 5, 0, 0, {0, 2, 4, 3, 1}},
                    Caso_Fenda{"CincoEntrada4", 5, 0, 4, {4, 3, 1, 0, 2}},
                    Caso_Fenda{"CincoEntrada3", 5, 0, 3, {3, 1, 0, 2, 4}},
                    Caso_Fenda{"SeteEntrada5", 7, 2, 5, {5, 3, 1, R, R, 0, 2, 4, 6}},
                    Caso_Fenda{"SeteDescansaDuas", 7, 2, -2, {R, R, 0, 2, 4, 6, 5, 3, 1}},
                    Caso_Fenda{"EntradaForaDasFendas", 4, 1, 5, {R, R, R, R, R}},
                    Caso_Fenda{"EntradaNaoDefinida", 4, 1, -128, {R, R, R, R, R}}),
    [](const testing::TestParamInfo<Caso_Fenda>& caso) { return std::string(caso.param.nome); });

// Every pilot entering within the cycle drives each lane exactly once over the race's heats.
TEST(FendaNaBateriaCiclo, UmStintPorFendaParaQualquerNumeroDeFendas) {
    for (int fendas = 1; fendas <= 8; ++fendas) {
        for (int excedentes = 0; excedentes <= 4; ++excedentes) {
            // Entries below -excedentes are left out, because such a pilot would not have enough
            // heats left in the cycle to drive all lanes.
            for (int entrada = -excedentes; entrada < fendas; ++entrada) {
                std::vector<int> vezes(static_cast<std::size_t>(fendas), 0);
                for (int bateria = 0; bateria < fendas + excedentes; ++bateria) {
                    const int fenda =
                        Fenda_Na_Bateria(fendas, static_cast<int8_t>(entrada), bateria, excedentes);
                    // Has to be an ASSERT: it leaves the test before a lane that is too high is
                    // used as an index into vezes.
                    ASSERT_LT(fenda, fendas);
                    if (fenda >= 0) {
                        ++vezes[static_cast<std::size_t>(fenda)];
                    }
                }
                EXPECT_EQ(vezes, std::vector<int>(static_cast<std::size_t>(fendas), 1))
                    << fendas << " fendas, " << excedentes << " excedentes, entrada " << entrada;
            }
        }
    }
}

TEST(FendaNaBateriaCiclo, NumeroParDeFendasIgualAoPassoAPasso) {
    // Compared with the step-by-step rotation of the test helper, for even lane counts. Running
    // three cycles also covers the return to the first lane after the rests.
    for (int fendas = 2; fendas <= 8; fendas += 2) {
        for (int excedentes : {0, 1, 2, 3, 6, 255}) {
            for (int entrada = -128; entrada < fendas; ++entrada) {
                // With 255 rest heats even an entry of -128 starts within the first cycle, which
                // smaller rest counts do not reach.
                for (int bateria = 0; bateria < 3 * (fendas + excedentes); ++bateria) {
                    ASSERT_EQ(Fenda_Na_Bateria(fendas, static_cast<int8_t>(entrada), bateria, excedentes),
                              Rotacao_Passo_A_Passo(fendas, entrada, bateria, excedentes))
                        << fendas << " fendas, " << excedentes << " excedentes, entrada " << entrada
                        << ", bateria " << bateria;
                }
            }
        }
    }
}

// Feeds arguments outside the normal ranges, such as no lanes, negative rests and the largest heat
// number. The result may be a rest, but not a lane that does not exist.
TEST(FendaNaBateriaCiclo, NuncaSaiDasFendas) {
    for (int fendas = -1; fendas <= 10; ++fendas) {
        // At most eight lanes count, so 9 and 10 still allow only lanes 0 to 7. With 0 or -1 lanes
        // the limit is 0 and every result must be negative.
        const int validas = std::clamp(fendas, 0, 8);
        // The counter is an int and is cast at the call; an int8_t counter could not pass 127, so
        // the loop would not end.
        for (int entrada = -128; entrada <= 127; ++entrada) {
            for (int excedentes : {-3, 0, 1, 2, 255}) {
                for (int bateria : {-1, 0, 1, 2, 3, 5, 8, 9, 17, 300, INT_MAX}) {
                    const int fenda =
                        Fenda_Na_Bateria(fendas, static_cast<int8_t>(entrada), bateria, excedentes);
                    ASSERT_LT(fenda, validas) << fendas << " fendas, entrada " << entrada << ", excedentes "
                                              << excedentes << ", bateria " << bateria;
                }
            }
        }
    }
}

// The values of an SParcial are pilot, laps, zone and time, in that order. Both directions are
// stated for each case, since a tie shows only as false in both.
struct Caso_Ordem {
    const char* nome;
    SParcial a;
    SParcial b;
    bool a_antes;
    bool b_antes;
};

void PrintTo(const Caso_Ordem& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class OrdemParcial : public testing::TestWithParam<Caso_Ordem> {};

TEST_P(OrdemParcial, Compara) {
    const Caso_Ordem& caso = GetParam();
    EXPECT_EQ(caso.a < caso.b, caso.a_antes);
    EXPECT_EQ(caso.b < caso.a, caso.b_antes);
}

// Less means further behind: fewer laps first, then the lower zone. The time counts only when both
// zones are 0, and then the larger one is behind; with zone 4 on both sides 90000 and 10 tie. Laps
// and times are unsigned, so 65535 laps are many and 0xFFFFFFFF is the slowest time. The pilot
// number does not break a tie.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemParcial,
    testing::Values(Caso_Ordem{"MenosVoltasAbaixo", {1, 40, 9, 1}, {2, 41, 0, 99}, true, false},
                    Caso_Ordem{"VoltasSemSinal", {1, 65535, 0, 0}, {2, 1, 0, 0}, false, true},
                    Caso_Ordem{"ZonaMenorAbaixo", {1, 50, 3, 0}, {2, 50, 5, 0}, true, false},
                    Caso_Ordem{"ZonaIgnoraTempo", {1, 50, 0, 90000}, {2, 50, 1, 10}, true, false},
                    Caso_Ordem{"ZonasIguaisEmpatam", {1, 50, 4, 90000}, {2, 50, 4, 10}, false, false},
                    Caso_Ordem{"MediaMaisLentaAbaixo", {1, 50, 0, 52000}, {2, 50, 0, 50000}, true, false},
                    Caso_Ordem{"TempoSemSinal", {1, 50, 0, 0xFFFFFFFFu}, {2, 50, 0, 1}, true, false},
                    Caso_Ordem{"TudoIgualEmpata", {1, 50, 0, 50000}, {2, 50, 0, 50000}, false, false}),
    [](const testing::TestParamInfo<Caso_Ordem>& caso) { return std::string(caso.param.nome); });

// voltas is given by lane from lane 0 up, not in the order driven, and must not be longer than the
// lane arrays. The total already includes the correction: 10 + 11 + 12 + 13 - 2 = 44.
SDados Dados_Piloto(uint8_t corrida, int8_t entrada, std::initializer_list<uint16_t> voltas, uint16_t zona,
                    int32_t correcao = 0) {
    SDados d;
    d.Corrida = corrida;
    d.Entrada = entrada;
    d.Zona = zona;
    d.Correcao = correcao;
    int i = 0;
    int total = correcao;
    for (uint16_t v : voltas) {
        // Every lane listed counts as driven, even with 0 laps, because it gets a best and a mean.
        // A test that needs a lane not driven has to clear both afterwards.
        d.Voltas[i] = v;
        d.Melhor[i] = 49000; // driven: a best the reader gave
        d.Media[i] = 50000;
        total += v;
        ++i;
    }
    d.Total_Voltas = static_cast<uint16_t>(total);
    return d;
}

SModelo Modelo_Base(uint8_t fendas) {
    SModelo modelo;
    modelo.Num_Fendas = fendas;
    modelo.Data_Evento = u"12/05/2024";
    modelo.Nome_Evento = u"Copa";
    // The folder is there to show that the foot of the section prints the file name alone.
    modelo.Arquivo_Corrida = u"/tmp/corridas/Etapa 3.INI";
    return modelo;
}

// A 4-lane race with one rest heat: pilot 4 rests first; 2 and 4 tie on stint 0 (equal means) and
// on stint 1 (4 is slower); pilot 1 leads on laps until its correction of -2 in the last stint.
struct Corrida_Quatro_Fendas {
    SModelo modelo = Modelo_Base(4);
    SClassificacao trabalho;

    Corrida_Quatro_Fendas() {
        // The last value is the number of rest heats, so a cycle has five heats. Pilot 4 gets no
        // entry in Pilotos below, which makes its name cell empty in the page.
        modelo.Corridas[0] = {u"Final A", {1, 2, 3, 4}, 1};
        modelo.Pilotos[1] = {u"Ana & Bia", 1};
        modelo.Pilotos[2] = {u"Caio", 1};
        modelo.Pilotos[3] = {u"Jos\u00E9", 1};
        trabalho.Dados_Vista[1] = Dados_Piloto(0, 0, {10, 11, 12, 13}, 3, -2);
        trabalho.Dados_Vista[2] = Dados_Piloto(0, 2, {12, 10, 9, 11}, 1);
        // By lane index, this is the lane pilot 2 drives second. Pilot 4 drives lane 2 second with
        // a mean of 56000, so at 20 laps each pilot 4 is placed behind.
        trabalho.Dados_Vista[2].Media[3] = 52000;
        trabalho.Dados_Vista[3] = Dados_Piloto(0, 1, {11, 12, 10, 10}, 2);
        trabalho.Dados_Vista[4] = Dados_Piloto(0, -1, {9, 12, 11, 12}, 5);
        trabalho.Dados_Vista[4].Media[2] = 56000;
        // Written by hand, best first, and it has to match the records above: 44 laps with zone 5,
        // 44 with 3, 43 and 42. The result columns of the page follow this list, not the stint
        // lists.
        trabalho.Classificacao = {4, 1, 3, 2};
    }
};

// Reduces the chart to pilot numbers so that whole orders can be compared. Empty lists are kept,
// which is why the expected values always have eight.
std::vector<std::vector<int32_t>> Ordem_Dos_Stints(const SGrafico& grafico) {
    std::vector<std::vector<int32_t>> ordem;
    for (const auto& lista : grafico.Parciais) {
        std::vector<int32_t> pilotos;
        for (const SParcial& p : lista) {
            pilotos.push_back(p.Piloto);
        }
        ordem.push_back(pilotos);
    }
    return ordem;
}

TEST(CalcularGrafico, StintsOrdenadosComCorrecaoSoNoUltimo) {
    Corrida_Quatro_Fendas corrida;
    const SGrafico grafico = Calcular_Grafico(corrida.modelo, corrida.trabalho);
    EXPECT_EQ(grafico.N, 4);
    // Stints count heats driven, not heats run, so a rest does not delay a pilot: pilot 3 rests in
    // the second heat and its second stint is the third heat. After stint 0 pilots 2 and 4 both
    // have 9 laps and a mean of 50000, and the smaller number comes first.
    EXPECT_EQ(Ordem_Dos_Stints(grafico),
              (std::vector<std::vector<int32_t>>{
                  {2, 4, 1, 3}, {4, 2, 1, 3}, {2, 4, 3, 1}, {2, 3, 1, 4}, {}, {}, {}, {}}));
    // Pilot 1 after each stint: lanes 0, 2, 3, 1; laps 10, 22, 35, then 46 - 2 with its zone.
    std::vector<uint16_t> voltas;
    for (int s = 0; s < 4; ++s) {
        for (const SParcial& p : grafico.Parciais[s]) {
            if (p.Piloto == 1) {
                voltas.push_back(p.Voltas);
                // Zone and correction enter with the last stint. Until then the zone is 0 and the
                // mean of the lane just driven breaks ties; at the end the time is 0, so that the
                // zone decides.
                EXPECT_EQ(p.Zona, s == 3 ? 3 : 0);
                EXPECT_EQ(p.Tempo, s == 3 ? 0u : 50000u);
            }
        }
    }
    EXPECT_EQ(voltas, (std::vector<uint16_t>{10, 22, 35, 44}));
}

// Half a race on 3 lanes (rotation 0, 2, 1): after the second stint both have 20 laps, but Ana has
// not driven her second lane yet, so its mean of 0 is no time and Bia, who drove hers, is ahead.
TEST(CalcularGrafico, FendaNaoCorridaNaoGanhaDesempate) {
    SModelo modelo = Modelo_Base(3);
    // No rest heats, so the cycle is the three lanes alone.
    modelo.Corridas[0] = {u"Final", {1, 2}, 0};
    SClassificacao trabalho;
    trabalho.Dados_Vista[1] = Dados_Piloto(0, 0, {20, 0, 0}, 0);  // lanes 0, then 2, then 1
    trabalho.Dados_Vista[2] = Dados_Piloto(0, 2, {0, 10, 10}, 0); // lanes 2, then 1, then 0
    // Pairs of pilot and lane index whose times are cleared, since Dados_Piloto marks every listed
    // lane as driven. Bia's lane 0 is her third and does not affect the stint checked here.
    for (auto [piloto, fenda] : {std::pair{1, 2}, {1, 1}, {2, 0}}) {
        SDados& d = trabalho.Dados_Vista[piloto];
        d.Melhor[fenda] = d.Media[fenda] = 0;
    }
    const SGrafico grafico = Calcular_Grafico(modelo, trabalho);
    // Each list runs from the pilot furthest behind to the leader.
    EXPECT_EQ(Ordem_Dos_Stints(grafico)[1], (std::vector<int32_t>{1, 2}));
}

// Race 300 is not race 44 (300 modulo 256): the chart takes race 300's rest heat.
TEST(CalcularGrafico, CorridaDeIndiceAcimaDe255UsaSeusProprioDescansos) {
    Corrida_Quatro_Fendas corrida;
    // Copying the race and deleting the original leaves index 300 as the one place with the rest
    // count of 1.
    corrida.modelo.Corridas[300] = corrida.modelo.Corridas[0];
    corrida.modelo.Corridas.erase(0);
    // Cut to eight bits, 300 would find this race, whose 0 rests give a cycle of four heats
    // instead of five, and pilot 4, who rests first, would need all five.
    corrida.modelo.Corridas[44] = {u"Outra", {1, 2, 3, 4}, 0};
    for (auto& [piloto, d] : corrida.trabalho.Dados_Vista) {
        d.Corrida = 300;
    }
    const SGrafico grafico = Calcular_Grafico(corrida.modelo, corrida.trabalho);
    EXPECT_EQ(Ordem_Dos_Stints(grafico),
              (std::vector<std::vector<int32_t>>{
                  {2, 4, 1, 3}, {4, 2, 1, 3}, {2, 4, 3, 1}, {2, 3, 1, 4}, {}, {}, {}, {}}));
}

TEST(CalcularGrafico, CorDaFendaDeEntradaOuClarasEmRodizio) {
    SModelo modelo = Modelo_Base(4);
    modelo.Corridas[0].Excedentes = 1;
    SClassificacao trabalho;
    trabalho.Dados_Vista[1] = Dados_Piloto(0, 2, {1, 1, 1, 1}, 0);
    for (int32_t piloto = 2; piloto <= 11; ++piloto) {
        // Ten pilots who rest first are more than the eight light colours, so the sequence has to
        // start over.
        trabalho.Dados_Vista[piloto] = Dados_Piloto(0, -1, {1, 1, 1, 1}, 0);
    }
    trabalho.Dados_Vista[12] = Dados_Piloto(0, 3, {1, 1, 1, 1}, 0);
    trabalho.Dados_Vista[13] = Dados_Piloto(0, 5, {1, 1, 1, 1}, 0);    // no such lane: never drives
    trabalho.Dados_Vista[14] = Dados_Piloto(0, -128, {1, 1, 1, 1}, 0); // never reaches lane 1
    trabalho.Dados_Vista[15] = Dados_Piloto(0, -1, {1, 1, 1, 1}, 0);
    // A pilot who starts in a lane takes the colour with that index. Those who rest first take 8
    // to 15 in turn: pilot 9 gets 15, pilot 10 gets 8 and pilot 11 gets 9. Pilots 12, 13 and 14
    // use up no turn, so pilot 15 gets 10.
    const SGrafico grafico = Calcular_Grafico(modelo, trabalho);
    const std::map<int32_t, uint8_t> esperadas = {{1, 2},  {2, 8},  {3, 9},  {4, 10}, {5, 11},
                                                  {6, 12}, {7, 13}, {8, 14}, {9, 15}, {10, 8},
                                                  {11, 9}, {12, 3}, {15, 10}};
    EXPECT_EQ(grafico.Cores_Pilotos, esperadas);
    // All 15 pilots count for the places of the chart, although 13 and 14 have no stint and no
    // colour, so the first list holds 13.
    EXPECT_EQ(grafico.N, 15);
    EXPECT_EQ(grafico.Parciais[0].size(), 13u);
}

TEST(CalcularGrafico, ListasNuncaPassamDeOitoNemDasFendas) {
    for (int fendas : {0, 1, 9, 255}) {
        SModelo modelo = Modelo_Base(static_cast<uint8_t>(fendas));
        // With this many rests the cycle is long enough for the pilot entering at -100 to drive
        // every lane, so both pilots belong in each list in use.
        modelo.Corridas[0].Excedentes = 255;
        SClassificacao trabalho;
        trabalho.Dados_Vista[1] = Dados_Piloto(0, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 0);
        trabalho.Dados_Vista[2] = Dados_Piloto(0, -100, {1, 2, 3, 4, 5, 6, 7, 8}, 0);
        const SGrafico grafico = Calcular_Grafico(modelo, trabalho);
        for (int s = 0; s < MAX_FENDAS; ++s) {
            // One list per lane, up to eight: with 9 or 255 lanes all eight hold both pilots, with
            // 1 lane just the first, and with 0 none.
            EXPECT_EQ(grafico.Parciais[s].size(), s < std::min(fendas, 8) ? 2u : 0u) << fendas << " fendas";
        }
    }
}

// lugar is the place in a stint list, so 0 is the pilot furthest behind and lies near the bottom
// of the drawing.
struct Caso_Ponto {
    int stint;
    int lugar;
    int fendas;
    int pilotos;
    const char* x;
    const char* y;
};

void PrintTo(const Caso_Ponto& caso, std::ostream* saida) {
    *saida << caso.x << " " << caso.y;
}

class PontoGrafico : public testing::TestWithParam<Caso_Ponto> {};

TEST_P(PontoGrafico, UmaCasaComZerosAoFim) {
    const Caso_Ponto& caso = GetParam();
    const SPonto_Str ponto = Ponto_Grafico(caso.stint, caso.lugar, caso.fendas, caso.pilotos);
    // The fields have six bytes, and all are compared. Padding the expected text with zeros shows
    // any byte left over after a short number such as 2.0.
    const auto campo = [](const char* texto) {
        std::string bytes(texto);
        bytes.resize(6, '\0');
        return bytes;
    };
    EXPECT_EQ(std::string(ponto.X, 6), campo(caso.x));
    EXPECT_EQ(std::string(ponto.Y, 6), campo(caso.y));
}

// X runs from 2 to 98 in equal steps: stint 1 of 4 lanes gives 2 + 96 / 3 = 34.0. Y is the middle
// of the row counted from the bottom: place 1 of 4 gives (1 - 1/4 - 1/8) * 100 = 62.5. One lane
// stays at 2.0 instead of dividing by zero, and 0 pilots give the same 50.0 as one.
INSTANTIATE_TEST_SUITE_P(
    Casos, PontoGrafico,
    testing::Values(Caso_Ponto{0, 0, 4, 4, "2.0", "87.5"}, Caso_Ponto{1, 1, 4, 4, "34.0", "62.5"},
                    Caso_Ponto{2, 2, 4, 4, "66.0", "37.5"}, Caso_Ponto{3, 3, 4, 4, "98.0", "12.5"},
                    Caso_Ponto{0, 0, 4, 3, "2.0", "83.3"}, Caso_Ponto{1, 1, 4, 3, "34.0", "50.0"},
                    Caso_Ponto{2, 2, 4, 3, "66.0", "16.7"}, Caso_Ponto{1, 0, 8, 8, "15.7", "93.8"},
                    Caso_Ponto{2, 1, 8, 8, "29.4", "81.3"}, Caso_Ponto{3, 7, 8, 8, "43.1", "6.3"},
                    Caso_Ponto{4, 0, 8, 1, "56.9", "50.0"}, Caso_Ponto{5, 0, 8, 6, "70.6", "91.7"},
                    Caso_Ponto{6, 5, 8, 6, "84.3", "8.3"}, Caso_Ponto{7, 1, 8, 6, "98.0", "75.0"},
                    Caso_Ponto{1, 0, 5, 2, "26.0", "75.0"}, Caso_Ponto{0, 0, 1, 0, "2.0", "50.0"}),
    [](const testing::TestParamInfo<Caso_Ponto>& caso) {
        // GoogleTest needs a different name for each case, made of letters and digits, so the name
        // is put together from all four inputs.
        const Caso_Ponto& p = caso.param;
        return "Stint" + std::to_string(p.stint) + "Lugar" + std::to_string(p.lugar) + "De" +
               std::to_string(p.pilotos) + "Em" + std::to_string(p.fendas) + "Fendas";
    });

// The expected section written here in UTF-8 with LF; in the page one byte per character
// (all of them Latin-1) and CR LF.
std::string Bytes_Da_Pagina(std::string_view texto) {
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Through unsigned char, because where plain char is signed the byte would be negative and
        // could never equal 0xC2 or 0xC3.
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c == '\n') {
            saida += "\r\n";
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < texto.size()) {
            // Two UTF-8 bytes become one: é is C3 A9, which gives (3 << 6) | 0x29 = E9.
            const auto seguinte = static_cast<unsigned char>(texto[++i]);
            saida += static_cast<char>(((c & 0x03u) << 6) | (seguinte & 0x3Fu));
        } else {
            saida += static_cast<char>(c);
        }
    }
    return saida;
}

void Substituir(std::string& texto, std::string_view marca, std::string_view valor) {
    // The search goes on behind the inserted text, so a value that contained the marker would not
    // be replaced again without end. {altura} occurs three times in a section, hence the loop.
    for (auto i = texto.find(marca); i != std::string::npos; i = texto.find(marca, i + valor.size())) {
        texto.replace(i, marca.size(), valor);
    }
}

// The parts of a section that differ between the two kinds of page, for N pilots (N > 0).
std::string Secao_Esperada(std::string texto, bool para_navegador, int pilotos) {
    // The two kinds differ by a few units in height. For four pilots the tables are 95 high in the
    // browser page and 97 in the embedded one, and the drawing cell is 96 and 98.
    if (para_navegador) {
        Substituir(texto, "{abertura}", "");
        Substituir(texto, "{altura}", std::to_string(pilotos * 24 - 1));
        Substituir(texto, "{desenho}",
                   "<td style=\"width:60%;height:" + std::to_string(pilotos * 24) + "\">");
        Substituir(texto, "{rodape}",
                   "<p style=\"font-size:10; \" >Arquivo : Etapa 3.INI (Versão 3.4.1)</p>\n");
    } else {
        // This font tag stays open for the whole section; its closing tag is the last one in the
        // embedded footer below.
        Substituir(texto, "{abertura}", "<font face=\"verdana\" size=\"2\">");
        Substituir(texto, "{altura}", std::to_string(pilotos * 24 + 1));
        Substituir(texto, "{desenho}",
                   "<td width=\"60%\" height=\"" + std::to_string(pilotos * 24 + 2) + "\">");
        Substituir(texto, "{rodape}",
                   "<font size=\"1\">Arquivo : Etapa 3.INI (Versão 3.4.1)</font>\n</font>\n");
    }
    // Converted last, so that the accents and line feeds of the inserted footer are turned into
    // page bytes as well.
    return Bytes_Da_Pagina(texto);
}

class SecaoGrafico : public testing::TestWithParam<bool> {};

// Runs every section test twice, with false for the embedded page and true for the browser page.
INSTANTIATE_TEST_SUITE_P(Variantes, SecaoGrafico, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& caso) {
                             return std::string(caso.param ? "Navegador" : "Embutida");
                         });

TEST_P(SecaoGrafico, CorridaDeQuatroFendasComDescanso) {
    Corrida_Quatro_Fendas corrida;
    Pagina pagina;
    // The 7 is the colspan of the title row, and race index 0 selects the title Final A; the
    // pilots and their order come from the standings passed in.
    Secao_Grafico(corrida.modelo, 0, GetParam(), pagina, 7, corrida.trabalho);
    // After one grid line per stint, each gap between stints has one line per pilot, in the order
    // of the later list: the first line ends at 87.5 because pilot 4 is last after stint 1.
    // Colours follow the entry lane, and pilot 4, who rests first, has the first light one. The
    // last column shows place, total laps and zone, as in 44/05.
    EXPECT_EQ(pagina.Bytes(), Secao_Esperada(R"html({abertura}<style>
td { border: 1px solid black; font-family: verdana; font-size: 12; }
</style>
<table border="1" width="100%" bordercolor="#000000" cellspacing="0">
  <tr>
    <td width="100%" colspan="7" align="center"><b>12/05/2024 -- Copa<br>Final A -- Progressão</b></td>
  </tr>
  <tr>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:8%;height:22">1</td></tr>
        <tr><td align="center" style="width:8%;height:22">2</td></tr>
        <tr><td align="center" style="width:8%;height:22">3</td></tr>
        <tr><td align="center" style="width:8%;height:22">4</td></tr>
      </table>
    </td>
    {desenho}
      <svg width="100%" height="100%" style="background-color:#C0C0C0" >
        <line x1="2.0%" y1="0%" x2="2.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="34.0%" y1="0%" x2="34.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="66.0%" y1="0%" x2="66.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="98.0%" y1="0%" x2="98.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="2.0%" y1="62.5%" x2="34.0%" y2="87.5%" style="stroke:#FF8080;stroke-width:2" />
        <line x1="2.0%" y1="87.5%" x2="34.0%" y2="62.5%" style="stroke:#00FF00;stroke-width:2" />
        <line x1="2.0%" y1="37.5%" x2="34.0%" y2="37.5%" style="stroke:#FF3030;stroke-width:2" />
        <line x1="2.0%" y1="12.5%" x2="34.0%" y2="12.5%" style="stroke:#FFFFFF;stroke-width:2" />
        <line x1="34.0%" y1="62.5%" x2="66.0%" y2="87.5%" style="stroke:#00FF00;stroke-width:2" />
        <line x1="34.0%" y1="87.5%" x2="66.0%" y2="62.5%" style="stroke:#FF8080;stroke-width:2" />
        <line x1="34.0%" y1="12.5%" x2="66.0%" y2="37.5%" style="stroke:#FFFFFF;stroke-width:2" />
        <line x1="34.0%" y1="37.5%" x2="66.0%" y2="12.5%" style="stroke:#FF3030;stroke-width:2" />
        <line x1="66.0%" y1="87.5%" x2="98.0%" y2="87.5%" style="stroke:#00FF00;stroke-width:2" />
        <line x1="66.0%" y1="37.5%" x2="98.0%" y2="62.5%" style="stroke:#FFFFFF;stroke-width:2" />
        <line x1="66.0%" y1="12.5%" x2="98.0%" y2="37.5%" style="stroke:#FF3030;stroke-width:2" />
        <line x1="66.0%" y1="62.5%" x2="98.0%" y2="12.5%" style="stroke:#FF8080;stroke-width:2" />
      </svg>
    </td>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:20%;height:22;color:#FFFFFF;background-color:#FF8080"></td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#FFFFFF;background-color:#FF3030">Ana &amp; Bia</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#000000;background-color:#FFFFFF">José</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#000000;background-color:#00FF00">Caio</td></tr>
      </table>
    </td>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:12%;height:22">1 - 44/05</td></tr>
        <tr><td align="center" style="width:12%;height:22">2 - 44/03</td></tr>
        <tr><td align="center" style="width:12%;height:22">3 - 43/02</td></tr>
        <tr><td align="center" style="width:12%;height:22">4 - 42/01</td></tr>
      </table>
    </td>
  </tr>
</table>
{rodape})html",
                                             GetParam(), 4));
    // Pilot 4 has no name; writing the page left the model as it was.
    EXPECT_FALSE(corrida.modelo.Pilotos.contains(4));
}

// Odd lane count: lanes 0, 2, 1. Pilot 3 leads, falls behind pilot 1 after stint 1 and leads again at the
// end.
TEST_P(SecaoGrafico, TresFendasTresPilotos) {
    SModelo modelo = Modelo_Base(3);
    // The angle brackets in the name check that the race title is escaped.
    modelo.Corridas[5] = {u"Bateria <B>", {1, 2, 3}, 0};
    modelo.Pilotos[1] = {u"Ana", 1};
    modelo.Pilotos[2] = {u"Bruno", 1};
    modelo.Pilotos[3] = {u"Carla", 1};
    SClassificacao trabalho;
    trabalho.Dados_Vista[1] = Dados_Piloto(5, 0, {5, 6, 7}, 1);
    trabalho.Dados_Vista[2] = Dados_Piloto(5, 2, {6, 5, 4}, 2);
    // In the order driven, pilot 3 has 8, 11 and 20 laps, pilot 1 has 5, 12 and 18, and pilot 2
    // has 4, 9 and 15. So pilots 1 and 3 change places in both gaps, which gives the crossing
    // lines, while pilot 2 stays at 83.3.
    trabalho.Dados_Vista[3] = Dados_Piloto(5, 1, {3, 8, 9}, 3);
    trabalho.Classificacao = {3, 1, 2};
    Pagina pagina;
    Secao_Grafico(modelo, 5, GetParam(), pagina, 5, trabalho);
    EXPECT_EQ(pagina.Bytes(), Secao_Esperada(R"html({abertura}<style>
td { border: 1px solid black; font-family: verdana; font-size: 12; }
</style>
<table border="1" width="100%" bordercolor="#000000" cellspacing="0">
  <tr>
    <td width="100%" colspan="5" align="center"><b>12/05/2024 -- Copa<br>Bateria &lt;B&gt; -- Progressão</b></td>
  </tr>
  <tr>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:8%;height:22">1</td></tr>
        <tr><td align="center" style="width:8%;height:22">2</td></tr>
        <tr><td align="center" style="width:8%;height:22">3</td></tr>
      </table>
    </td>
    {desenho}
      <svg width="100%" height="100%" style="background-color:#C0C0C0" >
        <line x1="2.0%" y1="0%" x2="2.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="50.0%" y1="0%" x2="50.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="98.0%" y1="0%" x2="98.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="2.0%" y1="83.3%" x2="50.0%" y2="83.3%" style="stroke:#00FF00;stroke-width:2" />
        <line x1="2.0%" y1="16.7%" x2="50.0%" y2="50.0%" style="stroke:#FFFFFF;stroke-width:2" />
        <line x1="2.0%" y1="50.0%" x2="50.0%" y2="16.7%" style="stroke:#FF3030;stroke-width:2" />
        <line x1="50.0%" y1="83.3%" x2="98.0%" y2="83.3%" style="stroke:#00FF00;stroke-width:2" />
        <line x1="50.0%" y1="16.7%" x2="98.0%" y2="50.0%" style="stroke:#FF3030;stroke-width:2" />
        <line x1="50.0%" y1="50.0%" x2="98.0%" y2="16.7%" style="stroke:#FFFFFF;stroke-width:2" />
      </svg>
    </td>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:20%;height:22;color:#000000;background-color:#FFFFFF">Carla</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#FFFFFF;background-color:#FF3030">Ana</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#000000;background-color:#00FF00">Bruno</td></tr>
      </table>
    </td>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:12%;height:22">1 - 20/03</td></tr>
        <tr><td align="center" style="width:12%;height:22">2 - 18/01</td></tr>
        <tr><td align="center" style="width:12%;height:22">3 - 15/02</td></tr>
      </table>
    </td>
  </tr>
</table>
{rodape})html",
                                             GetParam(), 3));
}

// A general view of two races on two lanes (race 1 has a rest heat) and a pilot of a race missing
// from the model, which ends after one stint: its line never starts and the results stop at 5.
TEST_P(SecaoGrafico, VisaoGeralMisturaCorridas) {
    SModelo modelo = Modelo_Base(2);
    modelo.Corridas[0] = {u"Semi 1", {1, 2}, 0};
    modelo.Corridas[1] = {u"Semi 2", {3, 4, 5}, 1};
    modelo.Pilotos[1] = {u"Ana", 1};
    modelo.Pilotos[2] = {u"Bruno", 1};
    modelo.Pilotos[3] = {u"Carla", 1};
    modelo.Pilotos[4] = {u"Davi", 1};
    modelo.Pilotos[5] = {u"Eva", 1};
    modelo.Pilotos[6] = {u"Fabio", 1};
    SClassificacao trabalho;
    trabalho.Dados_Vista[1] = Dados_Piloto(0, 0, {20, 21}, 2);
    trabalho.Dados_Vista[2] = Dados_Piloto(0, 1, {22, 18}, 1);
    trabalho.Dados_Vista[3] = Dados_Piloto(1, 0, {19, 23}, 4);
    trabalho.Dados_Vista[4] = Dados_Piloto(1, 1, {21, 20}, 2);
    // Makes pilot 4 slower than pilot 1 at 20 laps each after the first stint, so pilot 1 starts
    // at the top, at 8.3.
    trabalho.Dados_Vista[4].Media[1] = 51000;
    trabalho.Dados_Vista[5] = Dados_Piloto(1, -1, {18, 20}, 0);
    // Race 2 is not in Corridas and so has no rest heats: in its two heats the pilot rests once
    // and drives lane 0 once. The pilot still takes one of six rows, so the leader at the end lies
    // at 25.0 and not at 8.3.
    trabalho.Dados_Vista[6] = Dados_Piloto(2, -1, {17, 0}, 0);
    // Pilots 1 and 4 both end with 41 laps and zone 2, and stay in ascending number.
    trabalho.Classificacao = {3, 1, 4, 2, 5, 6};
    Pagina pagina;
    Secao_Grafico(modelo, VISAO_GERAL, GetParam(), pagina, 4, trabalho);
    EXPECT_EQ(pagina.Bytes(), Secao_Esperada(R"html({abertura}<style>
td { border: 1px solid black; font-family: verdana; font-size: 12; }
</style>
<table border="1" width="100%" bordercolor="#000000" cellspacing="0">
  <tr>
    <td width="100%" colspan="4" align="center"><b>12/05/2024 -- Copa<br>Geral -- Progressão</b></td>
  </tr>
  <tr>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:8%;height:22">1</td></tr>
        <tr><td align="center" style="width:8%;height:22">2</td></tr>
        <tr><td align="center" style="width:8%;height:22">3</td></tr>
        <tr><td align="center" style="width:8%;height:22">4</td></tr>
        <tr><td align="center" style="width:8%;height:22">5</td></tr>
        <tr><td align="center" style="width:8%;height:22">6</td></tr>
      </table>
    </td>
    {desenho}
      <svg width="100%" height="100%" style="background-color:#C0C0C0" >
        <line x1="2.0%" y1="0%" x2="2.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="98.0%" y1="0%" x2="98.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="2.0%" y1="58.3%" x2="98.0%" y2="91.7%" style="stroke:#FF8080;stroke-width:2" />
        <line x1="2.0%" y1="75.0%" x2="98.0%" y2="75.0%" style="stroke:#FFFFFF;stroke-width:2" />
        <line x1="2.0%" y1="8.3%" x2="98.0%" y2="58.3%" style="stroke:#FF3030;stroke-width:2" />
        <line x1="2.0%" y1="25.0%" x2="98.0%" y2="41.7%" style="stroke:#FFFFFF;stroke-width:2" />
        <line x1="2.0%" y1="41.7%" x2="98.0%" y2="25.0%" style="stroke:#FF3030;stroke-width:2" />
      </svg>
    </td>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:20%;height:22;color:#FFFFFF;background-color:#FF3030">Carla</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#FFFFFF;background-color:#FF3030">Ana</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#000000;background-color:#FFFFFF">Davi</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#000000;background-color:#FFFFFF">Bruno</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#FFFFFF;background-color:#FF8080">Eva</td></tr>
        <tr><td align="center" style="width:20%;height:22;color:#FFFFFF;background-color:#808080">Fabio</td></tr>
      </table>
    </td>
    <td>
      <table height="{altura}" >
        <tr><td align="center" style="width:12%;height:22">1 - 42/04</td></tr>
        <tr><td align="center" style="width:12%;height:22">2 - 41/02</td></tr>
        <tr><td align="center" style="width:12%;height:22">3 - 41/02</td></tr>
        <tr><td align="center" style="width:12%;height:22">4 - 40/01</td></tr>
        <tr><td align="center" style="width:12%;height:22">5 - 38/00</td></tr>
      </table>
    </td>
  </tr>
</table>
{rodape})html",
                                             GetParam(), 6));
    // Race index 2 was read as an empty race without being added to the model.
    EXPECT_FALSE(modelo.Corridas.contains(2));
}

TEST(SecaoGraficoSemPilotos, Navegador) {
    SModelo modelo = Modelo_Base(4);
    Pagina pagina;
    // With no pilot the tables get 0 * 24 - 1 = -1 as their height, and the drawing cell has no
    // height at all, because a size of 0 is left out of the tag. The grid lines remain, as they
    // depend on the number of lanes. The view has no name, so the title is just the dash and the
    // word after it.
    Secao_Grafico(modelo, VISAO_NENHUMA, true, pagina, 7, SClassificacao{});
    EXPECT_EQ(pagina.Bytes(), Bytes_Da_Pagina(R"html(<style>
td { border: 1px solid black; font-family: verdana; font-size: 12; }
</style>
<table border="1" width="100%" bordercolor="#000000" cellspacing="0">
  <tr>
    <td width="100%" colspan="7" align="center"><b>12/05/2024 -- Copa<br> -- Progressão</b></td>
  </tr>
  <tr>
    <td>
      <table height="-1" >
      </table>
    </td>
    <td style="width:60%">
      <svg width="100%" height="100%" style="background-color:#C0C0C0" >
        <line x1="2.0%" y1="0%" x2="2.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="34.0%" y1="0%" x2="34.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="66.0%" y1="0%" x2="66.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="98.0%" y1="0%" x2="98.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
      </svg>
    </td>
    <td>
      <table height="-1" >
      </table>
    </td>
    <td>
      <table height="-1" >
      </table>
    </td>
  </tr>
</table>
<p style="font-size:10; " >Arquivo : Etapa 3.INI (Versão 3.4.1)</p>
)html"));
}

TEST(SecaoGraficoSemPilotos, Embutida) {
    SModelo modelo = Modelo_Base(4);
    Pagina pagina;
    // The embedded sizes add to zero instead, 1 for the tables and 2 for the drawing cell, so here
    // the height is written. The font tag opened at the start must be closed even in an empty
    // section.
    Secao_Grafico(modelo, VISAO_NENHUMA, false, pagina, 7, SClassificacao{});
    EXPECT_EQ(pagina.Bytes(), Bytes_Da_Pagina(R"html(<font face="verdana" size="2"><style>
td { border: 1px solid black; font-family: verdana; font-size: 12; }
</style>
<table border="1" width="100%" bordercolor="#000000" cellspacing="0">
  <tr>
    <td width="100%" colspan="7" align="center"><b>12/05/2024 -- Copa<br> -- Progressão</b></td>
  </tr>
  <tr>
    <td>
      <table height="1" >
      </table>
    </td>
    <td width="60%" height="2">
      <svg width="100%" height="100%" style="background-color:#C0C0C0" >
        <line x1="2.0%" y1="0%" x2="2.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="34.0%" y1="0%" x2="34.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="66.0%" y1="0%" x2="66.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
        <line x1="98.0%" y1="0%" x2="98.0%" y2="100%" style="stroke:#E0E0E0;stroke-width:2" />
      </svg>
    </td>
    <td>
      <table height="1" >
      </table>
    </td>
    <td>
      <table height="1" >
      </table>
    </td>
  </tr>
</table>
<font size="1">Arquivo : Etapa 3.INI (Versão 3.4.1)</font>
</font>
)html"));
}

} // namespace
