#include "cli/png.h"

#include <ostream>

bool Gravar_Imagens(const std::vector<SImagem>& imagens, std::ostream& erros) {
    for (const auto& imagem : imagens) {
        erros << "Erro: imagem não gravada: " << imagem.imagem.string() << "\n";
    }
    return imagens.empty();
}
