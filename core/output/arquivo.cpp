/*
 * Holds the steps of replacing a file that need no platform's own calls: following a link, naming
 * temporary twins, clearing old ones and writing a batch of one. Nome_Temporario and
 * Processo_Do_Temporario must agree on where the digits stand, since the cleanup learns from the
 * name whose twin it is.
 */
#include "output/arquivo.h"

#include "output/lote_estado.h"

#include <mutex>
#include <set>

// A path that does not exist yet is not a link and comes back unchanged, with `erro` untouched.
// canonical needs an existing target, so a dangling link fails.
std::filesystem::path Destino_Da_Gravacao(const std::filesystem::path& caminho, std::string& erro) {
    std::error_code codigo;
    if (!std::filesystem::is_symlink(caminho, codigo)) {
        return caminho;
    }
    std::filesystem::path alvo = std::filesystem::canonical(caminho, codigo);
    if (codigo) {
        erro = Motivo_Do_Sistema(codigo);
        return {};
    }
    return alvo;
}

namespace {

constexpr char DIGITOS[] = "0123456789abcdef";
constexpr std::string_view PREFIXO_TEMPORARIO = ".gr-", SUFIXO_TEMPORARIO = ".tmp";

// This run's start: a twin older than it cannot be one this run is writing.
const std::filesystem::file_time_type INICIO_DA_EXECUCAO = std::filesystem::file_time_type::clock::now();

} // namespace

std::string Nome_Temporario(std::uint32_t processo, std::uint32_t sorteio) {
    std::string nome = ".gr-0000000000000000.tmp";
    // Filled from the lowest digit backwards: process 0x1a2b gives "00001a2b" at positions 4 to
    // 11, and `sorteio` takes 12 to 19.
    for (std::size_t i = 0; i < 8; ++i) {
        nome[4 + 7 - i] = DIGITOS[(processo >> (4 * i)) & 0xF];
        nome[12 + 7 - i] = DIGITOS[(sorteio >> (4 * i)) & 0xF];
    }
    return nome;
}

std::optional<std::uint32_t> Processo_Do_Temporario(std::string_view nome) {
    if (nome.size() != 24 || !nome.starts_with(PREFIXO_TEMPORARIO) || !nome.ends_with(SUFIXO_TEMPORARIO)) {
        return std::nullopt;
    }
    std::uint32_t processo = 0;
    for (std::size_t i = 4; i < 20; ++i) {
        const auto digito = std::string_view(DIGITOS).find(nome[i]);
        if (digito == std::string_view::npos) {
            return std::nullopt;
        }
        // Only the first eight digits make the number; the other eight are just checked to be
        // lowercase hex.
        if (i < 12) {
            processo = (processo << 4) | static_cast<std::uint32_t>(digito);
        }
    }
    return processo;
}

void Remover_Temporarios_Velhos(const std::filesystem::path& pasta) {
    static std::mutex guarda;
    static std::set<std::filesystem::path> vistas;
    {
        const std::lock_guard trava(guarda);
        // The folder is marked before it is searched, so a second thread goes on without waiting
        // for the removal to end.
        if (!vistas.insert(pasta).second) {
            return;
        }
    }
    const std::uint32_t proprio = Processo_Atual();
    std::error_code erro;
    for (auto it = std::filesystem::directory_iterator(pasta.empty() ? "." : pasta, erro);
         !erro && it != std::filesystem::directory_iterator(); it.increment(erro)) {
        const std::optional<std::uint32_t> processo = Processo_Do_Temporario(it->path().filename().string());
        std::error_code ignorado;
        if (!processo || !it->is_regular_file(ignorado) ||
            it->last_write_time(ignorado) >= INICIO_DA_EXECUCAO ||
            (*processo != proprio && Processo_Vivo(*processo))) {
            continue;
        }
        std::filesystem::remove(it->path(), ignorado);
    }
}

SGravacao Gravar_Substituindo(const std::filesystem::path& caminho, std::string_view bytes) {
    Lote_Gravacao lote;
    const SGravacao preparada = lote.Preparar(caminho, bytes);
    if (!preparada.gravado) {
        return preparada;
    }
    // Until this call the file itself is unchanged, so this result, not that of Preparar, tells
    // whether it was replaced.
    return lote.Concluir().front();
}
