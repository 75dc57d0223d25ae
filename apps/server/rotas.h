// The results server's answer to one request, apart from the network: which route a path names and
// what goes back. Only GET and HEAD are served, and only the paths the version's content lists:
// nothing on the disk is reached through a path.
#pragma once

#include "server/conteudo.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The push stream of versions (server-sent events); every other path is a file of the content.
inline constexpr std::string_view ROTA_VIVO = "/vivo";

enum class Metodo { Get, Head, Outro };

struct SPedido {
    Metodo metodo = Metodo::Get;
    std::string_view alvo;         // the request target as sent
    std::string_view se_nao_igual; // If-None-Match, empty when absent
};

struct SResposta {
    int status = 200;
    std::string_view tipo;
    std::string_view corpo;           // left out of a HEAD's answer, its length still given
    std::shared_ptr<const void> dono; // what corpo points into
    std::string etag;                 // empty: none
    std::string disposicao;           // Content-Disposition; empty: none
    bool fluxo = false;               // the push stream: the connection stays open for the events
    bool scripts_embutidos = false;   // may run the scripts inside it
};

// A request the server refuses before any route: the answer with its Portuguese explanation.
SResposta Recusa(int status, std::string texto);

// The path of a request target: without the query, %XX decoded. Nothing when the target is not a
// path, when an escape is broken or when it decodes to a NUL.
std::optional<std::string> Caminho_Do_Alvo(std::string_view alvo);

SResposta Responder(const std::shared_ptr<const SConteudo>& conteudo, const SPedido& pedido);

// The events of the push stream: the version now on offer, and the sign that the server is alive.
std::string Evento_Versao(const SConteudo& conteudo);
std::string Evento_Pulso();
