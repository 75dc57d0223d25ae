/*
 * Builds the event's analysis page as HTML: a verdict in words, the lanes' table, a chart of their
 * effects, the pilots' table and the stints to check in the timer. Pagina_Analise drives it,
 * passing the same read-only SModelo and SAnalise to one function per block, each appending to the
 * shared Pagina, so the order of the calls is the order on the page. No statistics are worked out
 * here; SAnalise supplies the figures and SModelo the names of pilots and races. Helpers that open
 * a cell or row often leave it open, and the caller must close it. Decimal_Virgula formats the
 * decimal figures in the text and tables, turning an absent one into a dash.
 */
#include "analysis/pagina_analise.h"

#include "race/texto.h"
#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/rodape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Used as the column span of the title and text rows, so it must equal the number of headings in
// Tabela_Fendas and of cells in each lane's row.
constexpr int COLUNAS_FENDAS = 9;
// Same rule for Tabela_Pilotos: five headings, five cells a row, and a closing note spanning them
// all.
constexpr int COLUNAS_PILOTOS = 5;

// 49515 -> "4,9515".
std::string Tempo_Virgula(uint32_t tempo) {
    // The divisor is a double because integer division would drop the fraction; four places show
    // the ten-thousandths in full.
    return Decimal_Virgula(tempo / 10000.0, 4);
}

// For running text, with the "p" included: 0.0312 gives "p = 0,031", and 0.0004, which would round
// to a misleading zero, gives the "less than" form. The result already holds an HTML entity, so it
// must be written as markup and not escaped again.
std::string Valor_P(double p) {
    return p < 0.001 ? "p &lt; 0,001" : "p = " + Decimal_Virgula(p, 3);
}

// The table's version, without "p =" since the heading says it. The empty case is tested first
// because the next condition dereferences p.
std::string P_Da_Celula(std::optional<double> p) {
    return !p ? "-" : *p < 0.001 ? "&lt; 0,001" : Decimal_Virgula(p, 3);
}

// A lane's name in its own colours.
std::string Celula_Fenda(int fenda, int largura) {
    // Lanes count from 1 and the colour arrays from 0. The cell stays open: the caller writes the
    // name and then closes it.
    return Abrir_Celula(ALINHA_CENTRO, largura, 0, Cor_Texto[fenda - 1], Cor_Fundo[fenda - 1]);
}

// Writes a whole cell on its own line. The content goes in as it is, so it must already be valid
// HTML, as the results of P_Da_Celula are.
void Celula(Pagina& pagina, int alinhamento, std::string_view conteudo) {
    pagina << "    " << Abrir_Celula(alinhamento, 0, 0) << conteudo << Fechar_Celula(true);
}

// The number of titles sets the number of columns, so a title added here needs a matching cell in
// each row of that table.
void Cabecalho(Pagina& pagina, std::initializer_list<std::u16string_view> titulos) {
    pagina << "  <tr>\n";
    for (std::u16string_view titulo : titulos) {
        pagina << "    " << Abrir_Celula(ALINHA_CENTRO, 0, 22, {}, Cor_Fundo_Tomada);
        pagina.Texto(titulo);
        pagina << Fechar_Celula(true);
    }
    pagina << "  </tr>\n";
}

// Leaves both the cell and the row open, so that the caller can write text of any length and must
// then close the two. Whatever markup is passed as the opening, such as a smaller font, has to be
// closed before the cell.
void Linha_Texto(Pagina& pagina, int colunas, std::string_view abertura) {
    pagina << "  <tr>\n    <td colspan=\"" << int64_t{colunas} << "\" align=\"left\">" << abertura;
}

// "12 - Ana Conceição", its name as the page writes names.
void Nome_Do_Piloto(Pagina& pagina, const SModelo& modelo, int32_t numero) {
    std::u16string texto;
    // Widening one char at a time is enough, as to_string yields only ASCII digits and perhaps a
    // minus sign.
    for (char c : std::to_string(numero)) {
        texto += static_cast<char16_t>(c);
    }
    texto += u" - ";
    texto += Referencias_Html(Piloto_De(modelo, numero).Nome);
    pagina.Ansi(texto);
}

