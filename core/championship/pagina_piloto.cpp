/*
 * Writes one pilot's season page as HTML: a table of the stages, an SVG chart of the positions and
 * a table of the pilot's best laps. Pagina_Piloto runs the three in that order between the opening
 * and closing of the page. The index i picks the pilot in the standings and in the records, which
 * must share one order, while the lap index is searched by the pilot's Chave. The pilot's Etapas
 * must have an entry for each stage of the championship, because it is read by stage number
 * without a check.
 */
#include "championship/pagina_piloto.h"

#include "championship/pagina_campeonato.h"
#include "championship/recordes.h"
#include "race/palavra_arquivo.h"
#include "race/texto.h"
#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/rodape.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr std::string_view Cor_Linha_Grafico = "#0000FF";

// The place shown is i + 1, so it is right only while Pilotos is sorted by standing: i = 0 gives
// "1º lugar".
void Titulo(Pagina& pagina, const SCampeonato& c, std::size_t i, int colunas) {
    const SPiloto_Campeonato& piloto = c.Pilotos[i];
    Abrir_Linha_Titulo(pagina, colunas);
    pagina.Texto_Corrida(c.Nome);
    pagina << " -- ";
    pagina.Ansi(Referencias_Html(piloto.Nome));
    pagina << "<br>" << static_cast<int64_t>(i + 1) << Ordinal << " lugar, "
           << static_cast<int64_t>(piloto.Total) << (piloto.Total == 1 ? " ponto" : " pontos") << " ("
           << static_cast<int64_t>(c.Etapas.size()) << (c.Etapas.size() == 1 ? " etapa)" : " etapas)");
    Fechar_Linha_Titulo(pagina);
}

// Each row joins two sources: position and points come from the standings, the lap and regularity
// from the index. They are tested apart, so a stage without a position can still show a lap.
void Tabela_Etapas(Pagina& pagina, const SCampeonato& c, std::size_t i, const SIndice_Pilotos& indice) {
    const SPiloto_Campeonato& piloto = c.Pilotos[i];
    pagina << Linha_Tabela;
    Titulo(pagina, c, i, 6);
    Cabecalho_Colunas(pagina, {{"Etapa", 10},
                               {"Data", 22},
                               {"Posi\xE7\xE3o", 14},
                               {"Pontos", 14},
                               {"Melhor volta", 20},
                               {"Regularidade", 20}});
    for (std::size_t s = 0; s < c.Etapas.size(); ++s) {
        const SResultado_Etapa& r = piloto.Etapas[s];
        // Stays without a time when the index has fewer stages than the championship or no entry
        // for this pilot there; the row then gets dashes in its last two cells.
        SDesempenho d;
        if (s < indice.Desempenhos.size()) {
            if (const auto achado = indice.Desempenhos[s].find(piloto.Chave);
                achado != indice.Desempenhos[s].end()) {
                d = achado->second;
            }
        }
        pagina << "  <tr>\n";
        Celula_Texto(pagina, ALINHA_CENTRO, Rotulo_Etapa(s));
        pagina << "    " << Abrir_Celula(ALINHA_CENTRO, 0, 0);
        pagina.Texto_Corrida(c.Etapas[s].Data);
        pagina << Fechar_Celula(true);
        // Position 0 means the pilot has no result in this stage, so the points are a dash too,
        // not a zero.
        if (r.Posicao == 0) {
            Celula_Texto(pagina, ALINHA_CENTRO, u"-");
            Celula_Texto(pagina, ALINHA_CENTRO, u"-");
        } else {
            pagina << "    " << Abrir_Celula(ALINHA_CENTRO, 0, 0) << static_cast<int64_t>(r.Posicao)
                   << Ordinal << Fechar_Celula(true);
            // The asterisk needs both the flag and a rule that pays for the fastest lap; with
            // Regras.Volta_Rapida at 0 the flag alone shows nothing.
            pagina << "    "
                   << Abrir_Celula(ALINHA_CENTRO, 0, 0,
                                   r.Descartado ? Texto_Opcional(Cor_Descartado) : Texto_Opcional())
                   << (r.Descartado ? "<s>" : "") << static_cast<int64_t>(r.Pontos)
                   << (r.Volta_Rapida && c.Regras.Volta_Rapida > 0 ? "*" : "") << (r.Descartado ? "</s>" : "")
                   << Fechar_Celula(true);
        }
        if (d.Melhor.Tempo == SEM_TEMPO) {
            Celula_Texto(pagina, ALINHA_CENTRO, u"-");
            Celula_Texto(pagina, ALINHA_CENTRO, u"-");
        } else {
            pagina << "    " << Abrir_Celula(ALINHA_CENTRO, 0, 0) << Formatar_Tempo(d.Melhor.Tempo) << "<br>"
                   << Abrir_Fonte(1) << "(fenda " << int64_t{d.Melhor.Fenda} << ")" << Fechar_Fonte(false)
                   << Fechar_Celula(true);
            // Regularidade is dereferenced with no test of its own, so an entry that has a best
            // lap must also carry a regularity.
            pagina << "    " << Abrir_Celula(ALINHA_CENTRO, 0, 0) << Formatar_Uma_Casa(*d.Regularidade) << "%"
                   << Fechar_Celula(true);
        }
        pagina << "  </tr>\n";
    }
    // The literal is cut after \xE9 because the next letter, "d", is a hexadecimal digit and would
    // be read as part of the escape. Keep the break when editing the text.
    pagina << "  <tr>\n    <td colspan=\"6\" align=\"left\">" << Abrir_Fonte(1)
           << "Pontos riscados: descartados. *: volta mais r\xE1pida da etapa. Regularidade: 100 \xD7 melhor "
              "volta \xF7 m\xE9"
              "dia das voltas da etapa."
           << Fechar_Fonte(false) << Fechar_Celula(true) << "  </tr>\n";
    pagina << "</table>\n<br>\n";
}

