# Makes interativa.html: the site as one file (style sheet and every script of the site's list
# written into the page) with an empty slot for an event, which the exporter fills
# (core/interactive/pagina_interativa.h). Opened alone, it asks for no other file.
# cmake -DSITE=<built site folder> -DINICIO=<interativa.js> -DSAIDA=<file> -P interativa.cmake
include(${CMAKE_CURRENT_LIST_DIR}/site.cmake)
file(READ ${SITE}/index.html pagina)

# The event's slot, then the script that opens it once the page is ready; set in first, so that no
# "</body>" inside a script is taken for the page's.
get_filename_component(inicio ${INICIO} NAME)
gr_trocar_etiqueta(pagina "</body>"
    "<script type=\"application/json\" id=\"corrida-embutida\">{{CORRIDA_EMBUTIDA}}</script>\n<script src=\"${inicio}\"></script>\n</body>")

gr_estilo_embutido(${SITE}/estilo.css estilo)
gr_trocar_etiqueta(pagina "<link rel=\"stylesheet\" href=\"estilo.css\">" "${estilo}")
foreach(script ${GR_SCRIPTS_SITE} ${inicio})
    if(script STREQUAL inicio)
        set(arquivo ${INICIO})
    else()
        set(arquivo ${SITE}/${script})
    endif()
    gr_script_embutido(${arquivo} embutido)
    gr_trocar_etiqueta(pagina "<script src=\"${script}\"></script>" "${embutido}")
endforeach()

# Nothing may be left for the browser to fetch: a tag the list above does not know fails the build.
foreach(resto "<script src=" "<link ")
    string(FIND "${pagina}" "${resto}" onde)
    if(NOT onde EQUAL -1)
        string(SUBSTRING "${pagina}" ${onde} 80 trecho)
        message(FATAL_ERROR "interativa.html ainda busca outro arquivo: ${trecho}")
    endif()
endforeach()

file(WRITE ${SAIDA} "${pagina}")
