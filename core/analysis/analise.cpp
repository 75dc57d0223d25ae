#include "analysis/analise.h"

#include "race/decimal.h"
#include "report/classificacao.h"

#include <Eigen/Dense>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

bool Trecho_Valido(const SDados& d, int i) {
    return d.Voltas[i] >= 1 && d.Melhor[i] > 0 && d.Melhor[i] < SEM_TEMPO && d.Media[i] > 0 &&
           d.Media[i] < SEM_TEMPO;
}

namespace {

// Boost's distributions go through the C library's exp, log and pow, and the least squares add in
// an order of their own, so the last bits differ from one platform to the next. Rounded to 12
// significant digits, the figures are the same on Linux, Windows and in the browser, and so are the
// JSON's bytes.
double Doze_Algarismos(double valor) {
    if (valor == 0.0 || !std::isfinite(valor)) {
        return valor;
    }
    char texto[40];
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
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n % 2 == 1 ? 2 * int64_t{valores[n / 2]} : int64_t{valores[n / 2 - 1]} + valores[n / 2];
}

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
        mediana_fenda[f] = melhores.size() >= 3 ? Mediana_Dobrada(std::move(melhores)) : 0;
    }
    for (const auto& [numero, d] : dados) {
        const int32_t piloto = numero; // a lambda below takes it, and clang 14 cannot take a binding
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
            // A lane the pilot had no heat on has no best at all; one he drove without a lap
            // counted has the timer's "no time".
            const bool dirigida = d.Melhor[f] != 0;
            if (dirigida && d.Voltas[f] == 0 && andou) {
                anotar(Motivo_Conferencia::Sem_Voltas, std::nullopt, std::nullopt);
            }
            if (!Trecho_Valido(d, f)) {
                continue;
            }
            const int64_t melhor = d.Melhor[f], media = d.Media[f];
            if (d.Voltas[f] >= 2 && media < melhor) {
                anotar(Motivo_Conferencia::Media_Menor_Que_Melhor, Segundos(media), Segundos(melhor));
            }
            // best < 0.75 median  <=>  8 best < 3 (2 median)
            if (mediana_fenda[f] > 0 && 8 * melhor < 3 * mediana_fenda[f]) {
                anotar(Motivo_Conferencia::Volta_Curta, Segundos(melhor), Segundos(mediana_fenda[f]) / 2);
            }
            // mean > 1.5 median  <=>  4 mean > 3 (2 median)
            if (mediana_piloto > 0 && 4 * media > 3 * mediana_piloto) {
                anotar(Motivo_Conferencia::Media_Lenta, Segundos(media), Segundos(mediana_piloto) / 2);
            }
        }
    }
}

// One stint of the lane test.
struct SEstinte {
    int32_t Corrida = 0;
    int Fenda = 0;             // 0..L-1
    Eigen::Index Conjunto = 0; // 0..K-1, the sets in race, pilot order
    double Media = 0.0;        // seconds
};

using Eigen::MatrixXd;
using Eigen::VectorXd;

// Least squares of y on the columns of x: the rank and the residual sum of squares, and the
// coefficients when x has full column rank.
struct SAjuste {
    int64_t Posto = 0;
    double Rss = 0.0;
    VectorXd Coeficientes;
};

SAjuste Ajustar(const MatrixXd& x, const VectorXd& y) {
    SAjuste ajuste;
    if (x.cols() == 0) {
        ajuste.Rss = y.squaredNorm();
        return ajuste;
    }
    Eigen::ColPivHouseholderQR<MatrixXd> qr(x);
    // Indicator columns: a pivot this far below the largest is a column the others already give.
    qr.setThreshold(1e-10);
    ajuste.Posto = qr.rank();
    if (ajuste.Posto == x.cols()) {
        ajuste.Coeficientes = qr.solve(y);
        ajuste.Rss = (y - x * ajuste.Coeficientes).squaredNorm();
        return ajuste;
    }
    // The QR's own solve keeps the columns its default threshold would, so the fit is made again
    // on the columns found independent, which span the same space.
    MatrixXd base(x.rows(), ajuste.Posto);
    for (Eigen::Index j = 0; j < ajuste.Posto; ++j) {
        base.col(j) = x.col(qr.colsPermutation().indices()(j));
    }
    const VectorXd b = base.householderQr().solve(y);
    ajuste.Rss = (y - base * b).squaredNorm();
    return ajuste;
}

