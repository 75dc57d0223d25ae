#include "tools/simulador.h"

#include "race/texto.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

namespace {

// 20 first names and 16 surnames, which Nome_Piloto combines into 320 different full names.
// Changing either count affects that guarantee.
constexpr std::string_view NOMES[] = {
    "João", "Márcia",   "José",    "Conceição", "Antônio", "Lúcia",   "Sérgio", "Fábio",  "Inês",   "André",
    "Luís", "Vinícius", "Cláudio", "Joaquim",   "Mônica",  "Rogério", "Tânia",  "Otávio", "Débora", "Júlio",
};
constexpr std::string_view SOBRENOMES[] = {
    "Araújo", "Gonçalves", "Simões",  "Guimarães", "Magalhães", "Brandão", "Falcão", "Conceição",
    "Fróes",  "Assunção",  "Estêvão", "Lopes",     "Peçanha",   "Gusmão",  "Gaspar", "Damião",
};

// UTF-8 text as Windows-1252 bytes; what that code page lacks becomes "?".
std::string Para_Cp1252(std::string_view texto) {
    std::string saida;
    const std::u16string unidades = De_Utf8(texto);
    for (std::size_t i = 0; i < unidades.size(); ++i) {
        const char16_t u = unidades[i];
        // A character outside the basic plane takes two UTF-16 units; the pair is consumed
        // together so that it gives one "?" and not two.
        const bool par = u >= 0xD800 && u <= 0xDBFF && i + 1 < unidades.size();
        saida += par ? '?' : Byte_Cp1252(u);
        i += par ? 1 : 0;
    }
    return saida;
}

// One pilot's totals in one race. fendas_corridas counts the lanes driven, even one where a
// planted fault left no laps, and is the divisor of the mean.
struct SResultado {
    int piloto = 0;
    int voltas = 0;
    int zona = 0;
    int fendas_corridas = 0;
};

class Simulador {
public:
    explicit Simulador(const SParametros_Evento& p) : p_(p), gerador_(p.semente) {
        // The pilots are limited before the semi-finals, whose upper bound they are: std::clamp
        // needs a low bound not above the high one. That bound also leaves no first-phase race
        // empty: 5 races for 3 pilots become 3.
        p_.fendas = std::clamp(p_.fendas, 2, 8);
        p_.pilotos = std::max(p_.pilotos, 1);
        p_.semifinais = std::clamp(p_.semifinais, 1, p_.pilotos);
        p_.finais = std::max(p_.finais, 0);
        if (p_.pilotos_por_final <= 0) {
            p_.pilotos_por_final = p_.fendas;
        }
        // Each pilot's pace: best lap between 5.0 and 6.0 seconds.
        for (int i = 0; i < p_.pilotos; ++i) {
            ritmo_.push_back(Entre(50000, 60000));
        }
    }