// The opening sentence: what the lanes did, and how small a difference these data could miss.
// "A Azul é 0,021 s por volta mais rápida que a média (p = 0,003); com estes dados, diferenças
// menores que ±0,015 s por volta não apareceriam."
void Frase_Veredito(Pagina& pagina, const SAnalise& a) {
    // Past this block P and Diferem are dereferenced unchecked, so an analysis marked as tested
    // must carry both.
    if (!a.Testado) {
        if (a.Fendas < 2) {
            pagina.Texto(u"Com uma só fenda não há fendas a comparar.");
        } else {
            pagina.Texto(
                u"Ainda não há médias de volta bastantes para comparar as fendas:<br>é preciso que os "
                u"pilotos tenham média válida em pelo menos duas fendas da mesma corrida,<br>e mais "
                u"médias do que pilotos e fendas a descontar.");
        }
        return;
    }
    std::vector<const SFenda_Analise*> destacadas;
    for (const SFenda_Analise& f : a.Por_Fenda) {
        // An empty Resultado equals neither value, so lanes without a test are skipped along with
        // those that cannot be told from the average.
        if (f.Resultado == Veredito::Mais_Rapida || f.Resultado == Veredito::Mais_Lenta) {
            destacadas.push_back(&f);
        }
    }
    if (!destacadas.empty()) {
        // Joins the lanes into one sentence: commas between them, " e " before the last. Only the
        // first says "que a média", which the others then imply. With three lanes the shape is "A
        // X é ... que a média, a Y é ... e a Z é ...".
        for (std::size_t i = 0; i < destacadas.size(); ++i) {
            const SFenda_Analise& f = *destacadas[i];
            if (i > 0) {
                pagina << (i + 1 == destacadas.size() ? " e " : ", ");
            }
            pagina << (i == 0 ? "A " : "a ") << Nome_Da_Fenda(f.Fenda);
            pagina.Texto(u" é ");
            // The sign is dropped because the word after it tells the direction: an effect of
            // -0.021 reads "0,021 s por volta mais rápida". A lane with a verdict must therefore
            // have an effect.
            pagina << Decimal_Virgula(std::fabs(*f.Efeito), 3) << " s por volta ";
            pagina.Texto(f.Resultado == Veredito::Mais_Rapida ? u"mais rápida" : u"mais lenta");
            pagina.Texto(i == 0 ? u" que a média" : u"");
        }
        // The joint test and the lanes' own tests are separate and can disagree, so a lane may be
        // singled out while the joint test stays short of the level; the sentence then says so.
        if (*a.Diferem) {
            pagina << " (" << Valor_P(*a.P) << ")";
        } else {
            pagina.Texto(u", embora o teste de todas as fendas juntas não chegue a confirmar (");
            pagina << Valor_P(*a.P) << ")";
        }
    } else if (*a.Diferem) {
        pagina.Texto(u"As fendas diferem entre si (");
        pagina << Valor_P(*a.P);
        pagina.Texto(a.Conectado ? u"), mas nenhuma se afasta da média com segurança"
                                 : u"), mas os pilotos ainda não passaram por fendas bastantes para dizer "
                                   u"qual");
    } else {
        pagina.Texto(u"Nenhuma fenda se mostrou mais rápida ou mais lenta (");
        pagina << Valor_P(*a.P) << ")";
    }
    // The sentences above end without a full stop, so that this clause can follow them. Without a
    // positive half-width there is nothing to say on precision, and a plain stop closes the
    // sentence.
    if (a.Meia_Largura_Maxima && *a.Meia_Largura_Maxima > 0) {
        pagina.Texto(u";<br>com estes dados, diferenças menores que ±");
        pagina << Decimal_Virgula(a.Meia_Largura_Maxima, 3);
        pagina.Texto(u" s por volta não apareceriam.");
    } else {
        pagina << ".";
    }
}

