// The results server over loopback: what each request gets (routes, methods, paths that try to
// leave the content, oversized or slow requests, too many connections), the push of a new version,
// and every file it serves against the file the exporter writes under the same name.
#include "caminhos_teste.h"
#include "cli/exportacao.h"
#include "output/interativa.h"
#include "race/carga.h"
#include "race/texto.h"
#include "server/evento.h"
#include "server/rotas.h"
#include "server/servidor.h"
#include "tests/pasta_teste.h"
#include "tests/plataforma_teste.h"

#include <gtest/gtest.h>

// Asio's C++20 parts use std::exchange without including it (Boost 1.74).
#include <utility>

#include <boost/asio.hpp>

#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// A content of a few files, as a version would have them.
std::shared_ptr<const SConteudo> Conteudo_De_Teste(const std::string& versao) {
    auto c = std::make_shared<SConteudo>();
    c->versao = versao;
    c->hora = "12:34:56";
    // The body carries the version, so a test can tell which content answered. For "v1" it is 18
    // bytes long, the length the HEAD check expects.
    Adicionar(*c, "/", "<p>telefone " + versao + "</p>");
    // \xE1 is a single byte, "á" in windows-1252. It would not be valid UTF-8 here, so the page
    // must come back byte for byte.
    Adicionar(*c, "/etapa_Semifinal A.htm", "p\xE1gina");
    Adicionar(*c, "/etapa.json", "{}");
    return c;
}

// A client on its own connection; every wait has a limit, so a server that never answers fails the
// test instead of holding it.
class Cliente {
public:
    explicit Cliente(uint16_t porta) : socket_(io_) {
        socket_.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), porta));
    }

    void Enviar(const std::string& bytes) { net::write(socket_, net::buffer(bytes)); }

    // What arrives until the text `ate` has come (empty: until the server closes), or the limit.
    std::string Receber(const std::string& ate = "", std::chrono::milliseconds limite = 10s) {
        const auto fim = std::chrono::steady_clock::now() + limite;
        // recebido_ keeps what earlier calls read, so text that has already arrived ends the wait
        // without another read.
        while ((ate.empty() || recebido_.find(ate) == std::string::npos) && !fechado_ &&
               std::chrono::steady_clock::now() < fim) {
            bool lido = false;
            // A blocking read has no time limit, so the read is asynchronous and the context is
            // run only for the time left until fim.
            socket_.async_read_some(net::buffer(bloco_), [&](boost::system::error_code erro, std::size_t n) {
                recebido_.append(bloco_, n);
                fechado_ = static_cast<bool>(erro);
                lido = true;
            });
            // A context that has run out of work stays stopped, and run_for would return at once
            // on the next pass without this restart.
            io_.restart();
            io_.run_for(fim - std::chrono::steady_clock::now());
            if (!lido) {
                // The pending read still refers to lido, which ends with this pass of the loop,
                // and to bloco_. Cancelling it and running the context until the handler has been
                // called leaves nothing that could write to them later.
                socket_.cancel();
                io_.restart();
                io_.run();
            }
        }
        return recebido_;
    }

    bool Fechado() const { return fechado_; }
    // An answer with a Content-Length, read whole; what came after it stays for the next.
    std::string Resposta() {
        Receber("\r\n\r\n");
        const std::size_t fim_cabecalho = recebido_.find("\r\n\r\n") + 4;
        const std::size_t campo = recebido_.find("Content-Length: ");
        // A Content-Length counts only if it stands before the end of this header; otherwise the
        // size is 0. The 16 skips the field's name, colon and space, and stoul stops at the line's
        // end.
        const std::size_t tamanho = campo < fim_cabecalho ? std::stoul(recebido_.substr(campo + 16)) : 0;
        while (recebido_.size() < fim_cabecalho + tamanho && !fechado_) {
            Receber(std::string(), 10s);
        }
        std::string resposta = recebido_.substr(0, fim_cabecalho + tamanho);
        recebido_.erase(0, resposta.size());
        return resposta;
    }

private:
    net::io_context io_;
    tcp::socket socket_;
    char bloco_[4096];
    std::string recebido_;
    bool fechado_ = false;
};

