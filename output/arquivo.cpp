#include "output/arquivo.h"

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
