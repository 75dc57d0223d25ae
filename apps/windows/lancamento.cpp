/*
 * Names a race's page, clears out old pages, and builds the file address and the command line
 * handed to Windows. For a page name the helpers run in a chain: the whole path is folded, turned
 * into UTF-8, hashed and written as hexadecimal. The functions keep no state between calls.
 */
#include "windows/lancamento.h"

#include "interactive/pagina_interativa.h"
#include "race/texto.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_UNIDADES_NOME = 255;

// Windows compares paths without regard to letter case and takes "/" for "\".
std::u16string Dobrado(std::u16string_view caminho) {
    std::u16string dobrado(caminho);
    for (char16_t& c : dobrado) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        } else if (c == u'/') {
            c = u'\\';
        }
    }
    return dobrado;
}

std::u16string Hexadecimal(std::uint64_t valor) {
    constexpr char16_t digitos[] = u"0123456789abcdef";
    std::u16string texto(16, u'0');
    // Fills from the right, lowest four bits first: 0x1F gives fourteen zeros, then "1f". The
    // width is fixed, so the mark's length is too.
    for (std::size_t i = 16; i-- > 0; valor >>= 4) {
        texto[i] = digitos[valor & 0xF];
    }
    return texto;
}

} // namespace

std::uint64_t Fnv1a_64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // Without the cast, a byte above 0x7F would be sign-extended where char is signed and
        // change the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::u16string Nome_Pagina_Lancador(std::u16string_view caminho_completo) {
    // "<name>.html" from the core, so the page is named as the exporter names it, before the mark.
    // The file name after the last separator Windows knows ("\", "/", a drive's ":"), on every
    // platform alike.
    const std::size_t barra = caminho_completo.find_last_of(u"\\/:");
    const std::u16string_view arquivo =
        barra == std::u16string_view::npos ? caminho_completo : caminho_completo.substr(barra + 1);
    const std::u16string pagina = Nome_Pagina_Interativa(arquivo);
    constexpr std::u16string_view extensao = u".html";
    // Relies on the page name ending in ".html"; the extension goes back on after the mark.
    std::u16string nome = pagina.substr(0, pagina.size() - extensao.size());
    const std::u16string marca = u"-" + Hexadecimal(Fnv1a_64(Para_Utf8(Dobrado(caminho_completo))));
    // 255 less 17 for the mark and 5 for ".html" leaves 233 units.
    const std::size_t cabe = MAX_UNIDADES_NOME - marca.size() - extensao.size();
    // nome[cabe] is the first unit dropped. If it is the second half of a pair, the cut moves to
    // 232 so the first half goes too.
    if (nome.size() > cabe) {
        // Never half of a character beyond U+FFFF.
        nome.resize(Surrogato(nome[cabe]) && nome[cabe] >= 0xDC00 ? cabe - 1 : cabe);
    }
    return nome + marca + std::u16string(extensao);
}

int Remover_Paginas_Antigas(const fs::path& pasta, fs::file_time_type agora) {
    int removidas = 0;
    std::error_code erro;
    // An error in the listing ends the loop instead of throwing; one file's error goes to `deste`,
    // so the others are still visited.
    for (fs::directory_iterator item(pasta, erro), fim; !erro && item != fim; item.increment(erro)) {
        std::error_code deste;
        if (!item->is_regular_file(deste) || item->is_symlink(deste)) {
            continue;
        }
        const fs::file_time_type gravada = item->last_write_time(deste);
        // A failed time query returns the earliest time, which would pass for old, so `deste` is
        // tested first.
        if (!deste && gravada < agora - IDADE_MAXIMA_PAGINA && fs::remove(item->path(), deste)) {
            ++removidas;
        }
    }
    return removidas;
}

std::string Endereco_De_Arquivo(std::u16string_view caminho) {
    std::u16string barras(caminho);
    for (char16_t& c : barras) {
        if (c == u'\\') {
            c = u'/';
        }
    }
    std::string endereco = "file:";
    std::string_view resto;
    const std::string utf8 = Para_Utf8(barras);
    const bool compartilhamento = utf8.starts_with("//");
    // A share's own two slashes introduce the host; a drive path gets three, leaving the host
    // empty.
    if (compartilhamento) {
        endereco += "//";
        resto = std::string_view(utf8).substr(2);
    } else {
        endereco += "///";
        resto = utf8;
    }
    constexpr char hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < resto.size(); ++i) {
        const auto c = static_cast<unsigned char>(resto[i]);
        const bool livre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/' ||
                           (c == ':' && i == 1 && !compartilhamento);
        if (livre) {
            endereco += static_cast<char>(c);
        } else {
            endereco += '%';
            // High half first: a blank, 0x20, becomes "%20".
            endereco += hex[c >> 4];
            endereco += hex[c & 0xF];
        }
    }
    return endereco;
}

std::u16string Linha_De_Comando(const std::vector<std::u16string>& argumentos) {
    std::u16string linha;
    for (const std::u16string& argumento : argumentos) {
        if (!linha.empty()) {
            linha += u' ';
        }
        // An empty argument left unquoted would vanish from the line.
        if (!argumento.empty() && argumento.find_first_of(u" \t\n\v\"") == std::u16string::npos) {
            linha += argumento;
            continue;
        }
        linha += u'"';
        // Backslashes are held back until the next character shows their meaning: one before a
        // quote comes out as three, one before a letter stays one.
        std::size_t barras = 0;
        for (const char16_t c : argumento) {
            if (c == u'\\') {
                ++barras;
                continue;
            }
            // Backslashes are literal unless a quote follows: then each is doubled and the quote
            // escaped.
            linha.append(c == u'"' ? barras * 2 + 1 : barras, u'\\');
            barras = 0;
            linha += c;
        }
        // Before the closing quote, every backslash is doubled.
        linha.append(barras * 2, u'\\');
        linha += u'"';
    }
    return linha;
}
