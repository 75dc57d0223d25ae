#!/usr/bin/env bash
# The results screen: the viewer of index.htm in headless Chromium, fed by the exporter of the given
# build (the C++ tests of acompanhar and of the window following its file run under ctest).
#   scripts/teste_vivo.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
command -v node >/dev/null || { echo "Falta o Node.js (node) para testar o visor." >&2; exit 1; }
# The packages of package-lock.json, installed again only when the lock file changed.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
fi
GR_BIN="$build/bin" node --test tests/visor/
