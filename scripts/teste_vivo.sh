#!/usr/bin/env bash
# The results screen: the viewer of index.htm in headless Chromium (the track screen's leaderboard in
# Firefox ESR too), fed by the exporter of the given build (the C++ tests of acompanhar and of the
# window following its file run under ctest).
#   scripts/teste_vivo.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
. scripts/dependencias.sh
gr_instalar chromium firefox-esr
gr_instalar_node
gr_pacotes_npm
GR_BIN="$build/bin" node --test --test-concurrency=2 tests/core/report/