// What the figures rest on, the changing lanes, and the statistician's line, smaller. One thought
// a line: the track screen lays the page out unwrapped, as wide as its longest line.
void Explicacao(Pagina& pagina, const SAnalise& a) {
    pagina << "<br>";
    pagina.Texto(u"O p é a chance de uma diferença assim aparecer só por acaso.<br>A conta usa ");
    pagina << a.Usados;
    pagina.Texto(a.Usados == 1 ? u" média" : u" médias");
    pagina << " de volta de " << a.Conjuntos
           << (a.Conjuntos == 1 ? " piloto numa corrida" : " pilotos em suas corridas");
    pagina.Texto(
        u", com o ritmo de cada um descontado.<br>Cada média é um piloto numa fenda numa corrida; quem "
        u"correu duas corridas conta duas vezes.");
    if (!a.Excluidos.empty()) {
        // size() is unsigned, so putting it in braces as the other integers are would be a
        // narrowing conversion; the cast makes it explicit.
        pagina << "<br>" << static_cast<int64_t>(a.Excluidos.size());
        pagina.Texto(a.Excluidos.size() == 1 ? u" média suspeita ficou fora da análise (veja abaixo)."
                                             : u" médias suspeitas ficaram fora da análise (veja abaixo).");
    }
    // Compared with true on purpose: testing the optional alone would only ask whether it holds a
    // value, and would also pass for one holding false. When it is true, P must be present.
    if (a.Interacao.Usada == true) {
        pagina << "<br>";
        pagina.Texto(u"As fendas mudaram de velocidade de uma corrida para outra (");
        pagina << Valor_P(*a.Interacao.P);
        pagina.Texto(
            u").<br>O veredito já leva isso em conta; a tabela abaixo do gráfico dá o efeito de cada "
            u"fenda em cada corrida.");
    }
    // Gl is dereferenced unchecked, which is why Tabela_Fendas calls this function only for a
    // tested analysis; F may still be absent and shows as a dash. The smaller font opened here
    // runs to the end of the function.
    pagina << Abrir_Fonte(1) << "<br>F = " << (a.F ? Decimal_Virgula(*a.F, 2) : "-") << " com (" << (*a.Gl)[0]
           << ", " << (*a.Gl)[1] << ") graus de liberdade";
    // Names the yardstick of the F just printed: when the lanes changed between races, the lane
    // test is judged against race by lane instead of the residual.
    pagina.Texto(a.Interacao.Usada == true ? u" (contra corrida × fenda)." : u".");
    // P stands for the whole interaction test: when it is present its Gl must be too.
    if (a.Interacao.P) {
        pagina.Texto(u" Corrida × fenda: F = ");
        pagina << (a.Interacao.F ? Decimal_Virgula(*a.Interacao.F, 2) : "-") << " com ("
               << (*a.Interacao.Gl)[0] << ", " << (*a.Interacao.Gl)[1] << "), " << Valor_P(*a.Interacao.P)
               << ".";
    }
    const SFriedman& fr = a.Friedman;
    // As above, P being present is taken to mean that Q and Gl are as well.
    if (fr.P) {
        pagina.Texto(u"<br>Melhores voltas (Friedman, ");
        pagina << fr.Conjuntos;
        pagina.Texto(u" pilotos em corridas com todas as fendas): Q = ");
        pagina << Decimal_Virgula(*fr.Q, 2) << " com " << *fr.Gl << " graus de liberdade, " << Valor_P(*fr.P);
        pagina.Texto(u"; posto médio");
        // Position 0 holds lane 1, hence the + 1 for the name. Ranks of {2.5, 1.25} come out as
        // lane 1's name with "2,50" and lane 2's with "1,25", the lower being the faster.
        for (std::size_t f = 0; f < fr.Postos.size(); ++f) {
            pagina << (f == 0 ? " " : ", ") << Nome_Da_Fenda(static_cast<int>(f) + 1) << " "
                   << Decimal_Virgula(fr.Postos[f], 2);
        }
        pagina << ".";
    }
    pagina.Texto(
        u"<br>Efeito: quanto a média de volta na fenda fica acima (+) ou abaixo (-) da média das fendas, "
        u"com o piloto descontado; intervalo de 90%.<br>p de cada fenda corrigido por Holm, por serem "
        u"testadas todas.");
    pagina << Fechar_Fonte(false);
}

