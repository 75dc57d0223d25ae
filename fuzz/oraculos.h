// What every fuzz target checks of what it made, besides the sanitizers: an oracle that fails
// aborts, so that libFuzzer keeps the input.
#pragma once

#include "output/caminhos.h"
#include "race/texto.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace oraculo {

inline void Exigir(bool condicao) {
    if (!condicao) {
        std::abort();
    }
}

// A file name the output may use: not empty, within 255 bytes, nothing that would change the path
// or that Windows refuses, no final dot or blank.
inline void Nome_Seguro(std::u16string_view nome) {
    Exigir(!nome.empty() && nome != u"." && nome != u"..");
    Exigir(Para_Utf8(nome).size() <= MAX_BYTES_NOME);
    for (char16_t c : nome) {
        Exigir(c >= 0x20 && !(c >= 0x7F && c <= 0x9F) &&
               std::u16string_view(u"/\\:*?\"<>|").find(c) == std::u16string_view::npos);
    }
    Exigir(nome.back() != u'.' && nome.back() != u' ');
}

// Names that go into one folder: each safe, no two the same file where names are compared without
// regard to letter case.
inline void Nomes_Unicos(const std::vector<std::u16string>& nomes) {
    std::unordered_set<std::u16string> chaves;
    for (const std::u16string& nome : nomes) {
        Nome_Seguro(nome);
        Exigir(chaves.insert(Chave_Arquivo(nome)).second);
    }
}

inline void Json_Valido(std::string_view texto) {
    Exigir(nlohmann::json::accept(texto));
}

// No markup of an outside text reaches a page raw: every "<" of the page opens one of the tags the
// pages are made of (outside texts are written with "&lt;").
inline void Marcacao_Conhecida(std::string_view pagina) {
    static const std::unordered_set<std::string_view> tags = {
        "a",   "b",    "body", "br",     "center", "circle", "div",  "font",  "footer",
        "h1",  "h2",   "head", "header", "html",   "i",      "line", "main",  "meta",
        "nav", "p",    "s",    "script", "span",   "style",  "svg",  "table", "tbody",
        "td",  "text", "th",   "thead",  "title",  "tr",     "u"};
    for (std::size_t i = pagina.find('<'); i != std::string_view::npos; i = pagina.find('<', i + 1)) {
        std::size_t j = i + 1;
        if (j < pagina.size() && (pagina[j] == '/' || pagina[j] == '!')) {
            ++j;
        }
        std::size_t fim = j;
        while (fim < pagina.size() &&
               ((pagina[fim] >= 'a' && pagina[fim] <= 'z') || (pagina[fim] >= 'A' && pagina[fim] <= 'Z') ||
                (pagina[fim] >= '0' && pagina[fim] <= '9'))) {
            ++fim;
        }
        const std::string_view nome = pagina.substr(j, fim - j);
        const std::string_view depois = pagina.substr(i + 1);
        // Inside the pages' own scripts a "<" may be an operator ("a < b", "i<=n", "x<0").
        const bool operador = nome.empty() || (j == i + 1 && nome[0] >= '0' && nome[0] <= '9');
        Exigir(tags.contains(nome) || operador || depois.starts_with("!--") ||
               depois.starts_with("!DOCTYPE"));
    }
}

// A spreadsheet as the exporter writes it: a BOM, lines ended by CR LF and no other control
// character, and no cell a spreadsheet would run as a formula.
inline void Planilha_Segura(std::string_view csv) {
    Exigir(csv.starts_with("\xEF\xBB\xBF"));
    csv.remove_prefix(3);
    std::string campo;
    bool citado = false, inicio = true;
    const auto fim_do_campo = [&] {
        if (!campo.empty() && std::string_view("=+-@").find(campo[0]) != std::string_view::npos) {
            // Only a number may start so: sign, digits, one "." or "," and digits.
            std::size_t k = 1, digitos = 0, separadores = 0;
            for (; k < campo.size(); ++k) {
                if (campo[k] >= '0' && campo[k] <= '9') {
                    ++digitos;
                } else if ((campo[k] == '.' || campo[k] == ',') && separadores == 0 && digitos > 0) {
                    ++separadores;
                } else {
                    break;
                }
            }
            Exigir((campo[0] == '+' || campo[0] == '-') && k == campo.size() && digitos > 0 &&
                   campo.back() != '.' && campo.back() != ',');
        }
        campo.clear();
        inicio = true;
    };
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r') {
            Exigir(!citado && i + 1 < csv.size() && csv[i + 1] == '\n');
            fim_do_campo();
            ++i;
            continue;
        }
        Exigir(u >= 0x20 && u != 0x7F);
        if (u == 0xC2 && i + 1 < csv.size()) {
            Exigir(static_cast<unsigned char>(csv[i + 1]) > 0x9F); // no C1 control
        }
        if (inicio && c == '"') {
            citado = true;
            inicio = false;
            continue;
        }
        inicio = false;
        if (citado && c == '"') {
            if (i + 1 < csv.size() && csv[i + 1] == '"') {
                campo += '"';
                ++i;
            } else {
                citado = false;
            }
            continue;
        }
        if (!citado && c == ';') {
            fim_do_campo();
            continue;
        }
        campo += c;
    }
    Exigir(!citado && (csv.empty() || csv.ends_with("\r\n")));
}

} // namespace oraculo
