/*
 * Assembles a season from its loaded stages and makes its class spreadsheets and pilot pages in
 * memory, each as a file name with its contents. The standings come first, because classes,
 * records and pilot links all work on them. Writing the results to disk is left to the caller.
 */
#include "championship/temporada.h"

#include "championship/pagina_campeonato.h"
#include "championship/pagina_piloto.h"
#include "championship/recordes.h"

STemporada Montar_Temporada(std::span<const SModelo> etapas, const SRegras& regras, std::u16string_view nome,
                            const SPedido_Campeonato& pedido) {
    STemporada t;
    t.Campeonato = Calcular_Campeonato(etapas, regras, nome);
    // A null Classes means no class list was given, and the season keeps only its overall
    // standings.
    if (pedido.Classes != nullptr) {
        t.Erro = Calcular_Classes(t.Campeonato, etapas, *pedido.Classes);
    }
    // Any of the three requests needs the records computed, but they are copied into the
    // championship only when asked for themselves.
    if (pedido.Recordes || pedido.Dados || pedido.Pilotos) {
        t.Recordes = Calcular_Recordes(t.Campeonato, etapas);
    }
    if (pedido.Recordes) {
        t.Campeonato.Recordes = t.Recordes;
    }
    if (pedido.Pilotos) {
        Ligar_Pilotos(t.Campeonato);
    }
    return t;
}

std::vector<SArquivo_Temporada> Planilhas_Classes(const SCampeonato& campeonato) {
    const std::vector<std::u16string> arquivos = Arquivos_Classes(campeonato.Classes);
    std::vector<SArquivo_Temporada> planilhas;
    for (std::size_t k = 0; k < arquivos.size(); ++k) {
        // File name k belongs to class k, so both lists must keep the same order.
        planilhas.push_back({arquivos[k], Csv_Classe(campeonato, campeonato.Classes[k])});
    }
    return planilhas;
}

void Fazer_Paginas_Pilotos(const SCampeonato& campeonato, std::span<const SModelo> etapas,
                           const SRecordes& recordes, bool para_navegador,
                           const std::function<void(SArquivo_Temporada&&)>& receber) {
    // Each stage is analysed once, before the pilot loop: 3 stages and 40 pilots take 3 analyses,
    // not 120.
    std::vector<SAnalise> analises;
    for (const SModelo& etapa : etapas) {
        analises.push_back(Analisar(etapa));
    }
    const SIndice_Pilotos indice = Indexar_Pilotos(etapas, analises);
    const std::vector<std::u16string> arquivos = Arquivos_Pilotos(campeonato);
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        Pagina pagina;
        Pagina_Piloto(campeonato, i, indice, recordes, arquivos[i], para_navegador, pagina);
        // Each page is handed over before the next is made, so this loop holds one at a time; its
        // name carries the folder, joined with "/".
        receber({std::u16string(PASTA_PILOTOS) + u"/" + arquivos[i], std::move(pagina).Bytes()});
    }
}

std::vector<SArquivo_Temporada> Paginas_Pilotos(const SCampeonato& campeonato,
                                                std::span<const SModelo> etapas, const SRecordes& recordes,
                                                bool para_navegador) {
    std::vector<SArquivo_Temporada> paginas;
    // Collects what the callback receives, so all the pages are in memory together.
    Fazer_Paginas_Pilotos(campeonato, etapas, recordes, para_navegador,
                          [&](SArquivo_Temporada&& pagina) { paginas.push_back(std::move(pagina)); });
    return paginas;
}
