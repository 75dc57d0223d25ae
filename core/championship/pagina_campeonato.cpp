/*
 * Renders a calculated championship as an HTML page and as CSV. Pagina_Campeonato writes the
 * overall standings, a table per class, the records when present and the list of stages into one
 * Pagina, in that order. Overall and class tables go through the same row functions with one
 * SLarguras, so their columns match. Com_Chances decides whether the title-chance column exists;
 * header, rows, column count and CSV must all follow it. Places are not stored with the pilots but
 * come from their order in the list given.
 */
#include "championship/pagina_campeonato.h"

#include "championship/explicacao.h"
#include "race/texto.h"
#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/rodape.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <initializer_list>

void Celula_Texto(Pagina& pagina, int alinhamento, std::u16string_view texto, int largura) {
    pagina << "    " << Abrir_Celula(alinhamento, largura, 0);
    // Linha_Piloto hands link tags to the same Ansi call, so plain text has to pass through
    // Referencias_Html before it gets there.
    pagina.Ansi(Referencias_Html(texto));
    pagina << Fechar_Celula(true);
}

// Lanes count from 1. One without a name shows its number, and 0 or less shows a dash, which
// Celulas_Volta uses for a lap that does not exist.
void Celula_Fenda(Pagina& pagina, int alinhamento, int fenda) {
    const std::string_view nome = Nome_Da_Fenda(fenda);
    if (nome.empty()) {
        Celula_Texto(pagina, alinhamento, fenda > 0 ? Ascii(std::to_string(fenda)) : u"-");
        return;
    }
    // The colour arrays start at 0, hence the minus one. This relies on Nome_Da_Fenda giving a
    // name just to lanes that have an entry in both arrays.
    pagina << "    " << Abrir_Celula(alinhamento, 0, 0, Cor_Texto[fenda - 1], Cor_Fundo[fenda - 1]) << nome
           << Fechar_Celula(true);
}

void Cabecalho_Colunas(Pagina& pagina, std::initializer_list<std::pair<std::string_view, int>> colunas) {
    pagina << "  <tr>\n";
    for (const auto& [titulo, largura] : colunas) {
        // Widths are given as positive percents and negated here, the form in which this code
        // passes percents to Abrir_Celula.
        pagina << "    " << Abrir_Celula(ALINHA_CENTRO, -largura, 22, {}, Cor_Fundo_Tomada) << titulo
               << Fechar_Celula(true);
    }
    pagina << "  </tr>\n";
}