    // The order of the calls is the order of the sections and also of the random draws. The grid
    // is drawn before qualifying, although it is used only after it.
    std::string Gerar() {
        Secao("config");
        Linha("name", p_.nome);
        Linha("date", p_.data);

        std::vector<std::vector<int>> corridas = Semifinais();
        const int total = p_.semifinais + p_.finais;
        Secao("races");
        for (int r = 0; r < total; ++r) {
            Linha(std::to_string(r + 1), Nome_Corrida(r));
        }

        Secao("pilots");
        for (int i = 1; i <= p_.pilotos; ++i) {
            Linha(std::to_string(i), Nome_Piloto(i));
        }

        if (p_.tomada) {
            Tomada();
        }

        std::vector<SResultado> classificados;
        for (int r = 0; r < p_.semifinais; ++r) {
            // With a single race in the whole event its results are named as the event's own
            // ("gp_result_") rather than by race number.
            auto resultado = Corrida(r, corridas[r], total == 1);
            classificados.insert(classificados.end(), resultado.begin(), resultado.end());
        }
        // More laps first, then the higher zone. The stable sort leaves complete ties in race
        // order and, within a race, in grid order, so the result does not depend on the library's
        // sort.
        std::stable_sort(classificados.begin(), classificados.end(),
                         [](const SResultado& a, const SResultado& b) {
                             return a.voltas != b.voltas ? a.voltas > b.voltas : a.zona > b.zona;
                         });
        // Shared by all the finals, so each continues where the last one stopped: 10 pilots with 4
        // per final and 3 finals give 4, 4 and 2. Once the pilots run out, a final has only empty
        // lanes.
        std::size_t proximo = 0;
        for (int f = 0; f < p_.finais; ++f) {
            std::vector<int> pilotos;
            for (int k = 0; k < p_.pilotos_por_final && proximo < classificados.size(); ++k) {
                pilotos.push_back(classificados[proximo++].piloto);
            }
            Corrida(p_.semifinais + f, pilotos, total == 1);
        }

        if (p_.correcoes && !cortou_) {
            Secao("pilots_corrections");
            Linha(std::to_string(Entre(1, p_.pilotos)), Entre(0, 1) != 0 ? "1" : "-1");
        }
        return saida_;
    }

private:
    // Both ends are included and a must not exceed b. The plain remainder gives the same number
    // with any standard library, which the std distributions do not promise.
    int Entre(int a, int b) { return a + static_cast<int>(gerador_() % static_cast<uint32_t>(b - a + 1)); }

    // Past the heats asked for: the event goes on being simulated (the same seed gives the same
    // heats whatever the cut), but nothing more is written.
    bool Cortado() const { return p_.baterias >= 0 && escritas_ >= p_.baterias; }

    // Opening a section also ends the silence of a dropped heat, so it must be called only for
    // sections that are really to be written. The blank line goes before each section except the
    // first.
    void Secao(const std::string& nome) {
        calado_ = false;
        if (!saida_.empty()) {
            saida_ += "\r\n";
        }
        saida_ += "[" + nome + "]\r\n";
    }
    void Linha(const std::string& chave, const std::string& valor) {
        if (calado_) {
            return;
        }
        // Only the value is converted; keys are written as they are and must be plain ASCII.
        saida_ += chave + "=" + Para_Cp1252(valor) + "\r\n";
    }
    void Linha(const std::string& chave, long long valor) { Linha(chave, std::to_string(valor)); }

    std::string Nome_Piloto(int i) const {
        const std::size_t nn = std::size(NOMES), ns = std::size(SOBRENOMES);
        const auto k = static_cast<std::size_t>(i - 1);
        // Adding k / 20 shifts the surnames on each round of first names: pilot 1 is "João
        // Araújo", pilot 21 "João Brandão". After 320 pilots the pairs repeat and get a number, so
        // pilot 321 is "João Araújo 2".
        std::string nome = std::string(NOMES[k % nn]) + " " + std::string(SOBRENOMES[(k / nn + k) % ns]);
        if (k >= nn * ns) {
            nome += " " + std::to_string(k / (nn * ns) + 1);
        }
        return nome;
    }

    std::string Nome_Corrida(int r) const {
        const bool semi = r < p_.semifinais;
        const int n = semi ? p_.semifinais : p_.finais;
        const int k = semi ? r : r - p_.semifinais;
        // A first phase with no finals after it is called "Corrida". The default event gives
        // "Semifinal A", "Semifinal B" and "Final"; from the 27th race of a phase on, numbers
        // replace the letters.
        std::string nome = semi && p_.finais > 0 ? "Semifinal" : semi ? "Corrida" : "Final";
        if (n > 1) {
            nome += k < 26 ? " " + std::string(1, static_cast<char>('A' + k)) : " " + std::to_string(k + 1);
        }
        return nome;
    }

    // Pilots shared out among the first-phase races in turn, in a shuffled order.
    std::vector<std::vector<int>> Semifinais() {
        std::vector<int> ordem(p_.pilotos);
        for (int i = 0; i < p_.pilotos; ++i) {
            ordem[i] = i + 1;
        }
        // Fisher-Yates shuffle from the end: each place swaps with itself or an earlier one.
        for (int i = p_.pilotos - 1; i > 0; --i) {
            std::swap(ordem[i], ordem[Entre(0, i)]);
        }
        std::vector<std::vector<int>> corridas(p_.semifinais);
        for (int i = 0; i < p_.pilotos; ++i) {
            // Dealing in turn keeps the race sizes within one of each other: 10 pilots in 3 races
            // give 4, 3 and 3.
            corridas[i % p_.semifinais].push_back(ordem[i]);
        }
        return corridas;
    }

