/*
 * Converts text between UTF-16, UTF-8 and Windows-1252, and compares file extensions without
 * regard to letter case. Para_Utf8 and De_Utf8 walk their input once, work out one code point at a
 * time and hand it to an appender that encodes it. Input that cannot be decoded becomes U+FFFD and
 * the walk goes on, so bad text shortens nothing after it. The only shared data is a constant
 * table, read in both directions by the Windows-1252 pair.
 */
#include "race/texto.h"

namespace {

// Windows-1252 bytes 80 to 9F and the characters they stand for.
constexpr char16_t CP1252_80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Takes a code point already checked by the caller. U+20AC falls in the three-byte branch and
// gives E2 82 AC.
void Anexar_Utf8(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (c >> 18));
        saida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void Anexar_Utf16(std::u16string& saida, char32_t c) {
    if (c < 0x10000) {
        saida += static_cast<char16_t>(c);
    } else {
        // The offset leaves 20 bits, ten for each half: U+1F600 becomes F600, then D83D and DE00.
        c -= 0x10000;
        saida += static_cast<char16_t>(0xD800 + (c >> 10));
        saida += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

} // namespace

std::string Para_Utf8(std::u16string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        // The pair must be tested first, since its high half alone would also pass Surrogato and
        // be replaced.
        if (Par_Surrogato(texto, i)) {
            c = 0x10000 + ((c - 0xD800) << 10) + (texto[i + 1] - 0xDC00);
            ++i;
        } else if (Surrogato(texto[i])) {
            c = 0xFFFD;
        }
        Anexar_Utf8(saida, c);
    }
    return saida;
}

std::u16string De_Utf8(std::string_view texto) {
    std::u16string saida;
    saida.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto b0 = static_cast<unsigned char>(texto[i]);
        int extra = 0;
        char32_t c = 0;
        // The smallest value this length may encode; C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        char32_t minimo = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, c = b0 & 0x1F, minimo = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, c = b0 & 0x0F, minimo = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, c = b0 & 0x07, minimo = 0x10000;
        } else {
            Anexar_Utf16(saida, 0xFFFD);
            ++i;
            continue;
        }
        // Checked before the loop so that texto[i + k] stays inside the text when a sequence is
        // cut off at the end.
        bool valido = i + static_cast<std::size_t>(extra) < texto.size() || extra == 0;
        for (int k = 1; valido && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(texto[i + k]);
            if ((b & 0xC0) != 0x80) {
                valido = false;
            } else {
                c = (c << 6) | (b & 0x3F);
            }
        }
        if (!valido || c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            Anexar_Utf16(saida, 0xFFFD);
            // Only the lead byte is skipped, so the next one is examined afresh: E2 82 41 gives
            // U+FFFD twice, then "A".
            ++i;
            continue;
        }
        Anexar_Utf16(saida, c);
        i += 1 + static_cast<std::size_t>(extra);
    }
    return saida;
}

std::u16string De_Cp1252(std::string_view bytes) {
    std::u16string texto(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        texto[i] = (b >= 0x80 && b <= 0x9F) ? CP1252_80[b - 0x80] : static_cast<char16_t>(b);
    }
    return texto;
}

// Characters U+0080 to U+009F also go through the table, where just the five undefined bytes stand
// for themselves; U+0085 gives "?".
char Byte_Cp1252(char16_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF)) {
        return static_cast<char>(caractere);
    }
    for (int i = 0; i < 32; ++i) {
        if (CP1252_80[i] == caractere) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

char16_t Dobrar(char16_t c) {
    // ß (DF) stays out of the range because adding 0x20 would turn it into ÿ.
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<char16_t>(c + 0x20);
    }
    return c;
}

bool Tem_Extensao(std::u16string_view caminho, std::u16string_view extensao) {
    const std::u16string_view nome = Nome_Do_Arquivo(caminho);
    const auto ponto = nome.rfind(u'.');
    // Equal lengths, dot included, keep the loop's index inside both texts.
    if (ponto == std::u16string_view::npos || nome.size() - ponto != extensao.size()) {
        return false;
    }
    for (std::size_t i = 0; i < extensao.size(); ++i) {
        if (Dobrar(nome[ponto + i]) != Dobrar(extensao[i])) {
            return false;
        }
    }
    return true;
}
