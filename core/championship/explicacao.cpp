/*
 * Words why tied pilots stand in their order and works out who can still win the title.
 * Explicar_Desempates looks at neighbouring rows with equal totals and has Criterio retrace the
 * tie-break; it does not sort, so the standings must arrive in order. Calcular_Chances completes
 * each pilot's scores with imagined ones through Final, which applies the discards through
 * Mantidos, and compares the sums between pilots; Texto_Chance turns the result into a phrase. A
 * position of 0 is a stage not driven.
 */
#include "championship/explicacao.h"

#include "race/texto.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace {

std::u16string Em_Algarismos(uint64_t n) {
    return Ascii(std::to_string(n));
}

std::u16string Lugar(uint32_t posicao) {
    return Em_Algarismos(posicao) + u"º";
}

// "3 vitórias", "1 chegada em 2º".
std::u16string Quantas(std::size_t vezes, uint32_t posicao) {
    if (posicao == 1) {
        return Em_Algarismos(vezes) + (vezes == 1 ? u" vitória" : u" vitórias");
    }
    return Em_Algarismos(vezes) + (vezes == 1 ? u" chegada em " : u" chegadas em ") + Lugar(posicao);
}

std::u16string Posicao_Ou_Ausente(uint32_t posicao) {
    return posicao == 0 ? std::u16string(u"ausente") : Lugar(posicao);
}

// A stage not driven ranks after every place.
uint32_t Lugar_Ou_Ultimo(uint32_t posicao) {
    // Left as 0, an absence would compare as better than first place.
    return posicao == 0 ? std::numeric_limits<uint32_t>::max() : posicao;
}

// What sets a and b apart, told from a's side, following the standings' own order: more of the
// better kept finishes, then the latest stage where they differ, then the name.
std::u16string Criterio(const SPiloto_Campeonato& a, const SPiloto_Campeonato& b) {
    // The walk takes both lists as ordered from the best place down. With {1, 1, 3} against {1, 2,
    // 2} they first differ at k = 1, where 1 beats 2; the better place is then counted in both
    // lists, giving "por 2 vitórias contra 1".
    const std::vector<uint32_t> pa = Posicoes_Mantidas(a);
    const std::vector<uint32_t> pb = Posicoes_Mantidas(b);
    for (std::size_t k = 0; k < std::max(pa.size(), pb.size()); ++k) {
        // Past the end of the shorter list the largest value stands in, so running out of results
        // ranks last. The loop bound leaves at least one real place at each k, and min picks it.
        const uint32_t xa = k < pa.size() ? pa[k] : std::numeric_limits<uint32_t>::max();
        const uint32_t xb = k < pb.size() ? pb[k] : std::numeric_limits<uint32_t>::max();
        if (xa != xb) {
            const uint32_t posicao = std::min(xa, xb);
            const auto va = static_cast<std::size_t>(std::count(pa.begin(), pa.end(), posicao));
            const auto vb = static_cast<std::size_t>(std::count(pb.begin(), pb.end(), posicao));
            return u"por " + Quantas(va, posicao) + u" contra " + Em_Algarismos(vb);
        }
    }
    // Counts down from the latest stage; testing before the decrement lets the unsigned index
    // reach 0 and stop. b.Etapas is read with a's indices, so it needs at least as many entries.
    for (std::size_t s = a.Etapas.size(); s-- > 0;) {
        const uint32_t xa = a.Etapas[s].Posicao;
        const uint32_t xb = b.Etapas[s].Posicao;
        if (Lugar_Ou_Ultimo(xa) != Lugar_Ou_Ultimo(xb)) {
            const std::u16string onde = s + 1 == a.Etapas.size()
                                            ? std::u16string(u"na última etapa")
                                            : u"em " + Rotulo_Etapa(s) + u", a mais recente em que diferem";
            return u"pelo resultado " + onde + u" (" + Posicao_Ou_Ausente(xa) + u" contra " +
                   Posicao_Ou_Ausente(xb) + u")";
        }
    }
    return u"pela ordem alfabética dos nomes";
}

std::u16string Em_Pontos(uint64_t n) {
    return Em_Algarismos(n) + (n == 1 ? u" ponto" : u" pontos");
}