namespace {

// Column widths in percent. A chance of 0 also tells the header and pilot rows to leave that
// column out.
struct SLarguras {
    int piloto = 0, etapa = 0, total = 0, chance = 0;
};

// While planned stages are left, each pilot's chance of the title has a column of its own.
bool Com_Chances(const SCampeonato& c) {
    return c.Regras.Etapas_Planejadas > c.Etapas.size();
}

// In percent; the pilot column keeps room for long names whatever the number of stages.
SLarguras Larguras(const SCampeonato& c) {
    // Counting at least one stage avoids dividing by zero in a championship without any.
    const int n = static_cast<int>(std::max<std::size_t>(c.Etapas.size(), 1));
    SLarguras l;
    // One stage gives 76, cut to 40; four give 28; eight or more stay at the floor of 20.
    l.piloto = std::clamp(64 / n + 12, 20, 40);
    l.total = 10;
    l.chance = Com_Chances(c) ? 18 : 0;
    // The stages share what is left, rounded down: four stages with the chance column get (100 -
    // 28 - 10 - 18) / 4 = 11 percent each.
    l.etapa = (100 - l.piloto - l.total - l.chance) / n;
    return l;
}

// The overall standings without a class; a class's own under its name.
void Linha_Titulo_Campeonato(Pagina& pagina, const SCampeonato& c, int colunas, const SClasse* classe) {
    Abrir_Linha_Titulo(pagina, colunas);
    // Calling front and back on an empty list is undefined, so a championship without stages goes
    // without dates.
    if (!c.Etapas.empty()) {
        pagina.Texto_Corrida(c.Etapas.front().Data);
        // A season whose first and last stages share a date shows it once. The range follows the
        // stage order, which need not be date order.
        if (c.Etapas.back().Data != c.Etapas.front().Data) {
            pagina << " a ";
            pagina.Texto_Corrida(c.Etapas.back().Data);
        }
        pagina << " -- ";
    }
    pagina.Texto_Corrida(c.Nome);
    pagina << "<br>Classifica\xE7\xE3o ";
    if (classe != nullptr) {
        pagina << "da classe ";
        pagina.Texto_Corrida(classe->Nome);
        pagina << " ";
    }
    pagina << "(" << static_cast<int64_t>(c.Etapas.size());
    if (Com_Chances(c)) {
        pagina << " de " << static_cast<int64_t>(c.Regras.Etapas_Planejadas);
    }
    // The singular fits "(1 etapa)" alone; with stages still planned the noun follows the planned
    // number, as in "(1 de 8 etapas)".
    pagina << (c.Etapas.size() == 1 && !Com_Chances(c) ? " etapa)" : " etapas)");
    Fechar_Linha_Titulo(pagina);
}

void Linha_Cabecalho(Pagina& pagina, const SCampeonato& c, const SLarguras& l) {
    pagina << "  <tr>\n";
    pagina << "    " << Abrir_Celula(ALINHA_ESQUERDA, -l.piloto, 0) << "Piloto" << Fechar_Celula(true);
    // The opening tag is the same for each stage, so it is built once outside the loop.
    const std::string abertura = Abrir_Celula(ALINHA_CENTRO, -l.etapa, 22, {}, Cor_Fundo_Tomada);
    for (std::size_t s = 0; s < c.Etapas.size(); ++s) {
        pagina << "    " << abertura;
        pagina.Texto(Rotulo_Etapa(s));
        pagina << "<br>" << Abrir_Fonte(1);
        pagina.Texto_Corrida(c.Etapas[s].Data);
        pagina << Fechar_Fonte(false) << Fechar_Celula(true);
    }
    pagina << "    " << Abrir_Celula(ALINHA_CENTRO, -l.total, 0) << "Total" << Fechar_Celula(true);
    if (l.chance > 0) {
        pagina << "    " << Abrir_Celula(ALINHA_ESQUERDA, -l.chance, 0) << "Situa\xE7\xE3o"
               << Fechar_Celula(true);
    }
    pagina << "  </tr>\n";
}

void Celula_Etapa(Pagina& pagina, const SResultado_Etapa& r, const SRegras& regras, int largura) {
    pagina << "    "
           << Abrir_Celula(ALINHA_CENTRO, -largura, 0,
                           r.Descartado ? Texto_Opcional(Cor_Descartado) : Texto_Opcional());
    // The cell is already open, with the discard colour if it applies, so an absence that was
    // discarded is still coloured. It must be closed before returning.
    if (r.Posicao == 0) {
        pagina << "-" << Fechar_Celula(true);
        return;
    }
    pagina << (r.Descartado ? "<s>" : "") << static_cast<int64_t>(r.Pontos);
    // The asterisk appears under the same condition as its explanation in Linha_Regras, so a bonus
    // worth nothing leaves no unexplained mark.
    if (r.Volta_Rapida && regras.Volta_Rapida > 0) {
        pagina << "*";
    }
    // The strike-through ends before the line break: the points are crossed out, the place under
    // them is not.
    pagina << (r.Descartado ? "</s>" : "") << "<br>" << Abrir_Fonte(1) << "("
           << static_cast<int64_t>(r.Posicao) << Ordinal << ")" << Fechar_Fonte(false) << Fechar_Celula(true);
}

// A path for href: UTF-8, every byte but letters, digits, "-._~/" escaped.
std::u16string Endereco(std::u16string_view caminho) {
    std::u16string saida;
    // Bytes are taken as unsigned because isalnum requires it and because a negative value would
    // index outside digitos. An "é" is two bytes in UTF-8 and becomes %C3%A9.
    for (const unsigned char b : Para_Utf8(caminho)) {
        if (std::isalnum(b) != 0 || b == '-' || b == '.' || b == '_' || b == '~' || b == '/') {
            saida += static_cast<char16_t>(b);
        } else {
            constexpr char digitos[] = "0123456789ABCDEF";
            saida += u'%';
            saida += static_cast<char16_t>(digitos[b >> 4]);
            saida += static_cast<char16_t>(digitos[b & 15]);
        }
    }
    return saida;
}

// Takes the list apart from c so that a class table numbers its own pilots from 1, while rules and
// page links still come from the championship.
void Linha_Piloto(Pagina& pagina, const SCampeonato& c, const std::vector<SPiloto_Campeonato>& pilotos,
                  std::size_t i, const SLarguras& l, bool para_navegador) {
    const SPiloto_Campeonato& piloto = pilotos[i];
    pagina << "  <tr>\n";
    // As in the event pages, the pilot text goes to the code page as a whole.
    std::u16string texto;
    for (char digito : Formatar_Posicao(static_cast<int64_t>(i) + 1)) {
        texto += static_cast<char16_t>(digito);
    }
    texto += u" - ";
    const auto pagina_piloto = c.Paginas.find(piloto.Chave);
    // The name becomes a link in the browser version when a page is registered under the pilot's
    // key; otherwise it is plain text.
    if (para_navegador && pagina_piloto != c.Paginas.end()) {
        // Address and name need different treatment: percent escapes inside href, HTML references
        // in the visible text.
        texto += u"<a href=\"" + Endereco(pagina_piloto->second) + u"\">" + Referencias_Html(piloto.Nome) +
                 u"</a>";
    } else {
        texto += Referencias_Html(piloto.Nome);
    }
    pagina << "    " << Abrir_Celula(ALINHA_ESQUERDA, -l.piloto, 0);
    pagina.Ansi(texto);
    if (!piloto.Desempate.empty()) {
        pagina << "<br>" << Abrir_Fonte(1);
        pagina.Ansi(Referencias_Html(piloto.Desempate));
        pagina << Fechar_Fonte(false);
    }
    pagina << Fechar_Celula(true);
    // Writes a cell per entry, so the pilot needs as many entries as the header has stages or the
    // later columns shift.
    for (const SResultado_Etapa& r : piloto.Etapas) {
        Celula_Etapa(pagina, r, c.Regras, l.etapa);
    }
    pagina << "    " << Abrir_Celula(ALINHA_CENTRO, -l.total, 0) << "<b>"
           << static_cast<int64_t>(piloto.Total) << "</b>" << Fechar_Celula(true);
    if (l.chance > 0) {
        // A pilot without a calculated chance still gets an empty cell, which keeps the row as
        // wide as the header.
        Celula_Texto(pagina, ALINHA_ESQUERDA, piloto.Chance ? Texto_Chance(*piloto.Chance) : u"", -l.chance);
    }
    pagina << "  </tr>\n";
}

// The rules in one line under the standings, so the page explains its own numbers.
void Linha_Regras(Pagina& pagina, const SCampeonato& c, int colunas) {
    const SRegras& r = c.Regras;
    pagina << "  <tr>\n    <td colspan=\"" << int64_t{colunas} << "\" align=\"left\">" << Abrir_Fonte(1)
           << "Pontos por posi\xE7\xE3o: ";
    for (std::size_t k = 0; k < r.Pontos.size(); ++k) {
        pagina << (k > 0 ? ", " : "") << static_cast<int64_t>(r.Pontos[k]);
    }
    // The literal is split because a \x escape takes in every hexadecimal digit that follows, and
    // the "e" of "es" is one.
    pagina << "; as demais posi\xE7\xF5"
              "es n\xE3o pontuam.";
    // Discards and the bonus are explained when the rules use them, so the line does not describe
    // marks that cannot appear.
    if (r.Descartes > 0) {
        pagina << " Descartes: " << static_cast<int64_t>(r.Descartes)
               << (r.Descartes == 1 ? " pior resultado" : " piores resultados")
               << " de cada piloto (riscados; etapa ausente vale 0).";
    }
    if (r.Volta_Rapida > 0) {
        pagina << " Volta mais r\xE1pida da etapa: +" << static_cast<int64_t>(r.Volta_Rapida)
               << (r.Volta_Rapida == 1 ? " ponto (*)." : " pontos (*).");
    }
    pagina << Fechar_Fonte(false) << Fechar_Celula(true) << "  </tr>\n";
}

// Time, pilot, stage and lane of a lap, or dashes when there is none.
void Celulas_Volta(Pagina& pagina, const SVolta_Recorde& volta, bool com_piloto) {
    // With SEM_TEMPO the lap's other fields are not read; each cell shows a dash, the lane by way
    // of 0.
    const bool tem = volta.Tempo != SEM_TEMPO;
    Celula_Texto(pagina, ALINHA_CENTRO, tem ? Ascii(Formatar_Tempo(volta.Tempo)) : u"-");
    // The table of best laps already names the pilot in its first column, so it leaves this cell
    // out.
    if (com_piloto) {
        Celula_Texto(pagina, ALINHA_ESQUERDA, tem ? volta.Piloto : u"-");
    }
    Celula_Texto(pagina, ALINHA_CENTRO, tem ? Rotulo_Etapa(volta.Etapa) : u"-");
    Celula_Fenda(pagina, ALINHA_CENTRO, tem ? volta.Fenda : 0);
}

void Titulo_Simples(Pagina& pagina, std::string_view titulo, int colunas) {
    Abrir_Linha_Titulo(pagina, colunas);
    pagina << titulo;
    Fechar_Linha_Titulo(pagina);
}

// Each lane's record and the overall one, then every pilot's own best lap.
void Tabela_Recordes(Pagina& pagina, const SCampeonato& c, const SRecordes& r) {
    pagina << Linha_Tabela;
    Titulo_Simples(pagina, "Recordes", 5);
    Cabecalho_Colunas(pagina, {{"Recorde", 20}, {"Tempo", 16}, {"Piloto", 40}, {"Etapa", 12}, {"Fenda", 12}});
    for (std::size_t f = 0; f < r.Fendas.size(); ++f) {
        pagina << "  <tr>\n";
        // Fendas[0] is the record of lane 1.
        Celula_Fenda(pagina, ALINHA_ESQUERDA, static_cast<int>(f + 1));
        Celulas_Volta(pagina, r.Fendas[f], true);
        pagina << "  </tr>\n";
    }
    pagina << "  <tr>\n";
    Celula_Texto(pagina, ALINHA_ESQUERDA, u"Geral");
    Celulas_Volta(pagina, r.Geral, true);
    pagina << "  </tr>\n";
    pagina << "</table>\n<br>\n";
    pagina << Linha_Tabela;
    Titulo_Simples(pagina, "Melhor volta de cada piloto", 4);
    Cabecalho_Colunas(pagina, {{"Piloto", 52}, {"Tempo", 16}, {"Etapa", 16}, {"Fenda", 16}});
    // Pilotos[i] in the records belongs to the pilot at row i of the overall standings, so the two
    // lists must share an order; the double bound stops at the shorter one.
    for (std::size_t i = 0; i < r.Pilotos.size() && i < c.Pilotos.size(); ++i) {
        pagina << "  <tr>\n";
        Celula_Texto(pagina, ALINHA_ESQUERDA, c.Pilotos[i].Nome);
        Celulas_Volta(pagina, r.Pilotos[i], false);
        pagina << "  </tr>\n";
    }
    pagina << "</table>\n<br>\n";
}

void Tabela_Etapas(Pagina& pagina, const SCampeonato& c) {
    pagina << Linha_Tabela;
    pagina << "  <tr>\n";
    const std::pair<std::string_view, int> colunas[] = {
        {"Etapa", 8}, {"Evento", 52}, {"Data", 20}, {"Arquivo", 20}};
    for (const auto& [titulo, largura] : colunas) {
        // Written out here rather than through Cabecalho_Colunas, which centres every title; these
        // match the alignment of the cells below them.
        pagina << "    "
               << Abrir_Celula(titulo == "Etapa" ? ALINHA_CENTRO : ALINHA_ESQUERDA, -largura, 22, {},
                               Cor_Fundo_Tomada)
               << titulo << Fechar_Celula(true);
    }
    pagina << "  </tr>\n";
    for (std::size_t s = 0; s < c.Etapas.size(); ++s) {
        const SEtapa_Campeonato& e = c.Etapas[s];
        pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_CENTRO, 0, 0);
        pagina.Texto(Rotulo_Etapa(s));
        pagina << Fechar_Celula(true);
        // Pointers are listed because an initializer list of strings would copy all three for each
        // stage.
        for (const std::u16string* texto : {&e.Evento, &e.Data, &e.Arquivo}) {
            pagina << "    " << Abrir_Celula(ALINHA_ESQUERDA, 0, 0);
            pagina.Texto_Corrida(*texto);
            pagina << Fechar_Celula(true);
        }
        pagina << "  </tr>\n";
    }
    pagina << "</table>\n";
}

} // namespace

