/*
 * Turns a list of stages and a set of rules into a ranked season table, for everyone or for a set
 * of name keys. Each stage is first reduced to one ranking, its name keys and its best laps.
 * Calcular then matches pilots across stages by name key, not by number, gives positions and
 * points, drops the lowest scores and sorts with tie-breaks. Each of these steps reads what the
 * one before it wrote, so their order must stay. Class tables take the same path, with the other
 * pilots removed before positions are given.
 */
#include "championship/campeonato.h"

#include "championship/explicacao.h"
#include "championship/nomes.h"
#include "race/fases.h"
#include "race/texto.h"
#include "report/classificacao.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace {

// Decimal digits are ASCII, so each char widens directly to one UTF-16 unit.
std::u16string Numero(uint64_t n) {
    const std::string digitos = std::to_string(n);
    return std::u16string(digitos.begin(), digitos.end());
}

// "E2 (etapa2.ini)": how a warning names its stage.
std::string Etapa_Do_Aviso(const SCampeonato& c, std::size_t s) {
    // Reads c.Etapas[s], so the stage must be added to the championship before a warning can name
    // it.
    return Para_Utf8(Rotulo_Etapa(s)) + " (" + Para_Utf8(c.Etapas[s].Arquivo) + ")";
}

// A missing position ranks after every position.
uint32_t Ordem_Posicao(uint32_t posicao) {
    return posicao == 0 ? std::numeric_limits<uint32_t>::max() : posicao;
}

// Marks the `descartes` lowest results as dropped and sums the rest into Total. When there are as
// many discards as stages, or more, nothing is dropped. Points must already be set, and no result
// may be marked yet, since old marks aren't cleared.
void Aplicar_Descartes(SPiloto_Campeonato& piloto, uint32_t descartes) {
    const std::size_t n = piloto.Etapas.size();
    if (descartes < n) {
        std::vector<std::size_t> ordem(n);
        std::iota(ordem.begin(), ordem.end(), std::size_t{0});
        // Lowest score first; among equal ones a missed stage, then the earlier stage.
        std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
            const SResultado_Etapa& ra = piloto.Etapas[a];
            const SResultado_Etapa& rb = piloto.Etapas[b];
            if (ra.Pontos != rb.Pontos) {
                return ra.Pontos < rb.Pontos;
            }
            // With one discard and scores 10, 0 (missed) and 0 (placed 12th), the missed stage
            // goes, so the 12th place still counts in the tie-break on positions.
            return (ra.Posicao == 0) > (rb.Posicao == 0);
        });
        for (std::size_t k = 0; k < descartes; ++k) {
            piloto.Etapas[ordem[k]].Descartado = true;
        }
    }
    piloto.Total = 0;
    for (const SResultado_Etapa& r : piloto.Etapas) {
        if (!r.Descartado) {
            piloto.Total += r.Pontos;
        }
    }
}

// Tells whether a ranks ahead of b: higher total, then better kept positions, then the better
// place in the latest stage where they differ, then the key. Both position lists must be sorted.
// Keys are unique within a championship, so two different pilots never compare as equal and the
// order is fully determined.
bool Supera(const SPiloto_Campeonato& a, const std::vector<uint32_t>& posicoes_a, const SPiloto_Campeonato& b,
            const std::vector<uint32_t>& posicoes_b) {
    if (a.Total != b.Total) {
        return a.Total > b.Total;
    }
    // With both lists sorted, the first place where they differ decides who has more of the better
    // position; a list that ends first has fewer of the position the other one still holds.
    for (std::size_t k = 0; k < std::max(posicoes_a.size(), posicoes_b.size()); ++k) {
        // Kept places {1, 2} beat {1, 3} at the second entry, and {1, 4} beats {1}, because the
        // missing entry counts as the largest number.
        const uint32_t pa = k < posicoes_a.size() ? posicoes_a[k] : std::numeric_limits<uint32_t>::max();
        const uint32_t pb = k < posicoes_b.size() ? posicoes_b[k] : std::numeric_limits<uint32_t>::max();
        if (pa != pb) {
            return pa < pb;
        }
    }
    // Goes from the last stage back to the first; dropped stages count here too, unlike in the
    // lists above. Both pilots have one entry per stage, so one index serves both.
    for (std::size_t s = a.Etapas.size(); s-- > 0;) {
        const uint32_t pa = Ordem_Posicao(a.Etapas[s].Posicao);
        const uint32_t pb = Ordem_Posicao(b.Etapas[s].Posicao);
        if (pa != pb) {
            return pa < pb;
        }
    }
    return a.Chave < b.Chave;
}

