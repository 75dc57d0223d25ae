/*
 * Runs the HTTP server on one background thread over an Asio context. The acceptor makes a Sessao
 * for each connection it admits; the session waits for a request, reads it, asks Responder for the
 * answer, writes it and waits again, or turns into a push stream. Publicar posts a new content to
 * that thread, which replaces the current one and tells the subscribed streams. Since session
 * handlers and the list of subscribers run on that one thread, they need no locks. Iniciar must
 * prepare everything before the thread starts, and Parar joins it before the state goes away.
 */
#include "server/servidor.h"

#include "server/descritores.h"
#include "server/rotas.h"

// Asio's C++20 parts use std::exchange without including it (Boost 1.74).
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

// A push stream that lets this many events wait is too slow to follow and is closed.
constexpr std::size_t FILA_MAXIMA = 16;
// Past the cap, this many more get their 503; the rest are closed at once.
constexpr std::size_t FOLGA_RECUSAS = 64;

class Sessao;

namespace {

// Beast's own view type over the same characters; nothing is copied.
beast::string_view Texto(std::string_view texto) {
    return {texto.data(), texto.size()};
}

} // namespace

// Holds what all sessions share: the limits, the content on offer, the list of push streams and
// the count of open connections.
class Servidor::Servico {
public:
    // The first content is empty but not null, so Atual can be dereferenced before anything is
    // published.
    explicit Servico(SLimites limites)
        : limites_(limites), aceitador_(contexto_), pulso_(contexto_),
          atual_(std::make_shared<const SConteudo>()) {}

    std::string Iniciar(const std::string& endereco, uint16_t porta);
    void Publicar(std::shared_ptr<const SConteudo> conteudo);
    void Parar();
    uint16_t Porta() const { return porta_; }

    const SLimites& Limites() const { return limites_; }
    const std::shared_ptr<const SConteudo>& Atual() const { return atual_; }
    void Inscrever(const std::shared_ptr<Sessao>& sessao) { inscritos_.insert(sessao); }
    void Desinscrever(const std::shared_ptr<Sessao>& sessao) { inscritos_.erase(sessao); }
    // A reference, because each session adds itself in its constructor and takes itself off in its
    // destructor.
    std::size_t& Conexoes() { return conexoes_; }

private:
    void Aceitar();
    void Pulsar();

    // First, so that it outlives the sessions the context still holds when it goes.
    std::size_t conexoes_ = 0;
    // Iniciar may lower the connection cap, and does so before the server's thread exists.
    SLimites limites_;
    // The 1 tells Asio that a single thread runs the context.
    net::io_context contexto_{1};
    tcp::acceptor aceitador_;
    net::steady_timer pulso_;
    std::thread linha_;
    // Zero until Iniciar has bound the socket; written before the thread starts.
    uint16_t porta_ = 0;
    // Touched on the server's thread only.
    std::shared_ptr<const SConteudo> atual_;
    // The push streams. Being in the set holds a session alive; Fechar takes it out.
    std::set<std::shared_ptr<Sessao>> inscritos_;
};

// One connection. No one owns it for good: every pending operation holds a shared pointer to it in
// its handler, so the session is destroyed when its last handler is gone and it is not subscribed.
class Sessao : public std::enable_shared_from_this<Sessao> {
public:
    // The buffer may grow to the largest header and body allowed plus 1024 bytes, the amount
    // Esperar asks room for.
    Sessao(tcp::socket socket, Servidor::Servico& servico)
        : fluxo_(std::move(socket)), servico_(servico),
          entrada_(servico.Limites().cabecalho + servico.Limites().corpo + 1024) {
        ++servico_.Conexoes();
    }
    ~Sessao() { --servico_.Conexoes(); }

    // Kept apart from the constructor because the operations begun here call shared_from_this,
    // which needs a shared pointer to exist already. A session over the cap reads nothing: it
    // writes its 503 and closes.
    void Iniciar(bool cheio) {
        if (cheio) {
            Escrever(Recusa(503, "Servidor cheio: conexões demais abertas. Tente de novo em instantes."),
                     false, false);
        } else {
            Esperar();
        }
    }