void Pagina_Campeonato(const SCampeonato& c, bool para_navegador, Pagina& pagina) {
    const SLarguras larguras = Larguras(c);
    // Pilot and total make two columns beside the stages, and the chance makes a third. Title and
    // rules rows span this number.
    const int colunas = static_cast<int>(c.Etapas.size()) + (Com_Chances(c) ? 3 : 2);
    Abrir_Pagina(pagina, para_navegador);
    Abrir_Secao(pagina, para_navegador);
    pagina << Linha_Tabela;
    Linha_Titulo_Campeonato(pagina, c, colunas, nullptr);
    Linha_Cabecalho(pagina, c, larguras);
    for (std::size_t i = 0; i < c.Pilotos.size(); ++i) {
        Linha_Piloto(pagina, c, c.Pilotos, i, larguras, para_navegador);
    }
    Linha_Regras(pagina, c, colunas);
    pagina << "</table>\n<br>\n";
    // Class tables reuse the overall widths and column count. The rules are not repeated under
    // them, as they apply to the whole championship.
    for (const SClasse& classe : c.Classes) {
        pagina << Linha_Tabela;
        Linha_Titulo_Campeonato(pagina, c, colunas, &classe);
        Linha_Cabecalho(pagina, c, larguras);
        for (std::size_t i = 0; i < classe.Pilotos.size(); ++i) {
            Linha_Piloto(pagina, c, classe.Pilotos, i, larguras, para_navegador);
        }
        pagina << "</table>\n<br>\n";
    }
    if (c.Recordes) {
        Tabela_Recordes(pagina, c, *c.Recordes);
    }
    Tabela_Etapas(pagina, c);
    Gravar_Rodape(ARQUIVO_PAGINA_CAMPEONATO, para_navegador, pagina);
    Fechar_Secao(pagina, para_navegador);
    Fechar_Pagina(pagina);
}

