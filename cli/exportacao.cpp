/*
 * Writes one version of an event into its folder and tells the caller what became of it.
 * Gravar_Versao checks names and paths first, then works in steps: pages with their data, the
 * interactive page, the pictures drawn from the pages, and last the index with its scripts. Within
 * a step, Lote takes files through Gravar and puts them in place at Concluir. Every step adds to
 * the same SVersao_Gravada, so a file that fails marks the status while the remaining files still
 * go ahead.
 */
#include "cli/exportacao.h"

#include "cli/interativa.h"
#include "cli/png.h"
#include "data/csv.h"
#include "data/json.h"
#include "interativa/pagina_interativa.h"
#include "output/arquivo.h"
#include "output/caminhos.h"
#include "output/publicar.h"
#include "race/texto.h"
#include "report/relatorio.h"
#include "report/telao.h"
#include "report/visoes.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string_view>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// The files of one step of a version, replaced together with one flush: each is reported written
// (and listed) only once it is on disk.
class Lote {
public:
    // The batch keeps references only, so the record, the stream and the `listar` function must
    // all outlive it.
    Lote(SVersao_Gravada& gravacao, std::ostream& erros, const std::function<void(const fs::path&)>& listar,
         Descarga descarga)
        : gravacao_(gravacao), erros_(erros), listar_(listar), lote_(descarga) {}

    // False when the file is already known not to be written. `listado`: its path goes to the list.
    bool Gravar(const fs::path& destino, std::string_view bytes, bool listado) {
        // Recorded before the outcome is known: the follow mode deletes its earlier files that are
        // missing from this list, so a page that fails this time keeps its old copy.
        gravacao_.previstos.push_back(destino);
        const SGravacao preparada = lote_.Preparar(destino, bytes);
        // A refused file takes a place too, because Concluir matches result i with request i.
        pedidos_.push_back({destino, listado, preparada.gravado});
        if (!preparada.gravado) {
            Falhou(destino, preparada.erro);
        }
        return preparada.gravado;
    }

    // Puts every file in place; true for each one written, in the order they were asked for.
    std::vector<bool> Concluir() {
        const std::vector<SGravacao> resultados = lote_.Concluir();
        std::vector<bool> gravados;
        for (std::size_t i = 0; i < resultados.size(); ++i) {
            // `preparado` is false for a file that Gravar already reported, which keeps the same
            // failure from being told twice.
            const auto& [destino, listado, preparado] = pedidos_[i];
            if (resultados[i].gravado) {
                gravacao_.escritos.push_back(destino);
                if (listado) {
                    listar_(destino);
                }
            } else if (preparado) {
                Falhou(destino, resultados[i].erro); // refused at the flush or the rename
            }
            gravados.push_back(resultados[i].gravado);
        }
        pedidos_.clear();
        return gravados;
    }

private:
    // The status is only ever set here, not cleared, so a later success cannot hide an earlier
    // failure.
    void Falhou(const fs::path& destino, const std::string& erro) {
        Relatar_Falha_Gravacao(destino, erro, erros_);
        gravacao_.status = Saida::Gravacao;
    }

    SVersao_Gravada& gravacao_;
    std::ostream& erros_;
    const std::function<void(const fs::path&)>& listar_;
    Lote_Gravacao lote_;
    std::vector<std::tuple<fs::path, bool, bool>> pedidos_; // file, listed, prepared
};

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

// The argument is decoded as UTF-8 explicitly, since the way fs::path itself reads narrow text
// depends on the platform.
fs::path Caminho_Do_Argumento(const std::string& argumento) {
    return Caminho_De(De_Utf8(argumento));
}

// Taken by value because make_preferred changes the path in place.
std::string Impresso(fs::path caminho) {
    return Para_Utf8(Texto_De(caminho.make_preferred()));
}

// For a bare file name such as "prova.ini" with no folder given, parent_path is empty, and joining
// a name to it gives a path relative to the current folder. That is why Gravar_Versao creates the
// folder only when one was asked for.
fs::path Pasta_Saida(const SArgumentos& argumentos) {
    return argumentos.pasta.empty() ? Caminho_Do_Argumento(argumentos.arquivo).parent_path()
                                    : Caminho_Do_Argumento(argumentos.pasta);
}

