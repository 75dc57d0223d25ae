/*
 * Writes one race file into the interactive page's template. Pagina_Interativa finds the slot and
 * puts a JSON object there, with the name escaped by Texto_Json and the bytes turned into text by
 * Base64, whose alphabet needs no escaping inside a JSON string.
 */
#include "interactive/pagina_interativa.h"

#include "race/texto.h"

#include <cstdint>

namespace {

// A JSON string that is also safe inside a <script> element: "<", ">" and "&" are escaped, and
// so are U+2028 and U+2029, which older script parsers took for line ends.
std::string Texto_Json(std::u16string_view texto) {
    static constexpr char hexa[] = "0123456789abcdef";
    std::string saida = "\"";
    for (const char16_t c : texto) {
        if (c == u'"' || c == u'\\') {
            saida += '\\';
            saida += static_cast<char>(c);
        } else if (c < 0x20 || c == u'<' || c == u'>' || c == u'&' || c == 0x2028 || c == 0x2029 ||
                   (c >= 0xD800 && c <= 0xDFFF)) {
            // Surrogates as \u escapes too: a pair becomes its character again, a lone half stays
            // what the name held.
            saida += "\\u";
            for (int deslocamento = 12; deslocamento >= 0; deslocamento -= 4) {
                saida += hexa[(c >> deslocamento) & 0xF];
            }
        } else {
            // One unit at a time is enough, because both halves of a surrogate pair were taken by
            // the branch above.
            saida += Para_Utf8(std::u16string_view(&c, 1));
        }
    }
    return saida + "\"";
}

} // namespace

std::string Base64(std::string_view bytes) {
    static constexpr char alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string saida;
    saida.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Through unsigned char first, or a byte from 0x80 up could be sign-extended and spoil the
        // bits of its neighbours.
        const uint32_t bloco = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                               static_cast<unsigned char>(bytes[i + 2]);
        for (int deslocamento = 18; deslocamento >= 0; deslocamento -= 6) {
            saida += alfabeto[(bloco >> deslocamento) & 0x3F];
        }
    }
    // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ==" and
    // "Ma" becomes "TWE=".
    if (const std::size_t resto = bytes.size() - i; resto > 0) {
        uint32_t bloco = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (resto == 2) {
            bloco |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        saida += alfabeto[(bloco >> 18) & 0x3F];
        saida += alfabeto[(bloco >> 12) & 0x3F];
        saida += resto == 2 ? alfabeto[(bloco >> 6) & 0x3F] : '=';
        saida += '=';
    }
    return saida;
}

std::u16string Nome_Pagina_Interativa(std::u16string_view nome_corrida) {
    const std::size_t ponto = nome_corrida.rfind(u'.');
    // A dot in first place counts as part of the name, so ".a" gives ".a.html". Only the last
    // extension goes, and with no dot rfind's npos keeps the whole name.
    return std::u16string(nome_corrida.substr(0, ponto == 0 ? nome_corrida.size() : ponto)) + u".html";
}

std::optional<std::string> Pagina_Interativa(std::string_view modelo, std::string_view bytes_corrida,
                                             std::u16string_view nome_corrida) {
    const std::size_t onde = modelo.rfind(MARCA_CORRIDA_EMBUTIDA);
    if (onde == std::string_view::npos) {
        return std::nullopt;
    }
    std::string pagina;
    pagina.reserve(modelo.size() + bytes_corrida.size() / 3 * 4 + 64 + nome_corrida.size() * 6);
    pagina.append(modelo.substr(0, onde));
    pagina += "{\"nome\":" + Texto_Json(nome_corrida) + ",\"dados\":\"" + Base64(bytes_corrida) + "\"}";
    pagina.append(modelo.substr(onde + MARCA_CORRIDA_EMBUTIDA.size()));
    return pagina;
}
