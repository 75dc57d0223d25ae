#include "cli/acompanhar.h"

#include "cli/observador.h"
#include "output/interativa.h"
#include "policies/seguir.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/opcoes.h"
#include "server/enderecos.h"
#include "server/evento.h"
#include "server/qr_terminal.h"
#include "server/servidor.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Load once the file has been quiet for SOSSEGO_ARQUIVO, but never wait more than a second after
// the first sign.
constexpr milliseconds ESPERA_MAXIMA{1000};
// How often a signal is looked for while nothing happens.
constexpr milliseconds VIGILIA{200};

volatile std::sig_atomic_t parar = 0;

extern "C" void Pedir_Parada(int) {
    parar = 1;
}

std::string Hora_Local() {
    const std::time_t agora = std::time(nullptr);
    char texto[16] = "00:00:00";
    if (const std::tm* hora = std::localtime(&agora)) {
        std::strftime(texto, sizeof texto, "%H:%M:%S", hora);
    }
    return texto;
}

// What a server started by acompanhar --servir needs at every version.
struct SServico {
    Servidor* servidor = nullptr;
    std::optional<std::string> modelo_interativa;
    std::vector<std::string> enderecos; // the phone page's, as printed
};

class Acompanhamento {
public:
    Acompanhamento(const SArgumentos& argumentos, std::ostream& saida, std::ostream& erros,
                   const SServico& servico)
        : argumentos_(argumentos), saida_(saida), erros_(erros),
          arquivo_(Caminho_Do_Argumento(argumentos.arquivo)), servico_(servico) {}

    // When a smaller version held back is to be looked at again, though the file has not changed.
    std::optional<std::chrono::steady_clock::time_point> Prazo() const { return prazo_; }

    void Atualizar() {
        // A file the timer has not written yet (or has just removed to write anew): said once, then
        // the folder is watched until it appears.
        std::error_code erro;
        if (!fs::exists(arquivo_, erro) && !erro) {
            if (!aguardando_) {
                saida_ << Hora_Local() << " aguardando o arquivo aparecer: " << Caminho_Impresso(arquivo_)
                       << std::endl;
                aguardando_ = true;
            }
            return;
        }
        aguardando_ = false;
        const std::string bytes = Ler_Arquivo_Corrida(Texto_De(arquivo_)).value_or(std::string());
        SVersao_Seguida versao = Seguir_Versao(seguido_, bytes, Texto_De(arquivo_));
        const std::string hora = Hora_Local();
        if (versao.acao == SVersao_Seguida::Acao::Aguardar) {
            if (prazo_ != versao.prazo) { // told once for each version held back
                erros_ << hora << " " << Aviso_Versao_Menor() << std::endl;
            }
            prazo_ = versao.prazo;
            return;
        }
        prazo_.reset();
        if (versao.acao == SVersao_Seguida::Acao::Ignorar) {
            if (!versao.recusa.empty()) {
                erros_ << hora << " versão ignorada: " << versao.recusa
                       << (versao.motivo.empty() ? "" : " (" + versao.motivo + ")") << std::endl;
            }
            return;
        }
        for (const std::string& aviso : versao.avisos) {
            erros_ << "Aviso: " << aviso << "\n";
        }
        modelo_ = std::move(versao.modelo);
        Publicar(hora);
    }

