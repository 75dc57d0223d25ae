/*
 * Reduces a pilot's name to forms that can be compared, one character at a time. Blanks are
 * cleaned first, lower case is applied to the clean name to make the key, and accents come off a
 * key as a separate step. The accent tables give lower case letters, so the last step expects a
 * key and not a name as typed.
 */
#include "championship/nomes.h"

#include "race/texto.h"

namespace {

bool Branco(char16_t c) {
    // Tab to carriage return covers the line breaks too; 0x00A0 is the no-break space.
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x00A0;
}

char16_t Minuscula(char16_t c) {
    if (const char16_t d = Dobrar(c); d != c) {
        return d;
    }
    // Latin Extended-A pairs its letters upper then lower, the odd runs starting one later.
    const bool par =
        (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
    const bool impar = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    // The lower case letter is the next code: U+0100 is even and gives U+0101, U+0139 is odd and
    // gives U+013A.
    if ((par && c % 2 == 0) || (impar && c % 2 == 1)) {
        return static_cast<char16_t>(c + 1);
    }
    // Its lower case lies back in Latin-1, so the pairing above cannot reach it.
    if (c == 0x0178) {
        return 0x00FF; // Ÿ
    }
    if (c == 0x017F) {
        return u's'; // long s
    }
    return c;
}

// Base letters of U+00C0-U+00FF and U+0100-U+017F; '.' keeps the character (Æ, ß, Œ, × ...).
constexpr char Base_Latin1[] = "aaaaaa.ceeeeiiii"
                               ".nooooo.ouuuuy.."
                               "aaaaaa.ceeeeiiii"
                               ".nooooo.ouuuuy.y";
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
            // A blank is only remembered, and written when another character follows, so "  Ana
            // Lima " becomes "Ana Lima" with nothing at the ends.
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
    std::u16string chave = Nome_Limpo(nome);
    for (char16_t& c : chave) {
        c = Minuscula(c);
    }
    return chave;
}

std::u16string Sem_Acentos(std::u16string_view chave) {
    std::u16string saida;
    saida.reserve(chave.size());
    for (char16_t c : chave) {
        if (c >= 0x0300 && c <= 0x036F) {
            continue; // a combining accent
        }
        char base = '.';
        if (c >= 0x00C0 && c <= 0x00FF) {
            // For "é", U+00E9, the index is 41, which holds 'e'.
            base = Base_Latin1[c - 0x00C0];
        } else if (c >= 0x0100 && c <= 0x017F) {
            base = Base_Estendido[c - 0x0100];
        }
        saida += base == '.' ? c : static_cast<char16_t>(base);
    }
    return saida;
}
