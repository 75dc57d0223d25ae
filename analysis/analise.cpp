/*
 * Turns the loaded race model into the event's statistics: a lane comparison, a summary for each
 * pilot and a list of stints to check. Analisar walks the races once, updating best laps and lap
 * totals, collecting as blocks the stints complete on every lane, and calling Conferir_Corrida for
 * each race. The blocks then go to Testar_Fendas, which fills in the test and each lane's effect
 * and leaves residual sums by pilot, from which Analisar picks strong and weak lanes at the end.
 * Trecho_Valido decides throughout which times count. Times stay integers in ten-thousandths of a
 * second until a result is stored.
 */
#include "analysis/analise.h"

#include "race/decimal.h"
#include "report/classificacao.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

// SEM_TEMPO is an exclusive upper bound. Because a valid stint has at least one lap and a mean
// above zero, Analisar can divide by the summed time of any pilot who has a best lap.
bool Trecho_Valido(const SDados& d, int i) {
    return d.Voltas[i] >= 1 && d.Melhor[i] > 0 && d.Melhor[i] < SEM_TEMPO && d.Media[i] > 0 &&
           d.Media[i] < SEM_TEMPO;
}

namespace {

// Boost's distributions go through the C library's exp, log and pow, whose last bits differ from one
// platform to the next. Rounded to 12 significant digits, p and the intervals are the same on Linux,
// Windows and in the browser, and so are the JSON's bytes.
double Doze_Algarismos(double valor) {
    // Zero and non-finite values have no digits to round and go back untouched, before any text is
    // made.
    if (valor == 0.0 || !std::isfinite(valor)) {
        return valor;
    }
    char texto[40];
    // One digit before the point and eleven after it make the twelve.
    std::snprintf(texto, sizeof texto, "%.11e", valor);
    for (char& c : texto) {
        if (c == ',') { // the user's locale may write the decimal point as a comma
            c = '.';
        }
    }
    return Decimal_C(texto);
}

constexpr double SEGUNDO = 10000.0;

double Segundos(int64_t tempo) {
    return static_cast<double>(tempo) / SEGUNDO;
}

// Twice the median of the values, so that it stays an integer.
int64_t Mediana_Dobrada(std::vector<uint32_t> valores) {
    // The list is taken by value, so sorting leaves the caller's copy alone. It must not be empty;
    // both callers pass at least three values. {1, 4, 5} gives 8 and {1, 4, 5, 8} gives 9, with no
    // half to round.
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n % 2 == 1 ? 2 * int64_t{valores[n / 2]} : int64_t{valores[n / 2 - 1]} + valores[n / 2];
}

struct SBloco {
    int32_t Corrida = 0;
    int32_t Piloto = 0;
    // Points into the model given to Analisar, which has to stay unchanged while the blocks are in
    // use.
    const SDados* Dados = nullptr;
};

// The two-way layout. Sums are kept in integer ten-thousandths scaled by L*B, so a zero residual or
// effect is exactly zero and ties between lanes are exact.
void Testar_Fendas(SAnalise& a, const std::vector<SBloco>& blocos,
                   std::map<int32_t, std::array<int64_t, MAX_FENDAS>>& residuos_piloto) {
    const int64_t L = a.Fendas;
    const int64_t B = a.Blocos;
    std::array<int64_t, MAX_FENDAS> coluna{};
    int64_t total = 0;
    for (const SBloco& b : blocos) {
        for (int f = 0; f < L; ++f) {
            coluna[f] += b.Dados->Media[f];
            total += b.Dados->Media[f];
        }
    }
    // L*B*e[f]*10000
    std::array<int64_t, MAX_FENDAS> efeito{};
    for (int f = 0; f < L; ++f) {
        // With two blocks of 10.0 and 10.2 s, then 11.0 and 11.4 s, the columns sum to 210000 and
        // 216000 and the total is 426000. Lane 1 gets 2 x 210000 - 426000 = -6000, which divided
        // by escala (40000) is -0.15 s.
        efeito[f] = L * coluna[f] - total;
    }
    const double escala = static_cast<double>(L * B) * SEGUNDO;
    double ss_fenda = 0.0, ss_erro = 0.0;
    bool efeitos_nulos = true, residuos_nulos = true;
    for (int f = 0; f < L; ++f) {
        const double e = static_cast<double>(efeito[f]) / escala;
        ss_fenda += e * e;
        // Tested on the integer, as the sum of squared doubles could not tell an exact zero from a
        // rounded one.
        efeitos_nulos = efeitos_nulos && efeito[f] == 0;
    }
    // A lane's squared effect counts once for each block.
    ss_fenda *= static_cast<double>(B);
    for (const SBloco& b : blocos) {
        int64_t soma = 0;
        for (int f = 0; f < L; ++f) {
            soma += b.Dados->Media[f];
        }
        // The first access creates the pilot's sums at zero. A pilot without a complete block gets
        // no entry, and Analisar relies on that.
        auto& do_piloto = residuos_piloto[b.Piloto];
        for (int f = 0; f < L; ++f) {
            // The time less its block's mean and its lane's effect, all times L*B. In the example
            // above, lane 1 of the first block gives 400000 - 404000 + 6000 = 2000, or 0.05 s.
            const int64_t residuo = L * B * b.Dados->Media[f] - B * soma - efeito[f];
            const double r = static_cast<double>(residuo) / escala;
            ss_erro += r * r;
            residuos_nulos = residuos_nulos && residuo == 0;
            do_piloto[f] += residuo;
        }
    }
    // Both are at least 1, since Analisar calls this with two or more lanes and blocks; the
    // divisions below need it.
    const int64_t gl1 = L - 1, gl2 = (B - 1) * (L - 1);
    a.Gl = std::array<int64_t, 2>{gl1, gl2};
    const double mse = residuos_nulos ? 0.0 : ss_erro / static_cast<double>(gl2);
    // Without residual error the F ratio would divide by zero. Equal lanes give F 0 and p 1;
    // otherwise F is left empty and p is 0.
    if (residuos_nulos) {
        a.F = efeitos_nulos ? std::optional<double>(0.0) : std::nullopt;
        a.P = efeitos_nulos ? 1.0 : 0.0;
    } else {
        const double f = (ss_fenda / static_cast<double>(gl1)) / mse;
        a.F = f;
        const boost::math::fisher_f_distribution<double> dist(static_cast<double>(gl1),
                                                              static_cast<double>(gl2));
        a.P = Doze_Algarismos(boost::math::cdf(boost::math::complement(dist, f)));
    }
    a.Diferem = *a.P < NIVEL_TESTE;
    const boost::math::students_t_distribution<double> t(static_cast<double>(gl2));
    // The 0.95 quantile leaves 5% in each tail, hence a 90% interval. The root is the standard
    // error of a lane mean minus the overall mean. With no residual error the width is zero.
    const double meia =
        Doze_Algarismos(boost::math::quantile(t, 0.95) *
                        std::sqrt(mse * static_cast<double>(L - 1) / static_cast<double>(L * B)));
    for (int f = 0; f < L; ++f) {
        SFenda_Analise& fenda = a.Por_Fenda[f];
        const double e = static_cast<double>(efeito[f]) / escala;
        fenda.Efeito = e;
        fenda.Ic90 = std::pair{e - meia, e + meia};
        // The overall test comes first: unless it finds a difference, no lane is called faster or
        // slower, whatever its interval. After that the whole interval must lie on one side of
        // zero, and negative means less time per lap.
        if (!*a.Diferem) {
            fenda.Resultado = Veredito::Sem_Diferenca;
        } else if (fenda.Ic90->second < 0) {
            fenda.Resultado = Veredito::Mais_Rapida;
        } else if (fenda.Ic90->first > 0) {
            fenda.Resultado = Veredito::Mais_Lenta;
        } else {
            fenda.Resultado = Veredito::Na_Media;
        }
    }
}

// Works in two passes, because a best lap is judged against the other pilots on that lane and a
// mean against the same pilot's other lanes. One stint can be flagged for several reasons.
void Conferir_Corrida(SAnalise& a, int32_t corrida, const MapDados& dados) {
    const int L = a.Fendas;
    // Twice the median best of each lane's valid stints; 0 with fewer than three.
    std::array<int64_t, MAX_FENDAS> mediana_fenda{};
    for (int f = 0; f < L; ++f) {
        std::vector<uint32_t> melhores;
        for (const auto& [piloto, d] : dados) {
            if (Trecho_Valido(d, f)) {
                melhores.push_back(d.Melhor[f]);
            }
        }
        // Zero can stand for "no reference" because valid times are above zero.
        mediana_fenda[f] = melhores.size() >= 3 ? Mediana_Dobrada(std::move(melhores)) : 0;
    }
    for (const auto& [numero, d] : dados) {
        const int32_t piloto = numero; // a lambda below takes it, and clang 14 cannot take a binding
        // Must be known for all lanes before the loop below: a missing stint on lane 1 is flagged
        // when the pilot ran on lane 3, but a pilot who ran nowhere is not flagged at all.
        bool andou = false;
        std::vector<uint32_t> medias;
        for (int f = 0; f < L; ++f) {
            andou = andou || d.Voltas[f] >= 1;
            if (Trecho_Valido(d, f)) {
                medias.push_back(d.Media[f]);
            }
        }
        const int64_t mediana_piloto = medias.size() >= 3 ? Mediana_Dobrada(std::move(medias)) : 0;
        for (int f = 0; f < L; ++f) {
            const auto anotar = [&](Motivo_Conferencia motivo, std::optional<double> valor,
                                    std::optional<double> referencia) {
                a.Conferir.push_back({corrida, piloto, f + 1, motivo, valor, referencia});
            };
            if (d.Voltas[f] == 0 && andou) {
                anotar(Motivo_Conferencia::Sem_Voltas, std::nullopt, std::nullopt);
            }
            if (!Trecho_Valido(d, f)) {
                continue;
            }
            // Widened to 64 bits so that the multiplications below cannot overflow.
            const int64_t melhor = d.Melhor[f], media = d.Media[f];
            if (d.Voltas[f] >= 2 && media < melhor) {
                anotar(Motivo_Conferencia::Media_Menor_Que_Melhor, Segundos(media), Segundos(melhor));
            }
            // best < 0.75 median  <=>  8 best < 3 (2 median)
            if (mediana_fenda[f] > 0 && 8 * melhor < 3 * mediana_fenda[f]) {
                // With a median of 10.0 s the doubled value is 200000 and the limit 600000: a best
                // of 7.4 s gives 592000 and is flagged, 7.5 s gives exactly 600000 and is not.
                // Halving restores the real median for the report.
                anotar(Motivo_Conferencia::Volta_Curta, Segundos(melhor), Segundos(mediana_fenda[f]) / 2);
            }
            // mean > 1.5 median  <=>  4 mean > 3 (2 median)
            if (mediana_piloto > 0 && 4 * media > 3 * mediana_piloto) {
                // For a median of 10.0 s, a mean of 15.1 s gives 604000 against 600000 and is
                // flagged; 15.0 s is not.
                anotar(Motivo_Conferencia::Media_Lenta, Segundos(media), Segundos(mediana_piloto) / 2);
            }
        }
    }
}

} // namespace

