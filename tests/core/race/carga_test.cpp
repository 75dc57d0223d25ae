/*
 * Checks the loading call Carregar_Corrida and the reset Limpar_Dados on an SModelo. Several tests
 * write a small race text into a Pasta_Teste, load it by path and compare the returned SCarga,
 * with its state, error text and warnings, with what the model then holds. Some reuse one model
 * over several loads, which shows that a load starts afresh and that a refused one leaves no
 * earlier event behind. The Exemplos tests load the files under GR_DIR_EXEMPLOS instead, so their
 * expected numbers must change together with those files.
 */
#include "race/carga.h"
#include "race/texto.h"

#include "caminhos_teste.h"
#include "tests/pasta_teste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One race, two pilots and one heat with a lane for each. The text ends inside [race_1_1], and
// Erro_De_Conversao relies on that: a slot line appended to it still belongs to this heat.
const std::string VALIDO = "[config]\nname=Copa\ndate=14/12\n[races]\n1=Final\n[pilots]\n7=Ana\n9=Bruno\n"
                           "[race_1_1]\nslot_1_pilot_number=7\nslot_2_pilot_number=9\n";

TEST(Limpar_Dados, Modelo_Vazio) {
    SModelo m;
    m.Sem_Tomada = true;
    m.Num_Fendas = 3;
    m.Visao_Atual = 4;
    m.Nome_Evento = u"x";
    m.Data_Evento = u"x";
    m.Arquivo_Corrida = u"x";
    // On a map, operator[] inserts a default entry, so these bare expressions are enough to make
    // the containers non-empty before the reset.
    m.Pilotos[1];
    m.Corridas[1];
    m.Dados[1][1];
    m.Qualificacao[0].resize(1);
    m.Qualificacao[1].resize(1);
    m.Fases[0].resize(3);
    m.Fases[1].resize(3);
    Limpar_Dados(m);
    EXPECT_FALSE(m.Sem_Tomada);
    // The reset gives 8 lanes, not 0. The 3 set above differs from it, so a reset that forgot this
    // field would fail here.
    EXPECT_EQ(m.Num_Fendas, 8);
    EXPECT_EQ(m.Visao_Atual, VISAO_NENHUMA);
    EXPECT_TRUE(m.Nome_Evento.empty() && m.Data_Evento.empty() && m.Arquivo_Corrida.empty());
    EXPECT_TRUE(m.Pilotos.empty() && m.Corridas.empty() && m.Dados.empty());
    EXPECT_TRUE(m.Qualificacao[0].empty() && m.Qualificacao[1].empty());
    EXPECT_TRUE(m.Fases[0].empty() && m.Fases[1].empty());
}

TEST(Carregar_Corrida, Carregado_Guarda_O_Caminho_Como_Veio) {
    Pasta_Teste pasta;
    // The name has spaces, accented letters and an upper-case extension: the path has to come back
    // unchanged, and .INI has to count as .ini.
    const std::u16string caminho = Texto_De(pasta.Gravar("Copa de Inverno ção.INI", VALIDO));
    SModelo m;
    const SCarga carga = Carregar_Corrida(m, caminho);
    EXPECT_EQ(carga.estado, SCarga::Estado::Carregado);
    EXPECT_TRUE(carga.erro.empty());
    EXPECT_TRUE(carga.avisos.empty());
    EXPECT_EQ(m.Arquivo_Corrida, caminho);
    EXPECT_EQ(m.Visao_Atual, VISAO_NENHUMA);
    EXPECT_EQ(m.Fases[0], std::vector<bool>{true});
    EXPECT_EQ(m.Pilotos.at(7).Num_Corridas, 1);

    // The same file again gives the same model (the counters are not carried over).
    const SCarga outra = Carregar_Corrida(m, caminho);
    EXPECT_EQ(outra.estado, SCarga::Estado::Carregado);
    EXPECT_EQ(m.Pilotos.at(7).Num_Corridas, 1);
    EXPECT_EQ(m.Fases[0], std::vector<bool>{true});
}

TEST(Carregar_Corrida, Invalido_Depois_De_Valido_Limpa_Tudo) {
    Pasta_Teste pasta;
    SModelo m;
    // ASSERT, because with a model that was never filled the checks in the loop would pass without
    // proving anything.
    ASSERT_EQ(Carregar_Corrida(m, Texto_De(pasta.Gravar("a.ini", VALIDO))).estado, SCarga::Estado::Carregado);
    m.Visao_Atual = 0;
    for (const char* nome : {"b.txt", "c.ini", "sem_extensao"}) {
        // b.txt and sem_extensao hold valid text, so only their names can get them refused. c.ini
        // has a good name, so only its content can: it lacks the date, the races and the pilots.
        const auto arquivo = pasta.Gravar(nome, std::string(nome) == "c.ini" ? "[config]\nname=X\n" : VALIDO);
        const SCarga carga = Carregar_Corrida(m, Texto_De(arquivo));
        EXPECT_EQ(carga.estado, SCarga::Estado::Invalido) << nome;
        EXPECT_EQ(carga.erro, "Arquivo Inválido!!!");
        EXPECT_TRUE(m.Arquivo_Corrida.empty());
        EXPECT_EQ(m.Visao_Atual, VISAO_NENHUMA);
        EXPECT_TRUE(m.Corridas.empty());
        EXPECT_TRUE(m.Fases[0].empty());
    }
    EXPECT_EQ(Carregar_Corrida(m, Texto_De(pasta.Caminho() / "nao_existe.ini")).estado,
              SCarga::Estado::Invalido);
}

