/*
 * Puts together the main report page from the table and the chart, each present only when the
 * columns computed from the options ask for it. The classification is calculated once and handed
 * to both sections, so they show the same order of pilots.
 */
#include "report/relatorio.h"

#include "report/classificacao.h"
#include "report/formatar_html.h"
#include "report/grafico.h"
#include "report/tabela.h"

void Pagina_Relatorio(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                      Pagina& pagina) {
    const SColunas colunas = Calcular_Colunas(modelo, opcoes);
    const SClassificacao trabalho = Calcular_Classificacao(modelo, visao);
    Abrir_Pagina(pagina, para_navegador);
    if (colunas.Mostrar_Mapa) {
        Secao_Classificacao(modelo, visao, para_navegador, pagina, opcoes, colunas, trabalho);
    }
    if (colunas.Mostrar_Grafico) {
        // A chart without a table above it needs no break.
        if (colunas.Mostrar_Mapa) {
            // A printed page breaks between the table and the chart.
            pagina << "<p></p>\n<div style=\"break-after:page\"></div>\n";
        }
        Secao_Grafico(modelo, visao, para_navegador, pagina, colunas.Num_Colunas, trabalho);
    }
    Fechar_Pagina(pagina);
}