// Groups pilots whose keys become equal once accents are removed and writes one warning for each
// group of two or more. It only warns: the pilots stay separate in the table.
void Avisar_Acentos(SCampeonato& c) {
    std::map<std::u16string, std::vector<std::size_t>> grupos;
    // The map sorts by key, so this list keeps the order in which groups first appear among the
    // pilots.
    std::vector<std::u16string> ordem_grupos;
    for (std::size_t i = 0; i < c.Pilotos.size(); ++i) {
        auto [grupo, novo] = grupos.try_emplace(Sem_Acentos(c.Pilotos[i].Chave));
        if (novo) {
            ordem_grupos.push_back(grupo->first);
        }
        grupo->second.push_back(i);
    }
    for (const std::u16string& chave : ordem_grupos) {
        const std::vector<std::size_t>& membros = grupos.at(chave);
        if (membros.size() < 2) {
            continue;
        }
        std::string aviso = "nomes que diferem só nos acentos, talvez o mesmo piloto: ";
        for (std::size_t k = 0; k < membros.size(); ++k) {
            if (k > 0) {
                // Three names come out as "A", "B" e "C".
                aviso += k + 1 == membros.size() ? " e " : ", ";
            }
            aviso += "\"" + Para_Utf8(c.Pilotos[membros[k]].Nome) + "\"";
        }
        c.Avisos.push_back(aviso);
    }
}

} // namespace

// The sorted places that Supera compares. Missed and dropped stages are left out, so discards must
// be applied first.
std::vector<uint32_t> Posicoes_Mantidas(const SPiloto_Campeonato& piloto) {
    std::vector<uint32_t> posicoes;
    for (const SResultado_Etapa& r : piloto.Etapas) {
        if (r.Posicao != 0 && !r.Descartado) {
            posicoes.push_back(r.Posicao);
        }
    }
    std::sort(posicoes.begin(), posicoes.end());
    return posicoes;
}

// Accepts only digits, with spaces or tabs around them: " 12 " gives 12 and "007" gives 7, while
// an empty item, a sign or an inner space gives nothing.
std::optional<uint32_t> Ler_Numero_Regra(std::u16string_view item) {
    while (!item.empty() && (item.front() == u' ' || item.front() == u'\t')) {
        item.remove_prefix(1);
    }
    while (!item.empty() && (item.back() == u' ' || item.back() == u'\t')) {
        item.remove_suffix(1);
    }
    if (item.empty()) {
        return std::nullopt;
    }
    uint64_t valor = 0;
    for (char16_t c : item) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        valor = valor * 10 + static_cast<uint64_t>(c - u'0');
        // Checked after each digit, so a long run of digits is refused at once instead of growing
        // until it wraps.
        if (valor > MAX_NUMERO_REGRA) {
            return std::nullopt;
        }
    }
    return static_cast<uint32_t>(valor);
}

