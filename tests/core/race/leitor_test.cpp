/*
 * Passes whole race texts to Ler_Corrida_Bytes and checks both the result and the SModelo it
 * fills. The texts are put together from pieces: CONFIG and RACES_PILOTS for the headers, Fenda
 * for one lane of a heat, Medias for a single mean. Ler clears a model, reads the text and returns
 * model and result together, so tests can also look at what a refused read left behind. Tables
 * cover acceptance, mean values and lap corrections; the single tests follow one rule each through
 * the model, and two of them check file names and paths.
 */
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "tests/plataforma_teste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

const std::string CONFIG = "[config]\nname=Copa de Inverno\ndate=14/12\n";
// Built from CONFIG during static initialisation, which runs from top to bottom within a file, so
// CONFIG has to stand above it. The text ends inside [pilots], and what is appended should open a
// section of its own. Its two pilots mean that only [qualifying_1] and [qualifying_2] are looked
// up.
const std::string MINIMO = CONFIG + "[races]\n1=Final\n[pilots]\n7=Ana\n9=Bruno\n";

struct SResultado {
    SModelo modelo;
    SLeitura leitura;
};

SResultado Ler(const std::string& arquivo) {
    SResultado r;
    // Gives every read the same starting point, such as 8 lanes, so that a value found afterwards
    // can be told from the default.
    Limpar_Dados(r.modelo);
    r.leitura = Ler_Corrida_Bytes(r.modelo, arquivo);
    return r;
}

// A heat line set for one slot.
std::string Fenda(int t, int piloto, int voltas, int melhor, int media, int penalidades = 0) {
    // For t = 1 the keys begin with "slot_1_". The last one is spelled penaltys because that is
    // the key the reader looks up: Evento_Tipico passes 2 for it and finds it in Penalidades.
    const std::string s = "slot_" + std::to_string(t) + "_";
    return s + "pilot_number=" + std::to_string(piloto) + "\n" + s + "laps=" + std::to_string(voltas) + "\n" +
           s + "best=" + std::to_string(melhor) + "\n" + s + "mean=" + std::to_string(media) + "\n" + s +
           "penaltys=" + std::to_string(penalidades) + "\n";
}

struct SCaso {
    const char* nome;
    std::string arquivo;
    Leitura esperado;
};

class Ler_Corrida_Casos : public testing::TestWithParam<SCaso> {};

TEST_P(Ler_Corrida_Casos, Resultado) {
    EXPECT_EQ(Ler(GetParam().arquivo).leitura.estado, GetParam().esperado);
}

// The same headers that close MINIMO, kept apart so that a case can put a different [config]
// section in front of them, or none.
const std::string RACES_PILOTS = "[races]\n1=Final\n[pilots]\n7=Ana\n9=Bruno\n";
// Pilot 7 on lane 1 and pilot 9 on lane 2. The mean cases need this heat, because a mean is
// converted only for a pilot who drove in the race.
const std::string HEAT_1 = "[race_1_1]\n" + Fenda(1, 7, 25, 51020, 55400) + Fenda(2, 9, 24, 52000, 56000);
// One mean for pilot 7, who drives in HEAT_1, so the value does get converted. In
// media_sem_baterias nobody has driven, and even "abc" does no harm.
std::string Medias(const std::string& valor) {
    // A value that is not zero but too small for a double, such as 1e-400, is an error, while
    // 0e-99999 is a plain zero and 1e-310 still fits as a subnormal. At the top the limit is the
    // largest float, about 3,40282347e38: 3,4028234e38 is below it and 3,4028235e38 above.
    return MINIMO + HEAT_1 + "[gp_result_means]\n7=" + valor + "\n";
}
// Lanes are counted from the lap keys of a first heat, so n such keys in a row give n lanes. The
// table uses 8, the most that is accepted, and 9.
std::string Fendas_No_Primeiro_Heat(int n) {
    std::string arquivo = MINIMO + "[race_1_1]\n";
    for (int t = 1; t <= n; ++t) {
        arquivo += "slot_" + std::to_string(t) + "_laps=1\n";
    }
    return arquivo;
}