// A null `lista` means that no paths are printed, and an empty `atualizacao.versao` that no status
// script is written. Saida::Invalido is returned only before the first file is written; later
// failures give Saida::Gravacao and leave the files already in place.
SVersao_Gravada Gravar_Versao(const SModelo& modelo, const SArgumentos& argumentos,
                              const SAtualizacao& atualizacao, std::ostream& erros, std::ostream* lista,
                              const std::string* bytes_corrida) {
    SVersao_Gravada gravacao;
    const fs::path pasta = Pasta_Saida(argumentos);
    if (!argumentos.pasta.empty() && !Criar_Pasta_Saida(pasta, erros)) {
        gravacao.status = Saida::Gravacao;
        return gravacao;
    }
    // Declared as std::function and not auto: Lote keeps a reference, and a lambda converted at
    // the call would be a temporary, gone before the batch is used.
    const std::function<void(const fs::path&)> listar = [lista](const fs::path& escrito) {
        if (lista != nullptr) {
            *lista << Impresso(escrito) << "\n";
        }
    };
    // `botoes`, `visoes` and `nomes` run in parallel: index i is the same view in all three.
    const std::vector<SBotao_Visao> botoes =
        argumentos.analise ? Botoes_Janela(modelo) : Botoes_Visao(modelo);
    const std::vector<int32_t> visoes = Visoes_Dos_Botoes(botoes);
    const std::vector<std::u16string> nomes = Nomes_Arquivos_Visoes(modelo, visoes);
    // An empty first name stands for a race file name too long to build the page names from.
    if (!nomes.empty() && nomes.front().empty()) {
        erros << "Erro: " << Msg_Radical_Longo(De_Utf8(argumentos.arquivo)) << "\n";
        gravacao.status = Saida::Invalido;
        return gravacao;
    }
    {
        // Whatever this version would write, against the race file it comes from.
        const fs::path corrida = Caminho_Do_Argumento(argumentos.arquivo);
        // The list does not look at the options, so the answer is the same whatever formats are
        // asked for. A race file called "prova.json", with no output folder given, meets its own
        // path through the event's JSON.
        std::vector<fs::path> saidas;
        for (std::size_t i = 0; i < nomes.size(); ++i) {
            const fs::path pagina = pasta / Caminho_De(nomes[i]);
            saidas.push_back(pagina);
            for (const char* extensao : {".csv", ".png", ".pdf"}) {
                saidas.push_back(fs::path(pagina).replace_extension(extensao));
            }
        }
        saidas.push_back(pasta / corrida.filename().replace_extension(".json"));
        saidas.push_back(pasta / Caminho_De(Nome_Pagina_Interativa(Texto_De(corrida.filename()))));
        saidas.push_back(pasta / Caminho_De(Arquivo_Indice));
        if (const std::string choque = Saida_Sobre_Entrada(saidas, {corrida}); !choque.empty()) {
            erros << "Erro: " << choque << "\n";
            gravacao.status = Saida::Invalido;
            return gravacao;
        }
    }
    // The pages and their data first, in one batch: the pictures are drawn from the pages in place.
    Lote dados(gravacao, erros, listar, argumentos.descarga);
    std::vector<std::string> paginas(botoes.size());
    // Place of each page in the batch, SIZE_MAX when it was refused. With CSVs, two accepted views
    // take places 0 and 2, their CSVs 1 and 3; if the first page is refused it still uses place 0
    // but has no CSV, and the second page gets place 1.
    std::vector<std::size_t> pedido_da_pagina(botoes.size(), SIZE_MAX);
    std::size_t pedidos = 0;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        const fs::path destino = pasta / Caminho_De(nomes[i]);
        // This text is moved away or destroyed before Concluir runs, so the batch cannot rely on
        // the view it is given once Gravar returns.
        std::string bytes = Pagina_Da_Visao(modelo, visoes[i], !argumentos.embutida, argumentos.opcoes);
        const std::size_t pedido = pedidos++;
        if (!dados.Gravar(destino, bytes, true)) {
            continue;
        }
        if (argumentos.indice) { // the index's scripts carry the pages
            paginas[i] = std::move(bytes);
        }
        pedido_da_pagina[i] = pedido;
        if (argumentos.dados && visoes[i] != VISAO_ANALISE) {
            dados.Gravar(fs::path(destino).replace_extension(".csv"), Csv_Da_Visao(modelo, visoes[i]), true);
            ++pedidos;
        }
    }
    // Asked for after all the pages, so its place in the batch shifts none of theirs and `pedidos`
    // need not count it.
    if (argumentos.dados && !botoes.empty()) {
        dados.Gravar(pasta / Caminho_Do_Argumento(argumentos.arquivo).filename().replace_extension(".json"),
                     Json_Do_Evento(modelo), true);
    }
    const std::vector<bool> gravados = dados.Concluir();
    std::vector<SImagem> imagens;
    std::vector<SEntrada_Indice> entradas;
    std::vector<std::string> paginas_indice;
    std::vector<int32_t> visoes_indice;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        // Only a page that reached the disk is counted, drawn or put in the index.
        if (pedido_da_pagina[i] == SIZE_MAX || !gravados[pedido_da_pagina[i]]) {
            continue;
        }
        ++gravacao.paginas;
        const fs::path destino = pasta / Caminho_De(nomes[i]);
        for (const auto& [pedido, extensao] :
             {std::pair{argumentos.png, ".png"}, std::pair{argumentos.pdf, ".pdf"}}) {
            if (pedido) {
                imagens.push_back({destino, fs::path(destino).replace_extension(extensao)});
            }
        }
        if (argumentos.indice) {
            // The mark is taken from the page's text here, before the next statement moves that
            // text away.
            entradas.push_back({botoes[i].Titulo, nomes[i], visoes[i] >= 0, Marca_Da_Pagina(paginas[i])});
            paginas_indice.push_back(std::move(paginas[i]));
            visoes_indice.push_back(visoes[i]);
        }
    }
    // This page does not go through a Lote, so its entries in the record, its listing and its
    // failure are handled by hand.
    if (argumentos.interativa && !botoes.empty()) {
        const SPagina_Interativa interativa =
            Gravar_Pagina_Interativa(Caminho_Do_Argumento(argumentos.arquivo), pasta, {}, bytes_corrida);
        gravacao.previstos.push_back(interativa.caminho);
        if (interativa.erro.empty()) {
            gravacao.escritos.push_back(interativa.caminho);
            listar(interativa.caminho);
        } else {
            erros << interativa.erro << "\n";
            gravacao.status = Saida::Gravacao;
        }
    }
    // Foreseen before drawing, so a picture that fails now is not taken for one whose view has
    // gone.
    for (const SImagem& imagem : imagens) {
        gravacao.previstos.push_back(imagem.imagem);
    }
    if (!imagens.empty()) {
        // Sends out the paths listed so far before the slow step begins.
        if (lista != nullptr) {
            lista->flush();
        }
        const std::vector<bool> gravadas =
            Gravar_Imagens(imagens, erros, std::chrono::seconds(argumentos.limite_png));
        // `gravadas` holds one answer for each picture, in the order of `imagens`.
        for (std::size_t i = 0; i < imagens.size(); ++i) {
            if (!gravadas[i]) {
                gravacao.status = Saida::Gravacao;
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
        gravacao.status = Saida::Gravacao;
        return gravacao;
    }
    // The scripts are written but not listed; of this batch only the index itself goes to the
    // list.
    Lote indice(gravacao, erros, listar, argumentos.descarga);
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        indice.Gravar(scripts / Caminho_De(Script_Da_Pagina(entradas[i].Arquivo)),
                      Script_Pagina(entradas[i].Arquivo, paginas_indice[i],
                                    Classificacao_Telao(modelo, visoes_indice[i])),
                      false);
    }
    indice.Gravar(pasta / Caminho_De(Arquivo_Indice), Pagina_Indice(modelo, entradas, atualizacao), true);
    indice.Concluir();
    // A batch of its own, because the files of one batch are put in place by a single Concluir and
    // this one must follow the index's.
    if (!atualizacao.versao.empty()) {
        Lote estado(gravacao, erros, listar, argumentos.descarga);
        estado.Gravar(scripts / Caminho_De(Arquivo_Estado_Indice),
                      Script_Estado(modelo, entradas, atualizacao), false);
        estado.Concluir();
    }
    return gravacao;
}
