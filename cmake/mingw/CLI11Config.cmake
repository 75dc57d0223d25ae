# CLI11 for a cross build: the library is header-only, but Debian's package config points the
# include path at /usr/include, which would put the host's C library headers before the
# cross compiler's own. Only CLI11's folder is exposed here, through a link in the build tree.
find_path(GR_CLI11_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT GR_CLI11_INCLUDE)
    set(CLI11_FOUND FALSE)
    set(CLI11_NOT_FOUND_MESSAGE "CLI/CLI.hpp not found (Debian package libcli11-dev)")
    return()
endif()
set(_gr_cli11 ${CMAKE_BINARY_DIR}/cli11-include)
file(MAKE_DIRECTORY ${_gr_cli11})
if(NOT EXISTS ${_gr_cli11}/CLI)
    file(CREATE_LINK ${GR_CLI11_INCLUDE}/CLI ${_gr_cli11}/CLI SYMBOLIC)
endif()
if(NOT TARGET CLI11::CLI11)
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_gr_cli11})
endif()
set(CLI11_FOUND TRUE)
