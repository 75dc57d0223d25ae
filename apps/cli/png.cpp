/*
 * Has a separate renderer program turn pages into pictures or documents and matches its answers to
 * them by order. One process receives all pages still to do, and each line it writes settles the
 * page at `proxima`. When it hangs or ends early after answering, the page it was on is given up
 * and a new process takes the rest. Every round settles at least one page, so the work always
 * ends.
 */
#include "cli/png.h"

#include "cli/exportacao.h"
#include "cli/processo.h"
#include "output/imagem.h"
#include "race/texto.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <system_error>

namespace {

constexpr const char* RENDERIZADOR = "gerador-relatorio-png";

// The renderer's answer of either kind, for a picture or a document.
bool Comeca_Com_Algum(const std::string& linha, std::string_view (*resposta)(Tipo_Imagem)) {
    return linha.starts_with(resposta(Tipo_Imagem::Png)) || linha.starts_with(resposta(Tipo_Imagem::Pdf));
}

// A renderer still answering reports a page past its time itself; one that is not is ended this
// long after.
constexpr std::chrono::seconds FOLGA{2};

// The renderer is installed beside the exporter.
std::filesystem::path Renderizador() {
    const std::filesystem::path proprio = Programa_Atual();
    // An empty path stays empty; joined to the name, it would point into the current folder.
    return proprio.empty() ? proprio : proprio.parent_path() / RENDERIZADOR;
}

void Falhar(const SImagem& imagem, const std::string& motivo, std::ostream& erros) {
    const std::string nome = Caminho_Impresso(imagem.imagem);
    erros << Resposta_Nao_Gravada(Tipo_De_Saida(Texto_De(imagem.imagem))) << nome << ": " << motivo << "\n";
}

} // namespace

std::string Motivo_Sem_Imagens() {
    return {};
}

std::vector<bool> Gravar_Imagens(const std::vector<SImagem>& imagens, std::ostream& erros,
                                 std::chrono::seconds limite, STamanho_Imagem tamanho) {
    // Every page starts as not written, and only a line with the success answer changes that, so
    // the early exits need no marking.
    std::vector<bool> gravadas(imagens.size(), false);
    const std::filesystem::path programa = Renderizador();
    std::error_code ausente;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    if (programa.empty() || !std::filesystem::is_regular_file(programa, ausente)) {
        for (const SImagem& imagem : imagens) {
            Falhar(imagem, std::string("o programa ") + RENDERIZADOR + " não foi encontrado ao lado deste",
                   erros);
        }
        return gravadas;
    }
    // Drawn without a screen unless told otherwise.
    std::vector<std::string> ambiente;
    // A variable set to nothing counts as not set. The user's own value needs no copying, as the
    // child inherits our environment.
    if (const char* plataforma = std::getenv("QT_QPA_PLATFORM");
        plataforma == nullptr || *plataforma == '\0') {
        ambiente.emplace_back(std::string("QT_QPA_PLATFORM=") + PLATAFORMA_RENDERIZADOR);
    }

    std::size_t proxima = 0;
    while (proxima < imagens.size()) {
        std::vector<std::string> argumentos{"--limite", std::to_string(limite.count())};
        // The size goes along only when both sides are positive, as in "1200x630".
        if (tamanho.largura > 0 && tamanho.altura > 0) {
            argumentos.insert(argumentos.end(), {"--tamanho", std::to_string(tamanho.largura) + "x" +
                                                                  std::to_string(tamanho.altura)});
        }
        // Starts at `proxima`, so a new renderer never gets a page already settled. If the third
        // of five pages hangs, the next process receives the fourth and fifth.
        for (std::size_t i = proxima; i < imagens.size(); ++i) {
            argumentos.push_back(std::filesystem::absolute(imagens[i].pagina).string());
            argumentos.push_back(std::filesystem::absolute(imagens[i].imagem).string());
        }
        Processo renderizador;
        if (const std::string falha = renderizador.Iniciar(programa, argumentos, ambiente); !falha.empty()) {
            // A program that would not start for one page will not for the others: all get the
            // same reason.
            for (; proxima < imagens.size(); ++proxima) {
                Falhar(imagens[proxima], falha, erros);
            }
            break;
        }
        // One line per page, in order: "Imagem gravada: ..." or the reason it was not.
        bool respondeu = false;
        while (proxima < imagens.size()) {
            const SImagem& imagem = imagens[proxima];
            std::string linha;
            // The deadline is counted anew for each line, so a long list does not use up the time
            // of its last pages.
            const auto leitura =
                renderizador.Ler_Linha(linha, std::chrono::steady_clock::now() + limite + FOLGA);
            if (leitura == Processo::Leitura::Esgotado) {
                renderizador.Encerrar();
                Falhar(imagem, Motivo_Tempo_Esgotado(limite.count()), erros);
                ++proxima;
                break;
            }
            if (leitura == Processo::Leitura::Fim) {
                if (respondeu) {
                    // It drew others: the rest may go well with a new one.
                    Falhar(imagem, std::string("o programa ") + RENDERIZADOR + " terminou antes de gravá-la",
                           erros);
                    ++proxima;
                } else {
                    // It ended without a single answer, so another start would likely end the same
                    // way; giving up on all pages here keeps the loop from starting it again for
                    // each.
                    for (; proxima < imagens.size(); ++proxima) {
                        Falhar(imagens[proxima],
                               std::string("o programa ") + RENDERIZADOR + " terminou com falha", erros);
                    }
                }
                break;
            }
            respondeu = true;
            if (Comeca_Com_Algum(linha, Resposta_Gravada)) {
                gravadas[proxima] = true;
            } else if (Comeca_Com_Algum(linha, Resposta_Nao_Gravada)) {
                // Passed on as it is, since the line already carries the prefix that Falhar would
                // add.
                erros << linha << "\n";
            } else {
                Falhar(imagem, std::string("resposta inesperada do programa ") + RENDERIZADOR + ": " + linha,
                       erros);
            }
            // Any line, even an unexpected one, uses up one page; this keeps answers and pages in
            // step.
            ++proxima;
        }
        // Collects the process before the next one starts. One that was ended above goes at once;
        // one that finished its answers has FOLGA to leave.
        renderizador.Esperar(std::chrono::steady_clock::now() + FOLGA);
    }
    return gravadas;
}
