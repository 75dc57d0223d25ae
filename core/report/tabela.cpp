/*
 * Writes the classification table: a title row, a header row and one row per pilot in the order of
 * the calculated classification, then the footer. The Texto_ routines append the content of one
 * cell to a shared buffer, and Celula wraps it in its tags. The options choose the lines inside a
 * cell, while SColunas chooses which columns exist. Header and pilot rows test the same SColunas
 * fields in the same order, which keeps each value under its heading.
 */
#include "report/tabela.h"

#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/rodape.h"

#include <algorithm>
#include <string>

namespace {

// A percentage is passed to Abrir_Celula as a negative width: 12 becomes -12.
int Percento(uint16_t largura) {
    return -static_cast<int>(largura);
}

// The content is written as it is, so any race text in it must already be escaped and in the
// page's encoding.
void Celula(Pagina& pagina, std::string_view abertura, std::string_view conteudo) {
    pagina << "    " << abertura << conteudo << Fechar_Celula(true);
}

// A column added, removed or moved here needs the same change in Linha_Piloto, or the cells shift
// under the wrong headings.
void Linha_Cabecalho(Pagina& pagina, const SModelo& modelo, const SColunas& c) {
    pagina << "  <tr>\n";
    Celula(pagina, Abrir_Celula(ALINHA_ESQUERDA, Percento(c.Largura_Piloto), 0), "Piloto");
    if (c.Mostrar_Tomada) {
        Celula(pagina, Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_Fenda), 22, {}, Cor_Fundo_Tomada),
               "Tomada");
    }
    for (int i = 0; i < Fendas_Da_Pagina(modelo); ++i) {
        Celula(pagina, Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_Fenda), 22, Cor_Texto[i], Cor_Fundo[i]),
               Nome_Fenda[i]);
    }
    if (c.Mostrar_TP) {
        Celula(pagina, Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_TP), 0), "TP");
    }
    if (c.Mostrar_CO) {
        Celula(pagina, Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_CO), 0), "CO");
    }
    Celula(pagina, Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_Total), 0), "Total");
    pagina << "  </tr>\n";
}

// The cell texts below are built in one buffer that the whole section reuses.
void Texto_Tomada(std::string& texto, const SModelo& modelo, int32_t piloto, bool mostrar_tp) {
    const auto& ranking = modelo.Qualificacao[1];
    const auto entrada = std::find_if(ranking.begin(), ranking.end(),
                                      [piloto](const SQualificacao& q) { return q.Piloto == piloto; });
    // A pilot who is not in the qualifying ranking gets an empty cell.
    if (entrada == ranking.end()) {
        return;
    }
    // The position comes from the place in the ranking: index 0 is position 1, the fastest, whose
    // time is set in bold.
    const auto q = entrada - ranking.begin();
    texto.append("(").append(Formatar_Posicao(q + 1)).append(")<br>");
    if (q == 0) {
        texto.append("<b>").append(Formatar_Tempo(entrada->Melhor)).append("</b>");
    } else {
        texto.append(Formatar_Tempo(entrada->Melhor));
    }
    if (mostrar_tp) {
        texto.append("<br>").append(std::to_string(static_cast<uint16_t>(entrada->Penalidades)));
    }
}