    // Lines of display options (--medias --sem-voltas...), in order: the version on show published
    // again with them, once, as a new version, so that the phones take it through their push.
    void Mudar_Opcoes(const std::vector<std::string>& linhas) {
        SOpcoes novas = argumentos_.opcoes;
        for (const std::string& linha : linhas) {
            if (const std::optional<SOpcoes> opcoes = Opcoes_Das_Flags(linha, novas)) {
                novas = *opcoes;
            } else {
                erros_ << Hora_Local() << " opções ignoradas: \"" << linha
                       << "\" não são opções de exibição (como --medias --sem-voltas)" << std::endl;
            }
        }
        if (novas == argumentos_.opcoes) {
            return;
        }
        argumentos_.opcoes = novas;
        if (modelo_) {
            Publicar(Hora_Local());
        }
    }

private:
    void Publicar(const std::string& hora) {
        const SModelo& modelo = *modelo_;
        const std::string& bytes = *seguido_.exibida; // the follow keeps the version on show
        ++numero_;
        const SAtualizacao atualizacao{std::to_string(std::time(nullptr)) + "-" + std::to_string(numero_),
                                       hora};
        int paginas = 0;
        bool sem_falha = true;
        if (servico_.servidor != nullptr) {
            SEvento_Servido evento;
            evento.arquivo = Texto_De(arquivo_.filename());
            evento.bytes = bytes;
            evento.modelo_interativa = servico_.modelo_interativa ? &*servico_.modelo_interativa : nullptr;
            evento.navegador = !argumentos_.embutida;
            evento.analise = argumentos_.analise;
            evento.opcoes = argumentos_.opcoes;
            evento.atualizacao = atualizacao;
            evento.enderecos = servico_.enderecos;
            std::shared_ptr<const SConteudo> conteudo = Conteudo_Do_Evento(modelo, evento);
            paginas = conteudo->paginas;
            servico_.servidor->Publicar(std::move(conteudo));
        }
        if (!argumentos_.pasta.empty()) {
            const SVersao_Gravada gravacao =
                Gravar_Versao(modelo, argumentos_, atualizacao, erros_, nullptr, &bytes);
            Remover_Desaparecidos(gravacao);
            paginas = gravacao.paginas;
            sem_falha = gravacao.status == Saida::Ok;
        }
        saida_ << hora << " atualizado: " << paginas << (paginas == 1 ? " página" : " páginas") << std::endl;
        if (paginas == 0 && sem_falha) {
            erros_ << MSG_NENHUMA_PAGINA << std::endl;
        }
    }

    // Pages of views the new version no longer has, and only those this run wrote.
    void Remover_Desaparecidos(const SVersao_Gravada& gravacao) {
        const std::set<fs::path> previstos(gravacao.previstos.begin(), gravacao.previstos.end());
        std::set<fs::path> nossos(gravacao.escritos.begin(), gravacao.escritos.end());
        for (const fs::path& antigo : nossos_) {
            if (previstos.count(antigo) != 0) {
                nossos.insert(antigo); // not rewritten this time, but still ours
            } else {
                std::error_code erro;
                fs::remove(antigo, erro);
            }
        }
        nossos_ = std::move(nossos);
    }

    SArgumentos argumentos_; // a copy: the display options change with Mudar_Opcoes
    std::ostream& saida_;
    std::ostream& erros_;
    fs::path arquivo_;
    SArquivo_Seguido seguido_;
    std::optional<SModelo> modelo_; // the version on show
    const SServico& servico_;
    long long numero_ = 0;
    std::optional<std::chrono::steady_clock::time_point> prazo_;
    bool aguardando_ = false;
    std::set<fs::path> nossos_;
};

// Lines read from standard input on a thread of their own, kept for the main loop; the thread is
// left to the process's end, as a read of the input cannot be called off.
struct SEntrada {
    std::mutex trava;
    std::vector<std::string> linhas;
    bool fim = false; // the input has ended: whoever wrote to it is gone
};

std::shared_ptr<SEntrada> Ler_Entrada() {
    auto entrada = std::make_shared<SEntrada>();
    std::thread([entrada] {
        std::string linha;
        while (std::getline(std::cin, linha)) {
            const std::lock_guard trava(entrada->trava);
            entrada->linhas.push_back(linha);
        }
        const std::lock_guard trava(entrada->trava);
        entrada->fim = true;
    }).detach();
    return entrada;
}

std::string Url(const std::string& ip, uint16_t porta) {
    const bool v6 = ip.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + ip + "]" : ip) + ":" + std::to_string(porta) + "/";
}

