/*
 * Names and writes the files of a championship: the standings page, the spreadsheets and the
 * pilots' pages. The two batch writers hand each file to Lote_Gravacao::Preparar, which writes it
 * under a temporary name, and Publicacoes then calls Concluir to move the files into place and
 * report on them. A vector of destinations grows alongside the batch and must match it entry by
 * entry. Gravar_Pagina_Campeonato writes its single page with no batch.
 */
#include "output/campeonato.h"

#include "championship/pagina_campeonato.h"
#include "championship/pagina_piloto.h"
#include "championship/temporada.h"
#include "output/arquivo.h"
#include "race/leitor.h"
#include "race/texto.h"

namespace {

// The batch's files, written together, as publications in the order they were prepared.
std::vector<SPublicacao> Publicacoes(Lote_Gravacao& lote,
                                     const std::vector<std::filesystem::path>& destinos) {
    // Concluir gives one result for each Preparar call, refused files included, and in that order.
    // The use of destinos[i] below relies on it: a Preparar without its own destination would
    // shift every later path.
    const std::vector<SGravacao> gravacoes = lote.Concluir();
    std::vector<SPublicacao> publicacoes;
    for (std::size_t i = 0; i < gravacoes.size(); ++i) {
        publicacoes.push_back({gravacoes[i].aberto, gravacoes[i].gravado, destinos[i], gravacoes[i].erro});
    }
    return publicacoes;
}

} // namespace

std::filesystem::path Pasta_Campeonato(const std::vector<std::u16string>& arquivos) {
    if (arquivos.empty()) {
        return {};
    }
    // For a bare file name this is empty too, and paths built on it are then relative to the
    // current folder.
    return Caminho_De(arquivos.back()).parent_path();
}

std::vector<std::filesystem::path> Arquivos_Campeonato(const SCampeonato& campeonato, bool pilotos,
                                                       const std::filesystem::path& pasta) {
    std::vector<std::filesystem::path> arquivos = {pasta / Caminho_De(ARQUIVO_PAGINA_CAMPEONATO),
                                                   pasta / Caminho_De(ARQUIVO_CSV_CAMPEONATO)};
    for (const std::u16string& planilha : Arquivos_Classes(campeonato.Classes)) {
        arquivos.push_back(pasta / Caminho_De(planilha));
    }
    if (pilotos) {
        const std::filesystem::path pasta_pilotos = pasta / Caminho_De(PASTA_PILOTOS);
        for (const std::u16string& pagina : Arquivos_Pilotos(campeonato)) {
            arquivos.push_back(pasta_pilotos / Caminho_De(pagina));
        }
    }
    return arquivos;
}

SPublicacao Gravar_Pagina_Campeonato(const SCampeonato& campeonato, bool para_navegador,
                                     const std::filesystem::path& destino) {
    Pagina pagina;
    Pagina_Campeonato(campeonato, para_navegador, pagina);
    return Gravar_Arquivo(destino, pagina.Bytes());
}

std::vector<SPublicacao> Gravar_Campeonato(const SCampeonato& campeonato, bool para_navegador,
                                           const std::filesystem::path& pasta) {
    Pagina pagina;
    Pagina_Campeonato(campeonato, para_navegador, pagina);
    std::vector<std::filesystem::path> destinos = {pasta / Caminho_De(ARQUIVO_PAGINA_CAMPEONATO),
                                                   pasta / Caminho_De(ARQUIVO_CSV_CAMPEONATO)};
    // Every file of the standings with one flush.
    Lote_Gravacao lote;
    lote.Preparar(destinos[0], pagina.Bytes());
    lote.Preparar(destinos[1], Csv_Campeonato(campeonato));
    for (const SArquivo_Temporada& planilha : Planilhas_Classes(campeonato)) {
        // The destination goes in just before its Preparar, which keeps the two in step. What
        // Preparar returns can be dropped here, because Concluir reports the same failure again.
        destinos.push_back(pasta / Caminho_De(planilha.Arquivo));
        lote.Preparar(destinos.back(), planilha.Bytes);
    }
    return Publicacoes(lote, destinos);
}

std::vector<SPublicacao> Gravar_Paginas_Pilotos(const SCampeonato& campeonato,
                                                std::span<const SModelo> etapas, const SRecordes& recordes,
                                                bool para_navegador, const std::filesystem::path& pasta) {
    const std::filesystem::path pasta_pilotos = pasta / Caminho_De(PASTA_PILOTOS);
    std::string erro;
    // The folder must exist before the batch starts, since each temporary file is created beside
    // its target. On failure no page is made, and the one entry returned carries the folder's path
    // and the reason.
    if (!Criar_Pastas(pasta_pilotos, erro)) {
        return {SPublicacao{false, false, pasta_pilotos, erro}};
    }
    std::vector<std::filesystem::path> destinos;
    Lote_Gravacao lote;
    // Each page to its twin as soon as it is made: only one page is in memory at a time.
    Fazer_Paginas_Pilotos(campeonato, etapas, recordes, para_navegador, [&](SArquivo_Temporada&& pagina) {
        // The file's own name under the folder, so that the path has the platform's separators.
        destinos.push_back(pasta_pilotos / Caminho_De(Nome_Do_Arquivo(pagina.Arquivo)));
        lote.Preparar(destinos.back(), pagina.Bytes);
    });
    return Publicacoes(lote, destinos);
}
