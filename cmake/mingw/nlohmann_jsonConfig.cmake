# nlohmann-json (Debian package nlohmann-json3-dev) for a cross build.
include(${CMAKE_CURRENT_LIST_DIR}/cabecalhos_host.cmake)
gr_cabecalhos_host(nlohmann_json::nlohmann_json nlohmann json.hpp nlohmann_json)
