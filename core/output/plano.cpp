/*
 * Decides which files an event produces and then makes their bytes. Plano_Exportacao lists the
 * views and the files in writing order; Gerar_Arquivos walks that list, taking pages and data from
 * Bytes_Da_Visao and keeping the page bytes for the scripts, the index and the status that come
 * after. The order therefore matters: a page must precede whatever is derived from it. A view is
 * known throughout by its position in the plan's Visoes, so a file entry is only meaningful with
 * its own plan.
 */
#include "output/plano.h"

#include "analysis/visao.h"
#include "championship/cartao.h"
#include "championship/resumo.h"
#include "data/csv.h"
#include "data/json.h"
#include "interactive/pagina_interativa.h"
#include "output/caminhos.h"
#include "race/texto.h"
#include "report/telao.h"
#include "report/visoes.h"

#include <filesystem>
#include <optional>

namespace {

// The file name with its extension replaced, as std::filesystem replaces it.
std::u16string Trocar_Extensao(std::u16string_view arquivo, const char* extensao) {
    // Any folder is dropped and only the last extension goes: "x/a.b.txt" with ".csv" gives
    // "a.b.csv". An empty extension just removes the old one.
    return Texto_De(Caminho_De(arquivo).filename().replace_extension(extensao));
}

} // namespace

SPlano_Exportacao Plano_Exportacao(const SModelo& modelo, std::u16string_view nome_corrida,
                                   const SPedido_Exportacao& pedido) {
    SPlano_Exportacao plano;
    const std::vector<SBotao_Visao> botoes = pedido.Analise ? Botoes_Janela(modelo) : Botoes_Visao(modelo);
    // Without views even the JSON, the summary and the index are left out, whatever was asked for.
    if (botoes.empty()) {
        return plano;
    }
    const std::vector<int32_t> visoes = Visoes_Dos_Botoes(botoes);
    const std::vector<std::u16string> nomes = Nomes_Arquivos_Visoes(modelo, visoes);
    // The three lists run in parallel: position i is the same view in the buttons, the view
    // numbers and the file names.
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        plano.Visoes.push_back({visoes[i], botoes[i].Titulo, nomes[i]});
    }
    // SIZE_MAX marks a file that belongs to no single view, so it must not be used as an index.
    auto acrescentar = [&](Tipo_Arquivo tipo, std::u16string caminho, std::size_t visao = SIZE_MAX) {
        plano.Arquivos.push_back({tipo, std::move(caminho), visao});
    };
    // The pages and their data first: the pictures are drawn from the pages in place.
    for (std::size_t i = 0; i < plano.Visoes.size(); ++i) {
        acrescentar(Tipo_Arquivo::Pagina, nomes[i], i);
        // The analysis page gets no CSV, though it is a view like the others in the plan.
        if (pedido.Dados && visoes[i] != VISAO_ANALISE) {
            acrescentar(Tipo_Arquivo::Csv, Trocar_Extensao(nomes[i], ".csv"), i);
        }
    }
    if (pedido.Dados) {
        acrescentar(Tipo_Arquivo::Json, Trocar_Extensao(nome_corrida, ".json"));
    }
    if (pedido.Resumo) {
        // "corrida.txt" loses its extension and becomes "corrida_resumo.txt".
        acrescentar(Tipo_Arquivo::Resumo, Trocar_Extensao(nome_corrida, "").append(u"_resumo.txt"));
    }
    if (pedido.Interativa) {
        acrescentar(Tipo_Arquivo::Interativa, Nome_Pagina_Interativa(Nome_Do_Arquivo(nome_corrida)));
    }
    for (std::size_t i = 0; i < plano.Visoes.size(); ++i) {
        if (pedido.Png) {
            acrescentar(Tipo_Arquivo::Png, Trocar_Extensao(nomes[i], ".png"), i);
        }
        if (pedido.Pdf) {
            acrescentar(Tipo_Arquivo::Pdf, Trocar_Extensao(nomes[i], ".pdf"), i);
        }
    }
    if (pedido.Cartoes) {
        const std::u16string pasta = Nome_Cartoes(nome_corrida) + u"/";
        const std::vector<std::u16string> cartoes = Arquivos_Cartoes(Cartoes_Evento(modelo));
        for (std::size_t k = 0; k < cartoes.size(); ++k) {
            // Here k counts cards, not views, so it must not index the plan's Visoes.
            acrescentar(Tipo_Arquivo::Cartao, pasta + cartoes[k], k);
        }
    }
    if (pedido.Indice) {
        // The scripts before the index, and the status last: what it announces is already there.
        const std::u16string pasta = std::u16string(Pasta_Scripts_Indice) + u"/";
        for (std::size_t i = 0; i < plano.Visoes.size(); ++i) {
            acrescentar(Tipo_Arquivo::Script, pasta + Script_Da_Pagina(nomes[i]), i);
        }
        acrescentar(Tipo_Arquivo::Indice, std::u16string(Arquivo_Indice));
        // Being inside the index's branch, the status file is planned only when Indice is set too;
        // Seguido alone adds nothing.
        if (pedido.Seguido) {
            acrescentar(Tipo_Arquivo::Estado, pasta + std::u16string(Arquivo_Estado_Indice));
        }
    }
    return plano;
}