    void Tomada() {
        for (int i = 1; i <= p_.pilotos; ++i) {
            Secao("qualifying_" + std::to_string(i));
            const int melhor = ritmo_[i - 1] + Entre(-800, 1500);
            Linha("pilot_number", i);
            Linha("slot_number", Entre(1, p_.fendas));
            // Whole laps that fit in 600000 ten-thousandths, or 60 s, at a pace a little slower
            // than the best: 600000 / (52000 + 3000) gives 10.
            Linha("laps", 600000 / (melhor + Entre(2000, 4000)));
            Linha("best", melhor);
            Linha("penaltys", Entre(0, 9) == 0 ? 1 : 0);
        }
    }

    // Lane cycle: even lane indices upwards, then the odd ones downwards, then the rest heats.
    std::vector<int> Ciclo(int excedentes) const {
        std::vector<int> ciclo;
        for (int f = 0; f < p_.fendas; f += 2) {
            ciclo.push_back(f);
        }
        // The "| 1" starts from an odd index at or above the last lane, and the test inside skips
        // it when it does not exist. 4 lanes give 0, 2, 3, 1; 5 lanes give 0, 2, 4, 3, 1.
        for (int f = (p_.fendas - 1) | 1; f >= 1; f -= 2) {
            if (f < p_.fendas) {
                ciclo.push_back(f);
            }
        }
        ciclo.insert(ciclo.end(), excedentes, -1);
        return ciclo;
    }