// The addresses to type on a phone: the one asked for, or every interface's.
std::vector<std::string> Enderecos_Do_Servidor(const std::string& endereco, uint16_t porta) {
    std::vector<std::string> urls;
    if (!endereco.empty() && endereco != "0.0.0.0" && endereco != "::") {
        urls.push_back(Url(endereco, porta));
        return urls;
    }
    for (const std::string& ip : Enderecos_Locais()) {
        urls.push_back(Url(ip, porta));
    }
    if (urls.empty()) {
        urls.push_back(Url("127.0.0.1", porta));
    }
    return urls;
}

} // namespace

int Acompanhar(const SArgumentos& argumentos, std::ostream& saida, std::ostream& erros) {
    parar = 0;
    std::signal(SIGINT, Pedir_Parada);
    std::signal(SIGTERM, Pedir_Parada);
    // The file may come later; its folder must be there to be watched.
    const fs::path arquivo = Caminho_Do_Argumento(argumentos.arquivo);
    const fs::path pasta = arquivo.parent_path().empty() ? fs::path(".") : arquivo.parent_path();
    if (std::error_code erro; !fs::is_directory(pasta, erro)) {
        erros << Caminho_Impresso(arquivo) << ": a pasta " << Caminho_Impresso(pasta)
              << " não existe; confira o caminho do arquivo de corrida" << std::endl;
        return Status(Saida::Invalido);
    }
    const std::unique_ptr<Observador> observador = Criar_Observador(Caminho_Do_Argumento(argumentos.arquivo));
    SServico servico;
    std::unique_ptr<Servidor> servidor;
    if (argumentos.servir) {
        servidor = std::make_unique<Servidor>();
        if (const std::string erro =
                servidor->Iniciar(argumentos.endereco, static_cast<uint16_t>(argumentos.porta));
            !erro.empty()) {
            erros << "Erro: " << erro << std::endl;
            return Status(Saida::Gravacao);
        }
        servico.servidor = servidor.get();
        SModelo_Interativa interativa = Ler_Modelo_Interativa();
        if (!interativa.bytes) {
            erros << "Aviso: sem a página interativa para baixar. " << interativa.erro << std::endl;
        }
        servico.modelo_interativa = std::move(interativa.bytes);
        servico.enderecos = Enderecos_Do_Servidor(argumentos.endereco, servidor->Porta());
        servidor->Publicar(Conteudo_Aguardando(servico.enderecos));
        saida << "Servindo os resultados na rede (Ctrl-C para parar). Nos celulares, abra:\n";
        for (const std::string& url : servico.enderecos) {
            saida << "  " << url << "\n";
        }
        saida << "No telão: " << servico.enderecos.front() << "telao\n"
              << Qr_Terminal(servico.enderecos.front()) << std::flush;
    }
    Acompanhamento acompanhamento(argumentos, saida, erros, servico);
    acompanhamento.Atualizar();
    const std::shared_ptr<SEntrada> entrada = argumentos.opcoes_da_entrada ? Ler_Entrada() : nullptr;
    while (parar == 0) {
        if (entrada) {
            std::vector<std::string> linhas;
            bool fim = false;
            {
                const std::lock_guard trava(entrada->trava);
                linhas.swap(entrada->linhas);
                fim = entrada->fim;
            }
            if (!linhas.empty()) {
                acompanhamento.Mudar_Opcoes(linhas);
            }
            if (fim) {
                break;
            }
        }
        const auto prazo = acompanhamento.Prazo();
        const auto agora = std::chrono::steady_clock::now();
        if (prazo && agora >= *prazo) {
            acompanhamento.Atualizar();
            continue;
        }
        const milliseconds vigilia =
            prazo ? std::clamp(std::chrono::ceil<milliseconds>(*prazo - agora), milliseconds(1), VIGILIA)
                  : VIGILIA;
        if (!observador->Esperar(vigilia)) {
            continue;
        }
        const auto limite = std::chrono::steady_clock::now() + ESPERA_MAXIMA;
        while (parar == 0 && std::chrono::steady_clock::now() < limite &&
               observador->Esperar(SOSSEGO_ARQUIVO)) {
        }
        if (parar == 0) {
            acompanhamento.Atualizar();
        }
    }
    return Status(Saida::Ok);
}