// Each column less its mean within each set: what is left once the sets are fitted.
void Centrar_Nos_Conjuntos(MatrixXd& x, const std::vector<SEstinte>& estintes, Eigen::Index conjuntos) {
    MatrixXd soma = MatrixXd::Zero(conjuntos, x.cols());
    std::vector<double> contagem(static_cast<std::size_t>(conjuntos), 0.0);
    for (std::size_t i = 0; i < estintes.size(); ++i) {
        soma.row(estintes[i].Conjunto) += x.row(static_cast<Eigen::Index>(i));
        contagem[static_cast<std::size_t>(estintes[i].Conjunto)] += 1.0;
    }
    for (std::size_t i = 0; i < estintes.size(); ++i) {
        const auto k = estintes[i].Conjunto;
        x.row(static_cast<Eigen::Index>(i)) -= soma.row(k) / contagem[static_cast<std::size_t>(k)];
    }
}

// The lanes in sum-to-zero coding over the lanes present: the last present lane is minus the sum
// of the others.
MatrixXd Colunas_Das_Fendas(const std::vector<SEstinte>& estintes, const std::vector<int>& coluna,
                            int presentes) {
    MatrixXd x = MatrixXd::Zero(static_cast<Eigen::Index>(estintes.size()), std::max(presentes - 1, 0));
    for (std::size_t i = 0; i < estintes.size(); ++i) {
        const int c = coluna[static_cast<std::size_t>(estintes[i].Fenda)];
        if (c < presentes - 1) {
            x(static_cast<Eigen::Index>(i), c) = 1.0;
        } else {
            x.row(static_cast<Eigen::Index>(i)).setConstant(-1.0);
        }
    }
    return x;
}

// The lane test on one group of stints: its figures, and the lanes' effects and their variances
// (in units of the error's variance) when the lanes are connected.
struct SModelo_Fendas {
    Eigen::Index N = 0, K = 0;
    std::vector<int> Presentes; // lanes (0..L-1) with a stint
    std::vector<int> Coluna;    // lane -> its place among Presentes, -1 when absent
    VectorXd Y;                 // the means less their set's
    double Rss_Conjuntos = 0.0; // RSS(set)
    SAjuste Completo;           // set + lane, the set part taken out
    bool Conectado = false;
    VectorXd Efeitos;    // over Presentes
    VectorXd Variancias; // diagonal of C (X'X)^-1 C'
    MatrixXd Colunas;    // the lanes' columns, set part taken out
};

SModelo_Fendas Modelo_Fendas(const std::vector<SEstinte>& estintes, Eigen::Index conjuntos, int L) {
    SModelo_Fendas m;
    m.N = static_cast<Eigen::Index>(estintes.size());
    m.K = conjuntos;
    m.Coluna.assign(static_cast<std::size_t>(L), -1);
    std::vector<bool> presente(static_cast<std::size_t>(L), false);
    for (const SEstinte& e : estintes) {
        presente[static_cast<std::size_t>(e.Fenda)] = true;
    }
    for (int f = 0; f < L; ++f) {
        if (presente[static_cast<std::size_t>(f)]) {
            m.Coluna[static_cast<std::size_t>(f)] = static_cast<int>(m.Presentes.size());
            m.Presentes.push_back(f);
        }
    }
    const int presentes = static_cast<int>(m.Presentes.size());
    MatrixXd y(m.N, 1);
    for (Eigen::Index i = 0; i < m.N; ++i) {
        y(i, 0) = estintes[static_cast<std::size_t>(i)].Media;
    }
    Centrar_Nos_Conjuntos(y, estintes, conjuntos);
    m.Y = y.col(0);
    m.Rss_Conjuntos = m.Y.squaredNorm();
    m.Colunas = Colunas_Das_Fendas(estintes, m.Coluna, presentes);
    Centrar_Nos_Conjuntos(m.Colunas, estintes, conjuntos);
    m.Completo = Ajustar(m.Colunas, m.Y);
    m.Conectado = presentes >= 2 && m.Completo.Posto == presentes - 1;
    if (m.Conectado) {
        // e = C b with C = [I; -1 ... -1]; Var(e) = sigma^2 C (X'X)^-1 C'.
        MatrixXd c = MatrixXd::Zero(presentes, presentes - 1);
        c.topRows(presentes - 1).setIdentity();
        c.row(presentes - 1).setConstant(-1.0);
        const MatrixXd inversa = (m.Colunas.transpose() * m.Colunas)
                                     .ldlt()
                                     .solve(MatrixXd::Identity(presentes - 1, presentes - 1));
        m.Efeitos = c * m.Completo.Coeficientes;
        m.Variancias = (c * inversa * c.transpose()).diagonal();
    }
    return m;
}