// The verdict and its explanation sit in a single cell across the table, above the headings, so
// the conclusion is read before the figures. The lanes' rows are written even without a test, with
// dashes for what is absent.
void Tabela_Fendas(Pagina& pagina, const SModelo& modelo, const SAnalise& a) {
    pagina << Linha_Tabela;
    Linha_Titulo(pagina, modelo, COLUNAS_FENDAS, VISAO_ANALISE);
    Linha_Texto(pagina, COLUNAS_FENDAS, "");
    Frase_Veredito(pagina, a);
    if (a.Testado) {
        Explicacao(pagina, a);
    }
    pagina << Fechar_Celula(true) << "  </tr>\n";
    Cabecalho(pagina, {u"Fenda", u"Efeito (s/volta)", u"Intervalo de 90%", u"p", u"Veredito",
                       u"Voltas por bateria", u"Melhor volta", u"Piloto", u"Corrida"});
    for (const SFenda_Analise& f : a.Por_Fenda) {
        pagina << "  <tr>\n    " << Celula_Fenda(f.Fenda, -10) << Nome_Da_Fenda(f.Fenda)
               << Fechar_Celula(true);
        Celula(pagina, ALINHA_CENTRO, Decimal_Virgula(f.Efeito, 3, true));
        // Both ends carry a sign, so an interval on one side of zero is seen at once: (-0.0312,
        // -0.0108) becomes "-0,031 a -0,011".
        Celula(pagina, ALINHA_CENTRO,
               f.Ic90 ? Decimal_Virgula(f.Ic90->first, 3, true) + " a " +
                            Decimal_Virgula(f.Ic90->second, 3, true)
                      : "-");
        Celula(pagina, ALINHA_CENTRO, P_Da_Celula(f.P_Ajustado));
        pagina << "    " << Abrir_Celula(ALINHA_CENTRO, 0, 0);
        if (f.Resultado) {
            // Texto takes UTF-16 while the verdict's words are kept in UTF-8, hence the
            // conversion.
            pagina.Texto(De_Utf8(Texto_Veredito(*f.Resultado)));
        } else {
            pagina << "-";
        }
        pagina << Fechar_Celula(true);
        Celula(pagina, ALINHA_CENTRO, Decimal_Virgula(f.Voltas_Por_Estinte, 1));
        // The lap, its pilot and its race exist together or not at all. Without them three dashes
        // fill the same columns, keeping the row at nine cells.
        if (f.Melhor_Volta) {
            Celula(pagina, ALINHA_CENTRO, Tempo_Virgula(f.Melhor_Volta->Tempo));
            pagina << "    " << Abrir_Celula(ALINHA_ESQUERDA, 0, 0);
            pagina.Texto_Corrida(Piloto_De(modelo, f.Melhor_Volta->Piloto).Nome);
            pagina << Fechar_Celula(true) << "    " << Abrir_Celula(ALINHA_ESQUERDA, 0, 0);
            pagina.Texto_Corrida(Corrida_De(modelo, f.Melhor_Volta->Corrida).Nome);
            pagina << Fechar_Celula(true);
        } else {
            for (int i = 0; i < 3; ++i) {
                Celula(pagina, ALINHA_CENTRO, "-");
            }
        }
        pagina << "  </tr>\n";
    }
    pagina << "</table>\n";
}