// Positions across the stages: 1st at the top; a missed stage breaks the line.
// The chart's places: up to FAIXA_LUGARES of them spread as before, beyond in a fixed height.
constexpr uint32_t FAIXA_LUGARES = 17;
constexpr int64_t FAIXA_GRAFICO = 12 * (FAIXA_LUGARES - 1);

void Grafico(Pagina& pagina, const SCampeonato& c, std::size_t i) {
    const SPiloto_Campeonato& piloto = c.Pilotos[i];
    // At least 2 places, even with a single pilot, because y() divides by ultimo - 1.
    uint32_t ultimo = std::max<uint32_t>(2, static_cast<uint32_t>(c.Pilotos.size()));
    // A stage position may be beyond the number of pilots in the standings; widening the scale
    // keeps its point inside the drawing.
    for (const SResultado_Etapa& r : piloto.Etapas) {
        ultimo = std::max(ultimo, r.Posicao);
    }
    const int64_t largura = 600;
    const int64_t margem = 40;
    // Up to 17 places, 12 to 24 px each; a larger field shares the height of 17 (192 px between the
    // first and the last place), so that the page does not grow with the field.
    const int64_t passo_y = std::clamp<int64_t>(200 / ultimo, 12, 24);
    // With 10 places the step is 200 / 10 = 20 and the range 180; with 40 the step is held at 12
    // and 12 * 39 = 468 is cut to 192.
    const int64_t faixa = std::min<int64_t>(passo_y * (ultimo - 1), FAIXA_GRAFICO);
    const int64_t altura = margem + faixa + 30;
    // A lone stage is drawn in the middle, which also avoids dividing by n - 1 = 0. With 5 stages
    // the points fall at x = 40, 170, 300, 430 and 560.
    const std::size_t n = std::max<std::size_t>(c.Etapas.size(), 1);
    const auto x = [&](std::size_t s) {
        return n == 1
                   ? largura / 2
                   : margem + static_cast<int64_t>(s) * (largura - 2 * margem) / static_cast<int64_t>(n - 1);
    };
    // Multiplies before dividing, so rounding loses less than a pixel: place 20 of 40 is 20 + 192
    // * 19 / 39 = 113. Never pass position 0: posicao - 1 is unsigned and would wrap to a huge
    // value, so the callers skip missed stages first.
    const auto y = [&](uint32_t posicao) {
        return int64_t{20} + faixa * (posicao - 1) / (int64_t{ultimo} - 1);
    };
    // Every place up to 12; then the first, the last and every 5th; past 17 places, the first and a
    // round step (5, 10, 20, 50, 100, ...) that gives at most 10 more, and the last unless it would
    // crowd the mark before it.
    std::vector<uint32_t> marcas;
    if (ultimo <= FAIXA_LUGARES) {
        for (uint32_t p = 1; p <= ultimo; ++p) {
            if (ultimo <= 12 || p == 1 || p == ultimo || p % 5 == 0) {
                marcas.push_back(p);
            }
        }
    } else {
        uint32_t passo_marca = 5;
        // base grows tenfold on every third turn, before the step is computed, which gives 10, 20,
        // 50, 100, 200, 500 after the initial 5. For 120 places, 120 / 5 = 24 and 120 / 10 = 12
        // are too many marks, and 120 / 20 = 6 stops at 20.
        for (uint32_t k = 1, base = 1; ultimo / passo_marca > 10; ++k) {
            base = k % 3 == 0 ? base * 10 : base;
            passo_marca = (k % 3 == 0 ? 5 : k % 3 == 1 ? 10 : 20) * base;
        }
        marcas.push_back(1);
        for (uint32_t p = passo_marca; p <= ultimo; p += passo_marca) {
            marcas.push_back(p);
        }
        // The last place needs at least half a step of room. With a step of 5, place 43 is marked
        // after 40 (3 * 2 >= 5) but place 42 is not (2 * 2 < 5). The marks never pass ultimo, so
        // the subtraction cannot wrap.
        if (marcas.back() != ultimo && (ultimo - marcas.back()) * 2 >= passo_marca) {
            marcas.push_back(ultimo);
        }
    }
    pagina << Linha_Tabela;
    Abrir_Linha_Titulo(pagina, 1);
    pagina << "Posi\xE7\xE3o em cada etapa";
    Fechar_Linha_Titulo(pagina);
    pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_CENTRO, 0, 0) << "\n";
    pagina << "      <svg width=\"" << largura << "\" height=\"" << altura << "\" viewBox=\"0 0 " << largura
           << " " << altura << "\" style=\"background-color:#FFFFFF\">\n";
    for (const uint32_t p : marcas) {
        pagina << "        <line x1=\"" << margem - 10 << "\" y1=\"" << y(p) << "\" x2=\""
               << largura - margem + 10 << "\" y2=\"" << y(p)
               << "\" style=\"stroke:#D0D0D0;stroke-width:1\" />\n";
        pagina << "        <text x=\"" << margem - 14 << "\" y=\"" << y(p) + 4
               << "\" font-family=\"Tahoma\" font-size=\"11\" text-anchor=\"end\">" << int64_t{p} << Ordinal
               << "</text>\n";
    }
    // Every stage gets its label, even a missed one. A segment needs a position at both ends: with
    // 3, 0, 2, 1 only the last two stages are joined.
    for (std::size_t s = 0; s < c.Etapas.size(); ++s) {
        pagina << "        <text x=\"" << x(s) << "\" y=\"" << altura - 8
               << "\" font-family=\"Tahoma\" font-size=\"11\" text-anchor=\"middle\">";
        pagina.Texto(Rotulo_Etapa(s));
        pagina << "</text>\n";
        const uint32_t agora = piloto.Etapas[s].Posicao;
        if (agora == 0) {
            continue;
        }
        if (s > 0 && piloto.Etapas[s - 1].Posicao != 0) {
            pagina << "        <line x1=\"" << x(s - 1) << "\" y1=\"" << y(piloto.Etapas[s - 1].Posicao)
                   << "\" x2=\"" << x(s) << "\" y2=\"" << y(agora)
                   << "\" style=\"stroke:" << Cor_Linha_Grafico << ";stroke-width:2\" />\n";
        }
    }
    // The dots take a second pass because SVG paints in document order: drawn with the segments,
    // each dot would be partly covered by the line to the next stage. They also show a stage with
    // no neighbour to join.
    for (std::size_t s = 0; s < c.Etapas.size(); ++s) {
        const uint32_t agora = piloto.Etapas[s].Posicao;
        if (agora != 0) {
            pagina << "        <circle cx=\"" << x(s) << "\" cy=\"" << y(agora)
                   << "\" r=\"4\" style=\"fill:" << Cor_Linha_Grafico << "\" />\n";
        }
    }
    pagina << "      </svg>\n    " << Fechar_Celula(true) << "  </tr>\n</table>\n<br>\n";
}