// Upper tail of F(gl1, gl2) at f.
double Cauda_F(double f, int64_t gl1, int64_t gl2) {
    const boost::math::fisher_f_distribution<double> dist(static_cast<double>(gl1), static_cast<double>(gl2));
    return boost::math::cdf(boost::math::complement(dist, f));
}

// A test of the extra sum of squares ss on gl1 against rss on gl2, with the rule for a residual
// that is zero: F 0 and p 1 with nothing to explain, else no F and p 0.
void Testar(double ss, int64_t gl1, double rss, int64_t gl2, double zero, std::optional<double>& f,
            std::optional<double>& p) {
    ss = std::max(ss, 0.0);
    if (rss <= zero) {
        f = ss <= zero ? std::optional<double>(0.0) : std::nullopt;
        p = ss <= zero ? 1.0 : 0.0;
        return;
    }
    const double valor = (ss / static_cast<double>(gl1)) / (rss / static_cast<double>(gl2));
    f = Doze_Algarismos(valor);
    p = Doze_Algarismos(Cauda_F(valor, gl1, gl2));
}

// Holm's step-down adjustment of the p values.
std::vector<double> Holm(const std::vector<double>& p) {
    std::vector<std::size_t> ordem(p.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
    std::vector<double> ajustado(p.size());
    double maior = 0.0;
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        maior = std::max(maior, std::min(1.0, static_cast<double>(p.size() - i) * p[ordem[i]]));
        ajustado[ordem[i]] = maior;
    }
    return ajustado;
}

// Race x lane: the cells of each race and lane on top of the sets. The lanes' own columns lie in
// the cells' span, so set + cells is the larger model; and as each set lies in one race, that model
// falls apart into one set + lane fit a race: its residual and rank are their sums, at the cost of
// the races' own small fits. Gives SS_rl; each race's effects are kept for when it is used.
double Testar_Interacao(SAnalise& a, const std::vector<SEstinte>& estintes, const SModelo_Fendas& m,
                        double zero) {
    std::map<int32_t, std::vector<SEstinte>> por_corrida;
    for (const SEstinte& e : estintes) {
        por_corrida[e.Corrida].push_back(e);
    }
    double rss_grande = 0.0;
    int64_t posto_celulas = 0;
    std::vector<SEfeitos_Da_Corrida> por_corrida_efeitos;
    for (auto& [corrida, deles] : por_corrida) {
        // The sets renumbered from 0 within the race.
        std::map<Eigen::Index, Eigen::Index> novo;
        for (SEstinte& e : deles) {
            e.Conjunto = novo.try_emplace(e.Conjunto, static_cast<Eigen::Index>(novo.size())).first->second;
        }
        const SModelo_Fendas r = Modelo_Fendas(deles, static_cast<Eigen::Index>(novo.size()), a.Fendas);
        rss_grande += r.Completo.Rss;
        posto_celulas += r.Completo.Posto;
        SEfeitos_Da_Corrida efeitos{corrida,
                                    std::vector<std::optional<double>>(static_cast<std::size_t>(a.Fendas))};
        if (r.Conectado) {
            for (std::size_t j = 0; j < r.Presentes.size(); ++j) {
                efeitos.Efeito[static_cast<std::size_t>(r.Presentes[j])] =
                    Doze_Algarismos(r.Efeitos(static_cast<Eigen::Index>(j)));
            }
        }
        por_corrida_efeitos.push_back(std::move(efeitos));
    }
    const int64_t gl_rl = posto_celulas - m.Completo.Posto;
    const int64_t gl_grande = m.N - m.K - posto_celulas;
    const double ss_rl = std::max(m.Completo.Rss - rss_grande, 0.0);
    if (gl_rl < 1 || gl_grande < 1) {
        return ss_rl;
    }
    SInteracao& i = a.Interacao;
    i.Gl = std::array<int64_t, 2>{gl_rl, gl_grande};
    Testar(ss_rl, gl_rl, rss_grande, gl_grande, zero, i.F, i.P);
    i.Usada = *i.P < NIVEL_TESTE;
    if (*i.Usada) {
        i.Por_Corrida = std::move(por_corrida_efeitos);
    }
    return ss_rl;
}

