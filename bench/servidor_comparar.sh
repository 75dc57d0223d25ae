#!/usr/bin/env bash
# The two HTTP libraries weighed for the results server under the same load (bench/servidor_bench.mjs):
# the exporter's server (Boost.Beast) and cpp-httplib serving the same files, with its thread pool as
# the library sets it and with one thread per phone. Not a test: prints the figures.
#   bench/servidor_comparar.sh [EVENTO.INI]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh
gr_instalar libcpp-httplib-dev
gr_programas
cmake --preset release >/dev/null
cmake --build --preset release --target gerador-relatorio-cli httplib_sonda
evento="${1:-examples/grande.ini}"
pasta="$(mktemp -d)"
trap 'kill "${sonda:-}" 2>/dev/null || true; rm -rf "$pasta"' EXIT
cp "$evento" "$pasta/"
build/release/bin/gerador-relatorio-cli exportar "$pasta/$(basename "$evento")" --saida "$pasta/saida" --indice --dados >/dev/null
# The state the phone page reads, as the Beast server gives it, so both serve the same addresses.
build/release/bin/gerador-relatorio-cli acompanhar "$pasta/$(basename "$evento")" --servir --endereco 127.0.0.1 --porta 0 \
    >"$pasta/servidor.txt" 2>/dev/null &
servidor=$!
until grep -qs " atualizado: " "$pasta/servidor.txt"; do sleep 0.1; done
curl -s "$(grep -o 'http://127.0.0.1:[0-9]*/' "$pasta/servidor.txt" | head -1)estado.json" >"$pasta/saida/estado.json"
kill "$servidor"

echo "== Boost.Beast (o servidor do exportador)"
node bench/servidor_bench.mjs --cli build/release/bin/gerador-relatorio-cli --evento "$evento"
for linhas in "" 1400; do
    echo "== cpp-httplib, ${linhas:-com as linhas de execução padrão da biblioteca}${linhas:+ linhas de execução}"
    porta=$((20000 + RANDOM % 20000))
    build/release/bin/httplib_sonda "$pasta/saida" "$porta" $linhas >/dev/null &
    sonda=$!
    until curl -s -o /dev/null "http://127.0.0.1:$porta/estado.json"; do sleep 0.1; done
    node bench/servidor_bench.mjs --url "http://127.0.0.1:$porta" || true
    echo "Memória da sonda: $(grep VmHWM /proc/$sonda/status)"
    kill "$sonda"
    wait "$sonda" 2>/dev/null || true
done