std::string Pedido(const std::string& metodo, const std::string& alvo, const std::string& extra = "") {
    // extra must be whole header lines, each ending in \r\n, and a body is appended by the caller
    // after the blank line. "Connection: close" asks the server to end the connection, which is
    // what lets Pedir read to the end without waiting for its limit.
    return metodo + " " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "Connection: close\r\n\r\n";
}

std::string Linha_De_Estado(const std::string& resposta) {
    // Without a line break the whole text is returned, so an empty answer gives an empty line and
    // simply compares unequal.
    return resposta.substr(0, resposta.find("\r\n"));
}

std::string Corpo(const std::string& resposta) {
    const std::size_t fim = resposta.find("\r\n\r\n");
    return fim == std::string::npos ? std::string() : resposta.substr(fim + 4);
}

// Starts a server for each test and sends raw requests to it. Iniciar must come before Pedir,
// since servidor_ is null until then.
class Servidor_Teste : public ::testing::Test {
protected:
    void Iniciar(SLimites limites = {}) {
        servidor_ = std::make_unique<Servidor>(limites);
        // Published before the server starts, so there is content for the very first request.
        servidor_->Publicar(Conteudo_De_Teste("v1"));
        // Port 0 lets the system pick a free port, which Porta() then reports, so tests do not
        // compete for a fixed one. Iniciar returns an error text, empty on success.
        ASSERT_EQ(servidor_->Iniciar("127.0.0.1", 0), "");
    }
    // One new connection per request, read until the server closes it. The request therefore has
    // to carry "Connection: close" or be one that the server ends by itself; a connection kept
    // open would cost the full 10 s limit.
    std::string Pedir(const std::string& bruto) {
        Cliente cliente(servidor_->Porta());
        cliente.Enviar(bruto);
        return cliente.Receber();
    }
    std::unique_ptr<Servidor> servidor_;
};

TEST_F(Servidor_Teste, CadaPedidoTemSuaResposta) {
    Iniciar();
    // Each request is sent raw, so malformed ones can be written as they are. Paths that climb out
    // of the content get 404 like any unknown name, while a bad escape, %00 or an absolute address
    // gets 400.
    const struct {
        const char* nome;
        std::string pedido;
        std::string estado;
        std::string corpo; // empty: not checked
    } casos[] = {
        {"a página do telefone", Pedido("GET", "/"), "HTTP/1.1 200 OK", "<p>telefone v1</p>"},
        {"um nome com %XX", Pedido("GET", "/etapa_Semifinal%20A.htm"), "HTTP/1.1 200 OK", "p\xE1gina"},
        {"a consulta não conta", Pedido("GET", "/etapa.json?t=1"), "HTTP/1.1 200 OK", "{}"},
        {"HEAD, sem corpo", Pedido("HEAD", "/etapa.json"), "HTTP/1.1 200 OK", ""},
        {"POST", Pedido("POST", "/", "Content-Length: 2\r\n") + "ab", "HTTP/1.1 405 Method Not Allowed", ""},
        {"PUT", Pedido("PUT", "/etapa.json"), "HTTP/1.1 405 Method Not Allowed", ""},
        {"DELETE", Pedido("DELETE", "/etapa.json"), "HTTP/1.1 405 Method Not Allowed", ""},
        {"OPTIONS *", Pedido("OPTIONS", "*"), "HTTP/1.1 405 Method Not Allowed", ""},
        {"um nome que não há", Pedido("GET", "/nada.htm"), "HTTP/1.1 404 Not Found", ""},
        {"..", Pedido("GET", "/../etc/passwd"), "HTTP/1.1 404 Not Found", ""},
        {"%2e%2e", Pedido("GET", "/%2e%2e/%2e%2e/etc/passwd"), "HTTP/1.1 404 Not Found", ""},
        {"%2F", Pedido("GET", "/indice%2F..%2F..%2Fetapa.ini"), "HTTP/1.1 404 Not Found", ""},
        {"a pasta do programa", Pedido("GET", "/recursos/"), "HTTP/1.1 404 Not Found", ""},
        {"%00", Pedido("GET", "/etapa.json%00.htm"), "HTTP/1.1 400 Bad Request", ""},
        {"% quebrado", Pedido("GET", "/etapa%2"), "HTTP/1.1 400 Bad Request", ""},
        {"um endereço inteiro", Pedido("GET", "http://127.0.0.1/"), "HTTP/1.1 400 Bad Request", ""},
        {"nada de HTTP", "OLA\r\n\r\n", "HTTP/1.1 400 Bad Request", ""},
        {"cabeçalho grande demais", Pedido("GET", "/", "X-Enchimento: " + std::string(9000, 'a') + "\r\n"),
         "HTTP/1.1 431 Request Header Fields Too Large", ""},
        {"corpo grande demais", Pedido("GET", "/", "Content-Length: 5000\r\n") + std::string(5000, 'a'),
         "HTTP/1.1 413 Payload Too Large", ""},
    };
    for (const auto& caso : casos) {
        const std::string resposta = Pedir(caso.pedido);
        EXPECT_EQ(Linha_De_Estado(resposta), caso.estado) << caso.nome;
        if (!caso.corpo.empty()) {
            EXPECT_EQ(Corpo(resposta), caso.corpo) << caso.nome;
        }
        // A refused method must also tell the client which ones are accepted.
        if (caso.estado.find(" 405 ") != std::string::npos) {
            EXPECT_NE(resposta.find("\r\nAllow: GET, HEAD\r\n"), std::string::npos) << caso.nome;
        }
    }
    // HEAD gives the length GET would, and no body.
    const std::string cabeca = Pedir(Pedido("HEAD", "/"));
    // 18 is the length of "<p>telefone v1</p>", the body that GET returns for the same path.
    EXPECT_NE(cabeca.find("\r\nContent-Length: 18\r\n"), std::string::npos) << cabeca;
    EXPECT_EQ(Corpo(cabeca), "");
    EXPECT_NE(cabeca.find("\r\nContent-Type: text/html; charset=utf-8\r\n"), std::string::npos) << cabeca;
    // The charset differs by page: "/" is declared as UTF-8 just above, an event page as
    // windows-1252.
    EXPECT_NE(Pedir(Pedido("GET", "/etapa_Semifinal%20A.htm")).find("charset=windows-1252"),
              std::string::npos);
}

