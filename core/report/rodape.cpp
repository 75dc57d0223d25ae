/*
 * Writes the footer with the race file's name and the program version. The name is escaped and
 * converted as race text, while Versao_Programa is already in Windows-1252 and goes in as bytes.
 */
#include "report/rodape.h"

#include "race/texto.h"
#include "report/formatar_html.h"

void Gravar_Rodape(const SModelo& modelo, bool para_navegador, Pagina& pagina) {
    Gravar_Rodape(Nome_Do_Arquivo(modelo.Arquivo_Corrida), para_navegador, pagina);
}

void Gravar_Rodape(std::u16string_view arquivo, bool para_navegador, Pagina& pagina) {
    pagina << (para_navegador ? Abrir_Paragrafo({}, 10) : Abrir_Fonte(1));
    pagina << "Arquivo : ";
    pagina.Texto_Corrida(arquivo);
    pagina << " (" << Versao_Programa << ")";
    pagina << (para_navegador ? Fechar_Paragrafo(true) : Fechar_Fonte(true));
}
