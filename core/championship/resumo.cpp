/*
 * Builds the Portuguese paragraph about one event by joining sentences made by separate helpers.
 * The event ranking comes first: when it is empty the paragraph stops there, otherwise its front
 * is the winner and the race they won is looked up. That race goes to the winner's sentence, which
 * names it, and to the closest-finish sentence, which must not tell it twice. The optional
 * sentences return an empty string when there is nothing to tell, and otherwise bring their own
 * leading space and full stop, so they can be appended without further checks.
 */
#include "championship/resumo.h"

#include "analysis/analise.h"
#include "championship/campeonato.h"
#include "race/fases.h"
#include "race/texto.h"
#include "report/classificacao.h"
#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/telao.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace {

std::string Nome(const SModelo& modelo, int32_t numero) {
    return Para_Utf8(Piloto_De(modelo, numero).Nome);
}

std::string Corrida(const SModelo& modelo, int32_t indice) {
    return Para_Utf8(Corrida_De(modelo, indice).Nome);
}

// Singular for exactly 1: 1 gives "1 volta", while 0 and 2 give "0 voltas" and "2 voltas".
std::string Voltas(int32_t n) {
    return std::to_string(n) + (n == 1 ? " volta" : " voltas");
}

// "com 2 voltas de vantagem sobre Bia", "na mesma volta que Bia".
std::string Margem(const std::vector<SLinha_Telao>& linhas) {
    // Reads the first two rows, so callers check that there are at least two. With 120 and 118
    // laps the difference is 2 and the lead is told; with 120 and 120 it is 0 and the pilots are
    // on the same lap.
    const int32_t diferenca = linhas[0].Voltas - linhas[1].Voltas;
    const std::string segundo = Para_Utf8(linhas[1].Piloto);
    return diferenca > 0 ? "com " + Voltas(diferenca) + " de vantagem sobre " + segundo
                         : "na mesma volta que " + segundo;
}

std::vector<int32_t> Corridas_Classificadas(const SModelo& modelo) {
    std::vector<int32_t> corridas;
    for (const auto& [indice, corrida] : modelo.Corridas) {
        // A race counts when it has pilots and belongs to phase 0 or phase 1; without pilots there
        // is no finish to compare.
        if (!corrida.Pilotos.empty() && (Na_Fase(modelo, 0, indice) || Na_Fase(modelo, 1, indice))) {
            corridas.push_back(indice);
        }
    }
    return corridas;
}

// The winner's race: the final they were ranked in, else the general standings.
int32_t Corrida_Do_Vencedor(const SModelo& modelo, int32_t vencedor) {
    for (const auto& [indice, corrida] : modelo.Corridas) {
        // Membership is tested before the ranking is calculated, which spares that work for finals
        // the winner did not run. Being in a final is not enough: the winner must lead it, and the
        // first race that fits ends the search.
        if (Na_Fase(modelo, 1, indice) && corrida.Pilotos.contains(vencedor)) {
            const std::vector<int32_t> ordem = Calcular_Classificacao(modelo, indice).Classificacao;
            if (!ordem.empty() && ordem.front() == vencedor) {
                return indice;
            }
        }
    }
    return VISAO_GERAL;
}

std::string Frase_Vencedor(const SModelo& modelo, int32_t vencedor, int32_t visao) {
    const std::vector<SLinha_Telao> linhas = Classificacao_Telao(modelo, visao);
    std::string frase = Nome(modelo, vencedor) + " venceu";
    // The general standings are not a race, so the sentence then goes without a race name.
    if (visao != VISAO_GERAL) {
        frase += " a " + Corrida(modelo, visao);
    }
    // The laps come from the board, not from the ranking that chose the winner. Unless the board's
    // first row is that same pilot, laps and margin are left out, since they would belong to
    // someone else. In full: "Ana venceu a Final com 120 voltas, com 2 voltas de vantagem sobre
    // Bia."
    if (!linhas.empty() && linhas[0].Numero == vencedor) {
        frase += " com " + Voltas(linhas[0].Voltas);
        if (linhas.size() > 1) {
            frase += ", " + Margem(linhas);
        }
    }
    return frase + ".";
}

// The race whose winner was closest to the second: the fewest laps between them, the first such.
std::string Frase_Mais_Apertada(const SModelo& modelo, int32_t corrida_do_vencedor) {
    std::optional<int32_t> melhor;
    int32_t menor = 0;
    std::vector<SLinha_Telao> linhas_melhor;
    for (const int32_t corrida : Corridas_Classificadas(modelo)) {
        std::vector<SLinha_Telao> linhas = Classificacao_Telao(modelo, corrida);
        // A margin needs a second pilot: linhas[1] is read here and again in Margem.
        if (linhas.size() < 2) {
            continue;
        }
        const int32_t diferenca = linhas[0].Voltas - linhas[1].Voltas;
        // menor means nothing until melhor is set, hence the first test. The strict comparison
        // keeps the earlier race on a tie: margins of 3, 1 and 1 choose the second race.
        if (!melhor || diferenca < menor) {
            melhor = corrida;
            menor = diferenca;
            linhas_melhor = std::move(linhas);
        }
    }
    // The winner's own race was told already.
    if (!melhor || *melhor == corrida_do_vencedor) {
        // The next closest race is not offered in its place.
        return {};
    }
    return " A chegada mais apertada foi na " + Corrida(modelo, *melhor) + ": " +
           Para_Utf8(linhas_melhor[0].Piloto) + " venceu " + Margem(linhas_melhor) + ".";
}

