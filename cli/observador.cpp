/*
 * Polls a file's time and size and reports when the pair differs from the last one seen. The first
 * pair is taken at construction, so changes made before that do not count. The moment of the next
 * look is kept from one wait to the next, so many short waits still look no more than once per
 * period.
 */
#include "cli/observador.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;

class Consulta final : public Observador {
public:
    Consulta(fs::path arquivo, std::chrono::milliseconds periodo)
        : arquivo_(std::move(arquivo)), periodo_(periodo), visto_(Marca()),
          proxima_(std::chrono::steady_clock::now() + periodo) {}

    bool Esperar(std::chrono::milliseconds limite) override {
        const auto fim = std::chrono::steady_clock::now() + limite;
        for (;;) {
            const auto agora = std::chrono::steady_clock::now();
            if (agora >= proxima_) {
                proxima_ = agora + periodo_;
                const auto marca = Marca();
                // Creating or deleting the file counts as a change; a file that stays missing does
                // not.
                if (marca != visto_) {
                    visto_ = marca;
                    return true;
                }
            }
            if (agora >= fim) {
                return false;
            }
            // Sleeping past `fim` would overrun the caller's limit.
            std::this_thread::sleep_until(std::min(fim, proxima_));
        }
    }

private:
    // Time and size of the file; none while it is missing.
    std::optional<std::pair<fs::file_time_type, std::uintmax_t>> Marca() const {
        std::error_code erro;
        const auto tempo = fs::last_write_time(arquivo_, erro);
        if (erro) {
            return std::nullopt;
        }
        const auto tamanho = fs::file_size(arquivo_, erro);
        if (erro) {
            return std::nullopt;
        }
        return std::make_pair(tempo, tamanho);
    }

    // Must stay declared before `visto_`: members are initialised in this order, and Marca() reads
    // the path.
    fs::path arquivo_;
    std::chrono::milliseconds periodo_;
    std::optional<std::pair<fs::file_time_type, std::uintmax_t>> visto_;
    std::chrono::steady_clock::time_point proxima_;
};

} // namespace

std::unique_ptr<Observador> Observador_Por_Consulta(const std::filesystem::path& arquivo,
                                                    std::chrono::milliseconds periodo) {
    return std::make_unique<Consulta>(arquivo, periodo);
}
