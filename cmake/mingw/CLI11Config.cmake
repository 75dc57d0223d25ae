# CLI11 (Debian package libcli11-dev) for a cross build.
include(${CMAKE_CURRENT_LIST_DIR}/cabecalhos_host.cmake)
gr_cabecalhos_host(CLI11::CLI11 CLI CLI.hpp CLI11)
