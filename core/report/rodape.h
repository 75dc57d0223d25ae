// The footer line that closes every section of a page.
#pragma once

#include "race/modelo.h"
#include "report/pagina.h"
#include "report/versao.h"

#include <string_view>

inline constexpr std::string_view Versao_Programa = "Vers\xE3o " GR_VERSAO; // Windows-1252
inline constexpr std::string_view Data_Versao = GR_DATA_VERSAO;

void Gravar_Rodape(const SModelo& modelo, bool para_navegador, Pagina& pagina);
// The same line naming another file: a page made from several race files names itself.
void Gravar_Rodape(std::u16string_view arquivo, bool para_navegador, Pagina& pagina);
