// Hostile and broken race files: every one ends in a result, never a crash, a hang or memory
// out of proportion to the file.
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"

#include "caminhos_teste.h"
#include "tests/pasta_teste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

// Reads bytes into a cleared model. With saida given, the model is handed over whatever the
// result, so a caller has to check the state before relying on its contents; with null it is
// dropped.
SLeitura Ler(std::string_view bytes, SModelo* saida = nullptr) {
    SModelo m;
    Limpar_Dados(m);
    SLeitura leitura = Ler_Corrida_Bytes(m, bytes);
    if (saida) {
        *saida = std::move(m);
    }
    return leitura;
}

std::string Etapa() {
    return Ler_Arquivo(std::filesystem::path(GR_DIR_EXEMPLOS) / "etapa.ini");
}

// Accepted with nothing after it, as the case sem_baterias_nem_resultados shows. It ends inside
// [pilots], so bytes appended without a header of their own are read as further pilot lines. Its
// two pilots also limit the qualifying sections looked up to 1 and 2.
const std::string CABECALHO = "[config]\nname=C\ndate=D\n[races]\n1=F\n[pilots]\n1=A\n2=B\n";

struct SCaso {
    const char* nome;
    std::string arquivo;
    Leitura esperado;
};

class Entrada_Ruim : public testing::TestWithParam<SCaso> {};

TEST_P(Entrada_Ruim, Termina_Com_Resultado) {
    EXPECT_EQ(Ler(GetParam().arquivo).estado, GetParam().esperado);
}

// The standard fixes the sequence of mt19937 for a given seed, so the same bytes come out on every
// run and platform. Masking the raw output keeps it so; the results of a standard distribution may
// differ between libraries.
std::string Binario(std::size_t tamanho, uint32_t semente) {
    std::mt19937 gerador(semente);
    std::string bytes(tamanho, '\0');
    for (auto& b : bytes) {
        b = static_cast<char>(gerador() & 0xFF);
    }
    return bytes;
}

