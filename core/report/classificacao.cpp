/*
 * Works out the standings of one view and the column layout of its page. Calcular_Classificacao
 * asks Selecao which races count, copies one record per pilot, sorts the pilots with Supera, then
 * finds the extremes and marks the records that reach them. The model is only read; marks go on
 * the copies. Lane numbers and lane counts pass through Fenda_Valida and Fendas_Da_Pagina before
 * they index the per-lane arrays.
 */
#include "report/classificacao.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Gives a flag per race number; races beyond its end are not selected. The semifinals and the
// general view share the same phase.
std::vector<bool> Selecao(const SModelo& modelo, int32_t visao) {
    switch (visao) {
    case VISAO_GERAL_FINAIS:
        return modelo.Fases[1];
    case VISAO_GERAL_SEMIS:
    case VISAO_GERAL:
        return modelo.Fases[0];
    default:
        break;
    }
    if (visao < 0 || (!modelo.Corridas.contains(visao) && !modelo.Dados.contains(visao))) {
        return {}; // a race the model lacks selects nothing, however large its number
    }
    // Race 3 gives four flags with only the last one set.
    std::vector<bool> selecao(static_cast<std::size_t>(visao) + 1);
    selecao.back() = true;
    return selecao;
}

} // namespace

// Lanes count from 1, which frees 0 to mean none; callers must test for it before they subtract 1
// to index.
int Fenda_Valida(int fenda) {
    return fenda >= 1 && fenda <= MAX_FENDAS ? fenda : 0;
}

// The loops over lanes use this count as their limit, so it must not exceed the array size.
int Fendas_Da_Pagina(const SModelo& modelo) {
    return std::min<int>(modelo.Num_Fendas, MAX_FENDAS);
}

std::optional<uint32_t> Tempo_Valido(uint32_t tempo) {
    if (tempo == 0 || tempo >= SEM_TEMPO) {
        return std::nullopt;
    }
    return tempo;
}

std::optional<STempo_Proprio> Tempo_Proprio(const uint32_t (&tempos)[MAX_FENDAS], uint8_t fenda) {
    const int f = Fenda_Valida(fenda);
    if (f == 0) {
        return std::nullopt;
    }
    const auto tempo = Tempo_Valido(tempos[f - 1]);
    if (!tempo) {
        return std::nullopt;
    }
    return STempo_Proprio{*tempo, f};
}

int Voltas_Da_Pagina(const SModelo& modelo, const SDados& dados) {
    int voltas = 0;
    for (int i = 0; i < Fendas_Da_Pagina(modelo); ++i) {
        voltas += dados.Voltas[i];
    }
    return voltas;
}

uint16_t Soma_Penalidades(const SModelo& modelo, const SDados& dados) {
    uint16_t soma = 0;
    for (int i = 0; i < Fendas_Da_Pagina(modelo); ++i) {
        // The sum wraps at 65536: 65530 plus 10 leaves 4.
        soma = static_cast<uint16_t>(soma + dados.Penalidades[i]);
    }
    return soma;
}

// Must stay strict, false both ways on a full tie, because the sort requires it and relies on it
// to keep tied pilots in order.
bool Supera(const SDados& a, const SDados& b) {
    return a.Total_Voltas > b.Total_Voltas || (a.Total_Voltas == b.Total_Voltas && a.Zona > b.Zona);
}

