/*
 * Notices changes to a file by looking at it at intervals. Each look builds a mark from the file's
 * state, and a mark unlike the last one kept counts as a change. The first mark is taken at
 * construction, so only later changes are reported.
 */
#include "cli/observador.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>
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
            // Comes before the check of `fim`, so a look that is due happens even with a `limite`
            // of zero. With a period of 1 s and calls of 300 ms, the first three return without a
            // look and the fourth looks at 1000 ms.
            if (agora >= proxima_) {
                proxima_ = agora + periodo_;
                const auto marca = Marca();
                // Two empty marks are equal: a file still missing is no change, but its creation
                // or removal is.
                if (marca != visto_) {
                    visto_ = marca;
                    return true;
                }
            }
            if (agora >= fim) {
                return false;
            }
            std::this_thread::sleep_until(std::min(fim, proxima_));
        }
    }

private:
    // Time, size and a fingerprint of the bytes; none while it is missing. Some systems give the
    // time in whole seconds (Windows through the C runtime), and a save that keeps the size within
    // the same second must still count.
    std::optional<std::tuple<fs::file_time_type, std::uintmax_t, uint64_t>> Marca() const {
        std::error_code erro;
        const auto tempo = fs::last_write_time(arquivo_, erro);
        if (erro) {
            return std::nullopt;
        }
        const auto tamanho = fs::file_size(arquivo_, erro);
        if (erro) {
            return std::nullopt;
        }
        // FNV-1a, 64 bits: enough to see a change.
        uint64_t impressao = 14695981039346656037ull;
        std::ifstream entrada(arquivo_, std::ios::binary);
        char bloco[64 * 1024];
        // The last, short block makes read() fail yet leaves its bytes counted in gcount(), hence
        // the second test.
        while (entrada.read(bloco, sizeof bloco) || entrada.gcount() > 0) {
            for (std::streamsize i = 0; i < entrada.gcount(); ++i) {
                impressao = (impressao ^ static_cast<unsigned char>(bloco[i])) * 1099511628211ull;
            }
        }
        return std::make_tuple(tempo, tamanho, impressao);
    }

    // Must stay declared before `visto_`, whose initialiser calls Marca() and needs the path.
    fs::path arquivo_;
    std::chrono::milliseconds periodo_;
    std::optional<std::tuple<fs::file_time_type, std::uintmax_t, uint64_t>> visto_;
    std::chrono::steady_clock::time_point proxima_;
};

} // namespace

std::unique_ptr<Observador> Observador_Por_Consulta(const std::filesystem::path& arquivo,
                                                    std::chrono::milliseconds periodo) {
    return std::make_unique<Consulta>(arquivo, periodo);
}
