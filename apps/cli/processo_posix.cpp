/*
 * Runs a child program with its standard output on a pipe and gives that output back line by line.
 * Iniciar creates the pipe and the child, Ler_Linha gathers bytes in `lido` until a line is whole,
 * and Esperar closes the pipe and collects the child. Encerrar only sends the signal, so Esperar
 * must still follow it, as the destructor does. A `filho` of -1 means there is no child to signal
 * or collect.
 */
#include "cli/processo.h"

#include "output/motivo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers lead into `textos`, which must outlive them and stay unchanged. The null at the end
// is how posix_spawn knows where the list stops.
std::vector<char*> Ponteiros(std::vector<std::string>& textos) {
    std::vector<char*> ponteiros;
    for (std::string& texto : textos) {
        ponteiros.push_back(texto.data());
    }
    ponteiros.push_back(nullptr);
    return ponteiros;
}

std::vector<std::string> Ambiente(const std::vector<std::string>& acrescimos) {
    std::vector<std::string> ambiente;
    for (char** variavel = environ; *variavel != nullptr; ++variavel) {
        ambiente.emplace_back(*variavel);
    }
    for (const std::string& acrescimo : acrescimos) {
        // Keeps the '=' in the name, so "A=1" replaces "A=0" but leaves "AB=2".
        const std::string nome = acrescimo.substr(0, acrescimo.find('=') + 1);
        std::erase_if(ambiente, [&](const std::string& v) { return v.starts_with(nome); });
        ambiente.push_back(acrescimo);
    }
    return ambiente;
}

} // namespace

std::filesystem::path Programa_Atual() {
    std::error_code erro;
    std::filesystem::path proprio = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path() : proprio;
}

struct Processo::SEstado {
    pid_t filho = -1;
    int saida = -1;   // our end of its standard output
    // One read may bring several lines, or part of one.
    std::string lido; // read but not yet returned
    bool fechada = false;
};

Processo::Processo() : Estado(std::make_unique<SEstado>()) {}

Processo::~Processo() {
    if (Estado->filho > 0) {
        Encerrar();
        Esperar(std::chrono::steady_clock::now());
    }
    if (Estado->saida >= 0) {
        close(Estado->saida);
    }
}

std::string Processo::Iniciar(const std::filesystem::path& programa,
                              const std::vector<std::string>& argumentos,
                              const std::vector<std::string>& ambiente) {
    std::vector<std::string> textos{programa.string()};
    textos.insert(textos.end(), argumentos.begin(), argumentos.end());
    std::vector<std::string> variaveis = Ambiente(ambiente);
    std::vector<char*> argv = Ponteiros(textos);
    std::vector<char*> envp = Ponteiros(variaveis);

    int tubo[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy made by dup2 below does not
    // have the flag and stays open as its standard output.
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        return Motivo_Do_Codigo(errno);
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int falha = posix_spawn(&Estado->filho, argv[0], &acoes, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    // Our copy of the writing end must go, or the pipe would never report its end when the child
    // closes its own.
    close(tubo[1]);
    if (falha != 0) {
        close(tubo[0]);
        // The pid is not to be relied on after a failed start; -1 keeps the destructor from
        // signalling it.
        Estado->filho = -1;
        return Motivo_Do_Codigo(falha);
    }
    Estado->saida = tubo[0];
    return {};
}

Processo::Leitura Processo::Ler_Linha(std::string& linha, std::chrono::steady_clock::time_point prazo) {
    for (;;) {
        // Text already read comes first, before the deadline is looked at. After "a\nb\nc", two
        // calls return "a" and "b", while "c" waits for its line end or the end of the output.
        if (const auto fim = Estado->lido.find('\n'); fim != std::string::npos) {
            linha = Estado->lido.substr(0, fim);
            Estado->lido.erase(0, fim + 1);
            return Leitura::Linha;
        }
        if (Estado->fechada || Estado->saida < 0) {
            if (Estado->lido.empty()) {
                return Leitura::Fim;
            }
            // A last line without a line end still counts as a line; the next call then gives Fim.
            linha = std::exchange(Estado->lido, {});
            return Leitura::Linha;
        }
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(prazo - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            return Leitura::Esgotado;
        }
        pollfd espera{Estado->saida, POLLIN, 0};
        // Waits at most a minute at a time so the count fits an int; the loop works out the
        // remainder again.
        const int prontos = poll(&espera, 1, static_cast<int>(std::min<long long>(resta.count(), 60'000)));
        if (prontos < 0 && errno != EINTR) {
            Estado->fechada = true;
        }
        // Nothing to read, an interruption or an error: the top of the loop decides between Fim,
        // Esgotado and another wait.
        if (prontos <= 0) {
            continue;
        }
        char bloco[4096];
        const ssize_t lidos = read(Estado->saida, bloco, sizeof bloco);
        if (lidos > 0) {
            Estado->lido.append(bloco, static_cast<std::size_t>(lidos));
        } else if (lidos == 0 || errno != EINTR) {
            Estado->fechada = true;
        }
    }
}

void Processo::Encerrar() {
    // The test matters: kill() with -1 would signal every process we may signal.
    if (Estado->filho > 0) {
        kill(Estado->filho, SIGKILL);
    }
}

bool Processo::Esperar(std::chrono::steady_clock::time_point prazo) {
    if (Estado->saida >= 0) {
        close(Estado->saida);
        Estado->saida = -1;
    }
    if (Estado->filho <= 0) {
        return false;
    }
    int estado = 0;
    for (;;) {
        const pid_t fim = waitpid(Estado->filho, &estado, WNOHANG);
        if (fim == Estado->filho || (fim < 0 && errno != EINTR)) {
            break;
        }
        // Past the deadline the child is killed, and the blocking wait then collects it so that no
        // zombie is left.
        if (fim == 0 && std::chrono::steady_clock::now() >= prazo) {
            kill(Estado->filho, SIGKILL);
            while (waitpid(Estado->filho, &estado, 0) < 0 && errno == EINTR) {
            }
            Estado->filho = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Once collected, the pid may be given to another process, so it must be forgotten.
    Estado->filho = -1;
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}
