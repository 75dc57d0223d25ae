/*
 * Writes one view of an event as a spreadsheet: the qualifying for VISAO_TOMADA, otherwise the
 * report of the view asked for. Both writers fill a Planilha cell by cell and close each row with
 * Fim_Da_Linha, so the cells must match the header in order and number. A value that does not
 * exist becomes an empty cell. Times stay whole ten-thousandths of a second until Segundos_Csv
 * prints them with a decimal comma.
 */
#include "data/csv.h"

#include "data/valores.h"
#include "race/texto.h"
#include "report/classificacao.h"
#include "report/formatar_html.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Nome_Piloto(const SModelo& modelo, int32_t numero) {
    return Para_Utf8(Piloto_De(modelo, numero).Nome);
}

// The decimal comma of a Brazilian spreadsheet in place of the point.
std::string Com_Virgula(std::string numero) {
    std::replace(numero.begin(), numero.end(), '.', ',');
    return numero;
}

std::string Csv_Relatorio(const SModelo& modelo, int32_t visao) {
    const int fendas = Fendas_Da_Pagina(modelo);
    Planilha csv;
    csv.Cabecalho({"Posição", "Número", "Piloto", "Voltas", "Zona", "Total", "Melhor Volta",
                   "Fenda da Melhor", "Melhor Média", "Fenda da Média", "Média das Voltas", "Penalidades",
                   "Correção"});
    // Three more columns per lane after the 13 fixed ones: with 4 lanes a row has 25 cells.
    for (int i = 0; i < fendas; ++i) {
        const std::string cor(Nome_Fenda[i]);
        csv.Cabecalho({cor + " Voltas", cor + " Melhor", cor + " Média"});
    }
    csv.Fim_Da_Linha();

    const SClassificacao trabalho = Calcular_Classificacao(modelo, visao);
    int64_t posicao = 0;
    for (int32_t piloto : trabalho.Classificacao) {
        const SDados& d = trabalho.Dados_Vista.at(piloto);
        csv.Numero(++posicao).Numero(piloto).Texto(Nome_Piloto(modelo, piloto));
        csv.Numero(Voltas_Da_Pagina(modelo, d)).Numero(d.Zona).Numero(d.Total_Voltas);
        // The best lap and the best mean each fill two cells, time and lane. Without a time both
        // are still written, empty, or the columns after them would shift left.
        for (const auto& proprio :
             {Tempo_Proprio(d.Melhor, d.Fenda_Melhor), Tempo_Proprio(d.Media, d.Fenda_Media)}) {
            if (proprio) {
                csv.Texto(Tempo_Csv(proprio->tempo)).Texto(Nome_Da_Fenda(proprio->fenda));
            } else {
                csv.Texto("").Texto("");
            }
        }
        csv.Texto(Com_Virgula(Decimal_Curto(d.Media_Voltas)));
        csv.Numero(Soma_Penalidades(modelo, d)).Numero(d.Correcao);
        for (int i = 0; i < fendas; ++i) {
            // A lane the pilot did not run gets three empty cells, not zeros that would read as
            // results.
            if (Andou_Na_Fenda(d, i)) {
                csv.Numero(d.Voltas[i]).Texto(Tempo_Csv(d.Melhor[i])).Texto(Tempo_Csv(d.Media[i]));
            } else {
                csv.Texto("").Texto("").Texto("");
            }
        }
        csv.Fim_Da_Linha();
    }
    return std::move(csv).Bytes();
}

std::string Csv_Tomada(const SModelo& modelo) {
    Planilha csv;
    csv.Cabecalho({"Posição", "Número", "Piloto", "Fenda", "Voltas", "Melhor", "Diferença", "Penalidades"});
    csv.Fim_Da_Linha();
    const auto& ranking = modelo.Qualificacao[1];
    // An empty ranking gives no reference time, and the test keeps front() from being called on
    // it.
    const auto primeiro = ranking.empty() ? std::nullopt : Tempo_Valido(ranking.front().Melhor);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const SQualificacao& e = ranking[i];
        csv.Numero(static_cast<int64_t>(i) + 1).Numero(e.Piloto).Texto(Nome_Piloto(modelo, e.Piloto));
        csv.Texto(Nome_Da_Fenda(e.Fenda)).Numero(e.Voltas).Texto(Tempo_Csv(e.Melhor));
        // The gap to the fastest, as the page's first gap; none when either has no time.
        const auto proprio = Tempo_Valido(e.Melhor);
        // The front row is expected to hold the smallest time, as Segundos_Csv takes an unsigned
        // number. Times of 101234 and 100000 give 1234, written 0,1234; the front row itself gets
        // 0,0000.
        if (proprio && primeiro) {
            csv.Texto(Segundos_Csv(*proprio - *primeiro));
        } else {
            csv.Texto("");
        }
        csv.Numero(static_cast<uint16_t>(e.Penalidades));
        csv.Fim_Da_Linha();
    }
    return std::move(csv).Bytes();
}

} // namespace

std::string Segundos_Csv(uint32_t tempo) {
    char buffer[24];
    // %04u keeps the leading zeros of the fraction: 123456 gives 12,3456 and 50 gives 0,0050. The
    // largest 32-bit value, 429496,7295, takes 11 characters and the terminator, which fit in the
    // 24.
    std::snprintf(buffer, sizeof buffer, "%u,%04u", tempo / 10000u, tempo % 10000u);
    return buffer;
}

std::string Tempo_Csv(uint32_t tempo) {
    // A time that Tempo_Valido rejects gives an empty text, and so an empty cell in the row.
    const auto valido = Tempo_Valido(tempo);
    return valido ? Segundos_Csv(*valido) : std::string();
}

std::string Csv_Da_Visao(const SModelo& modelo, int32_t visao) {
    return visao == VISAO_TOMADA ? Csv_Tomada(modelo) : Csv_Relatorio(modelo, visao);
}