// Compares the whole lap, not just the time, so a pilot who only equals a record is not marked as
// its holder. Two laps without a time never match, which keeps empty rows unmarked.
bool Mesma_Volta(const SVolta_Recorde& a, const SVolta_Recorde& b) {
    return a.Tempo != SEM_TEMPO && a.Tempo == b.Tempo && a.Etapa == b.Etapa && a.Corrida == b.Corrida &&
           a.Fenda == b.Fenda && a.Piloto == b.Piloto;
}

// The pilot's best lap of the season and on each lane, marking the season records the pilot holds.
void Tabela_Recordes(Pagina& pagina, const SCampeonato& c, std::size_t i, const SIndice_Pilotos& indice,
                     const SRecordes& recordes) {
    const SPiloto_Campeonato& piloto = c.Pilotos[i];
    const auto achado = indice.Fendas.find(piloto.Chave);
    // A copy, since the names are filled in below and the index is shared by the pages. A pilot
    // without laps gets an empty row for each lane.
    std::vector<SVolta_Recorde> fendas =
        achado != indice.Fendas.end() ? achado->second : std::vector<SVolta_Recorde>(indice.Num_Fendas);
    // The index leaves Piloto empty; without the name Mesma_Volta would never match a lane record.
    for (SVolta_Recorde& v : fendas) {
        if (v.Tempo != SEM_TEMPO) {
            v.Piloto = piloto.Nome;
        }
    }
    pagina << Linha_Tabela;
    Abrir_Linha_Titulo(pagina, 5);
    pagina << "Recordes do piloto";
    Fechar_Linha_Titulo(pagina);
    Cabecalho_Colunas(
        pagina, {{"Volta", 24}, {"Tempo", 16}, {"Etapa", 14}, {"Fenda", 14}, {"Recorde da temporada", 32}});
    // The lane rows are labelled with the lane's colour; the best lap row with its words.
    const auto linha = [&](int fenda_linha, const SVolta_Recorde& v, std::u16string_view recorde) {
        const bool tem = v.Tempo != SEM_TEMPO;
        pagina << "  <tr>\n";
        if (fenda_linha > 0) {
            Celula_Fenda(pagina, ALINHA_ESQUERDA, fenda_linha);
        } else {
            Celula_Texto(pagina, ALINHA_ESQUERDA, u"Melhor volta");
        }
        Celula_Texto(pagina, ALINHA_CENTRO, tem ? Ascii(Formatar_Tempo(v.Tempo)) : u"-");
        Celula_Texto(pagina, ALINHA_CENTRO, tem ? Rotulo_Etapa(v.Etapa) : u"-");
        Celula_Fenda(pagina, ALINHA_CENTRO, tem ? v.Fenda : 0);
        Celula_Texto(pagina, ALINHA_CENTRO, recorde);
        pagina << "  </tr>\n";
    };
    const SVolta_Recorde melhor = i < recordes.Pilotos.size() ? recordes.Pilotos[i] : SVolta_Recorde{};
    linha(0, melhor, Mesma_Volta(melhor, recordes.Geral) ? u"Geral" : u"");
    for (std::size_t f = 0; f < fendas.size(); ++f) {
        // Lane f is counted from 0 in the vectors and from 1 on the page. The size test covers
        // records with fewer lanes than the index.
        const bool dono = f < recordes.Fendas.size() && Mesma_Volta(fendas[f], recordes.Fendas[f]);
        const int fenda = static_cast<int>(f + 1);
        const std::string_view nome = Nome_Da_Fenda(fenda);
        linha(fenda, fendas[f],
              dono ? (nome.empty() ? u"Fenda " + Ascii(std::to_string(fenda)) : Ascii(nome)) : u"");
    }
    pagina << "</table>\n";
}

} // namespace

