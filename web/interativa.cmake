# Makes interativa.html: the site as one file (style sheet and scripts written into the page) with
# an empty slot for an event, which the exporter fills (interativa/pagina_interativa.h).
# cmake -DSITE=<built site folder> -DINICIO=<interativa.js> -DSAIDA=<file> -P interativa.cmake
file(READ ${SITE}/index.html pagina)

# A script's text must not end the element early: "</script" and "<!--" are escaped the way a
# string literal allows (the only places they can appear in these scripts).
function(gr_script_embutido arquivo saida)
    file(READ ${arquivo} texto)
    string(REPLACE "</script" "<\\/script" texto "${texto}")
    string(REPLACE "</SCRIPT" "<\\/SCRIPT" texto "${texto}")
    string(REPLACE "<!--" "<\\!--" texto "${texto}")
    set(${saida} "<script>\n${texto}\n</script>" PARENT_SCOPE)
endfunction()

# The event's slot, then the script that opens it once the page is ready; set in first, so that no
# "</body>" inside a script is taken for the page's.
string(REPLACE "</body>"
               "<script type=\"application/json\" id=\"corrida-embutida\">{{CORRIDA_EMBUTIDA}}</script>\n<script src=\"interativa.js\"></script>\n</body>"
               pagina "${pagina}")

file(READ ${SITE}/estilo.css estilo)
string(REPLACE "<link rel=\"stylesheet\" href=\"estilo.css\">" "<style>\n${estilo}\n</style>" pagina "${pagina}")
foreach(arquivo ${SITE}/modern-screenshot.js ${SITE}/gerador.js ${SITE}/janela.js ${SITE}/fflate.js ${SITE}/resumo.js
                ${INICIO})
    get_filename_component(script ${arquivo} NAME)
    set(etiqueta "<script src=\"${script}\"></script>")
    string(FIND "${pagina}" "${etiqueta}" onde)
    if(onde EQUAL -1)
        message(FATAL_ERROR "index.html não carrega ${script}")
    endif()
    gr_script_embutido(${arquivo} embutido)
    string(REPLACE "${etiqueta}" "${embutido}" pagina "${pagina}")
endforeach()

file(WRITE ${SAIDA} "${pagina}")