    // An event of the push stream.
    void Enviar(const std::shared_ptr<const std::string>& evento) {
        // A closed session can still receive an event, because the senders go through a copy of
        // the subscriber list.
        if (fechada_) {
            return;
        }
        if (fila_.size() >= FILA_MAXIMA) {
            Fechar();
            return;
        }
        fila_.push_back(evento);
        // Only one write may be in progress. The first event in an empty queue starts it; with a
        // second one the size is 2, and the handler of the running write will take it from the
        // queue.
        if (fila_.size() == 1) {
            Escrever_Fila();
        }
    }

private:
    // Idle until a request begins; its header then has `leitura` to arrive whole.
    void Esperar() {
        // A client may send its next request before the last answer is finished. Those bytes are
        // already in the buffer, so waiting on the socket for more could stall until the idle
        // limit.
        if (entrada_.size() > 0) {
            Ler();
            return;
        }
        fluxo_.expires_after(servico_.Limites().ocioso);
        fluxo_.async_read_some(entrada_.prepare(1024),
                               [self = shared_from_this()](beast::error_code erro, std::size_t lidos) {
                                   if (erro) {
                                       self->Fechar();
                                       return;
                                   }
                                   self->entrada_.commit(lidos);
                                   self->Ler();
                               });
    }

    void Ler() {
        // A parser serves one message, so each request gets a new one. This also ends the life of
        // the previous request and of the views taken from it.
        leitor_.emplace();
        leitor_->header_limit(static_cast<std::uint32_t>(servico_.Limites().cabecalho));
        leitor_->body_limit(servico_.Limites().corpo);
        fluxo_.expires_after(servico_.Limites().leitura);
        http::async_read(
            fluxo_, entrada_, *leitor_,
            [self = shared_from_this()](beast::error_code erro, std::size_t) { self->Lido(erro); });
    }

    void Lido(beast::error_code erro) {
        // The specific errors are sorted out first because they share the HTTP category tested
        // further down, which would answer them all with 400.
        if (erro == http::error::header_limit || erro == http::error::buffer_overflow) {
            Escrever(Recusa(431, "Cabeçalho do pedido grande demais."), false, false);
            return;
        }
        if (erro == http::error::body_limit) {
            Escrever(Recusa(413, "Pedido grande demais: este servidor não recebe dados."), false, false);
            return;
        }
        // The client closed, between requests or in the middle of one, so there is nothing to
        // answer.
        if (erro == http::error::end_of_stream || erro == http::error::partial_message) {
            Fechar();
            return;
        }
        // Any remaining error of the HTTP category is a malformed request. The code bad_target
        // serves only to get at the category.
        if (erro && erro.category() == beast::http::make_error_code(http::error::bad_target).category()) {
            Escrever(Recusa(400, "Pedido HTTP inválido."), false, false);
            return;
        }
        if (erro) {
            Fechar(); // a timeout or the network: nobody to answer
            return;
        }
        const http::request<http::string_body>& pedido = leitor_->get();
        const bool cabeca = pedido.method() == http::verb::head;
        SPedido p;
        p.metodo = pedido.method() == http::verb::get ? Metodo::Get : cabeca ? Metodo::Head : Metodo::Outro;
        // The views point into the parser's request. They are used within this call only, before
        // another Ler can replace the parser.
        p.alvo = std::string_view(pedido.target().data(), pedido.target().size());
        const auto se_nao = pedido.find(http::field::if_none_match);
        if (se_nao != pedido.end()) {
            p.se_nao_igual = std::string_view(se_nao->value().data(), se_nao->value().size());
        }
        SResposta resposta = Responder(servico_.Atual(), p);
        // A HEAD on the stream's path does not open it; it gets the headers as an ordinary answer.
        if (resposta.fluxo && !cabeca) {
            Abrir_Fluxo(resposta);
            return;
        }
        Escrever(std::move(resposta), cabeca, pedido.keep_alive());
    }

