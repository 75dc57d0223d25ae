/*
 * Holds the parts of writing that need no platform call of their own: resolving links, naming
 * twins and the one-file batch.
 */
#include "output/arquivo.h"

std::filesystem::path Destino_Da_Gravacao(const std::filesystem::path& caminho, std::string& erro) {
    std::error_code codigo;
    if (!std::filesystem::is_symlink(caminho, codigo)) {
        return caminho;
    }
    // Fails on a dangling link or a loop, since canonical needs the target to exist.
    std::filesystem::path alvo = std::filesystem::canonical(caminho, codigo);
    if (codigo) {
        erro = Motivo_Do_Sistema(codigo);
        return {};
    }
    return alvo;
}

std::string Nome_Temporario(std::uint64_t sorteio) {
    static constexpr char DIGITOS[] = "0123456789abcdef";
    std::string nome = ".gr-0000000000000000.tmp";
    for (std::size_t i = 0; i < 16; ++i) {
        // Filled from the right: the lowest digit lands at index 19, the highest at 4.
        nome[4 + 15 - i] = DIGITOS[(sorteio >> (4 * i)) & 0xF];
    }
    return nome;
}

SGravacao Gravar_Substituindo(const std::filesystem::path& caminho, std::string_view bytes) {
    Lote_Gravacao lote;
    const SGravacao preparada = lote.Preparar(caminho, bytes);
    if (!preparada.gravado) {
        return preparada;
    }
    return lote.Concluir().front();
}