// Appends the cell of lane i, counted from 0: laps, best, mean and penalties, one line for each
// that is shown. The lane in d.Entrada is underlined as a whole, so both ways out of the routine
// must close the <u>.
void Texto_Fenda(std::string& texto, const SDados& d, int i, const SOpcoes& o, bool mostrar_tp) {
    const bool entrada = i == d.Entrada;
    if (entrada) {
        texto += "<u>";
    }
    if (!Andou_Na_Fenda(d, i)) {
        // Not driven (yet): no laps, no times, only the penalties the file may still give it.
        const int linhas = (o.Volta ? 1 : 0) + (o.Melhor ? 1 : 0) + (o.Media ? 1 : 0);
        // One dash stands for each line a driven lane would have, which keeps the rows level: laps
        // and best without the mean give "-<br>-".
        for (int linha = 0; linha < linhas; ++linha) {
            texto += linha == 0 ? "-" : "<br>-";
        }
        if (mostrar_tp) {
            texto.append("<br>").append(std::to_string(d.Penalidades[i]));
        }
        if (entrada) {
            texto += "</u>";
        }
        return;
    }
    if (o.Volta) {
        texto += std::to_string(d.Voltas[i]);
        if (d.Marca_Voltas[i]) {
            texto += '+';
        }
    }
    // Best and mean share their shape; the mean is set in italics.
    const auto tempo = [&texto, i](const uint32_t(&tempos)[MAX_FENDAS], const bool(&marcas)[MAX_FENDAS],
                                   uint8_t propria, bool italico) {
        // propria counts lanes from 1 and i from 0: propria 3 puts i = 2 in bold, and propria 0
        // matches no lane.
        const bool negrito = i == propria - 1;
        if (negrito) {
            texto += "<b>";
        }
        // Values from SEM_TEMPO up mean that there is no time; the dash then takes no "+" mark.
        if (tempos[i] >= SEM_TEMPO) {
            texto += '-';
        } else {
            if (italico) {
                texto.append("<i>").append(Formatar_Tempo(tempos[i])).append("</i>");
            } else {
                texto.append(Formatar_Tempo(tempos[i]));
            }
            if (marcas[i]) {
                texto += '+';
            }
        }
        if (negrito) {
            texto += "</b>";
        }
    };
    if (o.Melhor) {
        // The break goes before a line only when another one was written above it, so the cell
        // does not start with an empty line.
        if (o.Volta) {
            texto += "<br>";
        }
        tempo(d.Melhor, d.Marca_Melhor, d.Fenda_Melhor, false);
    }
    if (o.Media) {
        if (o.Volta || o.Melhor) {
            texto += "<br>";
        }
        tempo(d.Media, d.Marca_Media, d.Fenda_Media, true);
    }
    if (mostrar_tp) {
        texto.append("<br>").append(std::to_string(d.Penalidades[i]));
    }
    if (entrada) {
        texto += "</u>";
    }
}

// Appends the total cell: laps and zone, then the pilot's best and mean, with the same line breaks
// as Texto_Fenda so that the figures stand level with those of the lanes.
void Texto_Total(std::string& texto, const SDados& d, const SOpcoes& o, const SDestaques& destaques) {
    if (o.Volta) {
        texto.append(std::to_string(d.Total_Voltas)).append("/").append(Formatar_Posicao(d.Zona));
        if (o.Voltas_por_Fenda) {
            texto.append(" (").append(Formatar_Uma_Casa(d.Media_Voltas)).append(")");
        }
    }
    // The pilot's own best (or best mean) lane; bold when it is the page's best.
    const auto tempo = [&texto](const uint32_t(&tempos)[MAX_FENDAS], uint8_t propria, uint32_t geral,
                                bool italico) {
        // propria is checked before it serves as an index: 0 or a value above MAX_FENDAS would
        // read outside the array, and gives a dash instead.
        const bool tem = propria >= 1 && propria <= MAX_FENDAS;
        // Times are compared as stored numbers, not as formatted text; pilots who share the page's
        // best are all set in bold.
        const bool negrito = tem && tempos[propria - 1] == geral;
        if (negrito) {
            texto += "<b>";
        }
        if (tem && tempos[propria - 1] < SEM_TEMPO) {
            if (italico) {
                texto.append("<i>").append(Formatar_Tempo(tempos[propria - 1])).append("</i>");
            } else {
                texto.append(Formatar_Tempo(tempos[propria - 1]));
            }
        } else {
            texto += '-';
        }
        if (negrito) {
            texto += "</b>";
        }
    };
    if (o.Melhor) {
        if (o.Volta) {
            texto += "<br>";
        }
        tempo(d.Melhor, d.Fenda_Melhor, destaques.Melhor_Geral, false);
    }
    if (o.Media) {
        if (o.Volta || o.Melhor) {
            texto += "<br>";
        }
        tempo(d.Media, d.Fenda_Media, destaques.Media_Geral, true);
    }
}