// The effects as dots in their lanes' colours, each with its interval, around a zero line.
void Grafico_Efeitos(Pagina& pagina, const SAnalise& a) {
    // When the lanes cannot be told apart there are no effects to draw, and the chart is left out
    // along with its leading line break.
    if (!a.Conectado) {
        return;
    }
    // Pixels: MARGEM is the space on the left for the lanes' names, LINHA the height of each lane
    // and RODAPE the room for the scale's numbers and caption. Four lanes give a height of 10 + 4
    // x 26 + 30 = 144.
    constexpr int LARGURA = 640, MARGEM = 90, LINHA = 26, TOPO = 10, RODAPE = 30;
    const int altura = TOPO + LINHA * a.Fendas + RODAPE;
    // The furthest end of any interval from zero, on either side. The scale is symmetrical, so the
    // zero line stays in the middle.
    double limite = 0.0;
    for (const SFenda_Analise& f : a.Por_Fenda) {
        if (f.Ic90) {
            limite = std::max({limite, std::fabs(f.Ic90->first), std::fabs(f.Ic90->second)});
        }
    }
    // A round step for the scale: 1, 2 or 5 times a power of ten, four steps each side at most.
    double passo = 0.001;
    // The factors 2, 2.5, 2 repeat, giving steps of 0.001, 0.002, 0.005, 0.01 and so on. A limit
    // of 0.031 passes four times 0.001, 0.002 and 0.005, and stops at 0.01, as 0.04 covers it.
    for (int k = 0; limite > 4 * passo; ++k) {
        passo *= k % 3 == 1 ? 2.5 : 2.0;
    }
    // Rounds the limit up to a whole number of steps: 0.031 with a step of 0.01 gives 0.04. The
    // tiny subtraction keeps a quotient such as 3.0000000001 from becoming 4. At least one step is
    // kept, since a limit of zero would otherwise make the scale below divide by zero.
    const double extremo = std::max(passo, std::ceil(limite / passo - 1e-9) * passo);
    // The plot runs from x = 90 to x = 620, with 20 pixels spare on the right, so zero falls at
    // 355. With an extreme of 0.04 s each side has 265 pixels for it, or 6625 pixels a second.
    const double meio = MARGEM + (LARGURA - MARGEM - 20) / 2.0;
    const double escala = (LARGURA - MARGEM - 20) / 2.0 / extremo;
    // Seconds to a horizontal position: negative effects, the faster lanes, fall to the left of
    // zero.
    const auto x = [&](double s) { return Formatar_Uma_Casa(meio + s * escala); };
    pagina << "<br>\n<svg width=\"" << int64_t{LARGURA} << "\" height=\"" << int64_t{altura}
           << "\" style=\"background-color:#FFFFFF\" font-family=\"" << Fonte_Html
           << "\" font-size=\"11\">\n";
    const int base = TOPO + LINHA * a.Fendas;
    // The quotient is whole except for floating-point error, so it is rounded; truncating 3.9999
    // would lose the outermost lines. Four steps a side give nine lines. SVG paints in document
    // order, so the grid comes first and the intervals and dots cover it.
    for (int k = -static_cast<int>(std::lround(extremo / passo)); k <= std::lround(extremo / passo); ++k) {
        const double s = k * passo;
        pagina << "  <line x1=\"" << x(s) << "\" y1=\"" << int64_t{TOPO} << "\" x2=\"" << x(s) << "\" y2=\""
               << int64_t{base} << "\" stroke=\"" << (k == 0 ? "#000000" : Cor_Grade_Grafico) << "\"/>\n";
        pagina << "  <text x=\"" << x(s) << "\" y=\"" << int64_t{base + 14} << "\" text-anchor=\"middle\">"
               << Decimal_Virgula(s, passo < 0.01 ? 3 : 2, k != 0) << "</text>\n";
    }
    pagina << "  <text x=\"" << Formatar_Uma_Casa(meio) << "\" y=\"" << int64_t{base + 27}
           << "\" text-anchor=\"middle\">";
    pagina.Texto(u"s por volta (- mais rápida, + mais lenta)");
    pagina << "</text>\n";
    for (const SFenda_Analise& f : a.Por_Fenda) {
        // Placed by lane number and not by position in the vector: lane 1 is centred at 10 + 13 =
        // 23, lane 2 at 49.
        const int y = TOPO + LINHA * (f.Fenda - 1) + LINHA / 2;
        const std::string_view cor = Cor_Fundo[f.Fenda - 1];
        // The name is written before the check for an interval, so a lane without one keeps its
        // labelled, empty row. The 4 extra pixels lower the text's baseline so that it looks
        // centred on the row.
        pagina << "  <text x=\"" << int64_t{MARGEM - 8} << "\" y=\"" << int64_t{y + 4}
               << "\" text-anchor=\"end\">" << Nome_Da_Fenda(f.Fenda) << "</text>\n";
        if (!f.Ic90) { // a lane no pilot's stint was used on
            continue;
        }
        pagina << "  <line x1=\"" << x(f.Ic90->first) << "\" y1=\"" << int64_t{y} << "\" x2=\""
               << x(f.Ic90->second) << "\" y2=\"" << int64_t{y}
               << "\" stroke=\"#000000\" stroke-width=\"2\"/>\n";
        // Short upright strokes, ten pixels tall, closing the two ends of the interval.
        for (double ponta : {f.Ic90->first, f.Ic90->second}) {
            pagina << "  <line x1=\"" << x(ponta) << "\" y1=\"" << int64_t{y - 5} << "\" x2=\"" << x(ponta)
                   << "\" y2=\"" << int64_t{y + 5} << "\" stroke=\"#000000\" stroke-width=\"2\"/>\n";
        }
        // Drawn last so that the dot lies over its own line. The effect is dereferenced on the
        // strength of the interval alone: a lane with Ic90 must also have Efeito.
        pagina << "  <circle cx=\"" << x(*f.Efeito) << "\" cy=\"" << int64_t{y} << "\" r=\"6\" fill=\"" << cor
               << "\" stroke=\"#000000\"/>\n";
    }
    pagina << "</svg>\n";
}

