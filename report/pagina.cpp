#include "report/pagina.h"

#include <charconv>

namespace {

// Windows-1252 bytes 80-9F and the characters they stand for; 81 8D 8F 90 9D stand for U+0081...
constexpr char16_t Cp1252_Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool Surrogato_Alto(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool Surrogato_Baixo(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

char Byte_Ansi(char16_t unidade) {
    if (unidade < 0x80 || (unidade >= 0xA0 && unidade <= 0xFF)) {
        return static_cast<char>(unidade);
    }
    for (int i = 0; i < 32; ++i) {
        if (Cp1252_Alto[i] == unidade) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::u16string Referencias_Html(std::u16string_view texto) {
    std::u16string saida;
    saida.reserve(texto.size());
    for (char16_t c : texto) {
        switch (c) {
        case u'&':
            saida += u"&amp;";
            break;
        case u'<':
            saida += u"&lt;";
            break;
        case u'>':
            saida += u"&gt;";
            break;
        case u'"':
            saida += u"&quot;";
            break;
        default:
            saida += c;
        }
    }
    return saida;
}

Pagina& Pagina::operator<<(std::string_view bytes) {
    for (char c : bytes) {
        *this << c;
    }
    return *this;
}

Pagina& Pagina::operator<<(char byte) {
    // Pages are text files in the Windows sense: every line feed is CR LF.
    if (byte == '\n') {
        bytes_ += '\r';
    }
    bytes_ += byte;
    return *this;
}

Pagina& Pagina::operator<<(int64_t numero) {
    char buffer[24];
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, numero).ptr;
    bytes_.append(buffer, fim);
    return *this;
}

Pagina& Pagina::Texto(std::u16string_view texto) {
    for (char16_t u : texto) {
        *this << (u <= 0xFF ? static_cast<char>(u) : '?');
    }
    return *this;
}

Pagina& Pagina::Texto_Corrida(std::u16string_view texto) {
    return Texto(Referencias_Html(texto));
}

Pagina& Pagina::Ansi(std::u16string_view texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (Surrogato_Alto(texto[i]) && i + 1 < texto.size() && Surrogato_Baixo(texto[i + 1])) {
            *this << '?'; // one character, one replacement
            ++i;
        } else {
            *this << Byte_Ansi(texto[i]);
        }
    }
    return *this;
}
