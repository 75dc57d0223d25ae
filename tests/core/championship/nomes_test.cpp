// Names that make one pilot across stages, and names that are probably one.
#include "championship/nomes.h"

#include <gtest/gtest.h>

namespace {

struct SNome {
    const char16_t* nome;
    const char16_t* chave;
    const char16_t* sem_acentos;
};

class Nomes : public ::testing::TestWithParam<SNome> {};

TEST_P(Nomes, ChaveESemAcentos) {
    const std::u16string chave = Chave_Piloto(GetParam().nome);
    EXPECT_EQ(chave, GetParam().chave);
    EXPECT_EQ(Sem_Acentos(chave), GetParam().sem_acentos);
}

INSTANTIATE_TEST_SUITE_P(
    Piloto, Nomes,
    ::testing::Values(SNome{u"  João \t da\u00A0 Silva  ", u"joão da silva", u"joao da silva"},
                      SNome{u"ÂNGELA MÜLLER-ÇÃO", u"ângela müller-ção", u"angela muller-cao"},
                      SNome{u"ŠTĚPÁN ŁUKASZ ŸVES", u"štěpán łukasz ÿves", u"stepan lukasz yves"},
                      SNome{u"ÆSIR ßØ ŒUVRE", u"æsir ßø œuvre", u"æsir ßo œuvre"},
                      SNome{u"José", u"josé", u"jose"},
                      // Typed with a combining accent, as macOS keeps names: the same pilot.
                      SNome{u"Jose\u0301", u"josé", u"jose"},
                      // Every script's letters, as the file systems fold them (CaseFolding.txt).
                      SNome{u"АНА", u"ана", u"ана"}, SNome{u"ΣΟΦΊΑ", u"σοφία", u"σοφία"},
                      SNome{u"Σοφία", u"σοφία", u"σοφία"}, SNome{u"\u212Aelvin", u"kelvin", u"kelvin"},
                      SNome{u"", u"", u""}, SNome{u" \t ", u"", u""}));

TEST(Piloto, NomeLimpoGuardaAsLetras) {
    EXPECT_EQ(Nome_Limpo(u"  JOÃO   da Silva "), u"JOÃO da Silva");
}

} // namespace
