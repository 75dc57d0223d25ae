#include "output/arquivo.h"

#include "output/lote_estado.h"
#include "output/motivo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>

#include <pthread.h>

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

// A name of the same folder that nobody else is using, short whatever the target's length (a name
// cut to the system's limit must still have room for its twin). Known to the stop handler before
// it exists, so that no moment leaves it behind.
int Criar_Temporario(const std::filesystem::path& alvo, std::filesystem::path& temporario) {
    std::random_device semente;
    std::mt19937 sorteio(semente());
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario = alvo;
        temporario.replace_filename(Nome_Temporario(Processo_Atual(), static_cast<std::uint32_t>(sorteio())));
        Registrar_Gemeo(temporario);
        const int descritor = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descritor >= 0 || errno != EEXIST) {
            if (descritor < 0) {
                const int codigo = errno;
                Esquecer_Gemeo(temporario);
                errno = codigo;
            }
            return descritor;
        }
        Esquecer_Gemeo(temporario); // somebody else's
    }
    errno = EEXIST;
    return -1;
}

// The twins the stop handler removes, changed only with SIGINT and SIGTERM held back, so the
// handler never sees the set half-changed. Kept only once the handler is in place.
std::atomic<bool> limpeza_ao_interromper{false};

std::unordered_set<std::string>& Gemeos_Vivos() {
    static std::unordered_set<std::string> gemeos;
    return gemeos;
}

class Sinais_Retidos {
public:
    Sinais_Retidos() {
        sigset_t sinais;
        sigemptyset(&sinais);
        sigaddset(&sinais, SIGINT);
        sigaddset(&sinais, SIGTERM);
        ::pthread_sigmask(SIG_BLOCK, &sinais, &antes_);
    }
    ~Sinais_Retidos() { ::pthread_sigmask(SIG_SETMASK, &antes_, nullptr); }
    Sinais_Retidos(const Sinais_Retidos&) = delete;
    Sinais_Retidos& operator=(const Sinais_Retidos&) = delete;

private:
    sigset_t antes_{};
};

extern "C" void Ao_Interromper(int sinal) {
    for (const std::string& gemeo : Gemeos_Vivos()) {
        ::unlink(gemeo.c_str()); // async-signal-safe; the set is not changing now
    }
    ::signal(sinal, SIG_DFL);
    ::raise(sinal);
}

} // namespace

std::uint32_t Processo_Atual() {
    return static_cast<std::uint32_t>(::getpid());
}

bool Processo_Vivo(std::uint32_t processo) {
    if (processo == 0 || processo > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max())) {
        return false;
    }
    return ::kill(static_cast<pid_t>(processo), 0) == 0 || errno == EPERM;
}

void Registrar_Gemeo(const std::filesystem::path& temporario) {
    if (limpeza_ao_interromper) {
        const Sinais_Retidos retidos;
        Gemeos_Vivos().insert(temporario.native());
    }
}

void Esquecer_Gemeo(const std::filesystem::path& temporario) {
    if (limpeza_ao_interromper) {
        const Sinais_Retidos retidos;
        Gemeos_Vivos().erase(temporario.native());
    }
}

void Limpar_Temporarios_Ao_Interromper() {
    Gemeos_Vivos().reserve(1024);
    limpeza_ao_interromper = true;
    struct sigaction acao {};
    acao.sa_handler = Ao_Interromper;
    sigemptyset(&acao.sa_mask);
    sigaddset(&acao.sa_mask, SIGINT);
    sigaddset(&acao.sa_mask, SIGTERM);
    ::sigaction(SIGINT, &acao, nullptr);
    ::sigaction(SIGTERM, &acao, nullptr);
}

namespace {

// Waits until the file's bytes are on disk.
int Descarregar(const std::filesystem::path& arquivo) {
    const int descritor = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
    if (descritor < 0) {
        return errno;
    }
    const int codigo = ::fdatasync(descritor) != 0 ? errno : 0;
    ::close(descritor);
    return codigo;
}

// Waits until everything written to the file system of the open folder is on disk, with the errors
// of its write-back (Linux reports them from 5.8 on). Only where the system has syncfs.
#if defined(__linux__)
constexpr bool DESCARGA_DO_SISTEMA = true;
int Descarregar_Sistema(int pasta) {
    return ::syncfs(pasta) != 0 ? errno : 0;
}
#else
constexpr bool DESCARGA_DO_SISTEMA = false;
int Descarregar_Sistema(int) {
    return ENOTSUP;
}
#endif

} // namespace

Lote_Gravacao::Lote_Gravacao(Descarga descarga) : estado_(std::make_unique<Estado>()) {
    estado_->descarga = descarga;
}

Lote_Gravacao::~Lote_Gravacao() {
    for (const Estado::SGemeo& gemeo : estado_->gemeos) {
        if (gemeo.gravacao.gravado) {
            ::unlink(gemeo.temporario.c_str());
            Esquecer_Gemeo(gemeo.temporario);
        }
    }
}

