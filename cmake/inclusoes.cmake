# gr_verificar_inclusoes(FOLDER [CORE] [folder...]): at every build, the files of FOLDER may include
# headers of FOLDER itself and of the folders named (CORE: every core folder) only; any other
# include fails the build and is named. A folder's include of another is its dependency: this keeps
# the map in CMakeLists.txt true.
set(GR_PASTAS_CORE race report analysis championship policies interactive data output)

function(gr_verificar_inclusoes pasta)
    set(permitidas ${pasta})
    foreach(usada IN LISTS ARGN)
        if(usada STREQUAL "CORE")
            list(APPEND permitidas ${GR_PASTAS_CORE})
        else()
            list(APPEND permitidas ${usada})
        endif()
    endforeach()
    list(JOIN permitidas "," lista)
    file(GLOB fontes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${GR_LUGAR_${pasta}}/*.cpp ${PROJECT_SOURCE_DIR}/${GR_LUGAR_${pasta}}/*.h
         ${PROJECT_SOURCE_DIR}/${GR_LUGAR_${pasta}}/*.in)
    set(marca ${PROJECT_BINARY_DIR}/inclusoes/${pasta}.ok)
    add_custom_command(
        OUTPUT ${marca}
        COMMAND ${CMAKE_COMMAND} -DPASTA=${pasta} -DPERMITIDAS=${lista} -DRAIZ=${GR_RAIZ_DE_${pasta}}
                -DMARCA=${marca} -P ${PROJECT_SOURCE_DIR}/cmake/verificar_inclusoes.cmake
        DEPENDS ${fontes} ${PROJECT_SOURCE_DIR}/cmake/verificar_inclusoes.cmake
        COMMENT "Inclusões de ${pasta}/"
        VERBATIM)
    add_custom_target(inclusoes_${pasta} ALL DEPENDS ${marca})
    if(TARGET relatorio_${pasta})
        add_dependencies(relatorio_${pasta} inclusoes_${pasta})
    endif()
endfunction()
