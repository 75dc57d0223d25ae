// The night in one paragraph: what a club posts in its group after the event.
#pragma once

#include "race/modelo.h"

#include <string>

// Portuguese, UTF-8, one paragraph ending in a line break: the winner and the margin, the closest
// fight for a race win, the fastest lap with its race and lane, the biggest climb from the
// qualifying, and the lane verdict of the analysis. Parts the event cannot tell are left out; an
// event with no ranked race says so.
std::string Resumo_Evento(const SModelo& modelo);
