#include "output/publicar.h"

SPublicacao Gravar_Arquivo(const std::filesystem::path& caminho, const std::string&) { return {false, caminho, {}}; }

SPublicacao Gerar_Tomada(SModelo&, bool) { return {}; }

SPublicacao Gerar_Relatorio(SModelo&, int32_t, bool, const SOpcoes&) { return {}; }

SPublicacao Gerar_Visao_Em(SModelo&, int32_t, bool, const SOpcoes&, const std::filesystem::path& destino) {
    return {false, destino, {}};
}