// The opening tags of a pilot row's cells: the same for every row of a section.
struct SAberturas {
    std::string piloto, tomada, fenda, tp, co, total;
    // The total's width is given in the header row alone; here it is passed as 0.
    explicit SAberturas(const SColunas& c)
        : piloto(Abrir_Celula(ALINHA_ESQUERDA, Percento(c.Largura_Piloto), 0)),
          tomada(Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_Fenda), 0, {}, Cor_Fundo_Tomada)),
          fenda(Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_Fenda), 0)),
          tp(Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_TP), 0)),
          co(Abrir_Celula(ALINHA_CENTRO, Percento(c.Largura_CO), 0)),
          total(Abrir_Celula(ALINHA_CENTRO, 0, 0)) {}
};

// Writes one pilot's row. texto is scratch space shared by the cells: it must be cleared before
// each use, or a cell would repeat the content of the one before it.
void Linha_Piloto(Pagina& pagina, const SModelo& modelo, int32_t piloto, int64_t posicao, const SDados& d,
                  const SOpcoes& o, const SColunas& c, const SDestaques& destaques, const SAberturas& abre,
                  std::string& texto) {
    pagina << "  <tr>\n";
    // The pilot text goes to the code page as a whole: Windows-1252 letters keep their bytes.
    std::u16string piloto_texto;
    for (char digito : Formatar_Posicao(posicao)) {
        piloto_texto += static_cast<char16_t>(digito);
    }
    piloto_texto += u" - ";
    // Ansi converts but does not escape, so the name gets its character references here.
    piloto_texto += Referencias_Html(Piloto_De(modelo, piloto).Nome);
    pagina << "    " << abre.piloto;
    pagina.Ansi(piloto_texto);
    pagina << Fechar_Celula(true);

    if (c.Mostrar_Tomada) {
        texto.clear();
        Texto_Tomada(texto, modelo, piloto, c.Mostrar_TP);
        Celula(pagina, abre.tomada, texto);
    }
    // i indexes the lane arrays of SDados, so the page's lane count must not go above MAX_FENDAS.
    for (int i = 0; i < Fendas_Da_Pagina(modelo); ++i) {
        texto.clear();
        Texto_Fenda(texto, d, i, o, c.Mostrar_TP);
        Celula(pagina, abre.fenda, texto);
    }
    if (c.Mostrar_TP) {
        Celula(pagina, abre.tp, std::to_string(Soma_Penalidades(modelo, d)));
    }
    if (c.Mostrar_CO) {
        Celula(pagina, abre.co, std::to_string(d.Correcao));
    }
    texto.clear();
    Texto_Total(texto, d, o, destaques);
    Celula(pagina, abre.total, texto);
    pagina << "  </tr>\n";
}

} // namespace

void Secao_Classificacao(const SModelo& modelo, int32_t visao, bool para_navegador, Pagina& pagina,
                         const SOpcoes& opcoes, const SColunas& colunas, const SClassificacao& trabalho) {
    Abrir_Secao(pagina, para_navegador);
    pagina << Linha_Tabela;
    Linha_Titulo(pagina, modelo, colunas.Num_Colunas, visao);
    Linha_Cabecalho(pagina, modelo, colunas);
    const SAberturas aberturas(colunas);
    std::string texto;
    // clear() keeps the capacity, so later cells seldom need a new allocation.
    texto.reserve(256);
    int64_t posicao = 0;
    // Positions follow the order of the list, so tied pilots still get consecutive numbers. at()
    // expects every listed pilot to have an entry in Dados_Vista.
    for (int32_t piloto : trabalho.Classificacao) {
        Linha_Piloto(pagina, modelo, piloto, ++posicao, trabalho.Dados_Vista.at(piloto), opcoes, colunas,
                     trabalho.Destaques, aberturas, texto);
    }
    pagina << "</table>\n";
    Gravar_Rodape(modelo, para_navegador, pagina);
    Fechar_Secao(pagina, para_navegador);
}
