// The championship's files: the standings page and the spreadsheet.
#pragma once

#include "championship/campeonato.h"
#include "report/pagina.h"

#include <string>
#include <string_view>

inline constexpr std::u16string_view ARQUIVO_PAGINA_CAMPEONATO = u"campeonato.htm";
inline constexpr std::u16string_view ARQUIVO_CSV_CAMPEONATO = u"campeonato.csv";

// Shared by the championship's pages: the grey of a score that does not count (it is also struck
// through) and the ordinal sign after a position (Windows-1252 "º").
inline constexpr std::string_view Cor_Descartado = "#808080";
inline constexpr std::string_view Ordinal = "\xBA";

// campeonato.htm, in the frame, fonts and palette of the event pages (Windows-1252): the overall
// standings, then one table for each class.
void Pagina_Campeonato(const SCampeonato& campeonato, bool para_navegador, Pagina& pagina);

// campeonato.csv: UTF-8 with a byte order mark, ";" between fields, CR LF after each line.
std::string Csv_Campeonato(const SCampeonato& campeonato);

// A class's spreadsheet, in the format of campeonato.csv.
std::string Csv_Classe(const SCampeonato& campeonato, const SClasse& classe);
