// Linux: inotify on the file's folder, which sees a write in place as well as a rename over the file
// (a watch on the file itself would stay with the replaced one). Where inotify cannot be had, the
// periodic look.
#include "cli/observador.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t EVENTOS = IN_CLOSE_WRITE | IN_MODIFY | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;

class Inotify final : public Observador {
public:
    Inotify(int descritor, fs::path arquivo) : descritor_(descritor), arquivo_(std::move(arquivo)) {}
    ~Inotify() override { ::close(descritor_); }
    Inotify(const Inotify&) = delete;
    Inotify& operator=(const Inotify&) = delete;

    bool Esperar(std::chrono::milliseconds limite) override {
        if (reserva_) {
            return reserva_->Esperar(limite);
        }
        const auto fim = std::chrono::steady_clock::now() + limite;
        for (;;) {
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now());
            pollfd espera{descritor_, POLLIN, 0};
            const int pronto = ::poll(&espera, 1, static_cast<int>(std::max<long long>(0, resta.count())));
            if (pronto < 0 && errno != EINTR) {
                return Passar_A_Consulta();
            }
            if (pronto > 0 && Ler_Eventos()) {
                return true;
            }
            if (pronto <= 0 && std::chrono::steady_clock::now() >= fim) {
                return false;
            }
        }
    }

private:
    // Reads what is queued; true when an event names our file.
    bool Ler_Eventos() {
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        const std::string nome = arquivo_.filename().string();
        bool nosso = false;
        for (;;) {
            const ssize_t lidos = ::read(descritor_, buffer, sizeof buffer);
            if (lidos <= 0) {
                break;
            }
            for (ssize_t i = 0; i < lidos;) {
                const auto* evento = reinterpret_cast<const inotify_event*>(buffer + i);
                if ((evento->mask & IN_IGNORED) != 0) {
                    // The folder went away or was renamed: only the periodic look can go on.
                    Passar_A_Consulta();
                    nosso = true;
                } else if (evento->len > 0 && nome == evento->name) {
                    nosso = true;
                }
                i += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
            }
        }
        return nosso;
    }

    bool Passar_A_Consulta() {
        reserva_ = Observador_Por_Consulta(arquivo_, std::chrono::seconds(1));
        return true;
    }

    int descritor_;
    fs::path arquivo_;
    std::unique_ptr<Observador> reserva_;
};

} // namespace

std::unique_ptr<Observador> Criar_Observador(const std::filesystem::path& arquivo) {
    std::error_code erro;
    const fs::path absoluto = fs::absolute(arquivo, erro);
    const int descritor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (erro || descritor < 0) {
        return Observador_Por_Consulta(arquivo, std::chrono::seconds(1));
    }
    const fs::path pasta = absoluto.parent_path();
    if (::inotify_add_watch(descritor, pasta.c_str(), EVENTOS) < 0) {
        ::close(descritor);
        return Observador_Por_Consulta(arquivo, std::chrono::seconds(1));
    }
    return std::make_unique<Inotify>(descritor, absoluto);
}