namespace {

// Header and rows are written by separate loops and must keep one order: place, pilot, total,
// stages, discards, tie-break and, while planned stages remain, the chance.
std::string Csv(const SCampeonato& c, const std::vector<SPiloto_Campeonato>& pilotos) {
    Planilha csv;
    csv.Cabecalho({"Posição", "Piloto", "Total"});
    for (std::size_t s = 0; s < c.Etapas.size(); ++s) {
        csv.Texto(Para_Utf8(Rotulo_Etapa(s)));
    }
    csv.Texto("Descartes").Texto("Desempate");
    if (Com_Chances(c)) {
        csv.Texto("Situação");
    }
    csv.Fim_Da_Linha();
    for (std::size_t i = 0; i < pilotos.size(); ++i) {
        const SPiloto_Campeonato& piloto = pilotos[i];
        csv.Numero(static_cast<int64_t>(i) + 1)
            .Texto(Para_Utf8(piloto.Nome))
            .Texto(std::to_string(piloto.Total));
        std::string descartes;
        for (std::size_t s = 0; s < piloto.Etapas.size(); ++s) {
            const SResultado_Etapa& r = piloto.Etapas[s];
            // An absence leaves the field empty, which sets it apart from a finish that scored 0.
            csv.Texto(r.Posicao != 0 ? std::to_string(r.Pontos) : std::string());
            if (r.Descartado) {
                // Discarded stages are collected by label, separated by spaces, into a single
                // field.
                descartes += (descartes.empty() ? "" : " ") + Para_Utf8(Rotulo_Etapa(s));
            }
        }
        csv.Texto(descartes).Texto(Para_Utf8(piloto.Desempate));
        if (Com_Chances(c)) {
            csv.Texto(piloto.Chance ? Para_Utf8(Texto_Chance(*piloto.Chance)) : std::string());
        }
        csv.Fim_Da_Linha();
    }
    // Bytes is called on a moved planilha, so csv must not be used after this.
    return std::move(csv).Bytes();
}

} // namespace

std::string Csv_Campeonato(const SCampeonato& c) {
    return Csv(c, c.Pilotos);
}

std::string Csv_Classe(const SCampeonato& c, const SClasse& classe) {
    // The stage columns still come from the whole championship, so a class file has the same
    // columns as the overall one.
    return Csv(c, classe.Pilotos);
}
