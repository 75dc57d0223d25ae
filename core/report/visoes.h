// View codes, their words, and the view buttons an event offers.
#pragma once

#include "race/modelo.h"

#include <string>
#include <vector>

// The word of a view: titles and file names. A race the model lacks has an empty word.
std::u16string Nome_Visao(const SModelo& modelo, int32_t visao);

struct SBotao_Visao {
    std::u16string Titulo;
    int32_t Visao = VISAO_NENHUMA;
};

// The view buttons of the loaded event, top first; the first one is the view shown after a load.
std::vector<SBotao_Visao> Botoes_Visao(const SModelo& modelo);

// The buttons of the window and the web edition: the view buttons, then "Análise" when there is any.
std::vector<SBotao_Visao> Botoes_Janela(const SModelo& modelo);

// Whether the model has the view: the qualifying, general and analysis views, or one of its races.
// A number from outside (the web edition's caller) is checked with this before any page is made.
bool Visao_Existe(const SModelo& modelo, int32_t visao);

// The refusal of a view the model does not have.
std::string Msg_Visao_Inexistente(int32_t visao);

// The views of the buttons, in the same order.
std::vector<int32_t> Visoes_Dos_Botoes(const std::vector<SBotao_Visao>& botoes);