// Reads a comma-separated list and refuses the whole text if one item is bad. "10, 8,6" gives {10,
// 8, 6}; an empty text, "10,,6" and "10," are refused, because each holds an empty item.
std::optional<std::vector<uint32_t>> Ler_Pontos(std::u16string_view texto) {
    std::vector<uint32_t> pontos;
    std::size_t inicio = 0;
    while (true) {
        // With no comma left, find returns npos, which min brings down to the text's length, so
        // the last item is read like the others.
        const std::size_t virgula = std::min(texto.find(u',', inicio), texto.size());
        const std::optional<uint32_t> valor = Ler_Numero_Regra(texto.substr(inicio, virgula - inicio));
        if (!valor) {
            return std::nullopt;
        }
        pontos.push_back(*valor);
        if (virgula == texto.size()) {
            return pontos;
        }
        inicio = virgula + 1;
    }
}

// Writes the form that Ler_Pontos reads back; an empty list gives an empty text, which Ler_Pontos
// refuses.
std::u16string Escrever_Pontos(const std::vector<uint32_t>& pontos) {
    std::u16string texto;
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        if (i > 0) {
            texto += u',';
        }
        texto += Numero(pontos[i]);
    }
    return texto;
}

// The index counts from zero, so stage 0 is "E1".
std::u16string Rotulo_Etapa(std::size_t indice) {
    return u"E" + Numero(indice + 1);
}

// Merges a stage into one ranking without repeats: the finals one after another, then everyone
// else in the order of the general standings. Say the general order is 7, 3, 5, 9, one final ends
// 5, 9 and a later one 3, 7. Their best general places are 2 and 0, so the later final goes first
// and the result is 3, 7, 5, 9.
std::vector<int32_t> Classificar_Etapa(const SModelo& etapa) {
    const std::vector<int32_t> geral = Calcular_Classificacao(etapa, VISAO_GERAL).Classificacao;
    std::map<int32_t, std::size_t> lugar_geral;
    for (std::size_t i = 0; i < geral.size(); ++i) {
        lugar_geral.emplace(geral[i], i);
    }

    struct SFinal {
        std::size_t melhor; // best place in the phase-1 standings of any of its pilots
        std::vector<int32_t> ordem;
    };
    std::vector<SFinal> finais;
    for (std::size_t i = 0; i < etapa.Fases[1].size(); ++i) {
        if (!etapa.Fases[1][i]) {
            continue;
        }
        // Starts one past the last general place, so a final with none of the general pilots sorts
        // after the others.
        SFinal final{geral.size(), Calcular_Classificacao(etapa, static_cast<int32_t>(i)).Classificacao};
        for (int32_t piloto : final.ordem) {
            if (const auto lugar = lugar_geral.find(piloto); lugar != lugar_geral.end()) {
                final.melhor = std::min(final.melhor, lugar->second);
            }
        }
        finais.push_back(std::move(final));
    }
    // Gathered by race index, so a stable sort leaves equal finals in race order.
    std::stable_sort(finais.begin(), finais.end(),
                     [](const SFinal& a, const SFinal& b) { return a.melhor < b.melhor; });

    std::vector<int32_t> ordem;
    std::set<int32_t> classificados;
    const auto acrescentar = [&](int32_t piloto) {
        // The insert succeeds only the first time, so a pilot found in two finals keeps the place
        // from the better one.
        if (classificados.insert(piloto).second) {
            ordem.push_back(piloto);
        }
    };
    for (const SFinal& final : finais) {
        std::for_each(final.ordem.begin(), final.ordem.end(), acrescentar);
    }
    std::for_each(geral.begin(), geral.end(), acrescentar);
    return ordem;
}

// Lists one lap per race and pilot, from races in either phase only; entries for which
// Tempo_Proprio gives no time are skipped.
std::vector<SVolta_Propria> Voltas_Proprias(const SModelo& etapa) {
    std::vector<SVolta_Propria> voltas;
    for (const auto& [corrida, dados] : etapa.Dados) {
        if (!Na_Fase(etapa, 0, corrida) && !Na_Fase(etapa, 1, corrida)) {
            continue;
        }
        for (const auto& [piloto, d] : dados) {
            if (const auto proprio = Tempo_Proprio(d.Melhor, d.Fenda_Melhor)) {
                voltas.push_back({corrida, piloto, proprio->tempo, proprio->fenda});
            }
        }
    }
    return voltas;
}

