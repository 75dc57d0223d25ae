#include "cli/exportacao.h"

#include "cli/interativa.h"
#include "cli/png.h"
#include "data/csv.h"
#include "data/json.h"
#include "output/caminhos.h"
#include "output/publicar.h"
#include "race/texto.h"
#include "report/relatorio.h"
#include "report/visoes.h"

#include <ostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

bool Gravar(const fs::path& destino, std::string_view bytes, SVersao_Gravada& gravacao, std::ostream& erros) {
    gravacao.previstos.push_back(destino);
    const SPublicacao publicacao = Gravar_Arquivo(destino, bytes);
    if (!publicacao.gravado) {
        Relatar_Falha_Gravacao(destino, publicacao.erro, erros);
        gravacao.status = SAIDA_GRAVACAO;
        return false;
    }
    gravacao.escritos.push_back(destino);
    return true;
}

} // namespace

bool Criar_Pasta_Saida(const fs::path& pasta, std::ostream& erros) {
    if (std::string erro; !Criar_Pastas(pasta, erro)) {
        erros << "Erro: não foi possível criar a pasta " << Impresso(pasta) << ": " << erro << "\n";
        return false;
    }
    return true;
}

void Relatar_Falha_Gravacao(const fs::path& arquivo, const std::string& erro, std::ostream& erros) {
    erros << "Erro: não foi possível gravar o arquivo " << Impresso(arquivo) << ": " << erro << "\n";
}

fs::path Caminho_Do_Argumento(const std::string& argumento) {
    return Caminho_De(De_Utf8(argumento));
}

std::string Impresso(fs::path caminho) {
    return Para_Utf8(Texto_De(caminho.make_preferred()));
}

fs::path Pasta_Saida(const SArgumentos& argumentos) {
    return argumentos.pasta.empty() ? Caminho_Do_Argumento(argumentos.arquivo).parent_path()
                                    : Caminho_Do_Argumento(argumentos.pasta);
}

SVersao_Gravada Gravar_Versao(const SModelo& modelo, const SArgumentos& argumentos,
                              const SAtualizacao& atualizacao, std::ostream& erros, std::ostream* lista) {
    SVersao_Gravada gravacao;
    const fs::path pasta = Pasta_Saida(argumentos);
    if (!argumentos.pasta.empty() && !Criar_Pasta_Saida(pasta, erros)) {
        gravacao.status = SAIDA_GRAVACAO;
        return gravacao;
    }
    const auto listar = [lista](const fs::path& escrito) {
        if (lista != nullptr) {
            *lista << Impresso(escrito) << "\n";
        }
    };
    const std::vector<SBotao_Visao> botoes = Botoes_Visao(modelo);
    const std::vector<int32_t> visoes = Visoes_Dos_Botoes(botoes);
    const std::vector<std::u16string> nomes = Nomes_Arquivos_Visoes(modelo, visoes);
    std::vector<SImagem> imagens;
    std::vector<SEntrada_Indice> entradas;
    std::vector<std::string> paginas;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        const fs::path destino = pasta / Caminho_De(nomes[i]);
        std::string bytes = Pagina_Da_Visao(modelo, visoes[i], !argumentos.embutida, argumentos.opcoes);
        if (!Gravar(destino, bytes, gravacao, erros)) {
            continue;
        }
        ++gravacao.paginas;
        listar(destino);
        if (const fs::path csv = fs::path(destino).replace_extension(".csv");
            argumentos.dados && Gravar(csv, Csv_Da_Visao(modelo, visoes[i]), gravacao, erros)) {
            listar(csv);
        }
        for (const auto& [pedido, extensao] :
             {std::pair{argumentos.png, ".png"}, std::pair{argumentos.pdf, ".pdf"}}) {
            if (pedido) {
                imagens.push_back({destino, fs::path(destino).replace_extension(extensao)});
            }
        }
        if (argumentos.indice) { // the index's scripts carry the pages
            entradas.push_back({botoes[i].Titulo, nomes[i]});
            paginas.push_back(std::move(bytes));
        }
    }
    if (argumentos.interativa && !botoes.empty()) {
        const SPagina_Interativa interativa =
            Gravar_Pagina_Interativa(Caminho_Do_Argumento(argumentos.arquivo), pasta);
        gravacao.previstos.push_back(interativa.caminho);
        if (interativa.erro.empty()) {
            gravacao.escritos.push_back(interativa.caminho);
            listar(interativa.caminho);
        } else {
            erros << interativa.erro << "\n";
            gravacao.status = SAIDA_GRAVACAO;
        }
    }
    if (argumentos.dados && !botoes.empty()) {
        const fs::path json =
            pasta / Caminho_Do_Argumento(argumentos.arquivo).filename().replace_extension(".json");
        if (Gravar(json, Json_Do_Evento(modelo), gravacao, erros)) {
            listar(json);
        }
    }
    for (const SImagem& imagem : imagens) {
        gravacao.previstos.push_back(imagem.imagem);
    }
    if (!imagens.empty()) {
        if (lista != nullptr) {
            lista->flush();
        }
        const std::vector<bool> gravadas =
            Gravar_Imagens(imagens, erros, std::chrono::seconds(argumentos.limite_png));
        for (std::size_t i = 0; i < imagens.size(); ++i) {
            if (!gravadas[i]) {
                gravacao.status = SAIDA_GRAVACAO;
                continue;
            }
            gravacao.escritos.push_back(imagens[i].imagem);
            listar(imagens[i].imagem);
        }
    }
    if (!argumentos.indice) {
        return gravacao;
    }
    // The scripts before the index, and the status last: what it announces is already there.
    const fs::path scripts = pasta / Caminho_De(Pasta_Scripts_Indice);
    if (!Criar_Pasta_Saida(scripts, erros)) {
        gravacao.status = SAIDA_GRAVACAO;
        return gravacao;
    }
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        Gravar(scripts / Caminho_De(Script_Da_Pagina(entradas[i].Arquivo)),
               Script_Pagina(entradas[i].Arquivo, paginas[i]), gravacao, erros);
    }
    const fs::path indice = pasta / Caminho_De(Arquivo_Indice);
    if (Gravar(indice, Pagina_Indice(modelo, entradas, atualizacao), gravacao, erros)) {
        listar(indice);
    }
    if (!atualizacao.versao.empty()) {
        Gravar(scripts / Caminho_De(Arquivo_Estado_Indice), Script_Estado(modelo, entradas, atualizacao),
               gravacao, erros);
    }
    return gravacao;
}
