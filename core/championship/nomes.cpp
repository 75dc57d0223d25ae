/*
 * Reduces typed pilot names to forms that can be compared. Chave_Piloto cleans the blanks through
 * Nome_Limpo before folding case, and Sem_Acentos expects such a key, since its tables give
 * lower-case letters.
 */
#include "championship/nomes.h"

#include "race/texto.h"
#include "race/unicode.h"

namespace {

bool Branco(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x00A0;
}

// Base letters of U+00C0-U+00FF and U+0100-U+017F; '.' keeps the character (Æ, ß, Œ, × ...).
constexpr char Base_Latin1[] = "aaaaaa.ceeeeiiii"
                               ".nooooo.ouuuuy.."
                               "aaaaaa.ceeeeiiii"
                               ".nooooo.ouuuuy.y";
// Indexed by the character minus 0x0100, sixteen to a row: adding or removing one letter shifts
// all that follow.
constexpr char Base_Estendido[] = "aaaaaaccccccccdd"
                                  "ddeeeeeeeeeegggg"
                                  "gggghhhhiiiiiiii"
                                  "ii..jjkk.lllllll"
                                  "lllnnnnnnn..oooo"
                                  "oo..rrrrrrssssss"
                                  "ssttttttuuuuuuuu"
                                  "uuuuwwyyyzzzzzzs";

} // namespace

std::u16string Nome_Limpo(std::u16string_view nome) {
    std::u16string limpo;
    limpo.reserve(nome.size());
    bool espaco = false;
    for (char16_t c : nome) {
        if (Branco(c)) {
            // A blank is only remembered, and written once another character follows, so leading
            // and trailing ones vanish: "  Ana   Sá " gives "Ana Sá".
            espaco = !limpo.empty();
            continue;
        }
        if (espaco) {
            limpo += u' ';
            espaco = false;
        }
        limpo += c;
    }
    return limpo;
}

std::u16string Chave_Piloto(std::u16string_view nome) {
    return Chave_Sem_Caixa(Nome_Limpo(nome));
}

std::u16string Sem_Acentos(std::u16string_view chave) {
    std::u16string saida;
    saida.reserve(chave.size());
    for (char16_t c : chave) {
        if (c >= 0x0300 && c <= 0x036F) {
            continue; // a combining accent
        }
        // Characters outside both ranges keep this default and are copied unchanged.
        char base = '.';
        if (c >= 0x00C0 && c <= 0x00FF) {
            base = Base_Latin1[c - 0x00C0];
        } else if (c >= 0x0100 && c <= 0x017F) {
            base = Base_Estendido[c - 0x0100];
        }
        saida += base == '.' ? c : static_cast<char16_t>(base);
    }
    return saida;
}
