#!/usr/bin/env bash
# The web edition: builds the site with emscripten and the native programs its pages are compared
# with, then runs the Node tests of the module and the tests of the site in headless Chromium, and of
# the one-file interactive report in Chromium and Firefox.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh

echo "== Edição web: pacotes npm, site e exportador nativo"
gr_compilar_web
gr_cache_compilador
cmake --preset dev "${gr_com_cache[@]}" >/dev/null
cmake --build --preset dev --target gerador-relatorio-cli gerador-evento

echo "== Edição web: testes (Node, Chromium e Firefox ESR)"
# Two files at a time: the browser tests spend much of their time waiting on the browser.
node --test --test-concurrency=2 tests/apps/web/*.test.js