// A race number counts after wrapping to 32 bits and must be 1 to 65535: 4294967297 becomes 1 and
// passes, while 2000000000 is dropped, and without another race the file is refused. In [races]
// and [pilots] a first line without "=" refuses the file; in [races] a later one does not. A
// qualifying pilot must be above zero. The lane is judged as 16 bits: 65536 becomes 0 and is
// refused, -1 becomes 65535 and passes. [qualifying_3] is not looked at with only two pilots.
INSTANTIATE_TEST_SUITE_P(
    Arquivos, Ler_Corrida_Casos,
    testing::Values(
        SCaso{"minimo", MINIMO, Leitura::Valida}, SCaso{"vazio", "", Leitura::Invalida},
        SCaso{"sem_config", RACES_PILOTS, Leitura::Invalida},
        SCaso{"nome_vazio", "[config]\nname=\ndate=14/12\n" + RACES_PILOTS, Leitura::Invalida},
        SCaso{"nome_so_aspas", "[config]\nname=\"\"\ndate=14/12\n" + RACES_PILOTS, Leitura::Invalida},
        SCaso{"sem_data", "[config]\nname=Copa\n" + RACES_PILOTS, Leitura::Invalida},
        SCaso{"sem_races", CONFIG + "[pilots]\n7=Ana\n", Leitura::Invalida},
        SCaso{"races_vazia", CONFIG + "[races]\n[pilots]\n7=Ana\n", Leitura::Invalida},
        SCaso{"races_primeira_linha_sem_igual", CONFIG + "[races]\nFinal\n1=Final\n[pilots]\n7=Ana\n",
              Leitura::Invalida},
        SCaso{"races_linha_sem_igual_depois", CONFIG + "[races]\n1=Final\nFinal\n[pilots]\n7=Ana\n",
              Leitura::Valida},
        SCaso{"races_numero_zero", CONFIG + "[races]\n0=Final\n[pilots]\n7=Ana\n", Leitura::Invalida},
        SCaso{"races_numero_negativo", CONFIG + "[races]\n-3=Final\n[pilots]\n7=Ana\n", Leitura::Invalida},
        SCaso{"races_sem_numero", CONFIG + "[races]\nfinal=Final\n[pilots]\n7=Ana\n", Leitura::Invalida},
        SCaso{"races_numero_enorme", CONFIG + "[races]\n2000000000=Final\n[pilots]\n7=Ana\n",
              Leitura::Invalida},
        SCaso{"races_numero_que_da_a_volta", CONFIG + "[races]\n4294967297=Final\n[pilots]\n7=Ana\n",
              Leitura::Valida},
        SCaso{"races_maior_numero", CONFIG + "[races]\n65535=Final\n[pilots]\n7=Ana\n", Leitura::Valida},
        SCaso{"races_ignoradas_e_uma_boa", CONFIG + "[races]\n0=A\n-1=B\n2=C\n[pilots]\n7=Ana\n",
              Leitura::Valida},
        SCaso{"sem_pilots", CONFIG + "[races]\n1=Final\n", Leitura::Invalida},
        SCaso{"pilots_primeira_linha_sem_igual", CONFIG + "[races]\n1=Final\n[pilots]\nAna\n7=Ana\n",
              Leitura::Invalida},
        SCaso{"tomada_piloto_zero", MINIMO + "[qualifying_1]\npilot_number=0\nslot_number=1\n",
              Leitura::Invalida},
        SCaso{"tomada_piloto_negativo", MINIMO + "[qualifying_2]\npilot_number=-7\nslot_number=1\n",
              Leitura::Invalida},
        SCaso{"tomada_fenda_zero", MINIMO + "[qualifying_1]\npilot_number=7\nslot_number=0\n",
              Leitura::Invalida},
        SCaso{"tomada_fenda_65536", MINIMO + "[qualifying_1]\npilot_number=7\nslot_number=65536\n",
              Leitura::Invalida},
        SCaso{"tomada_fenda_negativa", MINIMO + "[qualifying_1]\npilot_number=7\nslot_number=-1\n",
              Leitura::Valida},
        SCaso{"tomada_alem_dos_pilotos", MINIMO + "[qualifying_3]\npilot_number=0\nslot_number=0\n",
              Leitura::Valida},
        SCaso{"tomada_sem_chaves", MINIMO + "[qualifying_1]\npilot_number\n", Leitura::Valida},
        SCaso{"oito_fendas", Fendas_No_Primeiro_Heat(8), Leitura::Valida},
        SCaso{"nove_fendas", Fendas_No_Primeiro_Heat(9), Leitura::Invalida},
        SCaso{"media_virgula", Medias("25,5"), Leitura::Valida},
        SCaso{"media_inteira", Medias("25"), Leitura::Valida},
        SCaso{"media_virgula_no_fim", Medias("25,"), Leitura::Valida},
        SCaso{"media_virgula_no_inicio", Medias(",5"), Leitura::Valida},
        SCaso{"media_expoente", Medias("-1,5E2"), Leitura::Valida},
        SCaso{"media_vazia", Medias(""), Leitura::Valida},
        SCaso{"media_aspas", Medias("'2,5'"), Leitura::Valida},
        SCaso{"media_ponto", Medias("25.5"), Leitura::Erro_Conversao},
        SCaso{"media_texto", Medias("abc"), Leitura::Erro_Conversao},
        SCaso{"media_so_virgula", Medias(","), Leitura::Erro_Conversao},
        SCaso{"media_expoente_sem_digitos", Medias("1e"), Leitura::Erro_Conversao},
        SCaso{"media_fora_do_float", Medias("1e39"), Leitura::Erro_Conversao},
        SCaso{"media_fora_do_double", Medias("1e999"), Leitura::Erro_Conversao},
        SCaso{"media_dois_sinais", Medias("--1"), Leitura::Erro_Conversao},
        SCaso{"media_abaixo_do_double", Medias("1e-400"), Leitura::Erro_Conversao},
        SCaso{"media_negativa_abaixo_do_double", Medias("-1e-400"), Leitura::Erro_Conversao},
        SCaso{"media_subnormal_do_double", Medias("1e-310"), Leitura::Valida},
        SCaso{"media_zero_com_expoente_enorme", Medias("0e-99999"), Leitura::Valida},
        SCaso{"media_abaixo_do_maior_float", Medias("3,4028234e38"), Leitura::Valida},
        // Above the largest float as a double, though a float rounding would reach it.
        SCaso{"media_acima_do_maior_float", Medias("3,4028235e38"), Leitura::Erro_Conversao},
        SCaso{"media_de_piloto_fora_da_corrida", MINIMO + HEAT_1 + "[gp_result_means]\n8=abc\n",
              Leitura::Valida},
        SCaso{"media_sem_baterias", MINIMO + "[gp_result_means]\n7=abc\n", Leitura::Valida}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Ler_Corrida, Arquivo_Minimo) {
    const auto r = Ler(MINIMO);
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    const SModelo& m = r.modelo;
    EXPECT_EQ(m.Nome_Evento, u"Copa de Inverno");
    EXPECT_EQ(m.Data_Evento, u"14/12");
    ASSERT_EQ(m.Corridas.size(), 1u);
    EXPECT_EQ(m.Corridas.at(0).Nome, u"Final");
    ASSERT_EQ(m.Pilotos.size(), 2u);
    EXPECT_EQ(m.Pilotos.at(7).Nome, u"Ana");
    EXPECT_EQ(m.Pilotos.at(9).Nome, u"Bruno");
    EXPECT_TRUE(m.Sem_Tomada);
    // The lanes fall from the default 8 to 2 when no heat is there: lanes 1 and 2 are taken for
    // granted, and counting starts at slot 3.
    EXPECT_EQ(m.Num_Fendas, 2);
    // Reading a race name gives an entry in Corridas but none in Dados; that comes with the first
    // heat. Code using Dados.at must allow for a race that has not been driven.
    EXPECT_TRUE(m.Dados.empty());
}

// The typical event: qualifying, two heats with swapped slots, zones, means and a correction.
TEST(Ler_Corrida, Evento_Tipico) {
    // Pilot 7 drives lane 1 and then lane 2, pilot 9 the other way round. The arrays in SDados go
    // by lane number less one and not by heat, so pilot 9 has 23 laps in Voltas[0] although they
    // come from the second heat.
    const auto r = Ler(
        MINIMO + "[qualifying_1]\npilot_number=7\nslot_number=2\nlaps=12\nbest=52340\npenaltys=0\n" +
        "[qualifying_2]\npilot_number=9\nslot_number=1\nlaps=11\nbest=53000\npenaltys=1\n" + HEAT_1 +
        "[race_1_2]\n" + Fenda(1, 9, 23, 51500, 55000, 2) + Fenda(2, 7, 26, 0, 54000) +
        "[gp_result_zone]\n7=3\n9=11\n[gp_result_means]\n7=25,5\n9=24,5\n" + "[pilots_corrections]\n9=1\n");
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    const SModelo& m = r.modelo;
    EXPECT_FALSE(m.Sem_Tomada);
    ASSERT_EQ(m.Qualificacao[0].size(), 2u);
    // Qualificacao[0] keeps the order of the sections, so index 1 is [qualifying_2].
    // Qualificacao[1] holds the ranking, best time first: 52340 puts pilot 7 ahead of pilot 9 with
    // 53000.
    const SQualificacao& q = m.Qualificacao[0][1];
    EXPECT_EQ(q.Piloto, 9);
    EXPECT_EQ(q.Fenda, 1);
    EXPECT_EQ(q.Voltas, 11);
    EXPECT_EQ(q.Melhor, 53000u);
    EXPECT_EQ(q.Penalidades, 1);
    EXPECT_EQ(q.Posicao, 2);
    ASSERT_EQ(m.Qualificacao[1].size(), 2u);
    EXPECT_EQ(m.Qualificacao[1][0].Piloto, 7);
    EXPECT_EQ(m.Qualificacao[1][0].Posicao, 1);

    EXPECT_EQ(m.Num_Fendas, 2);
    EXPECT_EQ(m.Corridas.at(0).Pilotos, (std::set<int32_t>{7, 9}));
    EXPECT_EQ(m.Corridas.at(0).Excedentes, 0);
    const SDados& ana = m.Dados.at(0).at(7);
    EXPECT_EQ(ana.Voltas[0], 25);
    EXPECT_EQ(ana.Voltas[1], 26);
    EXPECT_EQ(ana.Total_Voltas, 51);
    EXPECT_EQ(ana.Melhor[0], 51020u);
    // A best of 0 in the file means that there was no time. It is stored as SEM_TEMPO, so that the
    // zero cannot win as the smallest time, and Fenda_Melhor stays on lane 1.
    EXPECT_EQ(ana.Melhor[1], SEM_TEMPO);
    EXPECT_EQ(ana.Media[0], 55400u);
    EXPECT_EQ(ana.Media[1], 54000u);
    EXPECT_EQ(ana.Fenda_Melhor, 1);
    // The smaller mean wins, 54000 on lane 2 against 55400 on lane 1. Both Fenda fields count
    // lanes from 1, unlike the array indexes.
    EXPECT_EQ(ana.Fenda_Media, 2);
    // For a pilot who drives in the first heat this is the lane less one: 0 for lane 1 here, and 1
    // for pilot 9 on lane 2.
    EXPECT_EQ(ana.Entrada, 0);
    EXPECT_EQ(ana.Zona, 3);
    EXPECT_FLOAT_EQ(ana.Media_Voltas, 25.5f);
    EXPECT_EQ(ana.Correcao, 0);
    EXPECT_EQ(ana.Corrida, 0);
    for (int f = 2; f < MAX_FENDAS; ++f) {
        // A lane that was not driven keeps 0, while one driven without a time has SEM_TEMPO. Code
        // looking for a smallest time has to tell the two apart.
        EXPECT_EQ(ana.Melhor[f], 0u) << f;
    }
    const SDados& bruno = m.Dados.at(0).at(9);
    EXPECT_EQ(bruno.Entrada, 1);
    EXPECT_EQ(bruno.Penalidades[0], 2);
    // The laps of both heats plus the correction of 1, so Total_Voltas already includes it and it
    // must not be added again.
    EXPECT_EQ(bruno.Total_Voltas, 24 + 23 + 1);
    EXPECT_EQ(bruno.Correcao, 1);
    EXPECT_EQ(bruno.Zona, 11);
    EXPECT_FLOAT_EQ(bruno.Media_Voltas, 24.5f);
}

// The one extension check of every program: race files, PDF documents.
TEST(Tem_Extensao, Ultimo_Ponto_Do_Nome_Em_Qualquer_Caixa) {
    // Only the last dot of the last path part counts. etapa.ini.bak is therefore not a race file,
    // and in a.ini/etapa the dot belongs to the folder. A name that is nothing but .ini is
    // accepted.
    const std::pair<std::u16string, bool> ini[] = {
        {u"etapa.ini", true},      {u"ETAPA.INI", true},
        {u"e.Ini", true},          {u".ini", true},
        {u"etapa.ini.bak", false}, {u"etapa.inix", false},
        {u"etapa", false},         {u"etapa.in", false},
        {u"a.ini/etapa", false},   {u"/corridas/c.d.INI", true},
        {u"etapa\u00cdni", false},
    };
    for (const auto& [caminho, esperado] : ini) {
        EXPECT_EQ(Tem_Extensao(caminho, u".ini"), esperado) << Para_Utf8(caminho);
        // Extensao_Ini must agree with the general check for each of these names.
        EXPECT_EQ(Extensao_Ini(caminho), esperado) << Para_Utf8(caminho);
    }
    EXPECT_TRUE(Tem_Extensao(u"Final.PdF", u".pdf"));
    EXPECT_FALSE(Tem_Extensao(u"Final.png", u".pdf"));
}

TEST(Ler_Corrida, Extensao_E_Arquivo) {
    SModelo m;
    Limpar_Dados(m);
    EXPECT_EQ(Ler_Corrida(m, u"/nao/existe/corrida.txt").estado, Leitura::Invalida);
    // The right extension, so this one gets past the name check and is refused because there is no
    // file to read.
    EXPECT_EQ(Ler_Corrida(m, u"/nao/existe/corrida.ini").estado, Leitura::Invalida);
    const std::filesystem::path pasta = std::filesystem::path(testing::TempDir()) / "pasta_leitor.ini";
    std::filesystem::create_directories(pasta);
    // A folder can carry the name of a race file. On some systems a folder even opens like a file
    // and fails only when it is read, and that too has to end as Invalida.
    EXPECT_EQ(Ler_Corrida(m, Texto_De(pasta)).estado, Leitura::Invalida);
    std::filesystem::remove(pasta);
}

TEST(Ler_Corrida, Tomada_Empates_E_Sem_Tempo) {
    const auto r = Ler(CONFIG + "[races]\n1=F\n[pilots]\n1=A\n2=B\n3=C\n4=D\n" +
                       "[qualifying_1]\npilot_number=1\nslot_number=1\nbest=5300\n" +
                       "[qualifying_2]\npilot_number=2\nslot_number=1\nbest=5100\n" +
                       "[qualifying_3]\npilot_number=3\nslot_number=1\nbest=4294967295\n" +
                       "[qualifying_4]\npilot_number=4\nslot_number=1\nbest=5100\n");
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    const auto& q = r.modelo.Qualificacao;
    ASSERT_EQ(q[0].size(), 4u);
    // Pilots 2 and 4 share 5100 and take places 1 and 2 in the order they were read, so 5300 comes
    // third. A tie does not share a place.
    EXPECT_EQ(q[0][0].Posicao, 3);
    EXPECT_EQ(q[0][1].Posicao, 1);
    // 4294967295 is the largest 32-bit value and is taken as no time. Position 0 marks the entry
    // as unranked, and it is missing from the sorted list below.
    EXPECT_EQ(q[0][2].Posicao, 0);
    EXPECT_EQ(q[0][3].Posicao, 2);
    ASSERT_EQ(q[1].size(), 3u);
    EXPECT_EQ(q[1][0].Piloto, 2);
    EXPECT_EQ(q[1][1].Piloto, 4);
    EXPECT_EQ(q[1][2].Piloto, 1);
}

// The second section is refused for its pilot number 0, but both entries are stored and ranked,
// and the lanes are counted, before the read ends. The heats are not read: Dados stays empty
// although HEAT_1 is in the text.
TEST(Ler_Corrida, Tomada_Invalida_Ainda_Classifica_O_Que_Leu) {
    const auto r = Ler(MINIMO + "[qualifying_1]\npilot_number=7\nslot_number=1\nbest=5000\n" +
                       "[qualifying_2]\npilot_number=0\nslot_number=1\nbest=4000\n" + HEAT_1);
    EXPECT_EQ(r.leitura.estado, Leitura::Invalida);
    EXPECT_EQ(r.modelo.Qualificacao[0].size(), 2u);
    EXPECT_EQ(r.modelo.Qualificacao[1].size(), 2u);
    EXPECT_EQ(r.modelo.Num_Fendas, 2);
    EXPECT_TRUE(r.modelo.Dados.empty());
}

TEST(Ler_Corrida, Cabecalho_Cortado) {
    const std::string nome(300, 'n');
    const std::string data(100, 'd');
    const auto r = Ler("[config]\nname=" + nome + "\ndate=" + data + "\n" + RACES_PILOTS);
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    // One character less than 255, and for the date one less than 80, which fits buffer sizes that
    // include a terminator. Longer texts are cut and do not refuse the file.
    EXPECT_EQ(r.modelo.Nome_Evento.size(), 254u);
    EXPECT_EQ(r.modelo.Data_Evento.size(), 79u);
}

TEST(Ler_Corrida, Corridas_Indices_Nomes_E_Ignoradas) {
    // A race index is the number less one, so 3 is stored under 2. Numbers 0, -2 and 70000 are
    // skipped and the rest is kept. Race 1 comes twice and the last name wins, with its blanks
    // trimmed. Pilot numbers are freer: -5 is accepted, and 007 is pilot 7.
    const auto r =
        Ler(CONFIG + "[races]\n3=Final\n0=Zero\n-2=Menos\n1=Semi\n1 = Semi A \n70000=Longe\n[pilots]\n" +
            "-5=Negativo\n007=Sete\n");
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    ASSERT_EQ(r.modelo.Corridas.size(), 2u);
    EXPECT_EQ(r.modelo.Corridas.at(0).Nome, u"Semi A");
    EXPECT_EQ(r.modelo.Corridas.at(2).Nome, u"Final");
    EXPECT_EQ(r.modelo.Pilotos.at(-5).Nome, u"Negativo");
    EXPECT_EQ(r.modelo.Pilotos.at(7).Nome, u"Sete");
}

TEST(Ler_Corrida, Fendas_Do_Primeiro_Heat) {
    // Race 1: slots 3 and 4 but not 5; race 2: slot 3 empty, so 2 there.
    const auto r = Ler(CONFIG + "[races]\n1=A\n2=B\n[pilots]\n1=P\n" +
                       "[race_1_1]\nslot_3_laps=1\nslot_4_laps=0\nslot_6_laps=3\n[race_2_1]\nslot_3_laps=\n" +
                       "slot_4_laps=2\n");
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    // slot_4_laps=0 counts because the key has a value, while the empty slot_3_laps of race 2 does
    // not. Counting stops at the first gap, so slot 6 of race 1 is not reached. The largest count
    // over the races is kept: 4 against 2.
    EXPECT_EQ(r.modelo.Num_Fendas, 4);
}

TEST(Ler_Corrida, Baterias_Ate_A_Primeira_Que_Falta) {
    // [race_1_3] exists but has no key, which counts as missing. Heat 4 is therefore not read,
    // although it stands earlier in the text: pilot 9 does not appear, and pilot 7 has 10 + 11 =
    // 21 laps.
    const auto r = Ler(MINIMO + "[race_1_1]\n" + Fenda(1, 7, 10, 5000, 5100) + "[race_1_2]\n" +
                       Fenda(2, 7, 11, 5000, 5100) + "[race_1_4]\n" + Fenda(1, 9, 12, 5000, 5100) +
                       "[race_1_3]\nsem_igual\n");
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    EXPECT_EQ(r.modelo.Corridas.at(0).Pilotos, (std::set<int32_t>{7}));
    EXPECT_EQ(r.modelo.Dados.at(0).at(7).Total_Voltas, 21);
}

TEST(Ler_Corrida, Entrada_E_Fenda_Repetida) {
    // Pilot 1 drives lane 2, then lane 1, then lane 2 again. The second drive on a lane replaces
    // its laps, times and penalties, but the total adds up all the heats, so it cannot be worked
    // out again from Voltas.
    const auto r = Ler(CONFIG + "[races]\n1=F\n[pilots]\n1=A\n2=B\n3=C\n" + "[race_1_1]\n" +
                       Fenda(2, 1, 10, 5000, 5200, 1) + "[race_1_2]\n" + Fenda(1, 1, 9, 4800, 5250) +
                       Fenda(2, 2, 10, 5000, 5200) + "[race_1_3]\n" + Fenda(1, 3, 10, 5000, 5200) +
                       Fenda(2, 1, 12, 4900, 5300, 2));
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    const MapDados& dados = r.modelo.Dados.at(0);
    const SDados& a = dados.at(1);
    EXPECT_EQ(a.Entrada, 1);
    EXPECT_EQ(a.Voltas[1], 12);
    EXPECT_EQ(a.Melhor[1], 4900u);
    EXPECT_EQ(a.Media[1], 5300u);
    EXPECT_EQ(a.Penalidades[1], 2);
    EXPECT_EQ(a.Total_Voltas, 10 + 9 + 12);
    // 4800 on lane 1 beats the first 5000 on lane 2, and the later 4900 is not better.
    EXPECT_EQ(a.Fenda_Melhor, 1);
    // Slot 2 was the smallest mean when compared; its later, larger value does not move it.
    EXPECT_EQ(a.Fenda_Media, 2);
    // A pilot who was not in the first heat gets a negative value, the number of heats waited: -1
    // for a start in heat 2, -2 for heat 3.
    EXPECT_EQ(dados.at(2).Entrada, -1);
    EXPECT_EQ(dados.at(3).Entrada, -2);
}

TEST(Ler_Corrida, Fenda_Melhor_Primeiro_Lido_Em_Empate_E_Tempo_Zero) {
    const auto r = Ler(MINIMO + "[race_1_1]\n" + Fenda(1, 7, 10, 0, 5000) + "[race_1_2]\n" +
                       Fenda(2, 7, 10, 5000, 5000));
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    const SDados& d = r.modelo.Dados.at(0).at(7);
    EXPECT_EQ(d.Melhor[0], SEM_TEMPO);
    EXPECT_EQ(d.Fenda_Melhor, 2);
    // Both means are 5000, and the lane read first keeps the place. Only a strictly smaller value
    // moves it.
    EXPECT_EQ(d.Fenda_Media, 1);
}

TEST(Ler_Corrida, Excedentes_E_Campos_Estreitos) {
    std::string arquivo = CONFIG + "[races]\n300=F\n[pilots]\n1=A\n2=B\n3=C\n[race_300_1]\n" +
                          Fenda(1, 1, 65535, 5000, 5000, 300) + Fenda(2, 2, 1, 5000, 5000) +
                          "[race_300_2]\n" + Fenda(1, 3, 1, 5000, 5000) + Fenda(2, 1, 2, 5000, 5000);
    const auto r = Ler(arquivo);
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    // Three pilots on two lanes leave one over.
    EXPECT_EQ(r.modelo.Corridas.at(299).Excedentes, 1);
    const SDados& d = r.modelo.Dados.at(299).at(1);
    // The index 299 is kept whole; it would not fit in 8 bits, as the penalties below have to.
    EXPECT_EQ(d.Corrida, 299);
    EXPECT_EQ(d.Total_Voltas, 1); // 65535 + 2 wraps
    // Penalties keep the low 8 bits only, so 300 is stored as 300 - 256 = 44.
    EXPECT_EQ(d.Penalidades[0], 300 & 0xFF);
}

TEST(Ler_Corrida, Secoes_De_Resultado_Por_Corrida) {
    const auto r = Ler(CONFIG + "[races]\n1=Semi A\n2=Semi B\n[pilots]\n7=Ana\n9=Bruno\n" + "[race_1_1]\n" +
                       Fenda(1, 7, 10, 5000, 5000) + "[race_2_1]\n" + Fenda(1, 9, 10, 5000, 5000) +
                       "[gp_result_zone]\n7=50\n9=50\n[race_1_result_zone]\n7=4\n9=5\n8=6\n" +
                       "[race_2_result_zone]\n9=70000\n[race_2_result_means]\n9=\"1,25\"\n7=abc\n");
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    // The race's own section wins over the shared one: 4, and not the 50 from [gp_result_zone].
    EXPECT_EQ(r.modelo.Dados.at(0).at(7).Zona, 4);
    // A zone line for a pilot who did not drive in the race must not create an entry for that
    // pilot.
    EXPECT_EQ(r.modelo.Dados.at(0).count(9), 0u);
    // Zones keep 16 bits, so 70000 is stored as 70000 - 65536 = 4464.
    EXPECT_EQ(r.modelo.Dados.at(1).at(9).Zona, 70000 & 0xFFFF);
    EXPECT_FLOAT_EQ(r.modelo.Dados.at(1).at(9).Media_Voltas, 1.25f);
}

TEST(Ler_Corrida, Media_Invalida_Para_A_Leitura) {
    const auto r = Ler(CONFIG + "[races]\n1=A\n2=B\n[pilots]\n7=Ana\n" + "[race_1_1]\n" +
                       Fenda(1, 7, 10, 5000, 5000) + "[race_2_1]\n" + Fenda(1, 7, 10, 5000, 5000) +
                       "[race_2_result_means]\n7=Tr\xC3\xAAs.5\n" + "[pilots_corrections]\n7=2\n");
    ASSERT_EQ(r.leitura.estado, Leitura::Erro_Conversao);
    // The message carries the text as it stands in the file, in UTF-8, so the accented letter has
    // to survive the way to UTF-16 and back.
    EXPECT_EQ(r.leitura.mensagem, "'Três.5' is not a valid floating point value");
    // What came before stays: race 1 whole, race 2 up to its means.
    EXPECT_EQ(r.modelo.Dados.at(0).at(7).Correcao, 2);
    // Within a race the corrections come after the means, so the error keeps race 2 from getting
    // its 2.
    EXPECT_EQ(r.modelo.Dados.at(1).at(7).Correcao, 0);
}

TEST(Ler_Corrida, Media_Cortada_Em_19_Caracteres) {
    // What remains is "1," and 17 zeros; the final 9 is lost. Cutting comes before converting, and
    // therefore the letters in the next text cannot cause an error.
    const auto r = Ler(Medias("1,00000000000000000009"));
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    EXPECT_FLOAT_EQ(r.modelo.Dados.at(0).at(7).Media_Voltas, 1.0f);
    const auto erro = Ler(Medias("1,000000000000000000abc"));
    EXPECT_EQ(erro.leitura.estado, Leitura::Valida); // the letters are beyond the cut
}

// The value kept: the text rounded to a double, then to a float, in any locale.
struct SMedia {
    const char* nome;
    const char* texto;
    float esperado;
};

class Media_Valor : public testing::TestWithParam<SMedia> {};

TEST_P(Media_Valor, Arredondada) {
    const auto r = Ler(Medias(GetParam().texto));
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    // Compared exactly, because EXPECT_FLOAT_EQ allows a few units in the last place and would
    // hide the rounding differences this table is about.
    EXPECT_EQ(r.modelo.Dados.at(0).at(7).Media_Voltas, GetParam().esperado);
}

// The text of dois_arredondamentos lies a little above the middle between two floats, so rounding
// it straight to a float would give 1.00000012. As a double it loses that excess and ends at 1.
// 1,00000006 is above the middle even as a double and goes up. 1e-310 fits a double but is far
// below the smallest float, and becomes 0.
INSTANTIATE_TEST_SUITE_P(Textos, Media_Valor,
                         testing::Values(SMedia{"virgula", "25,5", 25.5f}, SMedia{"mais", "+2,25", 2.25f},
                                         SMedia{"menos_zero", "-0", -0.0f},
                                         SMedia{"expoente", "-1,5E2", -150.0f},
                                         SMedia{"expoente_negativo", "125e-2", 1.25f},
                                         SMedia{"doze_e_quarenta_e_cinco", "12,45", 12.4499998f},
                                         // Exactly 1 + 2^-24 as a double: the float tie goes to even, 1.
                                         SMedia{"dois_arredondamentos", "1,0000000596046448", 1.0f},
                                         SMedia{"acima_do_meio", "1,00000006", 1.00000012f},
                                         SMedia{"subnormal_do_double", "1e-310", 0.0f}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The comma stays the separator and "." stays refused under a comma-decimal locale.
TEST(Ler_Corrida, Media_Sem_Depender_Do_Locale) {
    // The machine may have no locale with a decimal comma, and then there is nothing to compare.
    if (!Usar_Locale_Com_Virgula()) {
        GTEST_SKIP() << "locale brasileiro indisponível";
    }
    const auto virgula = Ler(Medias("25,5"));
    const auto ponto = Ler(Medias("25.5"));
    // The locale belongs to the whole process. It is put back before the first ASSERT, since a
    // failed one leaves the test at once and later tests would then run with the comma locale.
    Voltar_Ao_Locale_C();
    ASSERT_EQ(virgula.leitura.estado, Leitura::Valida);
    EXPECT_EQ(virgula.modelo.Dados.at(0).at(7).Media_Voltas, 25.5f);
    EXPECT_EQ(ponto.leitura.estado, Leitura::Erro_Conversao);
}

// linhas is the body of [pilots_corrections]; the two numbers are the corrections pilot 9 must end
// up with in races 1 and 3.
struct SCorrecao {
    const char* nome;
    std::string linhas;
    int32_t corrida_1, corrida_3;
};

class Correcoes_Casos : public testing::TestWithParam<SCorrecao> {};

// Pilot 9 drives races 1 and 3, pilot 7 race 2 only.
TEST_P(Correcoes_Casos, Uma_Vez_Por_Corrida) {
    const auto r =
        Ler(CONFIG + "[races]\n1=A\n2=B\n3=C\n[pilots]\n7=Ana\n9=Bruno\n" + "[race_1_1]\n" +
            Fenda(1, 9, 10, 5000, 5000) + "[race_2_1]\n" + Fenda(1, 7, 10, 5000, 5000) + "[race_3_1]\n" +
            Fenda(1, 9, 20, 5000, 5000) + "[pilots_corrections]\n" + GetParam().linhas);
    ASSERT_EQ(r.leitura.estado, Leitura::Valida);
    const SDados& c1 = r.modelo.Dados.at(0).at(9);
    const SDados& c3 = r.modelo.Dados.at(2).at(9);
    EXPECT_EQ(c1.Correcao, GetParam().corrida_1);
    EXPECT_EQ(c3.Correcao, GetParam().corrida_3);
    // The cast wraps the expected value as the 16-bit total does: with -15, race 1 gives 10 - 15 =
    // -5, stored as 65531, while race 3 gives 5.
    EXPECT_EQ(c1.Total_Voltas, static_cast<uint16_t>(10 + GetParam().corrida_1));
    EXPECT_EQ(c3.Total_Voltas, static_cast<uint16_t>(20 + GetParam().corrida_3));
    // Pilot 7 has no line in any of the cases, so this must stay 0; a correction may not spill
    // over to another pilot.
    EXPECT_EQ(r.modelo.Dados.at(1).at(7).Correcao, 0);
}

// The first correction other than zero is used, once in each race the pilot drove: 9=2 followed by
// 9=3 gives 2 in both. A 0 leaves the way open, so 9=0 followed by 9=3 gives 3. Lines without "="
// are skipped, and pilot 8, who drove nowhere, changes nothing.
INSTANTIATE_TEST_SUITE_P(Linhas, Correcoes_Casos,
                         testing::Values(SCorrecao{"uma", "9=2\n", 2, 2},
                                         SCorrecao{"duas", "9=2\n9=3\n", 2, 2},
                                         SCorrecao{"zero_primeiro", "9=0\n9=3\n", 3, 3},
                                         SCorrecao{"negativa", "9=-15\n", -15, -15},
                                         SCorrecao{"sem_igual_pulada", "nada\n9=4\n", 4, 4},
                                         SCorrecao{"piloto_sem_corrida", "8=5\n", 0, 0},
                                         SCorrecao{"sem_correcao", "", 0, 0}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Ler_Corrida, Utf16_E_Cp1252) {
    const std::string utf8 = CONFIG + "[races]\n1=Final\n[pilots]\n7=Jo\xC3\xA3o \xE2\x82\xAC\n";
    std::string utf16 = "\xFF\xFE";
    for (const char16_t c :
         u"[config]\r\nname=Copa\r\ndate=1\r\n[races]\r\n1=F\r\n[pilots]\r\n7=João €\r\n") {
        // A range loop over a literal also visits its closing zero, which must not end up in the
        // file.
        if (c == 0) {
            break;
        }
        // Low byte first, as the FF FE mark announces: the euro sign, U+20AC, is written as AC 20.
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    // E3 followed by "o" is not valid UTF-8, so the whole text is read as Windows-1252, where 80
    // is the euro sign.
    const std::string cp1252 = CONFIG + "[races]\n1=Final\n[pilots]\n7=Jo\xE3o \x80\n";
    for (const auto& arquivo : {utf8, utf16, cp1252}) {
        const auto r = Ler(arquivo);
        ASSERT_EQ(r.leitura.estado, Leitura::Valida);
        EXPECT_EQ(r.modelo.Pilotos.at(7).Nome, u"João €");
    }
}

} // namespace