SClassificacao Calcular_Classificacao(const SModelo& modelo, int32_t visao) {
    SClassificacao trabalho;
    const std::vector<bool> selecao = Selecao(modelo, visao);

    // The first selected race a pilot drove in gives the record; later ones are ignored.
    for (const auto& [corrida, dados] : modelo.Dados) {
        // The selection may be shorter than the race number, or empty, so its size is tested
        // before the index is used.
        if (corrida < 0 || static_cast<std::size_t>(corrida) >= selecao.size() ||
            !selecao[static_cast<std::size_t>(corrida)]) {
            continue;
        }
        for (const auto& [piloto, registro] : dados) {
            // emplace leaves an existing entry alone, so the order of modelo.Dados decides which
            // record a pilot keeps.
            trabalho.Dados_Vista.emplace(piloto, registro);
        }
    }

    auto& ordem = trabalho.Classificacao;
    ordem.reserve(trabalho.Dados_Vista.size());
    // The map yields ascending pilot numbers, the order that the stable sort preserves among ties.
    for (const auto& entrada : trabalho.Dados_Vista) {
        ordem.push_back(entrada.first);
    }
    // Stable, so pilots equal in laps and zone keep ascending number.
    std::stable_sort(ordem.begin(), ordem.end(), [&vista = trabalho.Dados_Vista](int32_t a, int32_t b) {
        return Supera(vista.at(a), vista.at(b));
    });

    const int fendas = Fendas_Da_Pagina(modelo);
    SDestaques& destaques = trabalho.Destaques;
    for (const auto& [piloto, d] : trabalho.Dados_Vista) {
        // The overall bests use the lane that each record names, checked against the array size
        // and not against the page's lane count. They keep their starting 0xFFFFFFFF when no
        // record supplies a time.
        if (const int f = Fenda_Valida(d.Fenda_Melhor); f != 0 && d.Melhor[f - 1] < destaques.Melhor_Geral) {
            destaques.Melhor_Geral = d.Melhor[f - 1];
        }
        if (const int f = Fenda_Valida(d.Fenda_Media); f != 0 && d.Media[f - 1] < destaques.Media_Geral) {
            destaques.Media_Geral = d.Media[f - 1];
        }
        for (int i = 0; i < fendas; ++i) {
            // The marking loop below applies the same test; the two must agree, or a lane left out
            // of the extremes could still be marked.
            if (!Andou_Na_Fenda(d, i)) {
                continue;
            }
            destaques.Max_Voltas[i] = std::max(destaques.Max_Voltas[i], d.Voltas[i]);
            destaques.Min_Melhor[i] = std::min(destaques.Min_Melhor[i], d.Melhor[i]);
            destaques.Min_Media[i] = std::min(destaques.Min_Media[i], d.Media[i]);
        }
    }
    // A second pass, because the extremes are final only after all records are seen. Ties are all
    // marked: with 20, 22 and 22 laps, two pilots get the mark.
    for (auto& [piloto, d] : trabalho.Dados_Vista) {
        for (int i = 0; i < fendas; ++i) {
            if (!Andou_Na_Fenda(d, i)) {
                continue;
            }
            d.Marca_Voltas[i] = d.Voltas[i] == destaques.Max_Voltas[i];
            d.Marca_Melhor[i] = d.Melhor[i] == destaques.Min_Melhor[i];
            d.Marca_Media[i] = d.Media[i] == destaques.Min_Media[i];
        }
    }
    return trabalho;
}

SColunas Calcular_Colunas(const SModelo& modelo, const SOpcoes& opcoes) {
    SColunas c;
    c.Mostrar_Tomada = opcoes.Tomada && !modelo.Sem_Tomada;
    c.Mostrar_TP = opcoes.Time_Penalti;
    c.Mostrar_CO = opcoes.Correcao;
    c.Mostrar_Mapa = opcoes.Volta || opcoes.Melhor || opcoes.Media;
    c.Mostrar_Grafico = opcoes.Progressao;

    const int fendas = Fendas_Da_Pagina(modelo);
    const int tomada = c.Mostrar_Tomada ? 1 : 0;
    const int tp = c.Mostrar_TP ? 1 : 0;
    const int co = c.Mostrar_CO ? 1 : 0;
    // The 2 stands for the columns no option removes. Eight lanes with all three optional columns
    // make 13.
    c.Num_Colunas = tomada + fendas + tp + co + 2;

    // Unsigned 16-bit arithmetic, quotients truncated; the widths need not add up to 100.
    const auto n = static_cast<uint16_t>(std::max(fendas + tp + co + tomada, 1));
    // With eight lanes, the three optional columns and no Voltas_por_Fenda, n is 11: pilot 64 / 11
    // + 12 = 17, total 48 / 11 + 4 = 8, TP and CO 2 each, which leaves 71 and gives each lane 71 /
    // 9 = 7.
    c.Largura_Piloto = static_cast<uint16_t>(64 / n + 12);
    c.Largura_Total = static_cast<uint16_t>(48 / n + 4 + (opcoes.Voltas_por_Fenda ? 4 : 0));
    c.Largura_TP = static_cast<uint16_t>(c.Mostrar_TP ? c.Largura_Total / 4 : 0);
    c.Largura_CO = static_cast<uint16_t>(c.Mostrar_CO ? c.Largura_Total / 4 : 0);
    const auto resto =
        static_cast<uint16_t>(100 - c.Largura_Piloto - c.Largura_Total - c.Largura_TP - c.Largura_CO);
    // The qualifying column shares the remainder with the lanes; the lower limit of 1 avoids a
    // division by zero.
    c.Largura_Fenda = static_cast<uint16_t>(resto / std::max(fendas + tomada, 1));
    return c;
}