void Testar_Fendas(SAnalise& a, const std::vector<SEstinte>& estintes, Eigen::Index conjuntos) {
    a.Usados = static_cast<int64_t>(estintes.size());
    a.Conjuntos = conjuntos;
    double soma_quadrados = 0.0, maior_y = 0.0;
    for (const SEstinte& e : estintes) {
        soma_quadrados += e.Media * e.Media;
        maior_y = std::max(maior_y, e.Media);
    }
    // A residual this small is rounding of a fit that leaves nothing.
    const double zero = 1e-20 * soma_quadrados;
    const SModelo_Fendas m = Modelo_Fendas(estintes, conjuntos, a.Fendas);
    const int64_t gl1 = m.Completo.Posto;
    const int64_t gl2 = m.N - m.K - gl1;
    if (gl1 < 1 || gl2 < 1) {
        return;
    }
    a.Testado = true;
    const double ss_rl = Testar_Interacao(a, estintes, m, zero);
    const bool usada = a.Interacao.Usada.value_or(false);
    const double ss_fenda = std::max(m.Rss_Conjuntos - m.Completo.Rss, 0.0);
    double variancia = m.Completo.Rss <= zero ? 0.0 : m.Completo.Rss / static_cast<double>(gl2);
    int64_t gl_erro = gl2;
    if (usada) {
        // The lanes are judged against how much they changed between races, not against the
        // stints' own scatter.
        gl_erro = (*a.Interacao.Gl)[0];
        variancia = ss_rl / static_cast<double>(gl_erro);
    }
    a.Gl = std::array<int64_t, 2>{gl1, gl_erro};
    Testar(ss_fenda, gl1, usada ? ss_rl : m.Completo.Rss, gl_erro, zero, a.F, a.P);
    a.Diferem = *a.P < NIVEL_TESTE;
    if (!m.Conectado) {
        return;
    }
    a.Conectado = true;
    const boost::math::students_t_distribution<double> t(static_cast<double>(gl_erro));
    const double quantil = boost::math::quantile(t, 0.95);
    const std::size_t presentes = m.Presentes.size();
    std::vector<double> efeitos(presentes), eps(presentes), p(presentes);
    for (std::size_t j = 0; j < presentes; ++j) {
        const auto jj = static_cast<Eigen::Index>(j);
        double e = m.Efeitos(jj);
        // Below this, an effect is the rounding of a zero.
        if (std::fabs(e) <= 1e-10 * maior_y) {
            e = 0.0;
        }
        const double ep = std::sqrt(std::max(variancia * m.Variancias(jj), 0.0));
        efeitos[j] = e;
        eps[j] = ep;
        if (ep == 0.0) {
            p[j] = std::fabs(e) > 1e-10 * maior_y ? 0.0 : 1.0;
        } else {
            p[j] = 2.0 * boost::math::cdf(boost::math::complement(t, std::fabs(e) / ep));
        }
    }
    const std::vector<double> ajustado = Holm(p);
    double meia_maxima = 0.0;
    for (std::size_t j = 0; j < presentes; ++j) {
        SFenda_Analise& fenda = a.Por_Fenda[static_cast<std::size_t>(m.Presentes[j])];
        const double meia = quantil * eps[j];
        meia_maxima = std::max(meia_maxima, meia);
        fenda.Efeito = Doze_Algarismos(efeitos[j]);
        fenda.Ep = Doze_Algarismos(eps[j]);
        fenda.Ic90 = std::pair{Doze_Algarismos(efeitos[j] - meia), Doze_Algarismos(efeitos[j] + meia)};
        fenda.P_Ajustado = Doze_Algarismos(ajustado[j]);
        fenda.Resultado = *fenda.P_Ajustado >= NIVEL_TESTE ? Veredito::Nao_Se_Distingue
                          : efeitos[j] < 0                 ? Veredito::Mais_Rapida
                                                           : Veredito::Mais_Lenta;
    }
    a.Meia_Largura_Maxima = Doze_Algarismos(meia_maxima);
}

