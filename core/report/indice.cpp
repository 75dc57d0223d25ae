/*
 * Builds an event's index page and the JavaScript files that go with it. Pagina_Indice writes one
 * link per view, carrying the addresses of its page and script and its mark, and embeds the
 * viewer's styles and code. Script_Pagina wraps a page's text and standings in one call, and
 * Script_Estado lists the views again with their current marks. Both lists take their addresses
 * from the same helpers, so they agree. Text is escaped for where it lands: Html_Utf8 for markup,
 * Url_Relativa for addresses, Anexar_Js for scripts.
 */
#include "report/indice.h"

#include "race/texto.h"
#include "report/formatar_html.h"
#include "report/indice_visor.h"
#include "report/pagina.h"
#include "report/rodape.h"

#include <cstdint>

namespace {

constexpr char Hexa[] = "0123456789ABCDEF";

// A JavaScript string literal in ASCII, readable in any file encoding. Inside a <script> element
// (embutido) "<", ">" and "&" are escaped too, so that no text can close the element.
void Anexar_Js(std::string& saida, std::u16string_view texto, bool embutido = false) {
    saida += '"';
    for (const char16_t c : texto) {
        switch (c) {
        case u'"':
            saida += "\\\"";
            break;
        case u'\\':
            saida += "\\\\";
            break;
        case u'\n':
            saida += "\\n";
            break;
        case u'\r':
            saida += "\\r";
            break;
        case u'\t':
            saida += "\\t";
            break;
        default:
            if (c >= 0x20 && c < 0x7F && !(embutido && (c == u'<' || c == u'>' || c == u'&'))) {
                saida += static_cast<char>(c);
            } else {
                saida += "\\u";
                for (int deslocamento = 12; deslocamento >= 0; deslocamento -= 4) {
                    saida += Hexa[(c >> deslocamento) & 0xF];
                }
            }
        }
    }
    saida += '"';
}

// The text must be ASCII: each byte is widened by itself, so a UTF-8 sequence would become several
// wrong characters instead of one.
void Anexar_Js(std::string& saida, std::string_view ascii, bool embutido = false) {
    Anexar_Js(saida, std::u16string(ascii.begin(), ascii.end()), embutido);
}

} // namespace

std::string Html_Utf8(std::u16string_view texto) {
    return Para_Utf8(Referencias_Html(texto));
}

// Returned unescaped, because the index needs it as HTML and Script_Estado as a JavaScript string.
std::u16string Titulo_Evento(const SModelo& modelo) {
    return modelo.Data_Evento + u" -- " + modelo.Nome_Evento;
}

std::u16string Script_Da_Pagina(std::u16string_view arquivo_pagina) {
    std::u16string nome(arquivo_pagina);
    const std::u16string_view htm = u".htm";
    // The size test keeps the subtraction from wrapping on short names. The match is exact:
    // "a.htm" becomes "a.js", but "a.html" becomes "a.html.js".
    if (nome.size() >= htm.size() && nome.compare(nome.size() - htm.size(), htm.size(), htm) == 0) {
        nome.resize(nome.size() - htm.size());
    }
    return nome + u".js";
}

std::string Url_Relativa(std::u16string_view nome) {
    std::string url;
    for (const char c : Para_Utf8(nome)) {
        // Each UTF-8 byte is escaped by itself, so a space gives %20. A "/" is escaped as well, so
        // the name must be a single path component; Url_Na_Pasta_Scripts therefore escapes folder
        // and file apart and joins them afterwards.
        const auto b = static_cast<unsigned char>(c);
        const bool livre = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                           b == '-' || b == '.' || b == '_' || b == '~';
        if (livre) {
            url += c;
        } else {
            url += '%';
            url += Hexa[b >> 4];
            url += Hexa[b & 0xF];
        }
    }
    return url;
}

namespace {

// The address of a file of the scripts' folder, from the index.
std::string Url_Na_Pasta_Scripts(std::u16string_view arquivo) {
    return Url_Relativa(Pasta_Scripts_Indice) + "/" + Url_Relativa(arquivo);
}

} // namespace

