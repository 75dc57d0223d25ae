/*
 * Loads a championship's race files into models and writes its page and CSV. Loading is all or
 * nothing: the first file that fails discards the models gathered so far and leaves just an error
 * text. The writers put the page together in memory before touching a file, and report the outcome
 * in SPublicacao values.
 */
#include "output/campeonato.h"

#include "championship/pagina_campeonato.h"
#include "output/arquivo.h"
#include "race/carga.h"
#include "race/texto.h"

#include <exception>

SEtapas Carregar_Etapas(const std::vector<std::u16string>& arquivos) {
    SEtapas etapas;
    etapas.Modelos.reserve(arquivos.size());
    for (std::size_t s = 0; s < arquivos.size(); ++s) {
        const std::string etapa = Para_Utf8(Rotulo_Etapa(s));
        SModelo& modelo = etapas.Modelos.emplace_back();
        SCarga carga;
        try {
            // A load that throws ends in the same refusal branch below as one that answers with a
            // bad state.
            carga = Carregar_Corrida(modelo, arquivos[s]);
        } catch (const std::exception& erro) {
            carga.estado = SCarga::Estado::Invalido;
            carga.erro = erro.what();
        }
        if (carga.estado != SCarga::Estado::Carregado) {
            etapas.Modelos.clear();
            etapas.Avisos.clear();
            etapas.Erro = etapa + " (" + Para_Utf8(arquivos[s]) + "): " + carga.erro;
            return etapas;
        }
        // Warnings do not stop the load. They carry the result of Nome_Do_Arquivo, while the error
        // above gives the path as received.
        for (const std::string& aviso : carga.avisos) {
            etapas.Avisos.push_back(etapa + " (" + Para_Utf8(Nome_Do_Arquivo(arquivos[s])) + "): " + aviso);
        }
    }
    return etapas;
}

std::filesystem::path Pasta_Campeonato(const std::vector<std::u16string>& arquivos) {
    // The last file decides the folder, and back() needs at least one element, so an empty list
    // answers with an empty path.
    if (arquivos.empty()) {
        return {};
    }
    return Caminho_De(arquivos.back()).parent_path();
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
    const std::filesystem::path destinos[] = {pasta / Caminho_De(ARQUIVO_PAGINA_CAMPEONATO),
                                              pasta / Caminho_De(ARQUIVO_CSV_CAMPEONATO)};
    // Both files with one flush.
    Lote_Gravacao lote;
    lote.Preparar(destinos[0], pagina.Bytes());
    lote.Preparar(destinos[1], Csv_Campeonato(campeonato));
    const std::vector<SGravacao> gravacoes = lote.Concluir();
    std::vector<SPublicacao> publicacoes;
    // Results are matched to destinos by index, so the Preparar calls must keep the order of that
    // array.
    for (std::size_t i = 0; i < gravacoes.size(); ++i) {
        publicacoes.push_back({gravacoes[i].aberto, gravacoes[i].gravado, destinos[i], gravacoes[i].erro});
    }
    return publicacoes;
}
