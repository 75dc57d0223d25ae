/*
 * Has a separate program draw pictures and PDFs from pages already on disk. Gravar_Imagens starts
 * it once for the whole set, with the pages and targets as arguments, reads what it prints through
 * a pipe until the end, and only then collects its exit status. The answer covers the set as a
 * whole: a single false, with the reasons on `erros`.
 */
#include "cli/png.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

constexpr const char* RENDERIZADOR = "gerador-relatorio-png";

// The renderer is installed beside the exporter.
std::filesystem::path Renderizador() {
    // The link leads to the running executable itself, whatever the current folder or PATH. If it
    // cannot be read, the empty path makes the caller report the renderer as not found.
    std::error_code erro;
    const std::filesystem::path proprio = std::filesystem::read_symlink("/proc/self/exe", erro);
    if (erro) {
        return {};
    }
    return proprio.parent_path() / RENDERIZADOR;
}

// The renderer's environment: ours, drawing without a screen unless told otherwise.
std::vector<std::string> Ambiente() {
    std::vector<std::string> ambiente;
    bool plataforma = false;
    for (char** variavel = environ; *variavel != nullptr; ++variavel) {
        ambiente.emplace_back(*variavel);
        plataforma = plataforma || ambiente.back().starts_with("QT_QPA_PLATFORM=");
    }
    if (!plataforma) {
        ambiente.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    return ambiente;
}

// The pointers lead into `textos`, which must stay alive and unchanged while they are used. The
// closing null is how posix_spawn finds the end of both argv and envp.
std::vector<char*> Ponteiros(std::vector<std::string>& textos) {
    std::vector<char*> ponteiros;
    for (std::string& texto : textos) {
        ponteiros.push_back(texto.data());
    }
    ponteiros.push_back(nullptr);
    return ponteiros;
}

void Falhar_Todas(const std::vector<SImagem>& imagens, const std::string& motivo, std::ostream& erros) {
    for (const SImagem& imagem : imagens) {
        erros << "Erro: "
              << (imagem.imagem.extension() == ".pdf" ? "documento PDF não gravado: "
                                                      : "imagem não gravada: ")
              << imagem.imagem.string() << ": " << motivo << "\n";
    }
}

} // namespace

bool Gravar_Imagens(const std::vector<SImagem>& imagens, std::ostream& erros) {
    if (imagens.empty()) {
        return true;
    }
    const std::filesystem::path programa = Renderizador();
    std::error_code ausente;
    if (programa.empty() || !std::filesystem::is_regular_file(programa, ausente)) {
        Falhar_Todas(imagens, std::string("o programa ") + RENDERIZADOR + " não foi encontrado ao lado deste",
                     erros);
        return false;
    }

    // The program's name, then page and target in turns: two images make five arguments. Absolute
    // paths start with a slash, so a file name beginning with a dash cannot pass for an option.
    std::vector<std::string> argumentos{programa.string()};
    for (const SImagem& imagem : imagens) {
        argumentos.push_back(std::filesystem::absolute(imagem.pagina).string());
        argumentos.push_back(std::filesystem::absolute(imagem.imagem).string());
    }
    std::vector<std::string> ambiente = Ambiente();
    std::vector<char*> argv = Ponteiros(argumentos);
    std::vector<char*> envp = Ponteiros(ambiente);

    // The renderer reports on standard output; the web engine's own chatter on standard error is
    // not the user's business.
    int tubo[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the renderer; the copy that adddup2 makes
    // on its standard output does not carry the flag and stays open.
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        Falhar_Todas(imagens, std::strerror(errno), erros);
        return false;
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t filho = 0;
    // posix_spawn returns the error number instead of setting errno, hence strerror(falha) below.
    const int falha = posix_spawn(&filho, argv[0], &acoes, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    // Our copy of the writing end must go before the reading starts, or read would never see the
    // end of the output.
    close(tubo[1]);
    if (falha != 0) {
        close(tubo[0]);
        Falhar_Todas(imagens, std::strerror(falha), erros);
        return false;
    }

    std::string saida;
    char bloco[4096];
    // Read to the end before waiting: a renderer that fills the pipe would block, and waiting for
    // it first would hang both. A read interrupted by a signal is tried again.
    for (;;) {
        const ssize_t lidos = read(tubo[0], bloco, sizeof bloco);
        if (lidos > 0) {
            saida.append(bloco, static_cast<std::size_t>(lidos));
        } else if (lidos == 0 || errno != EINTR) {
            break;
        }
    }
    close(tubo[0]);
    int estado = 0;
    while (waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
    }
    erros << saida;
    if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0) {
        return true;
    }
    // When the renderer printed something, that has already gone to `erros`; only a silent
    // failure, such as being killed by a signal, needs a line made up here for each image.
    if (saida.empty()) {
        Falhar_Todas(imagens, "o programa " + std::string(RENDERIZADOR) + " terminou com falha", erros);
    }
    return false;
}