std::string Frase_Volta_Rapida(const SModelo& modelo) {
    // The first of the smallest, in race then pilot order.
    SVolta_Propria volta{0, 0, SEM_TEMPO, 0};
    for (const SVolta_Propria& v : Voltas_Proprias(modelo)) {
        // The start value holds SEM_TEMPO, so only a lap below it can replace it. If it is still
        // there after the loop, there was no lap to tell.
        if (v.Tempo < volta.Tempo) {
            volta = v;
        }
    }
    if (volta.Tempo == SEM_TEMPO) {
        return {};
    }
    return " A volta mais rápida foi de " + Nome(modelo, volta.Piloto) + ": " +
           Segundos_Com_Virgula(volta.Tempo) + " s na " + Corrida(modelo, volta.Corrida) + ", na fenda " +
           std::string(Nome_Da_Fenda(volta.Fenda)) + ".";
}

// From the place in the qualifying to the place in the event, the largest gain; the better final
// place among equal gains.
std::string Frase_Subida(const SModelo& modelo, const std::vector<int32_t>& ordem) {
    if (modelo.Sem_Tomada || modelo.Qualificacao[1].empty()) {
        return {};
    }
    int ganho = 0;
    std::size_t quem = 0, de = 0;
    for (std::size_t final = 0; final < ordem.size(); ++final) {
        for (std::size_t q = 0; q < modelo.Qualificacao[1].size(); ++q) {
            // Both indices count from 0 and a positive value is a climb: fifth in the qualifying
            // (q = 4) and second at the end (final = 1) gives 3. Since final grows from the best
            // place, the strict > leaves an equal gain with the better-placed pilot.
            const int sobe = static_cast<int>(q) - static_cast<int>(final);
            if (modelo.Qualificacao[1][q].Piloto == ordem[final] && sobe > ganho) {
                ganho = sobe;
                quem = final;
                de = q;
            }
        }
    }
    // Zero means that nobody gained a place; quem and de then still hold their start values and
    // name no one.
    if (ganho == 0) {
        return {};
    }
    return " Quem mais subiu foi " + Nome(modelo, ordem[quem]) + ": " + std::to_string(de + 1) +
           "º na tomada de tempos, " + std::to_string(quem + 1) + "º na classificação final.";
}

std::string Frase_Fendas(const SModelo& modelo) {
    const SAnalise analise = Analisar(modelo);
    // Diferem has three states: empty, and nothing is said; false, told as no difference; true,
    // told with the lanes that stand out.
    if (!analise.Diferem) {
        return {};
    }
    if (!*analise.Diferem) {
        return " A análise não mostrou diferença de velocidade entre as fendas.";
    }
    std::string rapidas, lentas;
    for (const SFenda_Analise& f : analise.Por_Fenda) {
        // A lane with any other verdict also binds to lentas here; the test below keeps it from
        // being added.
        std::string& lista = f.Resultado == Veredito::Mais_Rapida ? rapidas : lentas;
        if (f.Resultado == Veredito::Mais_Rapida || f.Resultado == Veredito::Mais_Lenta) {
            lista += (lista.empty() ? "" : ", ") + std::string(Nome_Da_Fenda(f.Fenda));
        }
    }
    std::string frase = " A análise mostrou fendas de velocidades diferentes";
    if (!rapidas.empty()) {
        frase += "; mais rápida: " + rapidas;
    }
    if (!lentas.empty()) {
        frase += "; mais lenta: " + lentas;
    }
    return frase + ".";
}

} // namespace

std::string Resumo_Evento(const SModelo& modelo) {
    std::string resumo = Para_Utf8(modelo.Nome_Evento);
    if (!modelo.Data_Evento.empty()) {
        resumo += " (" + Para_Utf8(modelo.Data_Evento) + ")";
    }
    const std::vector<int32_t> ordem = Classificar_Etapa(modelo);
    // The early return also guards the calls to ordem.front() below.
    if (ordem.empty()) {
        return resumo + ": nenhuma corrida classificada ainda.\n";
    }
    const int32_t corrida_do_vencedor = Corrida_Do_Vencedor(modelo, ordem.front());
    resumo += ": " + Frase_Vencedor(modelo, ordem.front(), corrida_do_vencedor);
    resumo += Frase_Mais_Apertada(modelo, corrida_do_vencedor);
    resumo += Frase_Volta_Rapida(modelo);
    resumo += Frase_Subida(modelo, ordem);
    resumo += Frase_Fendas(modelo);
    return resumo + "\n";
}
