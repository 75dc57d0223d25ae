// The championship's files: the standings page and the spreadsheet.
#pragma once

#include "championship/campeonato.h"
#include "report/pagina.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

inline constexpr std::u16string_view ARQUIVO_PAGINA_CAMPEONATO = u"campeonato.htm";
inline constexpr std::u16string_view ARQUIVO_CSV_CAMPEONATO = u"campeonato.csv";

// Shared by the championship's pages: the grey of a score that does not count (it is also struck
// through) and the ordinal sign after a position (Windows-1252 "º").
inline constexpr std::string_view Cor_Descartado = "#808080";
inline constexpr std::string_view Ordinal = "\xBA";

// A cell holding a text (Windows-1252, references for & < > "), and a header row of titles with
// their widths in percent, as the championship's pages draw them.
void Celula_Texto(Pagina& pagina, int alinhamento, std::u16string_view texto, int largura = 0);
void Cabecalho_Colunas(Pagina& pagina, std::initializer_list<std::pair<std::string_view, int>> colunas);
// A cell naming a lane (1-8) by its colour, in its colours, as the race pages' lane headers; another
// number is written as it is, and no lane (0) as "-".
void Celula_Fenda(Pagina& pagina, int alinhamento, int fenda);

// campeonato.htm, in the frame, fonts and palette of the event pages (Windows-1252): the overall
// standings, then one table for each class.
void Pagina_Campeonato(const SCampeonato& campeonato, bool para_navegador, Pagina& pagina);

// campeonato.csv: UTF-8 with a byte order mark, ";" between fields, CR LF after each line.
std::string Csv_Campeonato(const SCampeonato& campeonato);

// A class's spreadsheet, in the format of campeonato.csv.
std::string Csv_Classe(const SCampeonato& campeonato, const SClasse& classe);