// Puts a zero byte after each character, low byte first: "[c" becomes 5B 00 63 00. With no BOM the
// zeros are read as characters of their own, so no section name matches and the file is refused.
std::string Utf16_Sem_Bom(const std::string& ascii) {
    std::string bytes;
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Numbers too long for 32 bits wrap round instead of failing, so numeros_enormes still loads. In
// nove_fendas_na_segunda_corrida race 1 alone would give 3 lanes, but race 2 goes on to slot 9,
// past the limit of 8, and the whole file is refused: the first heat of each race counts, not just
// that of the first race.
INSTANTIATE_TEST_SUITE_P(
    Arquivos, Entrada_Ruim,
    testing::Values(
        SCaso{"zeros", std::string(4096, '\0'), Leitura::Invalida},
        SCaso{"binario", Binario(1 << 16, 1), Leitura::Invalida},
        SCaso{"binario_com_cabecalho", CABECALHO + Binario(1 << 16, 2), Leitura::Valida},
        SCaso{"utf16_sem_bom", Utf16_Sem_Bom(CABECALHO), Leitura::Invalida},
        SCaso{"so_bom_utf16", "\xFF\xFE", Leitura::Invalida},
        SCaso{"utf16_impar", "\xFF\xFE[", Leitura::Invalida},
        SCaso{"linhas_sem_igual", "[config]\nname\ndate\n[races]\n1\n[pilots]\n1\n", Leitura::Invalida},
        SCaso{"so_cabecalhos", "[config]\n[races]\n[pilots]\n[race_1_1]\n", Leitura::Invalida},
        SCaso{"colchete_sem_fim", "[config\nname=C\ndate=D\n", Leitura::Invalida},
        SCaso{"numeros_enormes",
              CABECALHO + "[qualifying_1]\npilot_number=99999999999999999999\nslot_number=-99999999999999\n"
                          "best=99999999999999999999999\n[race_1_1]\nslot_1_pilot_number=99999999999999999\n"
                          "slot_1_laps=999999999999999\nslot_1_best=-1\nslot_1_mean=4294967296\n"
                          "[gp_result_zone]\n99999999999999999=99999999999999\n"
                          "[pilots_corrections]\n99999999999999999=-2147483648\n",
              Leitura::Valida},
        SCaso{"fendas_negativas",
              CABECALHO + "[qualifying_1]\npilot_number=1\nslot_number=-3\n"
                          "[race_1_1]\nslot_-1_laps=5\nslot_1_pilot_number=-1\n",
              Leitura::Valida},
        SCaso{"nove_fendas_na_segunda_corrida",
              "[config]\nname=C\ndate=D\n[races]\n1=A\n2=B\n[pilots]\n1=A\n[race_1_1]\nslot_3_laps=1\n"
              "[race_2_1]\nslot_3_laps=1\nslot_4_laps=1\nslot_5_laps=1\nslot_6_laps=1\nslot_7_laps=1\n"
              "slot_8_laps=1\nslot_9_laps=1\n",
              Leitura::Invalida},
        SCaso{"sem_baterias_nem_resultados", CABECALHO, Leitura::Valida},
        SCaso{"muitas_baterias_de_um_piloto",
              [] {
                  std::string a = CABECALHO;
                  // The heats are numbered without a gap because reading stops at the first one
                  // that is missing.
                  for (int h = 1; h <= 300; ++h) {
                      a += "[race_1_" + std::to_string(h) + "]\nslot_1_pilot_number=1\nslot_1_laps=1\n";
                  }
                  return a;
              }(),
              Leitura::Valida}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Entrada_Ruim, Etapa_Cortada_Em_Qualquer_Ponto) {
    const std::string etapa = Etapa();
    // Guards the loop below: with an empty or tiny example it would check next to nothing.
    ASSERT_GT(etapa.size(), 1000u);
    for (std::size_t n = 0; n < etapa.size(); n += 7) {
        // A mean cut short is still a number: from 25,5 the prefixes "25,", "25", "2" and the
        // empty value all convert. That is why no cut may end in a conversion error.
        const SLeitura leitura = Ler(std::string_view(etapa).substr(0, n));
        // Truncated: refused while the headers are incomplete, loaded after that.
        EXPECT_NE(leitura.estado, Leitura::Erro_Conversao) << n;
    }
    EXPECT_EQ(Ler(etapa).estado, Leitura::Valida);
}

TEST(Entrada_Ruim, Etapa_Em_Utf16_Sem_Bom) {
    EXPECT_EQ(Ler(Utf16_Sem_Bom(Etapa())).estado, Leitura::Invalida);
}

// Race numbers and heats that would size things by a number taken from the file.
TEST(Entrada_Ruim, Numeros_De_Corrida_Extremos) {
    SModelo m;
    const auto outro = Ler("[config]\nname=C\ndate=D\n[races]\n2000000000=A\n65535=B\n[pilots]\n1=A\n"
                           "[race_65535_1]\nslot_1_pilot_number=1\n",
                           &m);
    ASSERT_EQ(outro.estado, Leitura::Valida);
    // Race numbers go up to 65535, so 2000000000 is dropped without refusing the file. 65535 is
    // kept under index 65534, the number less one.
    ASSERT_EQ(m.Corridas.size(), 1u);
    EXPECT_EQ(m.Corridas.begin()->first, 65534);
    EXPECT_EQ(m.Dados.at(65534).at(1).Corrida, 65534);
}

// A million pilots: the qualifying loop looks up a million sections.
TEST(Entrada_Ruim, Um_Milhao_De_Pilotos) {
    std::string arquivo = "[config]\nname=C\ndate=D\n[races]\n1=F\n[pilots]\n";
    // The longest pilot line, 1000000=P, takes 10 bytes with its line end, so the text stays
    // within this reserve and is built without reallocating.
    arquivo.reserve(20u << 20);
    for (int i = 1; i <= 1000000; ++i) {
        arquivo += std::to_string(i) + "=P\n";
    }
    // The section number equals the pilot count, so it is the last one looked up. The 999999
    // missing sections before it must be skipped and not end the search.
    arquivo += "[qualifying_1000000]\npilot_number=5\nslot_number=1\nbest=1\n";
    SModelo m;
    ASSERT_EQ(Ler(arquivo, &m).estado, Leitura::Valida);
    EXPECT_EQ(m.Pilotos.size(), 1000000u);
    ASSERT_EQ(m.Qualificacao[0].size(), 1u);
    EXPECT_EQ(m.Qualificacao[0][0].Piloto, 5);
}

// Fifty megabytes of heats, zones and corrections: read whole, each race with its own data.
TEST(Entrada_Ruim, Cinquenta_Megabytes) {
    std::string arquivo = "[config]\nname=C\ndate=D\n[races]\n";
    arquivo.reserve(52u << 20);
    const int corridas = 20000;
    for (int r = 1; r <= corridas; ++r) {
        arquivo += std::to_string(r) + "=Corrida\n";
    }
    arquivo += "[pilots]\n1=A\n2=B\n[pilots_corrections]\n1=1\n";
    // After race 20000 the step 20000 % 20000 + 1 starts again at 1, so the same section names
    // come back over twenty times before the text reaches 50 MiB. Only the first section of a name
    // is read, so the repeats must not add laps to the totals.
    for (int r = 1; arquivo.size() < (50u << 20); r = r % corridas + 1) {
        const std::string n = std::to_string(r);
        arquivo += "[race_" + n +
                   "_1]\nslot_1_pilot_number=1\nslot_1_laps=3\nslot_2_pilot_number=2\n"
                   "slot_2_laps=4\n[race_" +
                   n + "_result_zone]\n1=7\n2=8\n";
    }
    SModelo m;
    ASSERT_EQ(Ler(arquivo, &m).estado, Leitura::Valida);
    EXPECT_EQ(m.Dados.size(), static_cast<std::size_t>(corridas));
    EXPECT_EQ(m.Dados.at(corridas - 1).at(1).Total_Voltas, 4); // 3 laps and the correction
    EXPECT_EQ(m.Dados.at(0).at(2).Zona, 8);
}

TEST(Entrada_Ruim, Arquivo_Grande_Demais_Nao_E_Lido) {
    Pasta_Teste pasta;
    const auto arquivo = pasta.Gravar("enorme.ini", "");
    std::filesystem::resize_file(arquivo, MAX_BYTES_CORRIDA + 1); // sparse: nothing is written
    SModelo m;
    const SLeitura leitura = Ler_Corrida(m, Texto_De(arquivo));
    EXPECT_EQ(leitura.estado, Leitura::Invalida);
    // The reason is checked as well, because a file of zeros would be refused for its content
    // anyway. Grande shows that the size decided, at one byte over the limit.
    EXPECT_EQ(leitura.motivo, Motivo_Invalido::Grande);
}

// The fuzzer's corpus, replayed through the reader in the normal build.
TEST(Entrada_Ruim, Corpus_Do_Fuzzer) {
    const std::filesystem::path corpus = std::filesystem::path(GR_DIR_TESTES) / ".." / "fuzz" / "corpus";
    // Building a directory_iterator on a missing folder throws, so the test stops here with a
    // clear failure instead.
    ASSERT_TRUE(std::filesystem::is_directory(corpus));
    int arquivos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(corpus)) {
        const std::string bytes = Ler_Arquivo(entrada.path());
        SModelo m;
        Limpar_Dados(m);
        Ler_Corrida_Bytes(m, bytes); // any outcome; the sanitizer build catches what goes wrong
        ++arquivos;
    }
    // An empty folder would let the loop pass without having read anything.
    EXPECT_GT(arquivos, 0);
}

} // namespace
