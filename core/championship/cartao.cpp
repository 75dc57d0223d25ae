/*
 * Draws each ranked pilot's share card as one self-contained SVG string. Cartoes_Evento walks the
 * event ranking from Classificar_Etapa; for each pilot it picks the view to show, computes that
 * view's classification, and uses it for both the lap count and the chart of places. Best laps are
 * collected once for the event, before the loop. The drawing helpers share fixed pixel coordinates
 * and return fragments that are appended in painting order, background first, since SVG paints
 * later elements over earlier ones.
 */
#include "championship/cartao.h"

#include "championship/campeonato.h"
#include "race/fases.h"
#include "race/palavra_arquivo.h"
#include "race/texto.h"
#include "report/classificacao.h"
#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/grafico.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_set>

namespace {

constexpr std::string_view Fonte_Cartao = "DejaVu Sans, Verdana, Arial, sans-serif";
constexpr std::string_view Fundo_Cartao = "#10243E";
constexpr std::string_view Claro_Cartao = "#FFFFFF";
constexpr std::string_view Suave_Cartao = "#9FB3C8";
// Left and right margin; it leaves 1080 - 2 * 80 = 920 units for text, tiles and chart.
constexpr int Margem_Cartao = 80;

// Works on UTF-8 bytes: the escaped characters are all ASCII, so the bytes of an accented letter
// pass through whole. The cast to unsigned matters where char is signed, because bytes from 0x80
// up would otherwise compare as negative and turn into blanks.
std::string Texto_Xml(std::u16string_view texto) {
    std::string saida;
    for (const char c : Para_Utf8(texto)) {
        switch (c) {
        case '&':
            saida += "&amp;";
            break;
        case '<':
            saida += "&lt;";
            break;
        case '>':
            saida += "&gt;";
            break;
        case '"':
            saida += "&quot;";
            break;
        default:
            // Controls have no place in XML text.
            saida += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return saida;
}

// A line of text; one too wide for the card is squeezed into it instead of running off the edge.
std::string Linha_Texto_Cartao(int x, int y, int tamanho, std::string_view cor, std::u16string_view texto,
                               bool negrito = false) {
    const int largura_max = LARGURA_CARTAO - 2 * Margem_Cartao;
    // Real glyph widths are not known here, so each UTF-16 unit counts as 0.62 of the font size.
    // At size 72 that is 44.64 a unit: 20 units give about 893 and stay as they are, 21 give about
    // 937 and pass the 920 limit.
    const double estimada = 0.62 * tamanho * static_cast<double>(texto.size());
    std::string linha = "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" font-size=\"" +
                        std::to_string(tamanho) + "\" fill=\"" + std::string(cor) + "\"";
    if (negrito) {
        linha += " font-weight=\"bold\"";
    }
    if (estimada > largura_max) {
        // textLength fixes the exact width, so it is left off text that is estimated to fit; there
        // it would stretch the letters across the card.
        linha += " textLength=\"" + std::to_string(largura_max) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    }
    return linha + ">" + Texto_Xml(texto) + "</text>\n";
}

// Each pilot's best lap over the event's ranked races: the first of the smallest.
std::map<int32_t, SVolta_Propria> Melhores_Voltas(const SModelo& modelo) {
    std::map<int32_t, SVolta_Propria> melhores;
    for (const SVolta_Propria& v : Voltas_Proprias(modelo)) {
        const auto [melhor, novo] = melhores.try_emplace(v.Piloto, v);
        // Laps come in race then pilot order and a tie does not replace the one held, so the
        // earlier race and its lane stay.
        if (!novo && v.Tempo < melhor->second.Tempo) {
            melhor->second = v;
        }
    }
    return melhores;
}

// The final the pilot was ranked in, else the phase-1 standings.
int32_t Visao_Do_Piloto(const SModelo& modelo, int32_t piloto) {
    for (const auto& [indice, corrida] : modelo.Corridas) {
        if (Na_Fase(modelo, 1, indice) && corrida.Pilotos.contains(piloto)) {
            return indice;
        }
    }
    return VISAO_GERAL;
}

// The place after each heat, 1 first, as the view's progression chart draws it.
std::vector<int> Lugares(const SModelo& modelo, const SClassificacao& trabalho, int32_t piloto) {
    const SGrafico grafico = Calcular_Grafico(modelo, trabalho);
    std::vector<int> lugares;
    for (int s = 0; s < Fendas_Da_Pagina(modelo); ++s) {
        const std::vector<SParcial>& parciais = grafico.Parciais[s];
        for (std::size_t k = 0; k < parciais.size(); ++k) {
            if (parciais[k].Piloto == piloto) {
                // Each heat's list runs from last place to first, so the place is counted from its
                // end: of 8 pilots, index 7 is 1st and index 0 is 8th. A pilot missing from a heat
                // adds nothing, so the result can be shorter than the number of heats, or empty.
                lugares.push_back(static_cast<int>(parciais.size() - k));
            }
        }
    }
    return lugares;
}

std::string Linha_Progressao(const std::vector<int>& lugares, int pilotos) {
    constexpr int x0 = Margem_Cartao, y0 = 1010, largura = LARGURA_CARTAO - 2 * Margem_Cartao, altura = 200;
    const std::string fundo = "<rect x=\"" + std::to_string(x0) + "\" y=\"" + std::to_string(y0) +
                              "\" width=\"" + std::to_string(largura) + "\" height=\"" +
                              std::to_string(altura) + "\" rx=\"18\" fill=\"#1C3A5E\"/>\n";
    if (lugares.empty()) {
        return fundo;
    }
    // First place at the top; the labels of the top and bottom places at the left.
    std::string pontos, marcas;
    const int n = static_cast<int>(lugares.size());
    const auto y_do_lugar = [&](int lugar) {
        // Place 1 sits at y = 1050 and the last at 1170; of 5 pilots, 3rd is at 1050 + 2 * 120 / 4
        // = 1110. A single pilot skips what would be a division by zero.
        return y0 + 40 + (pilotos <= 1 ? 0 : (lugar - 1) * (altura - 80) / (pilotos - 1));
    };
    for (int i = 0; i < n; ++i) {
        // Points spread over 750 units from x = 210: four heats land at 210, 460, 710 and 960. A
        // lone heat goes to the middle, 585, as n - 1 would be 0.
        const int x = x0 + 130 + (n == 1 ? (largura - 170) / 2 : i * (largura - 170) / (n - 1));
        const int y = y_do_lugar(lugares[i]);
        pontos += (i > 0 ? " " : "") + std::to_string(x) + "," + std::to_string(y);
        marcas += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) +
                  "\" r=\"10\" fill=\"" + std::string(Claro_Cartao) + "\"/>\n";
    }
    std::string rotulos = Linha_Texto_Cartao(x0 + 24, y_do_lugar(1) + 10, 28, Suave_Cartao, u"1º");
    // With one pilot both labels would be the same text at the same height.
    if (pilotos > 1) {
        rotulos += Linha_Texto_Cartao(x0 + 24, y_do_lugar(pilotos) + 10, 28, Suave_Cartao,
                                      Ascii(std::to_string(pilotos)) + u"º");
    }
    return fundo + rotulos + "<polyline points=\"" + pontos +
           "\" fill=\"none\" stroke=\"#F5B942\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n" + marcas;
}

// One tile of 290 x 190. The caller sets them 315 apart, so the third ends at 80 + 630 + 290 =
// 1000, the right margin. A value of more than 8 units is squeezed into 242, the tile less 24 on
// each side; an empty cor_faixa leaves out the coloured strip.
std::string Quadro(int x, std::u16string_view titulo, std::u16string_view valor, std::string_view cor_faixa) {
    std::string svg = "<rect x=\"" + std::to_string(x) +
                      "\" y=\"720\" width=\"290\" height=\"190\" rx=\"18\" fill=\"#1C3A5E\"/>\n";
    if (!cor_faixa.empty()) {
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"720\" width=\"290\" height=\"14\" fill=\"" +
               std::string(cor_faixa) + "\"/>\n";
    }
    svg += "<text x=\"" + std::to_string(x + 24) + "\" y=\"790\" font-size=\"30\" fill=\"" +
           std::string(Suave_Cartao) + "\">" + Texto_Xml(titulo) + "</text>\n";
    svg += "<text x=\"" + std::to_string(x + 24) +
           "\" y=\"870\" font-size=\"58\" font-weight=\"bold\" fill=\"" + std::string(Claro_Cartao) + "\"" +
           (valor.size() > 8 ? " textLength=\"242\" lengthAdjust=\"spacingAndGlyphs\"" : "") + ">" +
           Texto_Xml(valor) + "</text>\n";
    return svg;
}

} // namespace

std::vector<SCartao> Cartoes_Evento(const SModelo& modelo) {
    std::vector<SCartao> cartoes;
    const std::vector<int32_t> ordem = Classificar_Etapa(modelo);
    const std::map<int32_t, SVolta_Propria> melhores = Melhores_Voltas(modelo);
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const int32_t piloto = ordem[i];
        const int32_t visao = Visao_Do_Piloto(modelo, piloto);
        const SClassificacao trabalho = Calcular_Classificacao(modelo, visao);
        const auto dados = trabalho.Dados_Vista.find(piloto);
        // A pilot without data in this view shows 0 laps.
        const int voltas = dados != trabalho.Dados_Vista.end() ? Voltas_Da_Pagina(modelo, dados->second) : 0;
        const auto achada = melhores.find(piloto);
        const SVolta_Propria melhor =
            achada != melhores.end() ? achada->second : SVolta_Propria{0, 0, SEM_TEMPO, 0};
        const std::u16string nome = Piloto_De(modelo, piloto).Nome;
        const std::u16string onde =
            visao == VISAO_GERAL ? u"Classificação geral" : Corrida_De(modelo, visao).Nome;

        std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                          std::to_string(LARGURA_CARTAO) + "\" height=\"" + std::to_string(ALTURA_CARTAO) +
                          "\" viewBox=\"0 0 " + std::to_string(LARGURA_CARTAO) + " " +
                          std::to_string(ALTURA_CARTAO) + "\" font-family=\"" + std::string(Fonte_Cartao) +
                          "\">\n";
        svg += "<rect width=\"" + std::to_string(LARGURA_CARTAO) + "\" height=\"" +
               std::to_string(ALTURA_CARTAO) + "\" fill=\"" + std::string(Fundo_Cartao) + "\"/>\n";
        svg += Linha_Texto_Cartao(Margem_Cartao, 150, 46, Claro_Cartao, modelo.Nome_Evento, true);
        svg += Linha_Texto_Cartao(Margem_Cartao, 210, 34, Suave_Cartao, modelo.Data_Evento);
        svg += Linha_Texto_Cartao(Margem_Cartao, 480, 260, Claro_Cartao, Ascii(std::to_string(i + 1)) + u"º",
                                  true);
        svg += Linha_Texto_Cartao(Margem_Cartao, 590, 72, Claro_Cartao, nome, true);
        svg += Linha_Texto_Cartao(Margem_Cartao, 655, 38, Suave_Cartao, onde);
        svg += Quadro(Margem_Cartao, u"Voltas", Ascii(std::to_string(voltas)), {});
        const bool tem_volta = melhor.Tempo != SEM_TEMPO;
        svg += Quadro(Margem_Cartao + 315, u"Melhor volta",
                      tem_volta ? Ascii(Segundos_Com_Virgula(melhor.Tempo) + " s") : u"-", {});
        // Lanes count from 1 and Cor_Fundo from 0. Without a lap the lane is 0, which would index
        // before the table, so tem_volta guards both the name and the colour.
        svg +=
            Quadro(Margem_Cartao + 630, u"Na fenda", tem_volta ? De_Utf8(Nome_Da_Fenda(melhor.Fenda)) : u"-",
                   tem_volta ? Cor_Fundo[melhor.Fenda - 1] : std::string_view{});
        svg += Linha_Texto_Cartao(Margem_Cartao, 990, 30, Suave_Cartao, u"Posição a cada bateria");
        svg += Linha_Progressao(Lugares(modelo, trabalho, piloto),
                                static_cast<int>(trabalho.Classificacao.size()));
        svg += Linha_Texto_Cartao(Margem_Cartao, 1290, 28, Suave_Cartao, u"gerador-relatorio");
        svg += "</svg>\n";
        cartoes.push_back({piloto, nome, std::move(svg)});
    }
    return cartoes;
}

std::u16string Nome_Cartoes(std::u16string_view arquivo_corrida) {
    std::u16string nome(Nome_Do_Arquivo(arquivo_corrida));
    // The cut is at the last dot: "copa.final.ini" gives "copa.final_cartoes", and a name without
    // a dot is kept whole.
    if (const auto ponto = nome.rfind(u'.'); ponto != std::u16string::npos) {
        nome.resize(ponto);
    }
    return nome + u"_cartoes";
}

// The lambda takes the card by reference, so the view it returns points into the caller's cards
// and not into a copy already gone.
std::vector<std::u16string> Arquivos_Cartoes(const std::vector<SCartao>& cartoes) {
    // The pilot pages' rule: one file a name, apart by full case folding, cut to fit.
    return Nomes_Unicos(
        u"", cartoes, [](const SCartao& c) { return std::u16string_view(c.Nome); }, u".png");
}