// Average ranks of the values, 1 for the smallest.
std::vector<double> Postos(const std::vector<uint32_t>& valores) {
    std::vector<std::size_t> ordem(valores.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::sort(ordem.begin(), ordem.end(),
              [&](std::size_t a, std::size_t b) { return valores[a] < valores[b]; });
    std::vector<double> postos(valores.size());
    for (std::size_t i = 0; i < ordem.size();) {
        std::size_t j = i;
        while (j < ordem.size() && valores[ordem[j]] == valores[ordem[i]]) {
            ++j;
        }
        // Places i+1..j share their mean.
        const double medio = static_cast<double>(i + 1 + j) / 2.0;
        for (std::size_t k = i; k < j; ++k) {
            postos[ordem[k]] = medio;
        }
        i = j;
    }
    return postos;
}

// Friedman's statistic with the usual correction for ties, each row a set's best laps, lane 1 first.
void Testar_Friedman(SFriedman& fr, const std::vector<std::vector<uint32_t>>& linhas, int L) {
    fr.Conjuntos = static_cast<int64_t>(linhas.size());
    if (L < 2 || linhas.size() < 2) {
        return;
    }
    const double n = static_cast<double>(linhas.size()), k = L;
    std::vector<double> soma(static_cast<std::size_t>(L), 0.0);
    double empates = 0.0; // sum of t^3 - t over the groups of ties
    for (const auto& linha : linhas) {
        const std::vector<double> postos = Postos(linha);
        for (int f = 0; f < L; ++f) {
            soma[static_cast<std::size_t>(f)] += postos[static_cast<std::size_t>(f)];
        }
        std::map<uint32_t, double> grupos;
        for (uint32_t v : linha) {
            grupos[v] += 1.0;
        }
        for (const auto& [v, t] : grupos) {
            empates += t * t * t - t;
        }
    }
    double desvios = 0.0;
    for (double s : soma) {
        desvios += (s - n * (k + 1) / 2) * (s - n * (k + 1) / 2);
    }
    const double denominador = n * k * (k + 1) - empates / (k - 1);
    fr.Gl = L - 1;
    if (denominador <= 0.0) { // every set all tied
        fr.Q = 0.0;
        fr.P = 1.0;
    } else {
        const double q = 12 * desvios / denominador;
        const boost::math::chi_squared_distribution<double> qui(k - 1);
        fr.Q = Doze_Algarismos(q);
        fr.P = Doze_Algarismos(boost::math::cdf(boost::math::complement(qui, q)));
    }
    for (double s : soma) {
        fr.Postos.push_back(Doze_Algarismos(s / n));
    }
}

} // namespace