// Returns every pilot number that shares the fastest lap, in ascending order, or an empty list
// when nobody has a lap. A null `chaves` lets everyone in; otherwise only pilots whose name key is
// in the set compete.
std::vector<int32_t> Volta_Mais_Rapida(const SModelo& etapa, const std::set<std::u16string>* chaves) {
    std::map<int32_t, uint32_t> melhores;
    for (const SVolta_Propria& v : Voltas_Proprias(etapa)) {
        if (chaves != nullptr && !chaves->contains(Chave_Piloto(Piloto_De(etapa, v.Piloto).Nome))) {
            continue;
        }
        auto [melhor, novo] = melhores.try_emplace(v.Piloto, v.Tempo);
        if (!novo) {
            melhor->second = std::min(melhor->second, v.Tempo);
        }
    }
    uint32_t recorde = SEM_TEMPO;
    for (const auto& entrada : melhores) {
        recorde = std::min(recorde, entrada.second);
    }
    std::vector<int32_t> pilotos;
    for (const auto& [piloto, tempo] : melhores) {
        if (tempo == recorde) {
            pilotos.push_back(piloto);
        }
    }
    return pilotos;
}

namespace {

// What a stage gives every table of the season, the overall one and each class's, worked out once:
// its ranking, each pilot number's name key, and each number's best lap in the phased races.
struct SEtapa_Pronta {
    std::vector<int32_t> ordem;
    std::map<int32_t, std::u16string> chaves;
    std::map<int32_t, uint32_t> melhores;
};

// Does the work that doesn't depend on the class, so that Calcular can run many times over the
// same stage without ranking it again.
SEtapa_Pronta Preparar_Etapa(const SModelo& etapa) {
    SEtapa_Pronta pronta;
    pronta.ordem = Classificar_Etapa(etapa);
    for (const auto& [numero, piloto] : etapa.Pilotos) {
        pronta.chaves.emplace(numero, Chave_Piloto(piloto.Nome));
    }
    for (const auto& [corrida, dados] : etapa.Dados) {
        if (!Na_Fase(etapa, 0, corrida) && !Na_Fase(etapa, 1, corrida)) {
            continue;
        }
        for (const auto& [piloto, d] : dados) {
            if (const auto proprio = Tempo_Proprio(d.Melhor, d.Fenda_Melhor)) {
                auto [melhor, novo] = pronta.melhores.try_emplace(piloto, proprio->tempo);
                if (!novo) {
                    melhor->second = std::min(melhor->second, proprio->tempo);
                }
            }
        }
    }
    return pronta;
}

// The result runs parallel to `etapas`: Calcular reads both with the same index.
std::vector<SEtapa_Pronta> Preparar_Etapas(std::span<const SModelo> etapas) {
    std::vector<SEtapa_Pronta> prontas;
    prontas.reserve(etapas.size());
    for (const SModelo& etapa : etapas) {
        prontas.push_back(Preparar_Etapa(etapa));
    }
    return prontas;
}

// A number without a registered pilot gets the key of an empty name. The reference points into
// `pronta` or to the static key, so it is good for as long as `pronta` lives.
const std::u16string& Chave_Do_Numero(const SEtapa_Pronta& pronta, int32_t numero) {
    static const std::u16string vazia = Chave_Piloto(u"");
    const auto achada = pronta.chaves.find(numero);
    return achada != pronta.chaves.end() ? achada->second : vazia;
}

// Volta_Mais_Rapida from the stage's prepared best laps.
std::vector<int32_t> Mais_Rapidos(const SEtapa_Pronta& pronta, const std::set<std::u16string>* chaves) {
    const auto conta = [&](int32_t piloto) {
        return chaves == nullptr || chaves->contains(Chave_Do_Numero(pronta, piloto));
    };
    uint32_t recorde = SEM_TEMPO;
    for (const auto& [piloto, tempo] : pronta.melhores) {
        if (conta(piloto)) {
            recorde = std::min(recorde, tempo);
        }
    }
    std::vector<int32_t> pilotos;
    for (const auto& [piloto, tempo] : pronta.melhores) {
        // The filter is needed again here: a pilot outside the class may have the very same time
        // as the class record.
        if (tempo == recorde && conta(piloto)) {
            pilotos.push_back(piloto);
        }
    }
    return pilotos;
}

// The championship among every pilot, or among the pilots with one of the keys.
SCampeonato Calcular(std::span<const SModelo> etapas, std::span<const SEtapa_Pronta> prontas,
                     const SRegras& regras, std::u16string_view nome,
                     const std::set<std::u16string>* chaves) {
    SCampeonato c;
    c.Nome = nome;
    c.Regras = regras;
    const std::size_t n = etapas.size();
    std::map<std::u16string, std::size_t> por_chave;

    for (std::size_t s = 0; s < n; ++s) {
        const SModelo& etapa = etapas[s];
        c.Etapas.push_back(
            {etapa.Nome_Evento, etapa.Data_Evento, std::u16string(Nome_Do_Arquivo(etapa.Arquivo_Corrida))});
        const SEtapa_Pronta& pronta = prontas[s];
        // A copy, because the class filter below erases from it while the prepared stage is shared
        // between tables.
        std::vector<int32_t> ordem = pronta.ordem;
        if (ordem.empty() && chaves == nullptr) {
            c.Avisos.push_back(Etapa_Do_Aviso(c, s) +
                               ": nenhuma corrida classificada; ninguém pontua nesta etapa");
        }
        if (chaves != nullptr) {
            // Filtering before positions are given closes the gaps: if a class holds only the 2nd
            // and 5th of the stage, they become 1st and 2nd and score as such.
            std::erase_if(ordem,
                          [&](int32_t numero) { return !chaves->contains(Chave_Do_Numero(pronta, numero)); });
        }
        const std::vector<int32_t> rapidos = Mais_Rapidos(pronta, chaves);
        std::set<std::size_t> repetidos;
        uint32_t posicao = 0;
        for (int32_t numero : ordem) {
            // Counts repeated names as well: in the order A, B, A, C, pilot C is 4th.
            ++posicao;
            const std::u16string_view nome_piloto = Piloto_De(etapa, numero).Nome;
            // The stored index is the size before the push below, which is exactly where a new
            // pilot will land.
            auto [entrada, novo] = por_chave.try_emplace(Chave_Do_Numero(pronta, numero), c.Pilotos.size());
            if (novo) {
                // One result per stage of the season from the start, so stages the pilot missed
                // stay at position 0.
                c.Pilotos.push_back({{}, entrada->first, 0, std::vector<SResultado_Etapa>(n)});
            }
            // Taken after the push, which may move the whole vector and leave earlier references
            // dangling.
            SPiloto_Campeonato& piloto = c.Pilotos[entrada->second];
            SResultado_Etapa& resultado = piloto.Etapas[s];
            const bool rapido = std::find(rapidos.begin(), rapidos.end(), numero) != rapidos.end();
            if (resultado.Posicao != 0) {
                // One name twice in an event: the better place counts, the bonus goes with the name.
                resultado.Volta_Rapida = resultado.Volta_Rapida || rapido;
                repetidos.insert(entrada->second);
                continue;
            }
            resultado.Posicao = posicao;
            resultado.Volta_Rapida = rapido;
            // Overwritten at each stage, so the table shows the name as written in the last stage
            // where the pilot was placed.
            piloto.Nome = Nome_Limpo(nome_piloto);
        }
        for (std::size_t i : repetidos) {
            c.Avisos.push_back(Etapa_Do_Aviso(c, s) + ": \"" + Para_Utf8(c.Pilotos[i].Nome) +
                               "\" aparece mais de uma vez; vale a melhor posição");
        }
    }

    for (SPiloto_Campeonato& piloto : c.Pilotos) {
        for (SResultado_Etapa& r : piloto.Etapas) {
            if (r.Posicao == 0) {
                continue;
            }
            // Places beyond the list score 0 but can still earn the bonus. With points {10, 8, 6}
            // and a bonus of 1, a 2nd place with the fastest lap gives 9 and a 4th gives 1.
            r.Pontos = r.Posicao <= regras.Pontos.size() ? regras.Pontos[r.Posicao - 1] : 0;
            if (r.Volta_Rapida) {
                r.Pontos += regras.Volta_Rapida;
            }
        }
        Aplicar_Descartes(piloto, regras.Descartes);
    }

    std::vector<std::vector<uint32_t>> posicoes;
    for (const SPiloto_Campeonato& piloto : c.Pilotos) {
        // Built after the discards and parallel to c.Pilotos, which must not be reordered until
        // the sort is done. Sorting indices keeps the two lists matched.
        posicoes.push_back(Posicoes_Mantidas(piloto));
    }
    std::vector<std::size_t> ordem(c.Pilotos.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        return Supera(c.Pilotos[a], posicoes[a], c.Pilotos[b], posicoes[b]);
    });
    std::vector<SPiloto_Campeonato> ordenados;
    ordenados.reserve(ordem.size());
    for (std::size_t i : ordem) {
        ordenados.push_back(std::move(c.Pilotos[i]));
    }
    c.Pilotos = std::move(ordenados);

