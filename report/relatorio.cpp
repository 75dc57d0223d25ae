/*
 * Assembles the complete page of a view. One function picks the builder by the view's code, lends
 * it a buffer and hands back the bytes; the main report page computes its columns and
 * classification once and gives the same results to the table and the chart, so the two agree.
 * Opening the page comes before any section and closing it after the last.
 */
#include "report/relatorio.h"

#include "analysis/pagina_analise.h"
#include "report/classificacao.h"
#include "report/formatar_html.h"
#include "report/grafico.h"
#include "report/tabela.h"
#include "report/tomada.h"

void Pagina_Relatorio(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                      Pagina& pagina) {
    const SColunas colunas = Calcular_Colunas(modelo, opcoes);
    const SClassificacao trabalho = Calcular_Classificacao(modelo, visao);
    Abrir_Pagina(pagina, para_navegador);
    if (colunas.Mostrar_Mapa) {
        Secao_Classificacao(modelo, visao, para_navegador, pagina, opcoes, colunas, trabalho);
    }
    // Table and chart are shown independently, so the page break is written only when both are
    // present.
    if (colunas.Mostrar_Grafico) {
        if (colunas.Mostrar_Mapa) {
            // A printed page breaks between the table and the chart.
            pagina << "<p></p>\n<div style=\"break-after:page\"></div>\n";
        }
        Secao_Grafico(modelo, visao, para_navegador, pagina, colunas.Num_Colunas, trabalho);
    }
    Fechar_Pagina(pagina);
}

std::string Pagina_Da_Visao(const SModelo& modelo, int32_t visao, bool para_navegador,
                            const SOpcoes& opcoes) {
    // Room for a typical page, so that assembling it seldom reallocates.
    constexpr std::size_t RESERVA_PAGINA = 64 * 1024;
    Pagina pagina;
    pagina.Reservar(RESERVA_PAGINA);
    if (visao == VISAO_TOMADA) {
        Pagina_Tomada(modelo, para_navegador, pagina);
    } else if (visao == VISAO_ANALISE) {
        Pagina_Analise(modelo, Analisar(modelo), para_navegador, pagina);
    } else {
        Pagina_Relatorio(modelo, visao, para_navegador, opcoes, pagina);
    }
    // The cast selects the overload of Bytes that moves the string out, which leaves pagina
    // without its contents.
    return std::move(pagina).Bytes();
}