// Entry i is the file of c.Pilotos[i]; a suffix for a repeated name depends on the order, so the
// standings must not be re-sorted between linking and writing the pages.
std::vector<std::u16string> Arquivos_Pilotos(const SCampeonato& c) {
    return Nomes_Unicos(
        u"", c.Pilotos, [](const SPiloto_Campeonato& p) { return std::u16string_view(p.Nome); }, u".htm");
}

// Takes the names from Arquivos_Pilotos, so a link works only if the page is written under the
// name at the same index. Paginas is keyed by Chave, and an existing entry is overwritten.
void Ligar_Pilotos(SCampeonato& c) {
    const std::vector<std::u16string> arquivos = Arquivos_Pilotos(c);
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        c.Paginas[c.Pilotos[i].Chave] = std::u16string(PASTA_PILOTOS) + u"/" + arquivos[i];
    }
}

// The footer is written before the section closes, so it lies inside the page's frame; the closing
// calls undo the opening ones in reverse order.
void Pagina_Piloto(const SCampeonato& c, std::size_t i, const SIndice_Pilotos& indice,
                   const SRecordes& recordes, std::u16string_view arquivo, bool para_navegador,
                   Pagina& pagina) {
    Abrir_Pagina(pagina, para_navegador);
    Abrir_Secao(pagina, para_navegador);
    Tabela_Etapas(pagina, c, i, indice);
    Grafico(pagina, c, i);
    Tabela_Recordes(pagina, c, i, indice, recordes);
    Gravar_Rodape(arquivo, para_navegador, pagina);
    Fechar_Secao(pagina, para_navegador);
    Fechar_Pagina(pagina);
}