    // Both calls take the pilots in final order, and their answers are matched to them by index.
    const std::vector<std::u16string> desempates = Explicar_Desempates(c.Pilotos);
    const std::vector<SChance> chances = Calcular_Chances(c.Pilotos, regras, regras.Etapas_Planejadas);
    for (std::size_t i = 0; i < c.Pilotos.size(); ++i) {
        c.Pilotos[i].Desempate = desempates[i];
        // The list of chances may be shorter than the table; pilots beyond its end keep their
        // default.
        if (i < chances.size()) {
            c.Pilotos[i].Chance = chances[i];
        }
    }

    if (chaves == nullptr) {
        Avisar_Acentos(c);
    } else {
        // Class tables carry no warnings, including those for repeated names gathered above.
        c.Avisos.clear();
    }
    return c;
}

} // namespace

SCampeonato Calcular_Campeonato(std::span<const SModelo> etapas, const SRegras& regras,
                                std::u16string_view nome) {
    return Calcular(etapas, Preparar_Etapas(etapas), regras, nome, nullptr);
}

std::vector<SPiloto_Campeonato> Calcular_Classe(std::span<const SModelo> etapas, const SRegras& regras,
                                                const std::set<std::u16string>& chaves) {
    return Calcular(etapas, Preparar_Etapas(etapas), regras, u"", &chaves).Pilotos;
}

// Prepares the stages once and reuses them for every class. Tables come back in the order of
// `classes`, and a key found in two sets is ranked in both.
std::vector<std::vector<SPiloto_Campeonato>>
Calcular_Classes_Juntas(std::span<const SModelo> etapas, const SRegras& regras,
                        std::span<const std::set<std::u16string>> classes) {
    const std::vector<SEtapa_Pronta> prontas = Preparar_Etapas(etapas);
    std::vector<std::vector<SPiloto_Campeonato>> tabelas;
    tabelas.reserve(classes.size());
    for (const std::set<std::u16string>& chaves : classes) {
        tabelas.push_back(Calcular(etapas, prontas, regras, u"", &chaves).Pilotos);
    }
    return tabelas;
}
