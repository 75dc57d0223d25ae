/*
 * Writes the files of one version of an event: pages and data, then pictures drawn from them,
 * share cards, and the index with its scripts and status. Gravar_Versao asks for a plan, refuses
 * it if a name is missing or an output would fall on the race file, and then carries it out in
 * that order, since later steps use what earlier ones put on disk. Each step records in one
 * SVersao_Gravada what was planned, what was written and whether anything failed. Most failures
 * mark the status and let the remaining files go on.
 */
#include "cli/exportacao.h"

#include "championship/cartao.h"
#include "cli/png.h"
#include "output/arquivo.h"
#include "output/caminhos.h"
#include "output/interativa.h"
#include "output/motivo.h"
#include "output/plano.h"
#include "output/publicar.h"
#include "race/texto.h"
#include "report/telao.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string_view>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// The files of one step of a version, replaced together with one flush: each is reported written
// (and listed) only once it is on disk.
class Lote {
public:
    // Keeps references to the record, the error stream and the listing function, so all three must
    // outlive the batch; listar has to be a named std::function, not a temporary.
    Lote(SVersao_Gravada& gravacao, std::ostream& erros, const std::function<void(const fs::path&)>& listar,
         Descarga descarga)
        : gravacao_(gravacao), erros_(erros), listar_(listar), lote_(descarga) {}

    // False when the file is already known not to be written. `listado`: its path goes to the list.
    bool Gravar(const fs::path& destino, std::string_view bytes, bool listado) {
        // Recorded before the outcome is known. Acompanhar deletes its earlier files that are no
        // longer planned, so a file that merely failed this time keeps its previous copy.
        gravacao_.previstos.push_back(destino);
        const SGravacao preparada = lote_.Preparar(destino, bytes);
        // Refused files are entered too, because Concluir matches requests and results by
        // position.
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
            const auto& [destino, listado, preparado] = pedidos_[i];
            if (resultados[i].gravado) {
                gravacao_.escritos.push_back(destino);
                if (listado) {
                    listar_(destino);
                }
            } else if (preparado) {
                // A file refused during preparation was already reported by Gravar, so it is not
                // reported twice.
                Falhou(destino, resultados[i].erro); // refused at the flush or the rename
            }
            gravados.push_back(resultados[i].gravado);
        }
        pedidos_.clear();
        return gravados;
    }

private:
    void Falhou(const fs::path& destino, const std::string& erro) {
        Relatar_Falha_Gravacao(destino, erro, erros_);
        // Nothing in the batch sets the status back, so one failure marks the whole version.
        gravacao_.status = Saida::Gravacao;
    }

    SVersao_Gravada& gravacao_;
    std::ostream& erros_;
    const std::function<void(const fs::path&)>& listar_;
    Lote_Gravacao lote_;
    std::vector<std::tuple<fs::path, bool, bool>> pedidos_; // file, listed, prepared
};

// A folder of this run's own inside the user's private temporary folder, removed with everything in
// it when the run is done with it: the share cards' SVG files wait there for the renderer.
class Pasta_Rascunho {
public:
    // Failure comes back through erro, with the path left empty, so the caller must check the text
    // before using the folder.
    explicit Pasta_Rascunho(std::string& erro) {
        try {
            const fs::path base = Pasta_Temporaria();
            std::random_device sorteio;
            for (int tentativa = 0; tentativa < 16 && caminho_.empty(); ++tentativa) {
                const fs::path nome =
                    base / ("cartoes-" + std::to_string(sorteio()) + std::to_string(sorteio()));
                // Returns false if the folder already exists, and another random name is tried, so
                // a folder that was there before is not taken over and later deleted. After 16
                // names the attempt ends with an error.
                if (fs::create_directory(nome)) {
                    caminho_ = nome;
                }
            }
            if (caminho_.empty()) {
                erro = Texto_Falha(Falha_Comum::Ja_Existe);
            }
        } catch (const fs::filesystem_error& e) {
            erro = Motivo_Do_Sistema(e.code());
        }
    }
    ~Pasta_Rascunho() {
        if (!caminho_.empty()) {
            // The overload with an error code reports a failed removal without throwing
            // filesystem_error, which must not leave a destructor.
            std::error_code ignorado;
            fs::remove_all(caminho_, ignorado);
        }
    }
    // A copy would remove the same folder a second time, perhaps while the other object still used
    // it.
    Pasta_Rascunho(const Pasta_Rascunho&) = delete;
    Pasta_Rascunho& operator=(const Pasta_Rascunho&) = delete;

