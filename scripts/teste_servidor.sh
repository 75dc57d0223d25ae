#!/usr/bin/env bash
# The results server (acompanhar --servir) as phones see it: pushes after a rewrite and a rename,
# the last good version kept, the phone page in headless Chromium and Firefox ESR. Its routes and
# refusals are C++ tests of the dev build (ctest). Uses the exporter of the given build.
#   scripts/teste_servidor.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
. scripts/dependencias.sh
gr_instalar chromium firefox-esr
gr_programas
echo "== Servidor de resultados: telefones (Node, Chromium e Firefox ESR)"
if [ ! -x "$build/bin/gerador-relatorio-cli" ]; then
    gr_cache_compilador
    cmake --preset dev "${gr_com_cache[@]}" >/dev/null
    cmake --build --preset dev --target gerador-relatorio-cli
fi
GR_BIN="$build/bin" node --test --test-concurrency=2 tests/apps/server/