// Each race's lane effects, when the lanes changed between races.
void Tabela_Por_Corrida(Pagina& pagina, const SModelo& modelo, const SAnalise& a) {
    // The list is filled only when the lanes were found to change between races; otherwise the
    // event's single effects stand and no table is written.
    if (a.Interacao.Por_Corrida.empty()) {
        return;
    }
    pagina << "<br>\n" << Linha_Tabela;
    // One column for the race's name and one for each lane.
    Abrir_Linha_Titulo(pagina, a.Fendas + 1);
    pagina.Texto(u"Efeito de cada fenda em cada corrida (s/volta)");
    Fechar_Linha_Titulo(pagina);
    pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_CENTRO, 0, 22, {}, Cor_Fundo_Tomada) << "Corrida"
           << Fechar_Celula(true);
    for (int f = 1; f <= a.Fendas; ++f) {
        pagina << "    " << Celula_Fenda(f, -10) << Nome_Da_Fenda(f) << Fechar_Celula(true);
    }
    pagina << "  </tr>\n";
    for (const SEfeitos_Da_Corrida& c : a.Interacao.Por_Corrida) {
        pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_ESQUERDA, 0, 0);
        pagina.Texto_Corrida(Corrida_De(modelo, c.Corrida).Nome);
        pagina << Fechar_Celula(true);
        // The values carry no lane number, so they line up with the headings by position alone:
        // Efeito must have one entry per lane, lane 1 first. An empty entry still takes up its
        // cell, as a dash.
        for (const std::optional<double>& e : c.Efeito) {
            Celula(pagina, ALINHA_CENTRO, Decimal_Virgula(e, 3, true));
        }
        pagina << "  </tr>\n";
    }
    pagina << "</table>\n";
}

void Tabela_Pilotos(Pagina& pagina, const SModelo& modelo, const SAnalise& a) {
    pagina << Linha_Tabela;
    Cabecalho(pagina, {u"Piloto", u"Melhor volta", u"Corrida", u"Fenda", u"Regularidade (%)"});
    for (const SPiloto_Analise& p : a.Pilotos) {
        pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_ESQUERDA, -34, 0);
        Nome_Do_Piloto(pagina, modelo, p.Numero);
        pagina << Fechar_Celula(true);
        // Lap, race and lane come from the same record, so a pilot without a best lap gets three
        // dashes and the row keeps its five cells.
        if (p.Melhor_Volta) {
            Celula(pagina, ALINHA_CENTRO, Tempo_Virgula(p.Melhor_Volta->Tempo));
            pagina << "    " << Abrir_Celula(ALINHA_ESQUERDA, 0, 0);
            pagina.Texto_Corrida(Corrida_De(modelo, p.Melhor_Volta->Corrida).Nome);
            pagina << Fechar_Celula(true);
            const int f = p.Melhor_Volta->Fenda;
            pagina << "    " << Celula_Fenda(f, 0) << Nome_Da_Fenda(f) << Fechar_Celula(true);
        } else {
            for (int i = 0; i < 3; ++i) {
                Celula(pagina, ALINHA_CENTRO, "-");
            }
        }
        // A percentage already, so it is not multiplied here: a best lap of 5.0 s against a mean
        // of 5.2 s shows as "96,2".
        Celula(pagina, ALINHA_CENTRO, Decimal_Virgula(p.Regularidade, 1));
        pagina << "  </tr>\n";
    }
    Linha_Texto(pagina, COLUNAS_PILOTOS, Abrir_Fonte(1));
    pagina.Texto(u"Regularidade: a melhor volta dividida pela média de todas as voltas usadas (100 = todas "
                 u"iguais à melhor). As médias fora da análise não contam aqui.");
    pagina << Fechar_Fonte(false) << Fechar_Celula(true) << "  </tr>\n</table>\n";
}