SGravacao Lote_Gravacao::Preparar(const std::filesystem::path& caminho, std::string_view bytes) {
    Estado::SGemeo& gemeo = estado_->gemeos.emplace_back();
    SGravacao& gravacao = gemeo.gravacao;
    if (!Alvo_Aceito(caminho, gravacao)) {
        return gravacao;
    }
    gemeo.alvo = Destino_Da_Gravacao(caminho, gravacao.erro);
    if (gemeo.alvo.empty()) {
        return gravacao;
    }
    Remover_Temporarios_Velhos(gemeo.alvo.parent_path());
    const int descritor = Criar_Temporario(gemeo.alvo, gemeo.temporario);
    if (descritor < 0) {
        gravacao.erro = Motivo(errno);
        return gravacao;
    }
    gravacao.aberto = true;
    int codigo = Gravar_Tudo(descritor, bytes);
#if defined(__linux__)
    // The write-back starts now, without waiting: by Concluir most of the batch is on its way.
    if (codigo == 0 && estado_->descarga == Descarga::Em_Disco) {
        ::sync_file_range(descritor, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
#endif
    if (::close(descritor) != 0 && codigo == 0) {
        codigo = errno;
    }
    gravacao.gravado = true;
    if (codigo != 0) {
        Estado::Descartar(gemeo, Motivo(codigo));
    }
    return gravacao;
}

std::vector<SGravacao> Lote_Gravacao::Concluir() {
    std::vector<Estado::SGemeo> gemeos = std::move(estado_->gemeos);
    estado_->gemeos.clear();
    const bool descarregar = estado_->descarga == Descarga::Em_Disco;
    // Every twin on disk before any takes its file's place: a crash leaves each old page or its new
    // one, never an empty one.
    if (descarregar) {
        std::vector<Estado::SGemeo*> prontos;
        for (Estado::SGemeo& gemeo : gemeos) {
            if (gemeo.gravacao.gravado) {
                prontos.push_back(&gemeo);
            }
        }
        if (prontos.size() == 1 || !DESCARGA_DO_SISTEMA) {
            // Alone, the file is flushed by itself: no wait for what other programs are writing.
            for (Estado::SGemeo* gemeo : prontos) {
                if (const int codigo = Descarregar(gemeo->temporario); codigo != 0) {
                    Estado::Descartar(*gemeo, Motivo(codigo));
                }
            }
        } else {
            // Many: the file system of each folder flushed once. A flush per file pays the disk's
            // cache flush each time, which was most of an export's cost.
            std::vector<std::pair<dev_t, int>> descarregados; // file system, its result
            for (Estado::SGemeo* gemeo : prontos) {
                const std::filesystem::path pasta = gemeo->temporario.parent_path();
                int codigo = 0;
                const int descritor =
                    ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                struct stat info {};
                if (descritor < 0 || ::fstat(descritor, &info) != 0) {
                    codigo = errno;
                } else {
                    const auto feito =
                        std::find_if(descarregados.begin(), descarregados.end(),
                                     [&](const std::pair<dev_t, int>& d) { return d.first == info.st_dev; });
                    if (feito != descarregados.end()) {
                        codigo = feito->second;
                    } else {
                        codigo = Descarregar_Sistema(descritor);
                        descarregados.emplace_back(info.st_dev, codigo);
                    }
                }
                if (descritor >= 0) {
                    ::close(descritor);
                }
                if (codigo != 0) {
                    Estado::Descartar(*gemeo, Motivo(codigo));
                }
            }
        }
    }
    for (Estado::SGemeo& gemeo : gemeos) {
        if (gemeo.gravacao.gravado && ::rename(gemeo.temporario.c_str(), gemeo.alvo.c_str()) != 0) {
            Estado::Descartar(gemeo, Motivo(errno));
        } else if (gemeo.gravacao.gravado) {
            Esquecer_Gemeo(gemeo.temporario);
        }
    }
    // The renames on disk, each folder once. A folder that cannot be flushed leaves its new files in
    // place but reported not written.
    std::vector<std::filesystem::path> pastas;
    for (const Estado::SGemeo& gemeo : gemeos) {
        if (descarregar && gemeo.gravacao.gravado &&
            std::find(pastas.begin(), pastas.end(), gemeo.alvo.parent_path()) == pastas.end()) {
            pastas.push_back(gemeo.alvo.parent_path());
        }
    }
    for (const std::filesystem::path& pasta : pastas) {
        const int descritor = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int codigo = descritor < 0 ? errno : 0;
        if (descritor >= 0) {
            codigo = ::fsync(descritor) != 0 ? errno : 0;
            ::close(descritor);
        }
        for (Estado::SGemeo& gemeo : gemeos) {
            if (codigo != 0 && gemeo.gravacao.gravado && gemeo.alvo.parent_path() == pasta) {
                gemeo.gravacao.gravado = false;
                gemeo.gravacao.erro = Motivo(codigo);
            }
        }
    }
    std::vector<SGravacao> resultados;
    resultados.reserve(gemeos.size());
    for (Estado::SGemeo& gemeo : gemeos) {
        resultados.push_back(std::move(gemeo.gravacao));
    }
    return resultados;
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