TEST_F(Servidor_Teste, EtagDaVersaoDa304) {
    Iniciar();
    const std::string primeira = Pedir(Pedido("GET", "/etapa.json"));
    // The 8 skips the line break, the field's name, the colon and the space. The tag is kept with
    // its quotes, as If-None-Match has to repeat it.
    const std::size_t campo = primeira.find("\r\nETag: ") + 8;
    const std::string etag = primeira.substr(campo, primeira.find("\r\n", campo) - campo);
    // A first character of '"' also shows that the tag is strong, because a weak one would start
    // with W/.
    ASSERT_EQ(etag.front(), '"');
    // Four forms that must all match: the tag alone, the tag second in a list, its weak form and
    // the wildcard. A list with only another tag, checked after the loop, gets the full answer.
    for (const std::string& lista : {etag, "\"outra\", " + etag, "W/" + etag, std::string("*")}) {
        const std::string resposta = Pedir(Pedido("GET", "/etapa.json", "If-None-Match: " + lista + "\r\n"));
        EXPECT_EQ(Linha_De_Estado(resposta), "HTTP/1.1 304 Not Modified") << lista;
        EXPECT_EQ(Corpo(resposta), "") << lista;
    }
    EXPECT_EQ(Linha_De_Estado(Pedir(Pedido("GET", "/etapa.json", "If-None-Match: \"outra\"\r\n"))),
              "HTTP/1.1 200 OK");
}