    std::vector<SResultado> Corrida(int r, const std::vector<int>& pilotos, bool unica) {
        const int n = static_cast<int>(pilotos.size());
        const int excedentes = std::max(0, n - p_.fendas);
        const std::vector<int> ciclo = Ciclo(excedentes);
        const int passos = static_cast<int>(ciclo.size());
        // Position in the cycle at heat 0: pilot k < lanes starts on lane k, the others rest and
        // enter lane 0 one heat after another.
        std::vector<int> posicao(n);
        for (int k = 0; k < n; ++k) {
            if (k < p_.fendas) {
                posicao[k] = static_cast<int>(std::find(ciclo.begin(), ciclo.end(), k) - ciclo.begin());
            } else {
                posicao[k] = passos - (k - p_.fendas + 1);
            }
        }
        std::vector<SResultado> resultado(n);
        for (int k = 0; k < n; ++k) {
            resultado[k].piloto = pilotos[k];
        }
        // The track gets a little faster as the event goes on; a lane's pace may change from race
        // to race. The draw is made even without a change, so that the rest of the event stays
        // the same whatever the change.
        std::vector<int> fenda_ritmo(p_.fendas);
        for (int f = 0; f < p_.fendas; ++f) {
            const int variacao = std::max(p_.variacao_fendas, 0);
            fenda_ritmo[f] = variacao > 0 ? Entre(-variacao, variacao) : (static_cast<void>(gerador_()), 0);
        }

        for (int h = 0; h < passos; ++h) {
            const bool escrita = !Cortado();
            if (escrita) {
                Secao("race_" + std::to_string(r + 1) + "_" + std::to_string(h + 1));
            }
            calado_ = !escrita;
            cortou_ = cortou_ || !escrita;
            std::vector<int> na_fenda(p_.fendas, -1);
            for (int k = 0; k < n; ++k) {
                const int lane = ciclo[(posicao[k] + h) % passos];
                if (lane >= 0) {
                    na_fenda[lane] = k;
                }
            }
            for (int f = 0; f < p_.fendas; ++f) {
                const std::string slot = "slot_" + std::to_string(f + 1) + "_";
                const int k = na_fenda[f];
                if (k < 0) {
                    Linha(slot + "pilot_number", 0);
                    Linha(slot + "laps", 0);
                    Linha(slot + "best", 0);
                    Linha(slot + "mean", 0);
                    Linha(slot + "penaltys", 0);
                    continue;
                }
                const int piloto = pilotos[k];
                int melhor = std::max(45000, ritmo_[piloto - 1] + fenda_ritmo[f] - 20 * r + Entre(-300, 300));
                int media = melhor + melhor * Entre(25, 90) / 1000;
                int voltas = std::clamp(1650000 / media + Entre(-1, 1), 20, 35);
                if (f < static_cast<int>(p_.efeito_fendas.size())) {
                    melhor = std::max(10000, melhor + p_.efeito_fendas[f]);
                    media = std::max(melhor, media + p_.efeito_fendas[f]);
                }
                Plantar_Falha(r, h, f, voltas, melhor, media);
                Linha(slot + "pilot_number", piloto);
                Linha(slot + "laps", voltas);
                Linha(slot + "best", melhor);
                Linha(slot + "mean", media);
                Linha(slot + "penaltys", Entre(0, 7) == 0 ? Entre(1, 2) : 0);
                resultado[k].voltas += voltas;
                resultado[k].fendas_corridas += 1;
            }
            escritas_ += escrita ? 1 : 0;
        }
        const bool completa = !calado_;
        for (auto& res : resultado) {
            res.zona = Entre(0, 99);
        }

        const std::string prefixo = unica ? "gp_result_" : "race_" + std::to_string(r + 1) + "_result_";
        std::vector<SResultado> ordenado = resultado;
        std::sort(ordenado.begin(), ordenado.end(),
                  [](const SResultado& a, const SResultado& b) { return a.piloto < b.piloto; });
        if (p_.zonas && completa) {
            Secao(prefixo + "zone");
            for (const auto& res : ordenado) {
                Linha(std::to_string(res.piloto), res.zona);
            }
        }
        if (p_.medias && completa) {
            Secao(prefixo + "means");
            for (const auto& res : ordenado) {
                // Mean laps per lane with one decimal and a comma, as LapWarden writes it.
                const int decimos = res.fendas_corridas > 0
                                        ? (res.voltas * 10 + res.fendas_corridas / 2) / res.fendas_corridas
                                        : 0;
                Linha(std::to_string(res.piloto),
                      std::to_string(decimos / 10) + "," + std::to_string(decimos % 10));
            }
        }
        return resultado;
    }

    // Fault i goes to race i % races, heat (i / races) % heats, lane (3 i) % lanes: spread over the
    // event, and drawing nothing from the random stream, so the rest of the file stays the same.
    void Plantar_Falha(int r, int h, int f, int& voltas, int& melhor, int& media) const {
        const int corridas = p_.semifinais + p_.finais;
        for (int i = r; i < p_.falhas; i += corridas) {
            if ((i / corridas) % p_.fendas != h || (3 * i) % p_.fendas != f) {
                continue;
            }
            switch (i % 4) {
            case 0: // the lap counted twice: a best far below the others on the lane
                melhor = melhor * 6 / 10;
                break;
            case 1: // a missed lap: two laps timed as one
                media *= 2;
                break;
            case 2: // the lane's sensor saw nothing
                voltas = melhor = media = 0;
                break;
            default: // a mean below the best
                media = melhor - 1000;
                break;
            }
        }
    }

    // The limited copy, not the caller's values; the methods rely on its ranges.
    SParametros_Evento p_;
    std::mt19937 gerador_;
    // Each pilot's best-lap pace in ten-thousandths of a second, indexed by pilot number minus
    // one.
    std::vector<int> ritmo_;
    std::string saida_;
    int escritas_ = 0;    // heat sections written
    bool calado_ = false; // the lines of a heat past the cut are dropped
    bool cortou_ = false; // some heat was dropped: the event is not over
};

} // namespace

std::string Simular_Evento(const SParametros_Evento& parametros) {
    return Simulador(parametros).Gerar();
}
