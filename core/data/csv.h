// A view's standings as CSV for a Brazilian spreadsheet: UTF-8 with a BOM, CR LF, ";" between
// fields, RFC 4180 quoting, times in seconds with a decimal comma.
#pragma once

#include "race/modelo.h"
#include "report/formatos.h" // Campo_Csv

#include <cstdint>
#include <string>
#include <string_view>

// The CSV of one view: for a race or general view one row per pilot in the page's order, with the
// total figures and then three columns per lane; for VISAO_TOMADA the qualifying in its order. The
// display options change nothing here: every figure is always there.
std::string Csv_Da_Visao(const SModelo& modelo, int32_t visao);

// Ten-thousandths of a second as seconds with a decimal comma and four decimals (0 -> "0,0000").
std::string Segundos_Csv(uint32_t tempo);

// A time in ten-thousandths as seconds with a decimal comma and four decimals (50642 -> "5,0642");
// empty when it is no time (0, or SEM_TEMPO and more).
std::string Tempo_Csv(uint32_t tempo);
