// A page for every pilot of a championship: the season stage by stage, a chart of the positions and
// the pilot's records.
#pragma once

#include "analysis/analise.h"
#include "championship/campeonato.h"
#include "championship/recordes.h"
#include "report/pagina.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The folder of the pilots' pages, beside campeonato.htm.
inline constexpr std::u16string_view PASTA_PILOTOS = u"pilotos";

// The pages' file names (no folder), in the standings' order: the pilot's name made safe as a view
// word, then ".htm", by Nome_Unico: cut to fit a file name, " (2)", " (3)"... for a name taken.
std::vector<std::u16string> Arquivos_Pilotos(const SCampeonato& campeonato);

// Points the standings page's pilot names at "pilotos/<file>" (browser variant only).
void Ligar_Pilotos(SCampeonato& campeonato);

// The page of the standings' pilot i (Windows-1252), its file name in the footer. `indice` is
// Indexar_Pilotos of the stages and their analyses, made once for every page; the records are the
// season's, to mark the ones the pilot holds.
void Pagina_Piloto(const SCampeonato& campeonato, std::size_t i, const SIndice_Pilotos& indice,
                   const SRecordes& recordes, std::u16string_view arquivo, bool para_navegador,
                   Pagina& pagina);
