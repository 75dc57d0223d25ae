/*
 * Routes a view number to one of three page writers, all of them filling the same buffer, whose
 * bytes become the result.
 */
#include "analysis/visao.h"

#include "analysis/analise.h"
#include "analysis/pagina_analise.h"
#include "report/pagina.h"
#include "report/relatorio.h"
#include "report/tomada.h"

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
        // Any other number lands here and is passed on unchanged, with the options that the two
        // other pages don't take.
        Pagina_Relatorio(modelo, visao, para_navegador, opcoes, pagina);
    }
    return std::move(pagina).Bytes();
}
