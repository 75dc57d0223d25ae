/*
 * Builds the bytes of a page. The << operators append what is already in the page's encoding,
 * while Texto, Texto_Corrida and Ansi convert UTF-16 first. Texto and Ansi differ only up to
 * U+00FF and share Acima_De_FF for the rest.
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
        // Callers write a bare "\n"; a "\r\n" would come out as CR CR LF.
        bytes_ += '\r';
    }
    bytes_ += byte;
    return *this;
}

Pagina& Pagina::operator<<(int64_t numero) {
    // The longest int64_t takes 20 characters with its sign, so to_chars has room enough.
    char buffer[24];
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, numero).ptr;
    bytes_.append(buffer, fim);
    return *this;
}

Pagina& Pagina::Texto(std::u16string_view texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] <= 0xFF) {
            *this << static_cast<char>(texto[i]);
        } else {
            // Adds 1 after a surrogate pair, so that the loop does not read its low half again.
            i += Acima_De_FF(texto, i);
        }
    }
    return *this;
}

Pagina& Pagina::Texto_Corrida(std::u16string_view texto) {
    // Escaping must come first: done after the conversion, it would also escape the & of a
    // reference such as "&#321;".
    return Texto(Referencias_Html(texto));
}

Pagina& Pagina::Ansi(std::u16string_view texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] <= 0xFF) {
            *this << Byte_Cp1252(texto[i]); // the C1 controls the code page lacks become "?"
        } else {
            i += Acima_De_FF(texto, i);
        }
    }
    return *this;
}

std::size_t Pagina::Acima_De_FF(std::u16string_view texto, std::size_t i) {
    const char byte = Byte_Cp1252(texto[i]);
    // Here "?" can only mean that the code page lacks the character, since a real question mark is
    // below U+00FF and does not get here.
    if (byte != '?') {
        *this << byte;
        return 0;
    }
    if (Par_Surrogato(texto, i)) {
        // Ten bits come from each half: D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600,
        // written as "&#128512;".
        const char32_t ponto =
            0x10000 + ((static_cast<char32_t>(texto[i] - 0xD800) << 10) | (texto[i + 1] - 0xDC00));
        *this << "&#" << static_cast<int64_t>(ponto) << ';';
        return 1;
    }
    if (texto[i] >= 0xD800 && texto[i] <= 0xDFFF) {
        *this << '?'; // half a pair stands for no character
        return 0;
    }
    *this << "&#" << static_cast<int64_t>(texto[i]) << ';';
    return 0;
}