std::string_view Texto_Veredito(Veredito veredito) {
    switch (veredito) {
    case Veredito::Mais_Rapida:
        return "mais rápida";
    case Veredito::Mais_Lenta:
        return "mais lenta";
    case Veredito::Na_Media:
        return "na média";
    case Veredito::Sem_Diferenca:
        break;
    }
    // Reached by Sem_Diferenca, and by a value outside the enumeration.
    return "sem diferença";
}

std::string_view Codigo_Motivo(Motivo_Conferencia motivo) {
    switch (motivo) {
    case Motivo_Conferencia::Sem_Voltas:
        return "sem_voltas";
    case Motivo_Conferencia::Media_Menor_Que_Melhor:
        return "media_menor_que_melhor";
    case Motivo_Conferencia::Volta_Curta:
        return "volta_curta";
    case Motivo_Conferencia::Media_Lenta:
        break;
    }
    return "media_lenta";
}

SAnalise Analisar(const SModelo& modelo) {
    SAnalise a;
    a.Fendas = Fendas_Da_Pagina(modelo);
    const int L = a.Fendas;
    // A lane count below zero becomes an empty list. The fixed arrays hold MAX_FENDAS lanes, so L
    // must not exceed that.
    a.Por_Fenda.resize(static_cast<std::size_t>(std::max(L, 0)));
    for (int f = 0; f < L; ++f) {
        a.Por_Fenda[f].Fenda = f + 1;
    }

    struct SAcumulado {
        std::optional<SVolta_Do_Piloto> melhor;
        uint64_t voltas = 0;
        uint64_t tempo = 0; // sum of laps x mean
    };
    std::map<int32_t, SAcumulado> pilotos;
    std::vector<SBloco> blocos;
    std::array<uint64_t, MAX_FENDAS> voltas_blocos{};
    for (const auto& [corrida, dados] : modelo.Dados) { // race index order
        for (const auto& [piloto, d] : dados) {         // pilot number order
            // Created even if no stint turns out valid, so the pilot still appears in the result,
            // with empty figures.
            SAcumulado& p = pilotos[piloto];
            bool completo = L >= 1;
            for (int f = 0; f < L; ++f) {
                if (!Trecho_Valido(d, f)) {
                    completo = false;
                    continue;
                }
                // Strictly less, so on equal times the earliest race keeps the record, then the
                // lowest lane; for the lane's record below, the earliest race and then the lowest
                // pilot number.
                if (!p.melhor || d.Melhor[f] < p.melhor->Tempo) {
                    p.melhor = SVolta_Do_Piloto{d.Melhor[f], corrida, f + 1};
                }
                p.voltas += d.Voltas[f];
                // Weighting by laps keeps a short stint from counting as much as a long one; the
                // product is taken in 64 bits.
                p.tempo += uint64_t{d.Voltas[f]} * d.Media[f];
                auto& da_fenda = a.Por_Fenda[f].Melhor_Volta;
                if (!da_fenda || d.Melhor[f] < da_fenda->Tempo) {
                    da_fenda = SVolta_Da_Fenda{d.Melhor[f], piloto, corrida};
                }
            }
            if (completo) {
                blocos.push_back({corrida, piloto, &d});
                for (int f = 0; f < L; ++f) {
                    voltas_blocos[f] += d.Voltas[f];
                }
            }
        }
        Conferir_Corrida(a, corrida, dados);
    }
    a.Blocos = static_cast<int64_t>(blocos.size());
    // With no blocks the loop does not run and the averages stay empty.
    for (int f = 0; f < L && a.Blocos > 0; ++f) {
        a.Por_Fenda[f].Voltas_Por_Bateria =
            static_cast<double>(voltas_blocos[f]) / static_cast<double>(a.Blocos);
    }

    std::map<int32_t, std::array<int64_t, MAX_FENDAS>> residuos_piloto;
    a.Testado = L >= 2 && a.Blocos >= 2;
    if (a.Testado) {
        Testar_Fendas(a, blocos, residuos_piloto);
    }

    for (const auto& [numero, p] : pilotos) {
        SPiloto_Analise piloto;
        piloto.Numero = numero;
        piloto.Melhor_Volta = p.melhor;
        if (p.melhor) {
            // A best of 10.0 s with 10 laps at 10.5 s and 10 at 11.0 s gives 100 x 100000 x 20 /
            // 2150000, about 93.0. Equal laps throughout give 100.
            piloto.Regularidade = 100.0 * static_cast<double>(p.melhor->Tempo) *
                                  static_cast<double>(p.voltas) / static_cast<double>(p.tempo);
        }
        // The pilot's blocks share one count, so the sums order the lanes as the averages do.
        if (const auto r = residuos_piloto.find(numero); r != residuos_piloto.end()) {
            const auto& soma = r->second;
            int forte = 0, fraca = 0;
            // Strict comparisons leave ties with the lowest lane; if all sums are equal, lane 1 is
            // both strong and weak.
            for (int f = 1; f < L; ++f) {
                forte = soma[f] < soma[forte] ? f : forte;
                fraca = soma[f] > soma[fraca] ? f : fraca;
            }
            piloto.Fenda_Forte = forte + 1;
            piloto.Fenda_Fraca = fraca + 1;
        }
        a.Pilotos.push_back(piloto);
    }
    return a;
}