    void Escrever(SResposta resposta, bool cabeca, bool manter) {
        // The write goes on after this function returns, so the message is shared with its
        // handler. The span body does not own its bytes either; dono_ keeps those.
        auto r = std::make_shared<http::response<http::span_body<const char>>>();
        r->version(11);
        r->result(static_cast<unsigned>(resposta.status));
        Cabecalhos_Comuns(r->base(), resposta);
        if (resposta.status == 405) {
            r->set(http::field::allow, "GET, HEAD");
        }
        // A 304 carries neither body nor length. For a HEAD the length is that of the body a GET
        // would get, while the body itself stays empty.
        if (resposta.status != 304) {
            r->set(http::field::content_length, std::to_string(resposta.corpo.size()));
            if (!cabeca) {
                r->body() = {resposta.corpo.data(), resposta.corpo.size()};
            }
        }
        // A request the server could not read leaves nothing sure to read after it.
        manter = manter && resposta.status != 400 && resposta.status != 413 && resposta.status != 431 &&
                 resposta.status != 503;
        r->keep_alive(manter);
        // resposta ends with this call, so the owner of the bytes moves to the session until the
        // write is over.
        dono_ = std::move(resposta.dono);
        fluxo_.expires_after(servico_.Limites().escrita);
        http::async_write(fluxo_, *r,
                          [self = shared_from_this(), r, manter](beast::error_code erro, std::size_t) {
                              // Let go before waiting again; otherwise an idle connection would
                              // hold an old version's whole content in memory.
                              self->dono_.reset();
                              if (erro || !manter) {
                                  self->Fechar();
                                  return;
                              }
                              self->Esperar();
                          });
    }

    // The headers shared by ordinary answers and the push stream, whose header is written by hand
    // in Abrir_Fluxo. Empty fields are left out.
    static void Cabecalhos_Comuns(http::response_header<>& h, const SResposta& resposta) {
        if (!resposta.tipo.empty()) {
            h.set(http::field::content_type, Texto(resposta.tipo));
        }
        if (!resposta.etag.empty()) {
            h.set(http::field::etag, resposta.etag);
        }
        if (!resposta.disposicao.empty()) {
            h.set(http::field::content_disposition, resposta.disposicao);
        }
        // Every answer is checked again at each use: a page of the last version, never an older one.
        h.set(http::field::cache_control, resposta.fluxo ? "no-store" : "no-cache");
        // Browsers must take the declared type as it is and not guess another from the bytes.
        h.set("X-Content-Type-Options", "nosniff");
        h.set("Referrer-Policy", "no-referrer");
        // Nothing from elsewhere: the pages, their scripts and the frames of the TV come from here, and
        // only the viewer's pages run scripts written inside them.
        h.set("Content-Security-Policy",
              resposta.scripts_embutidos
                  ? "default-src 'self'; script-src 'self' 'unsafe-inline'; style-src "
                    "'self' 'unsafe-inline'; img-src 'self' data:; frame-ancestors 'self'"
                  : "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' "
                    "data:; frame-ancestors 'self'");
    }

    // The push stream: the header and the version now on offer, then every version as it comes and
    // a sign of life now and then. The body ends when the connection does.
    void Abrir_Fluxo(const SResposta& resposta) {
        // The header is turned into text and sent through the same queue as the events, so it goes
        // out before any of them. It has no length, and with keep-alive off the client reads until
        // the connection closes.
        http::response<http::empty_body> r{http::status::ok, 11};
        Cabecalhos_Comuns(r.base(), resposta);
        r.keep_alive(false);
        std::ostringstream texto;
        texto << r.base();
        // A client that lost the stream asks again after this long.
        texto << "retry: 2000\n\n" << Evento_Versao(*servico_.Atual());
        // Reading the current version and subscribing happen in the same handler, so no
        // publication can fall between them and be missed.
        servico_.Inscrever(shared_from_this());
        inscrito_ = true;
        // A quiet stream is normal, so the read limit left from the request must not close it.
        fluxo_.expires_never();
        Enviar(std::make_shared<const std::string>(texto.str()));
        Vigiar();
    }

    // A client says nothing on its push stream: a read that ends is a client gone.
    void Vigiar() {
        // Whatever arrives is dropped and the read starts again. Without a pending read, a client
        // that left would be noticed only when a later write fails.
        fluxo_.async_read_some(net::buffer(descarte_),
                               [self = shared_from_this()](beast::error_code erro, std::size_t) {
                                   if (erro) {
                                       self->Fechar();
                                   } else {
                                       self->Vigiar();
                                   }
                               });
    }

