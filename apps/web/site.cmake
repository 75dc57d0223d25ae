# The site's pieces, in one place: the scripts index.html runs (in this order), the files beside it,
# and how a script or a style is written into a page. The site's index.html, the one-file
# interactive page (interativa.cmake) and the installs (the whole built folder) all come from here.

# Scripts of the page, in the order they run: the two npm libraries, the module, then the window and
# the scripts that reach it through window.Janela.
set(GR_SCRIPTS_SITE
    modern-screenshot.js
    fflate.js
    gerador.js
    placar.js
    janela.js
    campeonato.js
    impressao.js
    telefone.js
    acompanhar.js
    telao_fonte.js
    resumo.js)
# Written into the built site as they are: from apps/web/site, and the leaderboard from core/report/ (the one
# the exporter's index page has too).
set(GR_ARQUIVOS_SITE estilo.css janela.js campeonato.js impressao.js telefone.js acompanhar.js telao_fonte.js
    resumo.js)
set(GR_PASTA_PLACAR ${CMAKE_CURRENT_LIST_DIR}/../../core/report)
# The track screen's window, which the page writes into a window of its own (no file of its own, so
# that the one-file page has it too): its markup, then its styles and scripts in this order, by path.
set(GR_TELAO_PAGINA ${CMAKE_CURRENT_LIST_DIR}/site/telao.html)
set(GR_TELAO_ESTILOS ${GR_PASTA_PLACAR}/placar.css ${CMAKE_CURRENT_LIST_DIR}/site/telao.css)
set(GR_TELAO_SCRIPTS ${GR_PASTA_PLACAR}/placar.js ${CMAKE_CURRENT_LIST_DIR}/site/telao.js)

# A script's text must not end the element early: "</script" and "<!--" are escaped the way a
# string literal allows (the only places they can appear in these scripts).
function(gr_script_embutido arquivo saida)
    file(READ ${arquivo} texto)
    string(REPLACE "</script" "<\\/script" texto "${texto}")
    string(REPLACE "</SCRIPT" "<\\/SCRIPT" texto "${texto}")
    string(REPLACE "<!--" "<\\!--" texto "${texto}")
    set(${saida} "<script>\n${texto}\n</script>" PARENT_SCOPE)
endfunction()

function(gr_estilo_embutido arquivo saida)
    file(READ ${arquivo} texto)
    string(REPLACE "</style" "<\\/style" texto "${texto}")
    set(${saida} "<style>\n${texto}\n</style>" PARENT_SCOPE)
endfunction()

# Replaces the tag in the page held by the variable named first with the text; a tag missing is an
# error of the build, so that no piece is left out unnoticed.
function(gr_trocar_etiqueta _gr_variavel _gr_etiqueta _gr_texto)
    string(FIND "${${_gr_variavel}}" "${_gr_etiqueta}" _gr_onde)
    if(_gr_onde EQUAL -1)
        message(FATAL_ERROR "A página não tem ${_gr_etiqueta}")
    endif()
    string(REPLACE "${_gr_etiqueta}" "${_gr_texto}" _gr_resultado "${${_gr_variavel}}")
    set(${_gr_variavel} "${_gr_resultado}" PARENT_SCOPE)
endfunction()