std::string Pagina_Indice(const SModelo& modelo, const std::vector<SEntrada_Indice>& entradas,
                          const SAtualizacao& atualizacao) {
    const std::string titulo = Html_Utf8(Titulo_Evento(modelo));
    std::string p;
    p.reserve(16 * 1024);
    p += "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n";
    p += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    p += "<title>" + titulo + "</title>\n<style>\n";
    // The pages' font and palette: the red lane marks the view on display, the qualifying's grey
    // the light buttons, the orange lane the warning.
    p += ":root { --cor-destaque: " + std::string(Cor_Fundo[0]) +
         "; --cor-clara: " + std::string(Cor_Fundo_Tomada) + "; --cor-aviso: " + std::string(Cor_Fundo[3]) +
         " }\n";
    p += "body { font-family: " + std::string(Fonte_Html) + ", sans-serif }\n";
    p += Estilo_Placar;
    p += Estilo_Visor;
    p += "</style>\n</head>\n<body>\n<header id=\"topo\">\n";
    p += "<h1 id=\"evento\">" + titulo + "</h1>\n<nav id=\"visoes\">\n";
    for (const SEntrada_Indice& entrada : entradas) {
        // The mark goes in as it is, so it must hold no quote or markup; the hexadecimal digits of
        // Marca_Da_Pagina meet this. data-corrida is left out, not set to 0, when the flag is
        // false.
        p += "<a href=\"" + Url_Relativa(entrada.Arquivo) + "\" data-script=\"" +
             Url_Na_Pasta_Scripts(Script_Da_Pagina(entrada.Arquivo)) + "\" data-marca=\"" + entrada.Marca +
             "\"" + (entrada.Corrida ? " data-corrida=\"1\"" : "") + ">" + Html_Utf8(entrada.Titulo) +
             "</a>\n";
    }
    p += "</nav>\n";
    if (!atualizacao.versao.empty()) {
        p += "<p id=\"situacao\"><span id=\"atualizado\">atualizado às " + atualizacao.hora +
             "</span> <span id=\"aviso\" hidden></span></p>\n";
    }
    p += "</header>\n<main id=\"quadro\"></main>\n<footer id=\"rodape\">Arquivo : " +
         Html_Utf8(Nome_Do_Arquivo(modelo.Arquivo_Corrida)) + " (" + Para_Utf8(De_Cp1252(Versao_Programa)) +
         ")</footer>\n";
    // Defined in an element of its own ahead of the viewer's code, as scripts run in document
    // order. The version is written even when it is empty and the status paragraph was left out.
    p += "<script>\nvar GR_INDICE = {\"versao\": ";
    Anexar_Js(p, atualizacao.versao, true);
    p += ", \"estado\": ";
    Anexar_Js(p, Url_Na_Pasta_Scripts(Arquivo_Estado_Indice), true);
    p += "};\n</script>\n<script>\n";
    p += Script_Placar;
    p += Script_Visor;
    p += "</script>\n</body>\n</html>\n";
    // Line ends as in every page: through Pagina, which makes them CR LF.
    Pagina pagina;
    // The extra 1/32 leaves room for the CR added to each line, enough while lines average 32
    // bytes or more.
    pagina.Reservar(p.size() + p.size() / 32);
    pagina << std::string_view(p);
    return std::move(pagina).Bytes();
}

std::string Script_Pagina(std::u16string_view arquivo_pagina, std::string_view bytes,
                          const std::vector<SLinha_Telao>& classificacao) {
    std::string s;
    s.reserve(bytes.size() + bytes.size() / 8 + 160 * classificacao.size() + 64);
    s += "gr_pagina(";
    Anexar_Js(s, arquivo_pagina);
    s += ", ";
    // The page's bytes are Windows-1252, so they are decoded before the escapes are made;
    // otherwise accented letters would come out wrong.
    Anexar_Js(s, De_Cp1252(bytes));
    s += ", [";
    for (std::size_t i = 0; i < classificacao.size(); ++i) {
        const SLinha_Telao& l = classificacao[i];
        // The comma goes before each row but the first, so none trails; an empty list closes on
        // the same line as "[]);".
        s += i == 0 ? "\n  {\"posicao\": " : ",\n  {\"posicao\": ";
        s += std::to_string(l.Posicao) + ", \"numero\": " + std::to_string(l.Numero) + ", \"nome\": ";
        Anexar_Js(s, l.Piloto);
        s += ", \"voltas\": " + std::to_string(l.Voltas) + ", \"diferenca\": ";
        Anexar_Js(s, l.Diferenca);
        s += ", \"melhor\": ";
        Anexar_Js(s, l.Melhor);
        s += ", \"cor\": ";
        Anexar_Js(s, l.Cor);
        s += ", \"corTexto\": ";
        Anexar_Js(s, l.Cor_Texto);
        s += "}";
    }
    s += classificacao.empty() ? "]);\n" : "\n]);\n";
    return s;
}

std::string Marca_Da_Pagina(std::string_view bytes) {
    // FNV-1a, 64 bits: enough to see a change, no secret to keep.
    uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        // The multiplication wraps modulo 2^64, as the hash requires. Without the unsigned cast,
        // bytes from 0x80 up could be sign-extended and change the mark.
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // Filled from the last digit back, so leading zeros stay and a mark has 16 digits; empty input
    // gives the starting value, CBF29CE484222325.
    std::string marca(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) {
        marca[static_cast<std::size_t>(i)] = Hexa[h & 0xF];
    }
    return marca;
}

std::string Script_Estado(const SModelo& modelo, const std::vector<SEntrada_Indice>& entradas,
                          const SAtualizacao& atualizacao) {
    std::string s = "gr_estado({\"versao\": ";
    Anexar_Js(s, atualizacao.versao);
    s += ", \"hora\": ";
    Anexar_Js(s, atualizacao.hora);
    s += ", \"evento\": ";
    Anexar_Js(s, Titulo_Evento(modelo));
    s += ", \"visoes\": [";
    // Keeps the order of entradas, as the links of the index do. Here corrida is written as true
    // or false for each view, unlike the optional attribute there.
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        s += i == 0 ? "\n  {\"titulo\": " : ",\n  {\"titulo\": ";
        Anexar_Js(s, entradas[i].Titulo);
        s += ", \"pagina\": ";
        Anexar_Js(s, Url_Relativa(entradas[i].Arquivo));
        s += ", \"script\": ";
        Anexar_Js(s, Url_Na_Pasta_Scripts(Script_Da_Pagina(entradas[i].Arquivo)));
        s += ", \"marca\": ";
        Anexar_Js(s, entradas[i].Marca);
        s += entradas[i].Corrida ? ", \"corrida\": true}" : ", \"corrida\": false}";
    }
    s += "\n]});\n";
    return s;
}