// The points a pilot keeps from these stage scores once the discards of a season of this many
// stages are applied (a stage not run scores 0).
uint64_t Mantidos(std::vector<uint64_t> pontos, uint32_t descartes) {
    // In ascending order the worst scores come first, so the discards are a prefix: {25, 0, 16,
    // 10} with one discard becomes {0, 10, 16, 25} and keeps 51.
    std::sort(pontos.begin(), pontos.end());
    // When there are as many discards as scores, or more, nothing is dropped: two discards over
    // two stages keep both.
    const std::size_t fora = descartes < pontos.size() ? descartes : 0;
    return std::accumulate(pontos.begin() + static_cast<std::ptrdiff_t>(fora), pontos.end(), uint64_t{0});
}

// Gives one score per stage, absences as 0 and discarded results included, because Mantidos
// chooses the discards afresh over the completed season.
std::vector<uint64_t> Pontos_Das_Etapas(const SPiloto_Campeonato& piloto) {
    std::vector<uint64_t> pontos;
    for (const SResultado_Etapa& r : piloto.Etapas) {
        pontos.push_back(r.Posicao != 0 ? r.Pontos : 0);
    }
    return pontos;
}

uint64_t Pontos_Da_Posicao(const SRegras& regras, uint32_t posicao) {
    // Place 1 reads index 0; place 0 and places beyond the table score 0 and never reach the
    // index.
    return posicao >= 1 && posicao <= regras.Pontos.size() ? regras.Pontos[posicao - 1] : 0;
}

// The season completed with the given next-stage score and then the same score in every stage left.
uint64_t Final(std::vector<uint64_t> pontos, std::optional<uint64_t> proxima, uint64_t depois,
               std::size_t restantes, uint32_t descartes) {
    // The next stage uses up one of the remaining ones, so restantes must be at least 1 when
    // proxima is given. For {25, 20}, a next score of 16, then 25, with three stages left, the
    // season is {25, 20, 16, 25, 25}; one discard drops the 16 and leaves 95.
    if (proxima) {
        pontos.push_back(*proxima);
        --restantes;
    }
    pontos.insert(pontos.end(), restantes, depois);
    return Mantidos(std::move(pontos), descartes);
}

} // namespace

std::vector<std::u16string> Explicar_Desempates(const std::vector<SPiloto_Campeonato>& pilotos) {
    std::vector<std::u16string> textos(pilotos.size());
    for (std::size_t i = 0; i < pilotos.size(); ++i) {
        const SPiloto_Campeonato& p = pilotos[i];
        // In sorted standings equal totals are adjacent, so the two neighbours are enough. The
        // bounds are tested first, before the neighbouring row is read.
        const SPiloto_Campeonato* atras =
            i + 1 < pilotos.size() && pilotos[i + 1].Total == p.Total ? &pilotos[i + 1] : nullptr;
        const SPiloto_Campeonato* frente =
            i > 0 && pilotos[i - 1].Total == p.Total ? &pilotos[i - 1] : nullptr;
        const std::u16string empate = u" em " + Em_Pontos(p.Total) + u"; ";
        if (frente != nullptr && atras != nullptr) {
            // Criterio is told from p's side in both directions, so a pilot who is behind may read
            // "atrás por 1 vitória contra 2".
            textos[i] = u"empatado com " + frente->Nome + u" e " + atras->Nome + empate + u"atrás de " +
                        frente->Nome + u" " + Criterio(p, *frente) + u"; à frente de " + atras->Nome + u" " +
                        Criterio(p, *atras);
        } else if (atras != nullptr) {
            textos[i] = u"empatado com " + atras->Nome + empate + u"à frente " + Criterio(p, *atras);
        } else if (frente != nullptr) {
            textos[i] = u"empatado com " + frente->Nome + empate + u"atrás " + Criterio(p, *frente);
        }
    }
    return textos;
}

