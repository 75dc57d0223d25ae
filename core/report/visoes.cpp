/*
 * Turns view codes into words and lays out the buttons an event offers. Codes from 0 up are race
 * numbers looked up in the model; the general, qualifying and analysis views have fixed negative
 * codes. Botoes_Visao sets the order from the two phase lists, Botoes_Janela extends it, and
 * Visoes_Dos_Botoes reduces buttons to their codes.
 */
#include "report/visoes.h"

#include <cstddef>

std::u16string Nome_Visao(const SModelo& modelo, int32_t visao) {
    switch (visao) {
    case VISAO_GERAL_FINAIS:
        // No space before the parenthesis, unlike the button titles in Botoes_Visao. Output file
        // names are built from these words, so a change here renames files.
        return u"Geral(Finais)";
    case VISAO_GERAL_SEMIS:
        return u"Geral(Semis)";
    case VISAO_GERAL:
        return u"Geral";
    case VISAO_TOMADA:
        return u"Tomada";
    case VISAO_ANALISE:
        return u"Análise";
    case VISAO_NENHUMA:
        return u"";
    default:
        return Corrida_De(modelo, visao).Nome;
    }
}

namespace {

std::size_t Contar(const std::vector<bool>& fase) {
    std::size_t n = 0;
    for (bool marcada : fase) {
        n += marcada ? 1 : 0;
    }
    return n;
}

void Botoes_Da_Fase(const SModelo& modelo, const std::vector<bool>& fase, std::vector<SBotao_Visao>& botoes) {
    for (std::size_t i = 0; i < fase.size(); ++i) {
        if (fase[i]) {
            // The index in the phase list is itself the race number: a mark at index 3 gives a
            // button with Visao 3.
            const auto corrida = modelo.Corridas.find(static_cast<int32_t>(i));
            botoes.push_back({corrida != modelo.Corridas.end() ? corrida->second.Nome : std::u16string(),
                              static_cast<int32_t>(i)});
        }
    }
}

} // namespace

std::vector<SBotao_Visao> Botoes_Visao(const SModelo& modelo) {
    std::vector<SBotao_Visao> botoes;
    const std::size_t semis = Contar(modelo.Fases[0]);
    const std::size_t finais = Contar(modelo.Fases[1]);
    // A general view needs at least two races in its phase. One final and two semis give the
    // final, "Geral (Semis)", both semis, then the qualifying unless Sem_Tomada.
    if (finais > 1) {
        botoes.push_back({u"Geral (Finais)", VISAO_GERAL_FINAIS});
    }
    Botoes_Da_Fase(modelo, modelo.Fases[1], botoes);
    if (semis > 1) {
        if (finais > 0) {
            botoes.push_back({u"Geral (Semis)", VISAO_GERAL_SEMIS});
        } else {
            botoes.push_back({u"Geral", VISAO_GERAL});
        }
    }
    Botoes_Da_Fase(modelo, modelo.Fases[0], botoes);
    if (!modelo.Sem_Tomada) {
        botoes.push_back({u"Tomada", VISAO_TOMADA});
    }
    return botoes;
}

std::vector<int32_t> Visoes_Dos_Botoes(const std::vector<SBotao_Visao>& botoes) {
    std::vector<int32_t> visoes;
    for (const SBotao_Visao& botao : botoes) {
        visoes.push_back(botao.Visao);
    }
    return visoes;
}

std::vector<SBotao_Visao> Botoes_Janela(const SModelo& modelo) {
    std::vector<SBotao_Visao> botoes = Botoes_Visao(modelo);
    // An event without view buttons gets no analysis button either.
    if (!botoes.empty()) {
        botoes.push_back({Nome_Visao(modelo, VISAO_ANALISE), VISAO_ANALISE});
    }
    return botoes;
}

bool Visao_Existe(const SModelo& modelo, int32_t visao) {
    switch (visao) {
    // These pass whether or not the event offers a button for them.
    case VISAO_TOMADA:
    case VISAO_GERAL:
    case VISAO_GERAL_SEMIS:
    case VISAO_GERAL_FINAIS:
    case VISAO_ANALISE:
        return true;
    default:
        return visao >= 0 && modelo.Corridas.contains(visao);
    }
}

std::string Msg_Visao_Inexistente(int32_t visao) {
    return "visão inexistente: " + std::to_string(visao) +
           " (use -1 para a tomada, -2 a -4 para as gerais, -5 para a análise ou o número de uma corrida do "
           "evento)";
}
