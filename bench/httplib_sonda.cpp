// The other library weighed for the results server, cpp-httplib (Debian libcpp-httplib-dev), serving
// the same files and the same push stream, so that bench/servidor_bench.mjs --url can put it under
// the same load. Not part of the program.
//   httplib_sonda PASTA PORTA [LINHAS]   (LINHAS: its thread pool; default the library's own)
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "uso: httplib_sonda PASTA PORTA [LINHAS]\n";
        return 2;
    }
    namespace fs = std::filesystem;
    std::map<std::string, std::string> arquivos;
    for (const auto& e : fs::recursive_directory_iterator(argv[1])) {
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            arquivos["/" + e.path().lexically_relative(argv[1]).generic_string()] =
                std::string(std::istreambuf_iterator<char>(f), {});
        }
    }
    httplib::Server servidor;
    if (argc > 3) {
        const std::size_t linhas = std::stoul(argv[3]);
        servidor.new_task_queue = [linhas] { return new httplib::ThreadPool(linhas); };
    }
    std::mutex trava;
    std::condition_variable mudou;
    const std::string evento = "event: versao\ndata: {\"versao\": \"1\", \"hora\": \"00:00:00\"}\n\n";
    servidor.Get("/vivo", [&](const httplib::Request&, httplib::Response& resposta) {
        resposta.set_chunked_content_provider(
            "text/event-stream", [&](std::size_t deslocamento, httplib::DataSink& saida) {
                if (deslocamento == 0) {
                    return saida.write(evento.data(), evento.size());
                }
                std::unique_lock<std::mutex> espera(trava);
                mudou.wait_for(espera, std::chrono::seconds(15)); // a version or a sign of life
                return saida.write("event: pulso\ndata: {}\n\n", 24);
            });
    });
    servidor.Get(R"(/.*)", [&](const httplib::Request& pedido, httplib::Response& resposta) {
        const std::string caminho =
            pedido.path == "/" || pedido.path == "/telao" ? "/index.htm" : pedido.path;
        const auto a = arquivos.find(caminho);
        if (a == arquivos.end()) {
            resposta.status = 404;
            return;
        }
        resposta.set_content(a->second, "text/html");
    });
    std::cout << "http://127.0.0.1:" << argv[2] << "/" << std::endl;
    servidor.listen("127.0.0.1", std::stoi(argv[2]));
}
