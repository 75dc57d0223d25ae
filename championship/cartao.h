// A share card per pilot of an event: a 1080 x 1350 picture, the size social networks show whole.
#pragma once

#include "race/modelo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int LARGURA_CARTAO = 1080;
inline constexpr int ALTURA_CARTAO = 1350;

// The cards of an event go together beside its pages: in the folder "<race file stem>_cartoes",
// or as the archive "<race file stem>_cartoes.zip".
inline constexpr std::u16string_view SUFIXO_CARTOES = u"_cartoes";

struct SCartao {
    int32_t Piloto = 0;
    std::u16string Nome;
    std::string Svg; // UTF-8, LARGURA_CARTAO x ALTURA_CARTAO, self-contained
};

// One card for each pilot of the event's ranking, in its order: the place, the laps and the race
// they were ranked in, the best lap of the event's ranked races and its lane, the place after each
// heat of that race, the event and its date.
std::vector<SCartao> Cartoes_Evento(const SModelo& modelo);

// The cards' file names (no folder), in the cards' order, by the rule of the pilots' pages: the
// pilot's name made safe as a view word, then ".png"; a name already taken (letter case aside)
// gets " (2)", " (3)"... before ".png".
std::vector<std::u16string> Arquivos_Cartoes(const std::vector<SCartao>& cartoes);
