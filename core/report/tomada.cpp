/*
 * Writes the qualifying page: a single section with a five-column table, one row per entry of the
 * ranking in its stored order, and the footer. Each row gives the pilot's best time, the gap to
 * the first (Dif 1), the gap to the one just ahead (Dif 2) and the lane.
 */
#include "report/tomada.h"

#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/rodape.h"

#include <cstddef>
#include <string>

namespace {

void Celula(Pagina& pagina, const std::string& abertura, std::string_view conteudo) {
    pagina << "    " << abertura << conteudo << Fechar_Celula(true);
}

} // namespace

void Pagina_Tomada(const SModelo& modelo, bool para_navegador, Pagina& pagina) {
    Abrir_Pagina(pagina, para_navegador);
    Abrir_Secao(pagina, para_navegador);
    pagina << "<center>\n<table border=\"1\" width=\"80%\" bordercolor=\"#000000\" cellspacing=\"0\">\n";
    // The 5 is the number of columns in the header below and must change with it.
    Linha_Titulo(pagina, modelo, 5, VISAO_TOMADA);

    // Header and pilot rows share these opening tags, so their widths agree.
    const std::string tempo = Abrir_Celula(ALINHA_CENTRO, -14, 22);
    const std::string fenda = Abrir_Celula(ALINHA_CENTRO, -9, 22);
    pagina << "  <tr>\n";
    Celula(pagina, Abrir_Celula(ALINHA_ESQUERDA, -40, 22), "Piloto");
    Celula(pagina, tempo, "Tempo");
    Celula(pagina, tempo, "Dif 1");
    Celula(pagina, tempo, "Dif 2");
    Celula(pagina, fenda, "Fenda");
    pagina << "  </tr>\n";

    const std::string piloto = Abrir_Celula(ALINHA_NADA, -40, 22);
    const auto& ranking = modelo.Qualificacao[1];
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const SQualificacao& e = ranking[i];
        // Unsigned differences: the ranking is ascending, so neither gap is negative.
        const uint32_t dif_1 = i == 0 ? 0u : e.Melhor - ranking.front().Melhor;
        // With bests of 49599, 50000 and 50100, the third row has dif_1 = 501 and dif_2 = 100. The
        // first row has no one ahead and shows zero in both.
        const uint32_t dif_2 = i == 0 ? 0u : e.Melhor - ranking[i - 1].Melhor;
        pagina << "  <tr>\n";
        // This cell is written without Celula because the name must pass through Texto_Corrida to
        // be escaped and converted.
        pagina << "    " << piloto << Formatar_Posicao(static_cast<int64_t>(i) + 1) << " - ";
        pagina.Texto_Corrida(Piloto_De(modelo, e.Piloto).Nome);
        pagina << Fechar_Celula(true);
        Celula(pagina, tempo, Formatar_Tempo(e.Melhor));
        Celula(pagina, tempo, Formatar_Tempo(dif_1));
        Celula(pagina, tempo, Formatar_Tempo(dif_2));
        // A lane outside 1-8 has no name: the cell stays empty.
        Celula(pagina, fenda, Nome_Da_Fenda(e.Fenda));
        pagina << "  </tr>\n";
    }
    pagina << "</table>\n";
    Gravar_Rodape(modelo, para_navegador, pagina);
    // Closes the <center> opened together with the table, so the footer is centred too.
    pagina << "</center>\n";
    Fechar_Secao(pagina, para_navegador);
    Fechar_Pagina(pagina);
}
