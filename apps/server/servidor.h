// The results server on the network: HTTP/1.1 through Boost.Beast, one thread, every connection
// asynchronous, so that phones listening for pushes and idle connections cost a little memory each
// and never a thread. What it answers comes from rotas.h; what it serves, from the content given
// to Publicar.
#pragma once

#include "server/conteudo.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SLimites {
    std::size_t cabecalho = 8 * 1024;         // a request's header, in bytes: more gets 431
    std::size_t corpo = 4 * 1024;             // a request's body, read and thrown away: more gets 413
    std::chrono::milliseconds ocioso{15000};  // a connection with no request begun is closed
    std::chrono::milliseconds leitura{10000}; // from a request's first byte to its header's end
    std::chrono::milliseconds escrita{30000}; // for an answer or an event to reach the client
    std::chrono::milliseconds pulso{15000};   // the push stream's sign of life
    std::size_t conexoes = 4000;              // open at once; the next one gets 503
};

class Servidor {
public:
    explicit Servidor(SLimites limites = {});
    ~Servidor();
    Servidor(const Servidor&) = delete;
    Servidor& operator=(const Servidor&) = delete;

    // Listens on the address (empty: every interface, IPv6 and IPv4) and the port (0: a free one)
    // and serves on a thread of its own. Empty when listening; otherwise why not, in Portuguese.
    std::string Iniciar(const std::string& endereco, uint16_t porta);
    uint16_t Porta() const;
    // Serves this content from now on and tells every push stream; callable from any thread.
    void Publicar(std::shared_ptr<const SConteudo> conteudo);
    void Parar();

    class Servico; // the network's side, in servidor.cpp

private:
    std::unique_ptr<Servico> servico_;
};
