#include "cli/acompanhar.h"

#include "cli/observador.h"
#include "politicas/seguir.h"
#include "race/leitor.h"
#include "race/texto.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Load once the file has been quiet for SOSSEGO_ARQUIVO, but never wait more than a second after
// the first sign.
constexpr milliseconds ESPERA_MAXIMA{1000};
// How often a signal is looked for while nothing happens.
constexpr milliseconds VIGILIA{200};

// This is the type the language lets a signal handler write; volatile makes the loop read it
// afresh.
volatile std::sig_atomic_t parar = 0;

// The handler only sets the flag, since little else may be done inside a signal handler; the loop
// does the actual stopping.
extern "C" void Pedir_Parada(int) {
    parar = 1;
}

std::string Hora_Local() {
    const std::time_t agora = std::time(nullptr);
    // The initial text is what comes back if the local time cannot be obtained.
    char texto[16] = "00:00:00";
    if (const std::tm* hora = std::localtime(&agora)) {
        std::strftime(texto, sizeof texto, "%H:%M:%S", hora);
    }
    return texto;
}

class Acompanhamento {
public:
    Acompanhamento(const SArgumentos& argumentos, std::ostream& saida, std::ostream& erros)
        : argumentos_(argumentos), saida_(saida), erros_(erros),
          arquivo_(Caminho_Do_Argumento(argumentos.arquivo)) {}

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
        ++numero_;
        const SAtualizacao atualizacao{std::to_string(std::time(nullptr)) + "-" + std::to_string(numero_),
                                       hora};
        const SVersao_Gravada gravacao =
            Gravar_Versao(versao.modelo, argumentos_, atualizacao, erros_, nullptr, &bytes);
        Remover_Desaparecidos(gravacao);
        saida_ << hora << " atualizado: " << gravacao.paginas
               << (gravacao.paginas == 1 ? " página" : " páginas") << std::endl;
        if (gravacao.paginas == 0 && gravacao.status == Saida::Ok) {
            erros_ << MSG_NENHUMA_PAGINA << std::endl;
        }
    }

private:
    // Pages of views the new version no longer has, and only those this run wrote.
    void Remover_Desaparecidos(const SVersao_Gravada& gravacao) {
        // Example: with A and B ours, A and C planned and only C written, the new set is A and C,
        // and B is deleted.
        const std::set<fs::path> previstos(gravacao.previstos.begin(), gravacao.previstos.end());
        std::set<fs::path> nossos(gravacao.escritos.begin(), gravacao.escritos.end());
        for (const fs::path& antigo : nossos_) {
            if (previstos.count(antigo) != 0) {
                nossos.insert(antigo); // not rewritten this time, but still ours
            } else {
                std::error_code erro;
                // The error_code form keeps a failed removal from throwing and ending the run.
                fs::remove(antigo, erro);
            }
        }
        nossos_ = std::move(nossos);
    }

    const SArgumentos& argumentos_;
    std::ostream& saida_;
    std::ostream& erros_;
    fs::path arquivo_;
    SArquivo_Seguido seguido_;
    long long numero_ = 0;
    std::optional<std::chrono::steady_clock::time_point> prazo_;
    bool aguardando_ = false;
    std::set<fs::path> nossos_;
};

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
    Acompanhamento acompanhamento(argumentos, saida, erros);
    acompanhamento.Atualizar();
    while (parar == 0) {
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