TEST_F(Servidor_Teste, ConexaoLentaOuParadaEFechada) {
    SLimites limites;
    // Both limits are cut to 300 ms so that the closing comes long before the 10 s that Receber is
    // ready to wait.
    limites.ocioso = 300ms;
    limites.leitura = 300ms;
    Iniciar(limites);
    // Nothing sent, and half a header: each is closed by the server, without an answer.
    Cliente calado(servidor_->Porta());
    Cliente metade(servidor_->Porta());
    // The blank line that ends a header is missing, so the server never has a complete request to
    // answer.
    metade.Enviar("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    EXPECT_EQ(calado.Receber(), "");
    EXPECT_TRUE(calado.Fechado());
    EXPECT_EQ(metade.Receber(), "");
    EXPECT_TRUE(metade.Fechado());
    // Meanwhile a phone is served.
    EXPECT_EQ(Linha_De_Estado(Pedir(Pedido("GET", "/"))), "HTTP/1.1 200 OK");
}

TEST_F(Servidor_Teste, ConexoesDemaisRecebem503) {
    SLimites limites;
    limites.conexoes = 2;
    Iniciar(limites);
    // Two connections kept open, each known to the server by the answer it got.
    std::vector<std::unique_ptr<Cliente>> abertas;
    for (int i = 0; i < 2; ++i) {
        // Held by pointer because a Cliente owns an io_context, which can be neither copied nor
        // moved into the vector.
        abertas.push_back(std::make_unique<Cliente>(servidor_->Porta()));
        // Without "Connection: close" HTTP/1.1 keeps the connection open, so each client goes on
        // holding one of the two places. Resposta is used because it stops at Content-Length,
        // where Receber would wait for a close.
        abertas.back()->Enviar("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_EQ(Linha_De_Estado(abertas.back()->Resposta()), "HTTP/1.1 200 OK");
    }
    const std::string cheio = Pedir(Pedido("GET", "/"));
    EXPECT_EQ(Linha_De_Estado(cheio), "HTTP/1.1 503 Service Unavailable");
    EXPECT_NE(Corpo(cheio).find("Servidor cheio"), std::string::npos) << cheio;
    // One closes: a new phone is served once the server has seen it go.
    abertas.pop_back();
    std::string depois;
    // The server may notice the closed connection a little later, so a 503 in the first tries is
    // accepted and the request repeated for up to 10 s. depois starts empty, which guarantees a
    // first try.
    for (const auto fim = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < fim && Linha_De_Estado(depois) != "HTTP/1.1 200 OK";) {
        depois = Pedir(Pedido("GET", "/"));
    }
    EXPECT_EQ(Linha_De_Estado(depois), "HTTP/1.1 200 OK");
}

TEST_F(Servidor_Teste, CadaNovaVersaoChegaPeloFluxo) {
    Iniciar();
    Cliente telefone(servidor_->Porta());
    telefone.Enviar("GET /vivo HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // The stream stays open, so the wait ends at the last bytes of the first event, not at a
    // close.
    const std::string inicio = telefone.Receber("\"12:34:56\"}\n\n");
    EXPECT_EQ(Linha_De_Estado(inicio), "HTTP/1.1 200 OK");
    EXPECT_NE(inicio.find("\r\nContent-Type: text/event-stream"), std::string::npos) << inicio;
    EXPECT_NE(inicio.find("\r\nCache-Control: no-store\r\n"), std::string::npos) << inicio;
    EXPECT_NE(inicio.find("event: versao\ndata: {\"versao\": \"v1\", \"hora\": \"12:34:56\"}\n\n"),
              std::string::npos)
        << inicio;
    // The telephone sends nothing more: publishing alone has to push the event over the connection
    // it already has.
    servidor_->Publicar(Conteudo_De_Teste("v2"));
    // Returns as soon as "v2" is in, perhaps before the rest of the event, so the check below goes
    // no further than the version. The text still holds the v1 event as well.
    const std::string depois = telefone.Receber("\"v2\"");
    EXPECT_NE(depois.find("event: versao\ndata: {\"versao\": \"v2\""), std::string::npos) << depois;
    // The page of the new version is what a request now gets.
    EXPECT_EQ(Corpo(Pedir(Pedido("GET", "/"))), "<p>telefone v2</p>");
}

TEST(Servidor_Inicio, EnderecoOuPortaRecusados) {
    Servidor ocupante;
    ocupante.Publicar(Conteudo_De_Teste("v1"));
    ASSERT_EQ(ocupante.Iniciar("127.0.0.1", 0), "");
    Servidor segundo;
    // ocupante is still listening, so its port cannot be taken; the message must name that port
    // and the option that changes it.
    const std::string ocupada = segundo.Iniciar("127.0.0.1", ocupante.Porta());
    EXPECT_NE(ocupada.find("porta " + std::to_string(ocupante.Porta())), std::string::npos) << ocupada;
    EXPECT_NE(ocupada.find("--porta"), std::string::npos) << ocupada;
    Servidor terceiro;
    // 300 does not fit in one part of an IPv4 address, so the text is refused as an address and no
    // port is tried.
    EXPECT_EQ(terceiro.Iniciar("192.168.0.300", 0),
              "'192.168.0.300' não é um endereço IP (exemplos: 192.168.0.10, 127.0.0.1, ::1)");
}

// Every file the exporter writes for --indice --dados --interativa is served, under its name
// relative to the output folder, with the same bytes.
TEST(Servidor_Conteudo, OsArquivosDoExportador) {
    Pasta_Teste pasta;
    const fs::path corrida = pasta.Caminho() / "etapa.ini";
    fs::copy_file(fs::path(GR_DIR_EXEMPLOS) / "etapa.ini", corrida);
    const fs::path web = pasta.Caminho() / "web";
    fs::create_directories(web);
    const std::string modelo_interativa =
        "<html><script type=\"application/json\">{{CORRIDA_EMBUTIDA}}</script></html>";
    // The exporter's side gets this template as a file in the web folder, the server's side gets
    // the same string through evento.modelo_interativa. The two must stay equal for the
    // interactive page to match.
    Gravar(web / "interativa.html", modelo_interativa);
    Definir_Variavel(VARIAVEL_PASTA_WEB, web.string());
    SModelo modelo;
    ASSERT_EQ(Carregar_Corrida(modelo, Texto_De(corrida)).estado, SCarga::Estado::Carregado);
    // Two rounds, each with its own output folder, so no file of the first can stand in for one of
    // the second. The second also turns Media on, which evento receives through a.opcoes.
    for (const bool navegador : {true, false}) {
        SArgumentos a;
        a.arquivo = Para_Utf8(Texto_De(corrida));
        a.pasta = Para_Utf8(Texto_De(pasta.Caminho() / (navegador ? "navegador" : "embutida")));
        a.indice = a.dados = a.interativa = a.analise = true;
        a.embutida = !navegador;
        a.opcoes.Media = !navegador;
        // One value goes to both sides, so a version or time in the output cannot make them
        // differ.
        const SAtualizacao atualizacao{"1700000000-3", "12:34:56"};
        std::ostringstream erros;
        const SVersao_Gravada gravacao = Gravar_Versao(modelo, a, atualizacao, erros, nullptr);
        ASSERT_EQ(gravacao.status, Saida::Ok) << erros.str();
        SEvento_Servido evento;
        evento.arquivo = u"etapa.ini";
        evento.bytes = Ler_Arquivo(corrida);
        // Only a pointer is kept, so the string has to outlive evento; it is declared outside the
        // loop.
        evento.modelo_interativa = &modelo_interativa;
        evento.navegador = navegador;
        evento.analise = true;
        evento.opcoes = a.opcoes;
        evento.atualizacao = atualizacao;
        const std::shared_ptr<const SConteudo> conteudo = Conteudo_Do_Evento(modelo, evento);
        EXPECT_EQ(conteudo->paginas, gravacao.paginas);
        // The loop below would pass with nothing to compare, so this lower limit makes sure that
        // the exporter did write its files.
        ASSERT_GE(gravacao.escritos.size(), 15u); // 6 pages, 5 CSV, JSON, interactive, index, its scripts
        for (const fs::path& escrito : gravacao.escritos) {
            // The generic form uses "/" on every platform, so etapa_Final.htm in the output folder
            // is looked up as "/etapa_Final.htm". Names are stored unescaped, with spaces as they
            // are.
            const fs::path relativo = escrito.lexically_relative(Caminho_Do_Argumento(a.pasta));
            const std::string nome = "/" + Para_Utf8(relativo.generic_u16string());
            const auto servido = conteudo->arquivos.find(nome);
            // Must stop the test here, since the next line reads through the iterator.
            ASSERT_NE(servido, conteudo->arquivos.end()) << nome;
            // Compared inside EXPECT_TRUE so that a failure prints the name and not the bytes of
            // two whole files.
            EXPECT_TRUE(servido->second.bytes == Ler_Arquivo(escrito)) << nome;
        }
    }
    // Clears the variable again, because the web folder it names belongs to this test's scratch
    // folder.
    Definir_Variavel(VARIAVEL_PASTA_WEB, std::nullopt);
}

} // namespace
