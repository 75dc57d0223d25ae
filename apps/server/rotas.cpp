/*
 * Turns a parsed request into an answer without touching the network. Responder checks the method,
 * decodes the path and looks it up in the content it was given, and Recusa makes the plain-text
 * answer for whatever fails on the way. Bodies are views, so each answer with a body also carries
 * a shared owner of the bytes. The two event functions write the text blocks that the push stream
 * sends.
 */
#include "server/rotas.h"

#include "race/texto.h"
#include "report/indice.h"

#include <nlohmann/json.hpp>

namespace {

// The value of one hexadecimal digit in either case, or -1 for any other character.
int Valor_Hexa(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// If-None-Match: "*" or a list of entity tags, weak ones compared by their value.
bool Etag_Confere(std::string_view lista, std::string_view etag) {
    if (lista.find('*') != std::string_view::npos) {
        return true;
    }
    std::size_t inicio = 0;
    while ((inicio = lista.find(etag, inicio)) != std::string_view::npos) {
        const std::size_t fim = inicio + etag.size();
        // A find may stop inside a longer tag, so both sides must be a separator or an end of the
        // list. For the tag "a1" in W/"a1", "b2" the match starts at 2, follows W/ and is followed
        // by a comma, so it counts.
        const bool antes = inicio == 0 || lista[inicio - 1] == ' ' || lista[inicio - 1] == ',' ||
                           lista.substr(0, inicio).ends_with("W/");
        const bool depois = fim == lista.size() || lista[fim] == ' ' || lista[fim] == ',';
        if (antes && depois) {
            return true;
        }
        inicio = fim;
    }
    return false;
}

// dump adds the quotes and escapes line breaks, so the value cannot end the event's data line
// early.
std::string Json_Texto(std::string_view texto) {
    return nlohmann::json(std::string(texto)).dump();
}

} // namespace

SResposta Recusa(int status, std::string texto) {
    // The text lives on the heap so that corpo, a view into it, stays valid when the answer is
    // moved or copied.
    auto dono = std::make_shared<std::string>(std::move(texto) + "\n");
    SResposta r;
    r.status = status;
    r.tipo = "text/plain; charset=utf-8";
    r.corpo = *dono;
    r.dono = std::move(dono);
    return r;
}

std::optional<std::string> Caminho_Do_Alvo(std::string_view alvo) {
    if (alvo.empty() || alvo.front() != '/') {
        return std::nullopt; // "*", or a whole URL: no client of ours sends them
    }
    // The query is cut before decoding, so an escaped question mark, %3F, stays part of the path.
    alvo = alvo.substr(0, alvo.find_first_of("?#"));
    std::string caminho;
    caminho.reserve(alvo.size());
    for (std::size_t i = 0; i < alvo.size(); ++i) {
        if (alvo[i] != '%') {
            caminho += alvo[i];
            continue;
        }
        // Both digits must lie inside the target. In /a%20b the sign is at 2, alto is 2 and baixo
        // 0, giving 2 * 16 + 0 = 32, a space. A missing or bad digit ends with baixo at -1.
        const int alto = i + 2 < alvo.size() ? Valor_Hexa(alvo[i + 1]) : -1;
        const int baixo = alto >= 0 ? Valor_Hexa(alvo[i + 2]) : -1;
        if (baixo < 0 || (alto == 0 && baixo == 0)) {
            return std::nullopt;
        }
        caminho += static_cast<char>(alto * 16 + baixo);
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return caminho;
}

SResposta Responder(const std::shared_ptr<const SConteudo>& conteudo, const SPedido& pedido) {
    // The server always holds a content, "waiting" at first.
    if (pedido.metodo == Metodo::Outro) {
        return Recusa(405, "Método não permitido: este servidor só atende GET e HEAD.");
    }
    const std::optional<std::string> caminho = Caminho_Do_Alvo(pedido.alvo);
    if (!caminho) {
        return Recusa(400, "Endereço inválido.");
    }
    // Tested before the files, so the stream's path does not depend on the content.
    if (*caminho == ROTA_VIVO) {
        SResposta r;
        r.tipo = "text/event-stream; charset=utf-8";
        r.fluxo = true;
        return r;
    }
    const auto arquivo = conteudo->arquivos.find(*caminho);
    if (arquivo == conteudo->arquivos.end()) {
        return Recusa(404, "Nada neste endereço. A página dos resultados está em /.");
    }
    const SArquivo_Servido& a = arquivo->second;
    SResposta r;
    r.tipo = a.tipo;
    r.etag = a.etag;
    r.scripts_embutidos = a.scripts_embutidos;
    if (a.baixar) {
        r.disposicao = "attachment; filename*=UTF-8''" + Url_Relativa(De_Utf8(a.nome));
    }
    if (!pedido.se_nao_igual.empty() && Etag_Confere(pedido.se_nao_igual, a.etag)) {
        // The client's copy is current: the tag goes back but no body.
        r.status = 304;
        return r;
    }
    r.corpo = a.bytes;
    // Holding the whole content keeps the bytes alive until the answer is sent, even if a newer
    // version replaces it meanwhile.
    r.dono = conteudo;
    return r;
}

// The blank line at the end is what closes an event for the client.
std::string Evento_Versao(const SConteudo& conteudo) {
    return "event: versao\ndata: {\"versao\": " + Json_Texto(conteudo.versao) +
           ", \"hora\": " + Json_Texto(conteudo.hora) + "}\n\n";
}

std::string Evento_Pulso() {
    return "event: pulso\ndata: {}\n\n";
}
