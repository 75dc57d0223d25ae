#include "output/publicar.h"

#include "output/caminhos.h"
#include "race/texto.h"
#include "report/pagina.h"
#include "report/relatorio.h"
#include "report/tomada.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A page file held open while its page is put together, then written in one go. On POSIX the file
// is not truncated when opened but cut to the page's length after the write: ext4 flushes a file
// truncated to zero as it is closed, which made every rewrite of a page wait for the disk.
class Arquivo_Pagina {
public:
    explicit Arquivo_Pagina(const std::filesystem::path& caminho) {
#ifdef _WIN32
        arquivo_ = _wfopen(caminho.c_str(), L"wb");
        if (arquivo_ == nullptr) {
            erro_ = std::strerror(errno);
        }
#else
        descritor_ = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (descritor_ < 0) {
            erro_ = std::strerror(errno);
        }
#endif
    }
    Arquivo_Pagina(const Arquivo_Pagina&) = delete;
    Arquivo_Pagina& operator=(const Arquivo_Pagina&) = delete;
    ~Arquivo_Pagina() {
        Fechar();
    }

    bool Aberto() const {
#ifdef _WIN32
        return arquivo_ != nullptr;
#else
        return descritor_ >= 0;
#endif
    }
    const std::string& Erro() const {
        return erro_;
    }

    // Writes and closes; false with the reason in Erro() when any byte did not reach the file.
    bool Gravar(const std::string& bytes) {
        int codigo = 0;
#ifdef _WIN32
        if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo_) != bytes.size()) {
            codigo = errno != 0 ? errno : EIO;
        }
#else
        std::size_t escrito = 0;
        while (codigo == 0 && escrito < bytes.size()) {
            const ssize_t n = ::write(descritor_, bytes.data() + escrito, bytes.size() - escrito);
            if (n > 0) {
                escrito += static_cast<std::size_t>(n);
            } else if (n < 0 && errno != EINTR) {
                codigo = errno;
            } else if (n == 0) {
                codigo = EIO;
            }
        }
        // Whatever was there before ends where the page ends.
        struct stat info {};
        if (::fstat(descritor_, &info) == 0 && S_ISREG(info.st_mode) &&
            ::ftruncate(descritor_, static_cast<off_t>(escrito)) != 0 && codigo == 0) {
            codigo = errno;
        }
#endif
        if (!Fechar() && codigo == 0) {
            codigo = errno != 0 ? errno : EIO;
        }
        if (codigo != 0) {
            erro_ = std::strerror(codigo);
            return false;
        }
        return true;
    }

private:
    bool Fechar() {
#ifdef _WIN32
        const bool ok = arquivo_ == nullptr || std::fclose(arquivo_) == 0;
        arquivo_ = nullptr;
#else
        const bool ok = descritor_ < 0 || ::close(descritor_) == 0;
        descritor_ = -1;
#endif
        return ok;
    }

#ifdef _WIN32
    std::FILE* arquivo_ = nullptr;
#else
    int descritor_ = -1;
#endif
    std::string erro_;
};

// Room for a typical page, so that assembling it seldom reallocates.
constexpr std::size_t RESERVA_PAGINA = 64 * 1024;

// Opens the file before the page is computed; a file that cannot be opened leaves it uncomputed.
// The qualifying has its own page; every other view is a main report page.
SPublicacao Publicar(SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                     const std::filesystem::path& destino, bool& aberto) {
    SPublicacao publicacao;
    publicacao.caminho = destino;
    Arquivo_Pagina arquivo(destino);
    aberto = arquivo.Aberto();
    if (!aberto) {
        publicacao.erro = arquivo.Erro();
        return publicacao;
    }
    Pagina pagina;
    pagina.Reservar(RESERVA_PAGINA);
    if (visao == VISAO_TOMADA) {
        Pagina_Tomada(modelo, para_navegador, pagina);
    } else {
        Pagina_Relatorio(modelo, visao, para_navegador, opcoes, pagina);
    }
    publicacao.gravado = arquivo.Gravar(pagina.Bytes());
    if (!publicacao.gravado) {
        publicacao.erro = arquivo.Erro();
    }
    return publicacao;
}

// The view's page at its usual place: the working page, or beside the race file.
SPublicacao Publicar_Visao(SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                           bool& aberto) {
    aberto = false;
    std::filesystem::path destino;
    try {
        destino = Caminho_De(Caminho_Saida(modelo, modelo.Arquivo_Corrida, visao,
                                           para_navegador ? SAIDA_HTML : SAIDA_TEMPORARIA));
    } catch (const std::filesystem::filesystem_error& e) {
        SPublicacao publicacao;
        publicacao.caminho = e.path1() / "sc_tmp.htm";
        publicacao.erro = e.what();
        return publicacao;
    }
    return Publicar(modelo, visao, para_navegador, opcoes, destino, aberto);
}

} // namespace

SPublicacao Gravar_Arquivo(const std::filesystem::path& caminho, const std::string& bytes) {
    SPublicacao publicacao;
    publicacao.caminho = caminho;
    Arquivo_Pagina arquivo(caminho);
    if (arquivo.Aberto()) {
        publicacao.gravado = arquivo.Gravar(bytes);
    }
    if (!publicacao.gravado) {
        publicacao.erro = arquivo.Erro();
    }
    return publicacao;
}

SPublicacao Gerar_Tomada(SModelo& modelo, bool para_navegador) {
    bool aberto = false;
    SPublicacao publicacao = Publicar_Visao(modelo, VISAO_TOMADA, para_navegador, SOpcoes{}, aberto);
    modelo.Visao_Atual = VISAO_TOMADA;
    return publicacao;
}

SPublicacao Gerar_Relatorio(SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes) {
    bool aberto = false;
    SPublicacao publicacao = Publicar_Visao(modelo, visao, para_navegador, opcoes, aberto);
    if (aberto) {
        modelo.Visao_Atual = visao;
    }
    return publicacao;
}

SPublicacao Gerar_Visao_Em(SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                           const std::filesystem::path& destino) {
    bool aberto = false;
    SPublicacao publicacao = Publicar(modelo, visao, para_navegador, opcoes, destino, aberto);
    if (aberto || visao == VISAO_TOMADA) {
        modelo.Visao_Atual = visao;
    }
    return publicacao;
}
