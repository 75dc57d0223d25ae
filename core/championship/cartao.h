// A share card per pilot of an event: a 1080 x 1350 picture, the size social networks show whole.
#pragma once

#include "race/modelo.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int LARGURA_CARTAO = 1080;
inline constexpr int ALTURA_CARTAO = 1350;

struct SCartao {
    int32_t Piloto = 0;
    std::u16string Nome;
    std::string Svg; // UTF-8, LARGURA_CARTAO x ALTURA_CARTAO, self-contained
};

// One card for each pilot of the event's ranking, in its order: the place, the laps and the race
// they were ranked in, the best lap of the event's ranked races and its lane, the place after each
// heat of that race, the event and its date.
std::vector<SCartao> Cartoes_Evento(const SModelo& modelo);

// "<race file stem>_cartoes": the cards of an event go together beside its pages, in a folder of
// this name or in an archive of this name and ".zip".
std::u16string Nome_Cartoes(std::u16string_view arquivo_corrida);

// The cards' file names (no folder), in the cards' order, by the rule of the pilots' pages: the
// pilot's name made safe as a view word, then ".png"; a name already taken (letter case aside)
// gets " (2)", " (3)"... before ".png".
std::vector<std::u16string> Arquivos_Cartoes(const std::vector<SCartao>& cartoes);
