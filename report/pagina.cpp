/*
 * Turns text and numbers into the bytes of a page, appended to one buffer. Literals go through the
 * single-byte operator, which expands line feeds; Texto and Ansi first reduce each wide character
 * to one byte and then take the same path.
 */
#include "report/pagina.h"

#include "race/texto.h"

#include <charconv>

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
    // The longest int64_t, the minimum value, takes 20 characters with its sign, so to_chars
    // cannot run out of room.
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
    // Escaping comes first; the references are plain ASCII and pass through Texto unchanged.
    return Texto(Referencias_Html(texto));
}

Pagina& Pagina::Ansi(std::u16string_view texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (Par_Surrogato(texto, i)) {
            *this << '?'; // one character, one replacement
            // Steps over the second half of the pair, which would otherwise add a second "?".
            ++i;
        } else {
            *this << Byte_Cp1252(texto[i]);
        }
    }
    return *this;
}