// With nothing flagged the table is still written, with one line saying so, so the reader knows
// the check was made. Tabela_Fora, in contrast, vanishes when empty.
void Tabela_Conferir(Pagina& pagina, const SModelo& modelo, const SAnalise& a) {
    pagina << Linha_Tabela;
    Abrir_Linha_Titulo(pagina, 4);
    pagina << "Conferir";
    Fechar_Linha_Titulo(pagina);
    if (a.Conferir.empty()) {
        Linha_Texto(pagina, 4, "");
        pagina.Texto(u"Nenhum tempo a conferir: o cronômetro não deixou sinal de volta perdida ou contada a "
                     u"mais.");
        pagina << Fechar_Celula(true) << "  </tr>\n</table>\n";
        return;
    }
    Cabecalho(pagina, {u"Corrida", u"Piloto", u"Fenda", u"O que chama a atenção"});
    // Four places, the resolution of the lap times; an absent value reads "- s".
    const auto s = [](std::optional<double> v) { return Decimal_Virgula(v, 4) + " s"; };
    for (const SConferencia& c : a.Conferir) {
        pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_ESQUERDA, -20, 0);
        pagina.Texto_Corrida(Corrida_De(modelo, c.Corrida).Nome);
        pagina << Fechar_Celula(true) << "    " << Abrir_Celula(ALINHA_ESQUERDA, -25, 0);
        Nome_Do_Piloto(pagina, modelo, c.Piloto);
        pagina << Fechar_Celula(true) << "    " << Celula_Fenda(c.Fenda, -10) << Nome_Da_Fenda(c.Fenda)
               << Fechar_Celula(true) << "    " << Abrir_Celula(ALINHA_ESQUERDA, 0, 0);
        // The reason decides what Valor and Referencia mean, so each case words its own pair.
        // There is no default, which lets a compiler warn when a new reason is added without a
        // text.
        switch (c.Razao) {
        // This reason has no figures to quote, so Valor and Referencia are not read.
        case Motivo_Conferencia::Sem_Voltas:
            pagina.Texto(u"Nenhuma volta nesta fenda, com voltas nas outras: o cronômetro deixou de contar?");
            break;
        // Valor is the stint's mean and Referencia its best lap; a mean cannot be lower than the
        // smallest of the values it is taken from.
        case Motivo_Conferencia::Media_Menor_Que_Melhor:
            pagina.Texto(u"Média ");
            pagina << s(c.Valor);
            pagina.Texto(u" abaixo da melhor volta, ");
            pagina << s(c.Referencia);
            pagina.Texto(u": impossível.");
            break;
        // Valor is the best lap, Referencia the lane's median in that race: against a median of 5
        // s, laps under 3.75 s fit the text. The 3/4 is only wording here, so a change of
        // threshold must be repeated in this sentence.
        case Motivo_Conferencia::Volta_Curta:
            pagina.Texto(u"Melhor volta ");
            pagina << s(c.Valor);
            pagina.Texto(u" abaixo de 3/4 da mediana da fenda nesta corrida, ");
            pagina << s(c.Referencia);
            pagina.Texto(u": volta contada duas vezes?");
            break;
        // Valor is the mean, Referencia the pilot's own median in that race: with 5 s, the text
        // speaks of means above 7.5 s. The 1,5 is also fixed wording.
        case Motivo_Conferencia::Media_Lenta:
            pagina.Texto(u"Média ");
            pagina << s(c.Valor);
            pagina.Texto(u" acima de 1,5 vez a mediana do piloto nesta corrida, ");
            pagina << s(c.Referencia);
            pagina.Texto(u": volta perdida ou batida?");
            break;
        }
        pagina << Fechar_Celula(true) << "  </tr>\n";
    }
    pagina << "</table>\n";
}

