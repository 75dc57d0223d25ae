/*
 * Reduces a view to leaderboard rows of plain values, ready for a screen to draw.
 * Classificacao_Telao picks the source by the view: the qualifying ranking, with gaps in seconds,
 * or the calculated classification, with gaps in laps. Fields that do not apply to a row keep
 * their empty defaults.
 */
#include "report/telao.h"

#include "report/classificacao.h"
#include "report/formatar_html.h"
#include "report/formatos.h"

#include <cstdio>

namespace {

void Cor_Da_Fenda(SLinha_Telao& linha, int fenda) {
    // Lanes count from 1 and the colour tables from 0: lane 3 takes entry 2. An invalid lane
    // leaves both colours empty.
    if (Fenda_Valida(fenda) != 0) {
        linha.Cor = Cor_Fundo[fenda - 1];
        linha.Cor_Texto = Cor_Texto[fenda - 1];
    }
}

std::vector<SLinha_Telao> Da_Tomada(const SModelo& modelo) {
    std::vector<SLinha_Telao> linhas;
    const auto& ranking = modelo.Qualificacao[1];
    // Without a valid time in first place there is nothing to measure from, and Diferenca stays
    // empty in every row.
    const auto primeiro = ranking.empty() ? std::nullopt : Tempo_Valido(ranking.front().Melhor);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const SQualificacao& e = ranking[i];
        SLinha_Telao linha;
        linha.Posicao = static_cast<int32_t>(i) + 1;
        linha.Numero = e.Piloto;
        linha.Piloto = Piloto_De(modelo, e.Piloto).Nome;
        linha.Voltas = e.Voltas;
        // A pilot without a valid time keeps the row, with position, name and laps, but gets no
        // best, colours or gaps.
        if (const auto proprio = Tempo_Valido(e.Melhor)) {
            linha.Melhor = Segundos_Com_Virgula(*proprio);
            Cor_Da_Fenda(linha, e.Fenda);
            if (primeiro && i > 0) {
                linha.Diferenca = "+" + Segundos_Com_Virgula(*proprio - *primeiro);
            }
            // The ranking puts the faster best first, so the one ahead is never slower.
            if (const auto anterior = i > 0 ? Tempo_Valido(ranking[i - 1].Melhor) : std::nullopt;
                anterior && *anterior <= *proprio) {
                linha.Anterior = "+" + Segundos_Com_Virgula(*proprio - *anterior);
            }
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

std::vector<SLinha_Telao> Da_Corrida(const SModelo& modelo, int32_t visao) {
    std::vector<SLinha_Telao> linhas;
    const SClassificacao trabalho = Calcular_Classificacao(modelo, visao);
    int32_t voltas_lider = 0;
    for (const int32_t piloto : trabalho.Classificacao) {
        const SDados& d = trabalho.Dados_Vista.at(piloto);
        SLinha_Telao linha;
        // The row is added at the end of the loop, so size() counts the pilots ahead and back()
        // below is the one just ahead.
        linha.Posicao = static_cast<int32_t>(linhas.size()) + 1;
        linha.Numero = piloto;
        linha.Piloto = Piloto_De(modelo, piloto).Nome;
        linha.Voltas = Voltas_Da_Pagina(modelo, d);
        if (linhas.empty()) {
            voltas_lider = linha.Voltas;
        } else {
            // Gaps are this pilot's laps minus the other's: with 50, 48 and 46 laps, the third row
            // gets "-4" to the leader and "-2" to the one ahead. Equal laps give "0".
            linha.Diferenca = std::to_string(linha.Voltas - voltas_lider);
            linha.Anterior = std::to_string(linha.Voltas - linhas.back().Voltas);
        }
        if (const auto proprio = Tempo_Proprio(d.Melhor, d.Fenda_Melhor)) {
            linha.Melhor = Segundos_Com_Virgula(proprio->tempo);
            Cor_Da_Fenda(linha, proprio->fenda);
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

} // namespace

std::vector<SLinha_Telao> Classificacao_Telao(const SModelo& modelo, int32_t visao) {
    if (visao == VISAO_TOMADA) {
        return Da_Tomada(modelo);
    }
    // Views from 0 up are accepted as they are; of the negative ones, only the general views named
    // here have a classification to show.
    if (visao >= 0 || visao == VISAO_GERAL || visao == VISAO_GERAL_SEMIS || visao == VISAO_GERAL_FINAIS) {
        return Da_Corrida(modelo, visao);
    }
    return {};
}