    const fs::path& Caminho() const { return caminho_; }

private:
    fs::path caminho_;
};

// The pictures the renderer made count as written and are listed; one it could not make fails the
// run (the renderer has said why).
void Registrar_Imagens(const std::vector<SImagem>& imagens, const std::vector<bool>& gravadas,
                       SVersao_Gravada& gravacao, const std::function<void(const fs::path&)>& listar) {
    // Both lists go by position: gravadas needs an answer for each picture, in the same order.
    for (std::size_t i = 0; i < imagens.size(); ++i) {
        if (!gravadas[i]) {
            gravacao.status = Saida::Gravacao;
            continue;
        }
        gravacao.escritos.push_back(imagens[i].imagem);
        listar(imagens[i].imagem);
    }
}

// The event's share cards as PNG pictures in "<stem>_cartoes/", as the plan names them, each drawn
// by the renderer at the card's size from its SVG.
void Gravar_Cartoes(const SModelo& modelo, const SPlano_Exportacao& plano, const fs::path& pasta,
                    std::chrono::seconds limite, SVersao_Gravada& gravacao, std::ostream& erros,
                    const std::function<void(const fs::path&)>& listar) {
    // Pointers into the plan, which stays constant during the call.
    std::vector<const SArquivo_Plano*> arquivos;
    for (const SArquivo_Plano& arquivo : plano.Arquivos) {
        if (arquivo.Tipo == Tipo_Arquivo::Cartao) {
            arquivos.push_back(&arquivo);
            // Planned before anything can fail, so the early returns below still leave the
            // complete list of cards in the record.
            gravacao.previstos.push_back(pasta / Caminho_De(arquivo.Caminho));
        }
    }
    // Leaves before front() is used on an empty list, and without creating a folder.
    if (arquivos.empty()) {
        return;
    }
    if (!Criar_Pasta_Saida((pasta / Caminho_De(arquivos.front()->Caminho)).parent_path(), erros)) {
        gravacao.status = Saida::Gravacao;
        return;
    }
    std::string erro;
    // Must live until Gravar_Imagens has returned, as its destructor deletes the SVG files being
    // drawn.
    const Pasta_Rascunho rascunho(erro);
    if (!erro.empty()) {
        erros << "Erro: não foi possível criar uma pasta temporária para os cartões: " << erro << "\n";
        gravacao.status = Saida::Gravacao;
        return;
    }
    const std::vector<SCartao> cartoes = Cartoes_Evento(modelo);
    std::vector<SImagem> imagens;
    for (const SArquivo_Plano* arquivo : arquivos) {
        // Numbered, not named: the pilot's name already made the picture's name.
        const fs::path svg = rascunho.Caminho() / (std::to_string(arquivo->Visao + 1) + ".svg");
        // The plan's Visao is the card's position in cartoes, so card 0 is written to "1.svg". One
        // failed SVG ends the step before any card is drawn.
        const SGravacao escrito = Gravar_No_Lugar(svg, cartoes[arquivo->Visao].Svg);
        if (!escrito.gravado) {
            Relatar_Falha_Gravacao(svg, escrito.erro, erros);
            gravacao.status = Saida::Gravacao;
            return;
        }
        imagens.push_back({svg, pasta / Caminho_De(arquivo->Caminho)});
    }
    // The drawing runs first, as an argument, and its answers are then registered against the same
    // list.
    Registrar_Imagens(imagens, Gravar_Imagens(imagens, erros, limite, {LARGURA_CARTAO, ALTURA_CARTAO}),
                      gravacao, listar);
}

} // namespace

bool Criar_Pasta_Saida(const fs::path& pasta, std::ostream& erros) {
    if (std::string erro; !Criar_Pastas(pasta, erro)) {
        erros << "Erro: não foi possível criar a pasta " << Caminho_Impresso(pasta) << ": " << erro << "\n";
        return false;
    }
    return true;
}

void Relatar_Falha_Gravacao(const fs::path& arquivo, const std::string& erro, std::ostream& erros) {
    erros << "Erro: não foi possível gravar o arquivo " << Caminho_Impresso(arquivo) << ": " << erro << "\n";
}

fs::path Pasta_Saida(const SArgumentos& argumentos) {
    // For a race file given by bare name the parent path is empty, and the outputs become names
    // relative to the current folder.
    return argumentos.pasta.empty() ? Caminho_Do_Argumento(argumentos.arquivo).parent_path()
                                    : Caminho_Do_Argumento(argumentos.pasta);
}