    void Escrever_Fila() {
        // Each event has its own time to be written. The one being sent stays at the front of the
        // queue, because the write reads straight from its text, and pushing others behind it does
        // not move it.
        fluxo_.expires_after(servico_.Limites().escrita);
        net::async_write(fluxo_, net::buffer(*fila_.front()),
                         [self = shared_from_this()](beast::error_code erro, std::size_t) {
                             if (erro) {
                                 self->Fechar();
                                 return;
                             }
                             self->fila_.pop_front();
                             if (self->fila_.empty()) {
                                 // Nothing is being written now, so the write limit is lifted
                                 // until the next event.
                                 self->fluxo_.expires_never();
                             } else {
                                 self->Escrever_Fila();
                             }
                         });
    }

    // Closing makes the pending operations end with an error, and their handlers call this again;
    // fechada_ makes those later calls do nothing.
    void Fechar() {
        if (fechada_) {
            return;
        }
        fechada_ = true;
        beast::error_code ignorado;
        fluxo_.socket().shutdown(tcp::socket::shutdown_both, ignorado);
        fluxo_.close();
        if (inscrito_) {
            // Only push streams are in the set. The caller's handler or list still holds the
            // session, so leaving the set does not destroy it in the middle of this call.
            servico_.Desinscrever(shared_from_this());
        }
    }

    beast::tcp_stream fluxo_;
    Servidor::Servico& servico_;
    beast::flat_buffer entrada_;
    std::optional<http::request_parser<http::string_body>> leitor_;
    std::shared_ptr<const void> dono_; // the bytes of the answer being written
    // Events still to be written, the front one in progress. The text is shared, so one event for
    // many streams exists once in memory.
    std::deque<std::shared_ptr<const std::string>> fila_;
    char descarte_[256];
    bool inscrito_ = false;
    bool fechada_ = false;
};

// Returns an empty text on success and otherwise a message for the user. It runs on the caller's
// thread, before the server's own thread exists.
std::string Servidor::Servico::Iniciar(const std::string& endereco, uint16_t porta) {
    beast::error_code erro;
    tcp::endpoint ponto;
    if (endereco.empty()) {
        // No address given means every interface: one IPv6 socket that takes IPv4 as well, with
        // plain IPv4 as the fallback below.
        ponto = tcp::endpoint(net::ip::address_v6::any(), porta);
    } else {
        const net::ip::address ip = net::ip::make_address(endereco, erro);
        if (erro) {
            return "'" + endereco + "' não é um endereço IP (exemplos: 192.168.0.10, 127.0.0.1, ::1)";
        }
        ponto = tcp::endpoint(ip, porta);
    }
    // Starts from a closed acceptor and a clear error so that it can be called a second time. Each
    // step runs only if the ones before it worked, which leaves the first failure in erro.
    const auto abrir = [&](const tcp::endpoint& p) {
        erro = {};
        beast::error_code fechar;
        aceitador_.close(fechar);
        aceitador_.open(p.protocol(), erro);
        if (!erro && p.address().is_v6() && endereco.empty()) {
            aceitador_.set_option(net::ip::v6_only(false), erro); // IPv4 phones too
        }
#if !defined(_WIN32)
        // Free again at once after a stop; Windows's own option would let another program share it.
        if (!erro) {
            aceitador_.set_option(net::socket_base::reuse_address(true), erro);
        }
#endif
        if (!erro) {
            aceitador_.bind(p, erro);
        }
        if (!erro) {
            aceitador_.listen(net::socket_base::max_listen_connections, erro);
        }
    };
    abrir(ponto);
    if (erro && endereco.empty()) {
        abrir(tcp::endpoint(net::ip::address_v4::any(), porta)); // a system without IPv6
    }
    if (erro) {
        return "não foi possível servir em " +
               (endereco.empty() ? std::string("todas as interfaces") : endereco) + ", porta " +
               std::to_string(porta) + ": " + erro.message() +
               " (outro programa já usa a porta? escolha outra com --porta)";
    }
    // Asked of the socket and not copied from the argument, because port 0 lets the system choose
    // one.
    porta_ = aceitador_.local_endpoint().port();
    // The cap the system allows, past which connections get their 503 instead of failing to open.
    if (const std::size_t cabem = Preparar_Conexoes(limites_.conexoes + FOLGA_RECUSAS);
        cabem < limites_.conexoes + FOLGA_RECUSAS) {
        // Keeps room for the refusals inside what the system allows. With 200 possible connections
        // the cap is 200 - 64 = 136; with 100, not above 128, it is half, 50; it does not go below
        // 1.
        limites_.conexoes =
            std::max<std::size_t>(1, cabem > 2 * FOLGA_RECUSAS ? cabem - FOLGA_RECUSAS : cabem / 2);
    }
    // Both leave work pending in the context before the thread starts; with none, run would return
    // at once and the thread would end.
    Aceitar();
    Pulsar();
    linha_ = std::thread([this] { contexto_.run(); });
    return {};
}

