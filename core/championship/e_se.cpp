/*
 * Recomputes one season under several sets of rules and lays the outcomes side by side in an HTML
 * table. Calcular_Cenarios crosses three points tables with two discard counts, skips repeated
 * sets and runs Calcular_Campeonato once for each set kept. It stores the places and totals at the
 * index each pilot has in the club's standings. Pagina_E_Se depends on that index: row i,
 * c.Pilotos[i] and Posicoes[i] must mean the same pilot, so both functions need the same standings
 * in the same order.
 */
#include "championship/e_se.h"

#include "championship/pagina_campeonato.h"
#include "race/texto.h"
#include "report/formatar_html.h"
#include "report/rodape.h"

#include <algorithm>
#include <map>

namespace {

// Index 0 holds first place. Calcular_Cenarios takes the address of both tables, so they have to
// outlive its loop.
const std::vector<uint32_t> Tabela_MotoGP = {25, 20, 16, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const std::vector<uint32_t> Tabela_Clube = {10, 8, 6, 5, 4, 3, 2, 1};

// Where a place differs from the club's: a light yellow cell and an arrow up or down.
constexpr std::string_view Cor_Mudou = "#FFF2A8";

// Zero and one have wordings of their own; from two up the number is written out, as in "com 2
// descartes".
std::u16string Descricao_Descartes(uint32_t descartes) {
    if (descartes == 0) {
        return u"sem descartes";
    }
    return descartes == 1 ? u"com 1 descarte" : u"com " + Ascii(std::to_string(descartes)) + u" descartes";
}

} // namespace

std::vector<SCenario> Calcular_Cenarios(std::span<const SModelo> etapas, const SCampeonato& campeonato) {
    const SRegras& clube = campeonato.Regras;
    // A club with 2 discards is compared at 2 and 0, a club with none at 0 and 1, so the two
    // choices always differ.
    const uint32_t outro_descarte = clube.Descartes > 0 ? 0 : 1;
    std::vector<std::pair<std::u16string, SRegras>> regras;
    const std::pair<std::u16string_view, const std::vector<uint32_t>*> tabelas[] = {
        {u"Do clube", &clube.Pontos}, {u"MotoGP", &Tabela_MotoGP}, {u"10-8-6-5-4-3-2-1", &Tabela_Clube}};
    for (const auto& [nome, tabela] : tabelas) {
        for (const uint32_t descartes : {clube.Descartes, outro_descarte}) {
            // Starting from a copy of the club's rules carries over what is not replaced below,
            // the fastest-lap bonus among it.
            SRegras r = clube;
            r.Pontos = *tabela;
            r.Descartes = descartes;
            // Zero stands for no planned length, which Conferir_Etapas_Planejadas accepts for any
            // number of stages.
            r.Etapas_Planejadas = 0;
            regras.emplace_back(std::u16string(nome) + u", " + Descricao_Descartes(descartes), r);
        }
    }

    // Maps a pilot's key to the row held in the club's standings, since each recalculation may
    // order the pilots differently.
    std::map<std::u16string, std::size_t> lugar;
    for (std::size_t i = 0; i < campeonato.Pilotos.size(); ++i) {
        lugar.emplace(campeonato.Pilotos[i].Chave, i);
    }
    std::vector<SCenario> cenarios;
    for (const auto& [nome, r] : regras) {
        // A structured binding captured by a lambda is refused by some compilers (emscripten's clang).
        const SRegras& estas = r;
        // Points and discards are enough to compare, as the remaining rules are the same copy in
        // each set. A club already on 10-8-6-5-4-3-2-1 gets four columns instead of six, and the
        // first name, "Do clube", is the one kept.
        const bool repetido = std::any_of(cenarios.begin(), cenarios.end(), [&estas](const SCenario& c) {
            return c.Regras.Pontos == estas.Pontos && c.Regras.Descartes == estas.Descartes;
        });
        if (repetido) {
            continue;
        }
        // One slot per club pilot, starting at 0; a pilot not found in the recalculated standings
        // would keep that 0.
        SCenario cenario{nome, r, std::vector<uint32_t>(campeonato.Pilotos.size()),
                         std::vector<uint64_t>(campeonato.Pilotos.size())};
        // The season is calculated again from the stages because the kept results and the order
        // both depend on the points table.
        const SCampeonato outro = Calcular_Campeonato(etapas, r, campeonato.Nome);
        for (std::size_t k = 0; k < outro.Pilotos.size(); ++k) {
            if (const auto i = lugar.find(outro.Pilotos[k].Chave); i != lugar.end()) {
                // The place comes from k but is stored at the club's index: if the club's third
                // pilot wins here, Posicoes[2] becomes 1.
                cenario.Posicoes[i->second] = static_cast<uint32_t>(k + 1);
                cenario.Totais[i->second] = outro.Pilotos[k].Total;
            }
        }
        cenarios.push_back(std::move(cenario));
    }
    return cenarios;
}

void Pagina_E_Se(const SCampeonato& c, const std::vector<SCenario>& cenarios, bool para_navegador,
                 Pagina& pagina) {
    const int colunas = static_cast<int>(cenarios.size()) + 1;
    const int largura_piloto = 22;
    // Whole percents, rounded down: six scenarios get 78 / 6 = 13 each, four get 19. The test for
    // an empty list prevents a division by zero.
    const int largura = cenarios.empty() ? 0 : (100 - largura_piloto) / static_cast<int>(cenarios.size());
    Abrir_Pagina(pagina, para_navegador);
    Abrir_Secao(pagina, para_navegador);
    pagina << Linha_Tabela;
    Abrir_Linha_Titulo(pagina, colunas);
    pagina.Texto_Corrida(c.Nome);
    pagina << "<br>E se as regras fossem outras? (" << static_cast<int64_t>(c.Etapas.size())
           << (c.Etapas.size() == 1 ? " etapa)" : " etapas)");
    Fechar_Linha_Titulo(pagina);
    pagina << "  <tr>\n    " << Abrir_Celula(ALINHA_ESQUERDA, -largura_piloto, 0) << "Piloto"
           << Fechar_Celula(true);
    for (const SCenario& cenario : cenarios) {
        pagina << "    " << Abrir_Celula(ALINHA_CENTRO, -largura, 22, {}, Cor_Fundo_Tomada);
        pagina.Texto(cenario.Nome);
        pagina << "<br>" << Abrir_Fonte(1);
        pagina.Texto(Escrever_Pontos(cenario.Regras.Pontos));
        pagina << Fechar_Fonte(false) << Fechar_Celula(true);
    }
    pagina << "  </tr>\n";
    for (std::size_t i = 0; i < c.Pilotos.size(); ++i) {
        pagina << "  <tr>\n";
        Celula_Texto(pagina, ALINHA_ESQUERDA, c.Pilotos[i].Nome, -largura_piloto);
        for (const SCenario& cenario : cenarios) {
            const uint32_t posicao = cenario.Posicoes[i];
            // The rows follow the club's order, so the club's place is the row index plus one.
            const auto clube = static_cast<uint32_t>(i + 1);
            const bool mudou = posicao != clube;
            pagina << "    "
                   << Abrir_Celula(ALINHA_CENTRO, -largura, 0, {},
                                   mudou ? Texto_Opcional(Cor_Mudou) : Texto_Opcional());
            pagina << (mudou ? "<b>" : "") << static_cast<int64_t>(posicao) << Ordinal;
            if (mudou) {
                // Up when the place is better than the club's.
                pagina << (posicao < clube ? " &#9650;" : " &#9660;")
                       << static_cast<int64_t>(posicao < clube ? clube - posicao : posicao - clube) << "</b>";
            }
            pagina << "<br>" << Abrir_Fonte(1) << static_cast<int64_t>(cenario.Totais[i])
                   << (cenario.Totais[i] == 1 ? " ponto" : " pontos") << Fechar_Fonte(false)
                   << Fechar_Celula(true);
        }
        pagina << "  </tr>\n";
    }
    // The cell spans the pilot column and all the scenarios, so colunas has to count both.
    pagina
        << "  <tr>\n    <td colspan=\"" << int64_t{colunas} << "\" align=\"left\">" << Abrir_Fonte(1)
        << "Cada coluna refaz a temporada inteira com a tabela de pontos e os descartes dela; a volta mais "
           "r\xE1pida vale o mesmo b\xF4nus do clube. Lugares diferentes dos da regra do clube aparecem "
           "marcados "
           "(&#9650; subiu, &#9660; desceu)."
        << Fechar_Fonte(false) << Fechar_Celula(true) << "  </tr>\n";
    pagina << "</table>\n";
    Gravar_Rodape(ARQUIVO_PAGINA_E_SE, para_navegador, pagina);
    Fechar_Secao(pagina, para_navegador);
    Fechar_Pagina(pagina);
}