SPedido_Exportacao Pedido_De(const SArgumentos& argumentos, const SAtualizacao& atualizacao) {
    SPedido_Exportacao pedido;
    pedido.Para_Navegador = !argumentos.embutida;
    pedido.Dados = argumentos.dados;
    pedido.Analise = argumentos.analise;
    pedido.Indice = argumentos.indice;
    // A version text is what marks a followed file: Acompanhar fills it at each update, and an
    // empty one means a single export.
    pedido.Seguido = !atualizacao.versao.empty();
    pedido.Interativa = argumentos.interativa;
    pedido.Png = argumentos.png;
    pedido.Pdf = argumentos.pdf;
    pedido.Resumo = argumentos.resumo;
    pedido.Cartoes = argumentos.cartoes;
    pedido.Opcoes = argumentos.opcoes;
    return pedido;
}

// Returns a record in every case instead of throwing its own errors. A null lista means no paths
// are printed. bytes_corrida, when given, holds the race file's contents of the version being
// written and is passed on to the interactive page.
SVersao_Gravada Gravar_Versao(const SModelo& modelo, const SArgumentos& argumentos,
                              const SAtualizacao& atualizacao, std::ostream& erros, std::ostream* lista,
                              const std::string* bytes_corrida) {
    SVersao_Gravada gravacao;
    const fs::path pasta = Pasta_Saida(argumentos);
    // A folder is created only when one was asked for; otherwise the outputs go beside the race
    // file.
    if (!argumentos.pasta.empty() && !Criar_Pasta_Saida(pasta, erros)) {
        gravacao.status = Saida::Gravacao;
        return gravacao;
    }
    const std::function<void(const fs::path&)> listar = [lista](const fs::path& escrito) {
        if (lista != nullptr) {
            *lista << Caminho_Impresso(escrito) << "\n";
        }
    };
    const SPedido_Exportacao pedido = Pedido_De(argumentos, atualizacao);
    const SPlano_Exportacao plano = Plano_Exportacao(modelo, De_Utf8(argumentos.arquivo), pedido);
    auto destino_de = [&](const SArquivo_Plano& arquivo) { return pasta / Caminho_De(arquivo.Caminho); };
    // The plan leaves the name empty when the race file's stem is too long to build on; the run
    // ends here with no file written.
    if (!plano.Visoes.empty() && plano.Visoes.front().Arquivo.empty()) {
        erros << "Erro: " << Msg_Radical_Longo(De_Utf8(argumentos.arquivo)) << "\n";
        gravacao.status = Saida::Invalido;
        return gravacao;
    }
    {
        // Whatever this version would write, against the race file it comes from.
        std::vector<fs::path> saidas;
        for (const SArquivo_Plano& arquivo : plano.Arquivos) {
            saidas.push_back(destino_de(arquivo));
        }
        // Checked over the complete plan before the first write, since a clash found halfway could
        // already have replaced the race file.
        if (const std::string choque =
                Saida_Sobre_Entrada(saidas, {Caminho_Do_Argumento(argumentos.arquivo)});
            !choque.empty()) {
            erros << "Erro: " << choque << "\n";
            gravacao.status = Saida::Invalido;
            return gravacao;
        }
    }
    // The pages and their data first, in one batch: the pictures are drawn from the pages in place.
    // A view's CSV goes only with a page that could be prepared.
    Lote dados(gravacao, erros, listar, argumentos.descarga);
    const std::size_t visoes = plano.Visoes.size();
    std::vector<std::string> paginas(visoes);
    // Position of each view's page among the batch's results, with SIZE_MAX for none. If the plan
    // holds page 0, its CSV and page 1, the pages get 0 and 2.
    std::vector<std::size_t> pedido_da_pagina(visoes, SIZE_MAX);
    std::vector<bool> preparada(visoes, false);
    std::size_t pedidos = 0;
    // A page has to come before its CSV in the plan, as the CSV looks at preparada, which the page
    // sets.
    for (const SArquivo_Plano& arquivo : plano.Arquivos) {
        if (arquivo.Tipo == Tipo_Arquivo::Pagina) {
            std::string bytes = Bytes_Da_Visao(modelo, pedido, plano, arquivo);
            // Counted before the attempt: a refused page also takes a place in the results, and
            // skipping it would shift all later positions.
            const std::size_t numero = pedidos++;
            if (!dados.Gravar(destino_de(arquivo), bytes, true)) {
                continue;
            }
            preparada[arquivo.Visao] = true;
            pedido_da_pagina[arquivo.Visao] = numero;
            if (pedido.Indice) { // the index's scripts carry the pages
                paginas[arquivo.Visao] = std::move(bytes);
            }
        } else if ((arquivo.Tipo == Tipo_Arquivo::Csv && preparada[arquivo.Visao]) ||
                   arquivo.Tipo == Tipo_Arquivo::Json || arquivo.Tipo == Tipo_Arquivo::Resumo) {
            dados.Gravar(destino_de(arquivo), Bytes_Da_Visao(modelo, pedido, plano, arquivo), true);
            ++pedidos;
        }
    }
    // Nothing from this batch counts as written until this call; preparada told only that a page
    // could be prepared.
    const std::vector<bool> gravados = dados.Concluir();
    std::vector<bool> gravada(visoes, false);
    for (std::size_t i = 0; i < visoes; ++i) {
        // The test for SIZE_MAX comes first and keeps a view without a page from indexing
        // gravados.
        gravada[i] = pedido_da_pagina[i] != SIZE_MAX && gravados[pedido_da_pagina[i]];
        if (gravada[i]) {
            ++gravacao.paginas;
        } else {
            paginas[i].clear(); // the index leaves it out
        }
    }
    std::vector<SImagem> imagens;
    for (const SArquivo_Plano& arquivo : plano.Arquivos) {
        if (arquivo.Tipo == Tipo_Arquivo::Interativa) {
            // Written outside the batch, with its own error text. Its path comes from the call's
            // result, so it is recorded as planned afterwards.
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
        } else if ((arquivo.Tipo == Tipo_Arquivo::Png || arquivo.Tipo == Tipo_Arquivo::Pdf) &&
                   gravada[arquivo.Visao]) {
            // Source first, then destination. A picture whose page was not written is neither
            // drawn nor recorded as planned.
            imagens.push_back({pasta / Caminho_De(plano.Visoes[arquivo.Visao].Arquivo), destino_de(arquivo)});
        }
    }
    // Recorded before drawing, so a picture the renderer fails to make still counts as planned.
    for (const SImagem& imagem : imagens) {
        gravacao.previstos.push_back(imagem.imagem);
    }
    if (!imagens.empty()) {
        // Flushed so that whoever reads the list sees the paths written so far before the drawing
        // starts.
        if (lista != nullptr) {
            lista->flush();
        }
        Registrar_Imagens(imagens,
                          Gravar_Imagens(imagens, erros, std::chrono::seconds(argumentos.limite_png)),
                          gravacao, listar);
    }
    if (pedido.Cartoes) {
        if (lista != nullptr) {
            lista->flush();
        }
        Gravar_Cartoes(modelo, plano, pasta, std::chrono::seconds(argumentos.limite_png), gravacao, erros,
                       listar);
    }
    if (!pedido.Indice) {
        return gravacao;
    }
    // The scripts before the index, and the status last: what it announces is already there.
    const fs::path scripts = pasta / Caminho_De(Pasta_Scripts_Indice);
    if (!Criar_Pasta_Saida(scripts, erros)) {
        gravacao.status = Saida::Gravacao;
        return gravacao;
    }
    const std::vector<SEntrada_Indice> entradas = Entradas_Indice(plano, paginas);
    Lote indice(gravacao, erros, listar, argumentos.descarga);
    for (const SArquivo_Plano& arquivo : plano.Arquivos) {
        if (arquivo.Tipo == Tipo_Arquivo::Script && gravada[arquivo.Visao]) {
            const SVisao_Plano& v = plano.Visoes[arquivo.Visao];
            // Scripts and the status file are written without being listed; the index is the one
            // file of these steps whose path is shown.
            indice.Gravar(
                destino_de(arquivo),
                Script_Pagina(v.Arquivo, paginas[arquivo.Visao], Classificacao_Telao(modelo, v.Visao)),
                false);
        } else if (arquivo.Tipo == Tipo_Arquivo::Indice) {
            indice.Gravar(destino_de(arquivo), Pagina_Indice(modelo, entradas, atualizacao), true);
        }
    }
    // The returned answers are not needed here, as the batch has already put any failure in the
    // record.
    indice.Concluir();
    for (const SArquivo_Plano& arquivo : plano.Arquivos) {
        if (arquivo.Tipo == Tipo_Arquivo::Estado) {
            // A batch of its own, because files in one batch are put in place together and this
            // one has to follow the index and scripts.
            Lote estado(gravacao, erros, listar, argumentos.descarga);
            estado.Gravar(destino_de(arquivo), Script_Estado(modelo, entradas, atualizacao), false);
            estado.Concluir();
        }
    }
    return gravacao;
}
