#include "cli/png.h"

#include "cli/exportacao.h"
#include "output/imagem.h"
#include "race/texto.h"

#include <ostream>
#include <string>

// The pictures are drawn by the window program's web engine, which has no Windows build yet.
std::string Motivo_Sem_Imagens() {
    return "--png, --pdf e --cartoes ainda não funcionam no Windows: esta versão não tem o programa que "
           "desenha as imagens e os documentos. Exporte sem essas opções e abra as páginas no navegador.";
}

// Not reached from the command line, which refuses --png and --pdf first; kept whole for any other caller.
std::vector<bool> Gravar_Imagens(const std::vector<SImagem>& imagens, std::ostream& erros,
                                 std::chrono::seconds, STamanho_Imagem) {
    for (const SImagem& imagem : imagens) {
        const std::string texto = Caminho_Impresso(imagem.imagem);
        erros << Resposta_Nao_Gravada(Tipo_De_Saida(Texto_De(imagem.imagem))) << texto << ": "
              << Motivo_Sem_Imagens() << "\n";
    }
    return std::vector<bool>(imagens.size(), false);
}