void Servidor::Servico::Aceitar() {
    aceitador_.async_accept([this](beast::error_code erro, tcp::socket socket) {
        // The acceptor was closed or its wait cancelled, so the chain of accepts ends here.
        if (erro == net::error::operation_aborted) {
            return;
        }
        if (!erro) {
            beast::error_code ignorado;
            socket.set_option(tcp::no_delay(true), ignorado);
            // With a cap of 100, a connection that finds 0 to 99 open is served and one that finds
            // 100 to 163 gets the 503. From 164 on no session is made, and the socket closes as it
            // goes out of scope.
            const bool cheio = conexoes_ >= limites_.conexoes;
            if (conexoes_ < limites_.conexoes + FOLGA_RECUSAS) {
                std::make_shared<Sessao>(std::move(socket), *this)->Iniciar(cheio);
            }
            Aceitar();
            return;
        }
        // Out of file descriptors, most likely: try again shortly instead of spinning.
        auto espera = std::make_shared<net::steady_timer>(contexto_, std::chrono::milliseconds(100));
        // The timer is captured by its own handler; without that it would be destroyed on return,
        // which cancels the wait.
        espera->async_wait([this, espera](beast::error_code) { Aceitar(); });
    });
}

// Sends the sign of life to each subscriber and sets itself up again. The writes also bring out
// connections that died silently, since they fail or run past the write limit.
void Servidor::Servico::Pulsar() {
    pulso_.expires_after(limites_.pulso);
    pulso_.async_wait([this](beast::error_code erro) {
        if (erro) {
            return;
        }
        const auto evento = std::make_shared<const std::string>(Evento_Pulso());
        // A copy, because Enviar may close a slow session, which erases it from inscritos_ and
        // would break a loop over the set itself.
        const std::set<std::shared_ptr<Sessao>> todos = inscritos_;
        for (const std::shared_ptr<Sessao>& s : todos) {
            s->Enviar(evento);
        }
        Pulsar();
    });
}

void Servidor::Servico::Publicar(std::shared_ptr<const SConteudo> conteudo) {
    // May be called from another thread: the change is handed to the server's thread. Streams get
    // the version only and ask for the files themselves; answers already being written keep the
    // content they started with.
    net::post(contexto_, [this, conteudo = std::move(conteudo)] {
        atual_ = conteudo;
        const auto evento = std::make_shared<const std::string>(Evento_Versao(*conteudo));
        const std::set<std::shared_ptr<Sessao>> todos = inscritos_;
        for (const std::shared_ptr<Sessao>& s : todos) {
            s->Enviar(evento);
        }
    });
}

// Stops without waiting for open connections: pending handlers do not run and are destroyed with
// the context. A second call finds nothing to join. It must not be called from the server's own
// thread, which cannot join itself.
void Servidor::Servico::Parar() {
    contexto_.stop();
    if (linha_.joinable()) {
        linha_.join();
    }
}

Servidor::Servidor(SLimites limites) : servico_(std::make_unique<Servico>(limites)) {}

// The thread must be joined before servico_ is destroyed, since it uses the members, and
// destroying a joinable std::thread ends the program.
Servidor::~Servidor() {
    Parar();
}

std::string Servidor::Iniciar(const std::string& endereco, uint16_t porta) {
    return servico_->Iniciar(endereco, porta);
}

// Zero before a successful Iniciar, then the port really bound.
uint16_t Servidor::Porta() const {
    return servico_->Porta();
}

void Servidor::Publicar(std::shared_ptr<const SConteudo> conteudo) {
    servico_->Publicar(std::move(conteudo));
}

void Servidor::Parar() {
    servico_->Parar();
}