std::string_view Texto_Veredito(Veredito veredito) {
    switch (veredito) {
    case Veredito::Mais_Rapida:
        return "mais rápida";
    case Veredito::Mais_Lenta:
        return "mais lenta";
    case Veredito::Nao_Se_Distingue:
        break;
    }
    return "não se distingue da média";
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
    a.Por_Fenda.resize(static_cast<std::size_t>(std::max(L, 0)));
    for (int f = 0; f < L; ++f) {
        a.Por_Fenda[f].Fenda = f + 1;
    }

    // The timer's checks first: what they flag stays out of every figure below.
    for (const auto& [corrida, dados] : modelo.Dados) {
        Conferir_Corrida(a, corrida, dados);
    }
    std::set<std::tuple<int32_t, int32_t, int>> fora;
    for (const SConferencia& c : a.Conferir) {
        if (c.Razao != Motivo_Conferencia::Sem_Voltas && fora.insert({c.Corrida, c.Piloto, c.Fenda}).second) {
            a.Excluidos.push_back({c.Corrida, c.Piloto, c.Fenda, c.Razao});
        }
    }

    struct SAcumulado {
        std::optional<SVolta_Do_Piloto> melhor;
        uint64_t voltas = 0;
        uint64_t tempo = 0; // sum of laps x mean
    };
    std::map<int32_t, SAcumulado> pilotos;
    std::array<uint64_t, MAX_FENDAS> voltas_fenda{}, estintes_fenda{};
    std::vector<SEstinte> estintes;
    std::vector<std::vector<uint32_t>> completos; // best laps of the sets with every lane used
    Eigen::Index conjuntos = 0;
    for (const auto& [corrida, dados] : modelo.Dados) { // race index order
        for (const auto& [piloto, d] : dados) {         // pilot number order
            SAcumulado& p = pilotos[piloto];
            std::vector<SEstinte> do_conjunto;
            std::vector<uint32_t> melhores;
            for (int f = 0; f < L; ++f) {
                if (!Trecho_Valido(d, f) || fora.contains({corrida, piloto, f + 1})) {
                    continue;
                }
                if (!p.melhor || d.Melhor[f] < p.melhor->Tempo) {
                    p.melhor = SVolta_Do_Piloto{d.Melhor[f], corrida, f + 1};
                }
                p.voltas += d.Voltas[f];
                p.tempo += uint64_t{d.Voltas[f]} * d.Media[f];
                auto& da_fenda = a.Por_Fenda[f].Melhor_Volta;
                if (!da_fenda || d.Melhor[f] < da_fenda->Tempo) {
                    da_fenda = SVolta_Da_Fenda{d.Melhor[f], piloto, corrida};
                }
                voltas_fenda[f] += d.Voltas[f];
                estintes_fenda[f] += 1;
                do_conjunto.push_back({corrida, f, conjuntos, Segundos(d.Media[f])});
                melhores.push_back(d.Melhor[f]);
            }
            if (do_conjunto.size() >= 2) {
                estintes.insert(estintes.end(), do_conjunto.begin(), do_conjunto.end());
                ++conjuntos;
            }
            if (L >= 1 && melhores.size() == static_cast<std::size_t>(L)) {
                completos.push_back(std::move(melhores));
            }
        }
    }
    for (int f = 0; f < L; ++f) {
        if (estintes_fenda[f] > 0) {
            a.Por_Fenda[f].Voltas_Por_Estinte =
                static_cast<double>(voltas_fenda[f]) / static_cast<double>(estintes_fenda[f]);
        }
    }

    Testar_Fendas(a, estintes, conjuntos);
    Testar_Friedman(a.Friedman, completos, L);

    for (const auto& [numero, p] : pilotos) {
        SPiloto_Analise piloto;
        piloto.Numero = numero;
        piloto.Melhor_Volta = p.melhor;
        if (p.melhor) {
            piloto.Regularidade = 100.0 * static_cast<double>(p.melhor->Tempo) *
                                  static_cast<double>(p.voltas) / static_cast<double>(p.tempo);
        }
        a.Pilotos.push_back(piloto);
    }
    return a;
}
