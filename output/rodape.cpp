/*
 * Adds the footer line to a page: the race file's bare name, then the program version in
 * parentheses. The opening and closing tags are chosen by the same flag and must stay in step.
 */
#include "output/rodape.h"

#include "report/formatar_html.h"

namespace {

// The file-name part of a path: everything after its last separator.
std::u16string_view Nome_Do_Arquivo(std::u16string_view caminho) {
#ifdef _WIN32
    const auto barra = caminho.find_last_of(u"\\:");
#else
    const auto barra = caminho.find_last_of(u'/');
#endif
    // A path without a separator is returned whole. The result is a view into caminho, not a copy.
    return barra == std::u16string_view::npos ? caminho : caminho.substr(barra + 1);
}

} // namespace

void Gravar_Rodape(const SModelo& modelo, bool para_navegador, Pagina& pagina) {
    pagina << (para_navegador ? Abrir_Paragrafo({}, 10) : Abrir_Fonte(1));
    pagina << "Arquivo : ";
    pagina.Texto_Corrida(Nome_Do_Arquivo(modelo.Arquivo_Corrida));
    pagina << " (" << Versao_Programa << ")";
    pagina << (para_navegador ? Fechar_Paragrafo(true) : Fechar_Fonte(true));
}
