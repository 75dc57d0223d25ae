#!/usr/bin/env bash
# The web edition: builds the site with emscripten and the native programs its pages are compared
# with, then runs the Node tests of the module and the tests of the site in headless Chromium, and of
# the one-file interactive report in Chromium and Firefox.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh

echo "== Edição web: pacotes npm, site e exportador nativo"
gr_compilar_web
cmake --preset dev >/dev/null
cmake --build --preset dev --target gerador-relatorio-cli gerador-evento

echo "== Edição web: testes (Node, Chromium e Firefox ESR)"
node --test tests/web/*.test.js