std::string Bytes_Da_Visao(const SModelo& modelo, const SPedido_Exportacao& pedido,
                           const SPlano_Exportacao& plano, const SArquivo_Plano& arquivo) {
    // The view position is used unchecked for pages and CSVs, so `arquivo` must come from this
    // same `plano`.
    switch (arquivo.Tipo) {
    case Tipo_Arquivo::Pagina:
        return Pagina_Da_Visao(modelo, plano.Visoes[arquivo.Visao].Visao, pedido.Para_Navegador,
                               pedido.Opcoes);
    case Tipo_Arquivo::Csv:
        return Csv_Da_Visao(modelo, plano.Visoes[arquivo.Visao].Visao);
    case Tipo_Arquivo::Json:
        return Json_Do_Evento(modelo);
    case Tipo_Arquivo::Resumo:
        return Resumo_Evento(modelo);
    // The other types need more than the event and its options, such as the finished pages or a
    // browser, and get an empty text here.
    default:
        return {};
    }
}

std::vector<SEntrada_Indice> Entradas_Indice(const SPlano_Exportacao& plano,
                                             const std::vector<std::string>& paginas) {
    std::vector<SEntrada_Indice> entradas;
    // `paginas` is matched to the views by position; a shorter list simply leaves the last views
    // out.
    for (std::size_t i = 0; i < plano.Visoes.size() && i < paginas.size(); ++i) {
        if (!paginas[i].empty()) {
            const SVisao_Plano& v = plano.Visoes[i];
            // The third value is true for view numbers from 0 up and false for negative ones. The
            // mark comes from the page bytes given, so it goes with exactly that version of the
            // page.
            entradas.push_back({v.Titulo, v.Arquivo, v.Visao >= 0, Marca_Da_Pagina(paginas[i])});
        }
    }
    return entradas;
}

std::vector<SArquivo_Gerado> Gerar_Arquivos(const SModelo& modelo, const SPedido_Exportacao& pedido,
                                            const SPlano_Exportacao& plano, const SAtualizacao& atualizacao,
                                            std::string_view modelo_interativa,
                                            std::string_view bytes_corrida) {
    std::vector<SArquivo_Gerado> gerados;
    // One slot per view, empty until its page is made. A script placed before its page in the plan
    // would receive an empty text, and an index placed there would leave the view out.
    std::vector<std::string> paginas(plano.Visoes.size());
    for (const SArquivo_Plano& arquivo : plano.Arquivos) {
        switch (arquivo.Tipo) {
        case Tipo_Arquivo::Pagina:
            paginas[arquivo.Visao] = Bytes_Da_Visao(modelo, pedido, plano, arquivo);
            // The bytes are copied, not moved, because the script, index and status cases still
            // read them from `paginas`.
            gerados.push_back({arquivo, paginas[arquivo.Visao]});
            break;
        case Tipo_Arquivo::Csv:
        case Tipo_Arquivo::Json:
        case Tipo_Arquivo::Resumo:
            gerados.push_back({arquivo, Bytes_Da_Visao(modelo, pedido, plano, arquivo)});
            break;
        case Tipo_Arquivo::Interativa:
            // Without a page the entry is skipped, so the result can be shorter than the plan:
            // match files by their `Arquivo`, not by position.
            if (std::optional<std::string> pagina = Pagina_Interativa(
                    modelo_interativa, bytes_corrida, Nome_Do_Arquivo(modelo.Arquivo_Corrida))) {
                gerados.push_back({arquivo, std::move(*pagina)});
            }
            break;
        case Tipo_Arquivo::Png:
        case Tipo_Arquivo::Pdf:
        // Cards are skipped along with PNG and PDF files; whoever draws them must take them from
        // the plan.
        case Tipo_Arquivo::Cartao:
            break;
        case Tipo_Arquivo::Script: {
            const SVisao_Plano& v = plano.Visoes[arquivo.Visao];
            gerados.push_back({arquivo, Script_Pagina(v.Arquivo, paginas[arquivo.Visao],
                                                      Classificacao_Telao(modelo, v.Visao))});
            break;
        }
        case Tipo_Arquivo::Indice:
            gerados.push_back({arquivo, Pagina_Indice(modelo, Entradas_Indice(plano, paginas), atualizacao)});
            break;
        case Tipo_Arquivo::Estado:
            // Built from the same entries as the index, so the two agree on the pages and their
            // marks.
            gerados.push_back({arquivo, Script_Estado(modelo, Entradas_Indice(plano, paginas), atualizacao)});
            break;
        }
    }
    return gerados;
}
