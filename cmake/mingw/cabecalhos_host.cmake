# Header-only libraries for a cross build. Debian's package configs point the include path at
# /usr/include, which would put the host's C library headers before the cross compiler's own, so
# only the library's own folder is exposed, through a link in the build tree.
#
# gr_cabecalhos_host(TARGET FOLDER HEADER PACKAGE [ROOT]): makes the interface target TARGET from
# ROOT/FOLDER (ROOT: /usr/include unless given, e.g. /usr/include/eigen3) when ROOT/FOLDER/HEADER
# exists, and sets PACKAGE_FOUND.
function(gr_cabecalhos_host alvo pasta cabecalho pacote)
    set(raiz /usr/include)
    if(ARGC GREATER 4)
        set(raiz ${ARGV4})
    endif()
    unset(_gr_raiz CACHE)
    find_path(_gr_raiz ${pasta}/${cabecalho} PATHS ${raiz} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT _gr_raiz)
        set(${pacote}_FOUND FALSE PARENT_SCOPE)
        set(${pacote}_NOT_FOUND_MESSAGE "${pasta}/${cabecalho} not found in ${raiz}" PARENT_SCOPE)
        return()
    endif()
    set(ligacoes ${CMAKE_BINARY_DIR}/cabecalhos-host)
    file(MAKE_DIRECTORY ${ligacoes})
    if(NOT EXISTS ${ligacoes}/${pasta})
        file(CREATE_LINK ${_gr_raiz}/${pasta} ${ligacoes}/${pasta} SYMBOLIC)
    endif()
    if(NOT TARGET ${alvo})
        add_library(${alvo} INTERFACE IMPORTED GLOBAL)
        set_target_properties(${alvo} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ligacoes})
    endif()
    set(${pacote}_FOUND TRUE PARENT_SCOPE)
endfunction()