// The stints the timer checks flagged, left out of every figure above, each with its first reason.
void Tabela_Fora(Pagina& pagina, const SModelo& modelo, const SAnalise& a) {
    if (a.Excluidos.empty()) {
        return;
    }
    pagina << "<br>\n" << Linha_Tabela;
    Abrir_Linha_Titulo(pagina, 4);
    pagina.Texto(u"Fora da análise");
    Fechar_Linha_Titulo(pagina);
    Cabecalho(pagina, {u"Corrida", u"Piloto", u"Fenda", u"Motivo"});
    for (const SExcluido& e : a.Excluidos) {
        pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_ESQUERDA, -20, 0);
        pagina.Texto_Corrida(Corrida_De(modelo, e.Corrida).Nome);
        pagina << Fechar_Celula(true) << "    " << Abrir_Celula(ALINHA_ESQUERDA, -25, 0);
        Nome_Do_Piloto(pagina, modelo, e.Piloto);
        pagina << Fechar_Celula(true) << "    " << Celula_Fenda(e.Fenda, -10) << Nome_Da_Fenda(e.Fenda)
               << Fechar_Celula(true) << "    " << Abrir_Celula(ALINHA_ESQUERDA, 0, 0);
        // Only the reason is given, without figures, since the same stints appear with them in the
        // table above.
        switch (e.Razao) {
        case Motivo_Conferencia::Media_Menor_Que_Melhor:
            pagina.Texto(u"média abaixo da melhor volta");
            break;
        case Motivo_Conferencia::Volta_Curta:
            pagina.Texto(u"volta curta demais (contada duas vezes?)");
            break;
        case Motivo_Conferencia::Media_Lenta:
        case Motivo_Conferencia::Sem_Voltas:
            pagina.Texto(u"média lenta demais (volta perdida?)");
            break;
        }
        pagina << Fechar_Celula(true) << "  </tr>\n";
    }
    // The note's font is opened inside the cell, so it is closed before the cell and the row.
    Linha_Texto(pagina, 4, Abrir_Fonte(1));
    pagina.Texto(
        u"Estas médias, já listadas em Conferir, não entram no teste das fendas, nas melhores voltas "
        u"nem na regularidade.");
    pagina << Fechar_Fonte(false) << Fechar_Celula(true) << "  </tr>\n</table>\n";
}

} // namespace

std::string Decimal_Virgula(std::optional<double> valor, int casas, bool sinal) {
    // Empty, infinite and NaN values all end here, so callers can pass an optional straight in
    // without testing it.
    if (!valor || !std::isfinite(*valor)) {
        return "-";
    }
    char buffer[64];
    // Both formats take the same arguments, the number of places filling the asterisk: -0.0213 at
    // three places gives "-0.021", and the comma is put in afterwards. snprintf cuts off a text
    // longer than the buffer instead of writing past it.
    std::snprintf(buffer, sizeof buffer, sinal ? "%+.*f" : "%.*f", casas, *valor);
    std::string texto = buffer;
    std::replace(texto.begin(), texto.end(), '.', ',');
    // "-0,000" and "+0,000" say nothing the zero does not.
    if (texto.find_first_not_of("+-0,") == std::string::npos && (texto[0] == '-' || texto[0] == '+')) {
        // The check runs on the rounded text, not on the value: -0.0004 at three places prints as
        // "-0,000" and loses its sign, while at four places it keeps it.
        texto.erase(0, 1);
    }
    return texto;
}

void Pagina_Analise(const SModelo& modelo, const SAnalise& analise, bool para_navegador, Pagina& pagina) {
    Abrir_Pagina(pagina, para_navegador);
    Abrir_Secao(pagina, para_navegador);
    // The order matters to the texts: the explanation points to the suspect stints below and to
    // the race table under the chart, and Tabela_Fora refers to stints already listed in Conferir.
    Tabela_Fendas(pagina, modelo, analise);
    // This block and the next may write nothing, so each writes its own leading line break; the
    // breaks between the other tables are written here.
    Grafico_Efeitos(pagina, analise);
    Tabela_Por_Corrida(pagina, modelo, analise);
    pagina << "<br>\n";
    Tabela_Pilotos(pagina, modelo, analise);
    pagina << "<br>\n";
    Tabela_Conferir(pagina, modelo, analise);
    Tabela_Fora(pagina, modelo, analise);
    // The footer belongs inside the section, which is closed before the page, the reverse of the
    // order in which they were opened.
    Gravar_Rodape(modelo, para_navegador, pagina);
    Fechar_Secao(pagina, para_navegador);
    Fechar_Pagina(pagina);
}
