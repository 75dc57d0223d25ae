// NFC and simple case folding against the Unicode Character Database's own files: its
// normalization test (NormalizationTest.txt, from Debian's unicode-data) and hand-checked folds.
#include "race/texto.h"
#include "race/unicode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::u16string De_Codigos(const std::string& campo) {
    std::u16string texto;
    std::istringstream entrada(campo);
    std::string hex;
    while (entrada >> hex) {
        const char32_t c = static_cast<char32_t>(std::stoul(hex, nullptr, 16));
        if (c >= 0x10000) {
            texto += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            texto += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            texto += static_cast<char16_t>(c);
        }
    }
    return texto;
}

// Every line of the test file: NFC(c1) = NFC(c2) = NFC(c3) = c2, NFC(c4) = NFC(c5) = c4.
TEST(Nfc, NormalizationTestDoUnicode) {
    const char* arquivo = "/usr/share/unicode/NormalizationTest.txt.bz2";
#ifdef _WIN32
    GTEST_SKIP() << "o arquivo do Unicode e o bzcat são do Linux; a tabela é a mesma nas duas compilações";
#endif
    if (!std::filesystem::exists(arquivo)) {
        GTEST_SKIP() << arquivo << " falta (pacote unicode-data)";
    }
    const std::unique_ptr<FILE, int (*)(FILE*)> leitura(
        ::popen("bzcat /usr/share/unicode/NormalizationTest.txt.bz2", "r"), ::pclose);
    ASSERT_NE(leitura, nullptr);
    std::string linha;
    int casos = 0, falhas = 0;
    for (int c; (c = std::fgetc(leitura.get())) != EOF;) {
        if (c != '\n') {
            linha += static_cast<char>(c);
            continue;
        }
        if (!linha.empty() && linha[0] != '#' && linha[0] != '@') {
            std::vector<std::u16string> campos;
            std::istringstream partes(linha);
            for (std::string campo; campos.size() < 5 && std::getline(partes, campo, ';');) {
                campos.push_back(De_Codigos(campo));
            }
            ASSERT_EQ(campos.size(), 5u) << linha;
            ++casos;
            for (const auto& [de, para] :
                 {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 3}, std::pair{4, 3}}) {
                if (Nfc(campos[de]) != campos[para] && ++falhas <= 5) {
                    ADD_FAILURE() << linha << " (c" << de + 1 << ")";
                }
            }
        }
        linha.clear();
    }
    EXPECT_GT(casos, 15000);
    EXPECT_EQ(falhas, 0);
}

// Folds checked against CaseFolding.txt by hand: status C and S only (ß keeps its one letter), one
// character for one.
TEST(Dobrar_Simples, UmCaracterPorUm) {
    const std::pair<std::u16string, std::u16string> casos[] = {
        {u"ПОЛУФИНАЛ", u"полуфинал"},
        {u"ΣΟΦΊΑ", u"σοφία"},
        {u"ς", u"σ"},
        {u"\u212A", u"k"},
        {u"ẞ", u"ß"},
        {u"ß", u"ß"},
        {u"İ", u"İ"},
        {u"ÀÞ", u"àþ"},
        {u"\U00010400", u"\U00010428"},
        {u"Ǆ", u"ǆ"},
        {u"ǅ", u"ǆ"},
        {u"ABC", u"abc"},
    };
    for (const auto& [texto, dobrado] : casos) {
        EXPECT_EQ(Dobrar_Simples(texto), dobrado) << Para_Utf8(texto);
    }
    EXPECT_EQ(Chave_Sem_Caixa(u"JOSE\u0301"), u"josé");
    EXPECT_EQ(Chave_Sem_Caixa(u"\xD800x"), u"\xD800x"); // a lone half kept
}

} // namespace