TEST(Carregar_Corrida, Erro_De_Conversao) {
    Pasta_Teste pasta;
    SModelo m;
    // slot_1_laps=3 joins the open [race_1_1] section, which gives pilot 7 three laps. The mean
    // 25.5 then fails because the decimal separator is a comma.
    const auto arquivo = pasta.Gravar("m.ini", VALIDO + "slot_1_laps=3\n[gp_result_means]\n7=25.5\n");
    const SCarga carga = Carregar_Corrida(m, Texto_De(arquivo));
    EXPECT_EQ(carga.estado, SCarga::Estado::Erro_Conversao);
    EXPECT_EQ(carga.erro, "'25.5' is not a valid floating point value");
    // The path stays empty after a conversion error, although data read before the error remains
    // in the model. An empty path therefore tells that no race is loaded.
    EXPECT_TRUE(m.Arquivo_Corrida.empty());
    EXPECT_EQ(m.Dados.at(0).at(7).Total_Voltas, 3); // partly filled
}

TEST(Carregar_Corrida, Mensagens_De_Fase_Nao_Param_A_Carga) {
    Pasta_Teste pasta;
    SModelo m;
    const auto arquivo = pasta.Gravar(
        "f.ini",
        "[config]\nname=C\ndate=D\n[races]\n1=A\n2=B\n3=C\n[pilots]\n1=P\n2=Q\n"
        "[race_1_1]\nslot_1_pilot_number=1\n[race_2_1]\nslot_1_pilot_number=1\nslot_2_pilot_number=2\n"
        "[race_3_1]\nslot_1_pilot_number=1\n");
    const SCarga carga = Carregar_Corrida(m, Texto_De(arquivo));
    EXPECT_EQ(carga.estado, SCarga::Estado::Carregado);
    // Race A is the first for pilot 1. Race B mixes pilot 1, who has one race, with pilot 2, who
    // has none: bad distribution. The counts stay, so pilot 1 enters race C with two races behind,
    // which is below the semi-finals.
    EXPECT_EQ(carga.avisos, (std::vector<std::string>{"Distribução de pilotos inválida!!!",
                                                      "´Corridas abaixo de semi-finais!!!"}));
    EXPECT_EQ(m.Arquivo_Corrida, Texto_De(arquivo));
}

// What one example file must give. The phase vectors are indexed by race number less one and end
// at the last race marked: {false, false, true} in fase_2 means that only race 3 is in the second
// phase.
struct SExemplo {
    const char* arquivo;
    uint8_t fendas;
    std::size_t pilotos;
    std::vector<bool> fase_1, fase_2;
};

class Exemplos : public testing::TestWithParam<SExemplo> {};

TEST_P(Exemplos, Carregam_Com_As_Fases_Esperadas) {
    SModelo m;
    const SCarga carga =
        Carregar_Corrida(m, Texto_De(std::filesystem::path(GR_DIR_EXEMPLOS) / GetParam().arquivo));
    ASSERT_EQ(carga.estado, SCarga::Estado::Carregado) << carga.erro;
    EXPECT_TRUE(carga.avisos.empty());
    EXPECT_EQ(m.Num_Fendas, GetParam().fendas);
    EXPECT_EQ(m.Pilotos.size(), GetParam().pilotos);
    EXPECT_EQ(m.Fases[0], GetParam().fase_1);
    EXPECT_EQ(m.Fases[1], GetParam().fase_2);
    EXPECT_FALSE(m.Sem_Tomada);
    // This list leaves out entries without a time, so the size matches only if as many entries
    // have a qualifying time as there are pilots.
    EXPECT_EQ(m.Qualificacao[1].size(), GetParam().pilotos);
    for (const auto& [indice, dados] : m.Dados) {
        for (const auto& [piloto, d] : dados) {
            // Summed so that a pilot with zone 0 passes on a positive mean, and the other way
            // round. Both at zero fail.
            EXPECT_GT(d.Zona + d.Media_Voltas, 0.0f) << indice << " " << piloto;
            // The floor depends on the lanes: 79 laps with 4 lanes, 159 with 8.
            EXPECT_GE(int{d.Total_Voltas}, 20 * m.Num_Fendas - 1); // a correction may take one lap
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eventos, Exemplos,
                         testing::Values(SExemplo{"etapa.ini", 4, 10, {true, true}, {false, false, true}},
                                         SExemplo{"corrida_unica.ini", 4, 6, {true}, {}},
                                         SExemplo{"grande.ini",
                                                  8,
                                                  64,
                                                  std::vector<bool>(8, true),
                                                  {false, false, false, false, false, false, false, false,
                                                   true, true}}),
                         [](const auto& caso) {
                             const std::string nome = caso.param.arquivo;
                             // Test names in gtest take only letters, digits and underscores, so
                             // the name is cut at the dot: etapa.ini becomes etapa.
                             return nome.substr(0, nome.find('.'));
                         });

TEST(Exemplos, Etapa_Tem_Acentos_Baterias_De_Descanso_E_Correcao) {
    SModelo m;
    ASSERT_EQ(Carregar_Corrida(m, Texto_De(std::filesystem::path(GR_DIR_EXEMPLOS) / "etapa.ini")).estado,
              SCarga::Estado::Carregado);
    EXPECT_EQ(m.Nome_Evento, u"3ª Etapa do Campeonato do Clube");
    EXPECT_EQ(m.Pilotos.at(1).Nome, u"João Araújo");
    EXPECT_EQ(m.Corridas.at(0).Excedentes, 1);
    EXPECT_EQ(m.Corridas.at(1).Excedentes, 1);
    int correcoes = 0;
    for (const auto& [indice, dados] : m.Dados) {
        for (const auto& [piloto, d] : dados) {
            // The comparison adds 0 or 1, so this counts the entries that have a correction. A
            // correction of -2 counts once, just like one of 2.
            correcoes += d.Correcao != 0;
        }
    }
    EXPECT_GE(correcoes, 1);
}

} // namespace
