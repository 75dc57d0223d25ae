#include "output/arquivo.h"

#include "output/motivo.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Motivo(int codigo) {
    return Motivo_Do_Codigo(codigo);
}

// Whatever stands at the path must be a regular file, or nothing. A link counts as what it points
// to, so a link to a page is replaced like the page would be.
bool Alvo_Aceito(const std::filesystem::path& caminho, SGravacao& gravacao) {
    struct stat info {};
    if (::stat(caminho.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        gravacao.erro = Motivo(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        gravacao.erro = "não é um arquivo comum";
        return false;
    }
    return true;
}

int Gravar_Tudo(int descritor, std::string_view bytes) {
    std::size_t escrito = 0;
    while (escrito < bytes.size()) {
        const ssize_t n = ::write(descritor, bytes.data() + escrito, bytes.size() - escrito);
        if (n > 0) {
            escrito += static_cast<std::size_t>(n);
        } else if (n == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// A name of the same folder that nobody else is using.
int Criar_Temporario(const std::filesystem::path& alvo, std::filesystem::path& temporario) {
    std::random_device semente;
    std::mt19937_64 sorteio(semente());
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario = alvo;
        temporario.replace_filename("." + alvo.filename().string() + "." +
                                    std::to_string(sorteio() % 1000000000) + ".tmp");
        const int descritor = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descritor >= 0 || errno != EEXIST) {
            return descritor;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

SGravacao Gravar_Substituindo(const std::filesystem::path& caminho, std::string_view bytes) {
    SGravacao gravacao;
    if (!Alvo_Aceito(caminho, gravacao)) {
        return gravacao;
    }
    const std::filesystem::path alvo = Destino_Da_Gravacao(caminho, gravacao.erro);
    if (alvo.empty()) {
        return gravacao;
    }
    std::filesystem::path temporario;
    const int descritor = Criar_Temporario(alvo, temporario);
    if (descritor < 0) {
        gravacao.erro = Motivo(errno);
        return gravacao;
    }
    gravacao.aberto = true;
    int codigo = Gravar_Tudo(descritor, bytes);
    // On disk before it takes the old file's place: a crash leaves the old page or the new one.
    if (codigo == 0 && ::fsync(descritor) != 0) {
        codigo = errno;
    }
    if (::close(descritor) != 0 && codigo == 0) {
        codigo = errno;
    }
    if (codigo == 0 && ::rename(temporario.c_str(), alvo.c_str()) != 0) {
        codigo = errno;
    }
    if (codigo != 0) {
        ::unlink(temporario.c_str());
        gravacao.erro = Motivo(codigo);
        return gravacao;
    }
    gravacao.gravado = true;
    return gravacao;
}

SGravacao Gravar_No_Lugar(const std::filesystem::path& caminho, std::string_view bytes) {
    SGravacao gravacao;
    if (!Alvo_Aceito(caminho, gravacao)) {
        return gravacao;
    }
    // Not truncated on open but cut to the new length after the write: ext4 flushes a file
    // truncated to zero as it is closed, which made every view switch wait for the disk.
    const int descritor = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descritor < 0) {
        gravacao.erro = Motivo(errno);
        return gravacao;
    }
    gravacao.aberto = true;
    int codigo = 0;
    struct stat info {};
    if (::fstat(descritor, &info) != 0) {
        codigo = errno;
    } else if (!S_ISREG(info.st_mode)) {
        // Swapped for something else between the look and the open.
        ::close(descritor);
        gravacao.aberto = false;
        gravacao.erro = "não é um arquivo comum";
        return gravacao;
    }
    if (codigo == 0) {
        codigo = Gravar_Tudo(descritor, bytes);
    }
    if (codigo == 0 && ::ftruncate(descritor, static_cast<off_t>(bytes.size())) != 0) {
        codigo = errno;
    }
    if (::close(descritor) != 0 && codigo == 0) {
        codigo = errno;
    }
    if (codigo != 0) {
        gravacao.erro = Motivo(codigo);
        return gravacao;
    }
    gravacao.gravado = true;
    return gravacao;
}