std::vector<SChance> Calcular_Chances(const std::vector<SPiloto_Campeonato>& pilotos, const SRegras& regras,
                                      std::size_t etapas_planejadas) {
    // The first pilot's entries give the number of stages run, so each pilot needs an entry for
    // every stage, absences included.
    const std::size_t feitas = pilotos.empty() ? 0 : pilotos.front().Etapas.size();
    // Returning here also keeps the unsigned subtraction below from wrapping.
    if (etapas_planejadas <= feitas || pilotos.empty()) {
        return {};
    }
    const std::size_t restantes = etapas_planejadas - feitas;
    const uint64_t bonus = regras.Volta_Rapida;
    // The most one stage can yield: the winner's points plus the fastest-lap bonus.
    const uint64_t vitoria = Pontos_Da_Posicao(regras, 1) + bonus;
    const uint32_t d = regras.Descartes;

    std::vector<std::vector<uint64_t>> pontos;
    std::vector<uint64_t> maximo, minimo;
    for (const SPiloto_Campeonato& p : pilotos) {
        pontos.push_back(Pontos_Das_Etapas(p));
        // The two extremes of each pilot's season. With {25, 20}, two stages left, a 26-point best
        // and one discard, maximo is 77 (the 20 is dropped) and minimo is 45 (one of the added
        // zeros is dropped).
        maximo.push_back(Final(pontos.back(), std::nullopt, vitoria, restantes, d));
        minimo.push_back(Final(pontos.back(), std::nullopt, 0, restantes, d));
    }
    // The largest of the others' guaranteed points, for each pilot.
    const auto melhor_rival = [&](std::size_t i, const std::function<uint64_t(std::size_t)>& garantido) {
        uint64_t maior = 0;
        for (std::size_t j = 0; j < pilotos.size(); ++j) {
            if (j != i) {
                maior = std::max(maior, garantido(j));
            }
        }
        return maior;
    };

    std::vector<SChance> chances(pilotos.size());
    for (std::size_t i = 0; i < pilotos.size(); ++i) {
        SChance& chance = chances[i];
        // Strictly below: a pilot who can still draw level stays in, as a tie on points does not
        // settle the title here.
        if (maximo[i] < melhor_rival(
                            i, [&](std::size_t j) { return minimo[j]; })) {
            chance.Situacao = Situacao_Titulo::Sem_Chance;
            continue;
        }
        bool alcancavel = false;
        for (std::size_t j = 0; j < pilotos.size(); ++j) {
            // Drawing level counts as reaching. A lone pilot has no rival and is champion at once.
            alcancavel = alcancavel || (j != i && maximo[j] >= minimo[i]);
        }
        if (!alcancavel) {
            chance.Situacao = Situacao_Titulo::Campeao_Garantido;
            continue;
        }
        // Finishing k-th next (no bonus) and winning every stage after it, against each rival taking
        // the best place left to them, with the bonus, and nothing afterwards.
        const auto mantem = [&](uint32_t k) {
            const uint64_t meu = Final(pontos[i], Pontos_Da_Posicao(regras, k), vitoria, restantes, d);
            // If the pilot wins the next stage, second is the best place left; otherwise the rival
            // may win it. Each rival is measured alone, so several may be given the same place.
            const uint64_t deles = Pontos_Da_Posicao(regras, k == 1 ? 2 : 1) + bonus;
            return meu >=
                   melhor_rival(i, [&](std::size_t j) { return Final(pontos[j], deles, 0, restantes, d); });
        };
        // Past the last scoring place every finish scores the same as not running.
        const auto sem_pontos = static_cast<uint32_t>(regras.Pontos.size() + 1);
        uint32_t k = 0;
        // Tries places from first downwards and stops at the first that fails, so k ends as the
        // worst place of an unbroken run. A 15-place table tries at most 16.
        while (k < sem_pontos && mantem(k + 1)) {
            ++k;
        }
        // Basta 0 means any result will do. Left unset, it means that not even winning the next
        // stage is enough under these assumptions.
        if (k == sem_pontos) {
            chance.Basta = 0;
        } else if (k > 0) {
            chance.Basta = k;
        }
    }
    return chances;
}

std::u16string Texto_Chance(const SChance& chance) {
    switch (chance.Situacao) {
    case Situacao_Titulo::Campeao_Garantido:
        return u"campeão garantido";
    case Situacao_Titulo::Sem_Chance:
        return u"sem chance";
    case Situacao_Titulo::Pode_Ser_Campeao:
        break;
    }
    std::u16string texto = u"ainda pode ser campeão";
    // An unset Basta does not equal 0, so it skips both branches. The zero test must come first,
    // as an optional holding 0 still counts as set and would be worded as a place.
    if (chance.Basta == 0u) {
        texto += u"; qualquer resultado na próxima etapa mantém a chance";
    } else if (chance.Basta) {
        texto += u"; basta chegar em " + Lugar(*chance.Basta) + u" na próxima etapa";
    }
    return texto;
}

std::string Conferir_Etapas_Planejadas(const SRegras& regras, std::size_t etapas, std::string_view campo) {
    // Zero means that no length was planned, and a season whose planned stages have all been run
    // is accepted too.
    if (regras.Etapas_Planejadas == 0 || regras.Etapas_Planejadas >= etapas) {
        return {};
    }
    return std::string(campo) + " " + std::to_string(regras.Etapas_Planejadas) + ": o campeonato já tem " +
           std::to_string(etapas) + " etapas; diga quantas a temporada terá ao todo";
}
