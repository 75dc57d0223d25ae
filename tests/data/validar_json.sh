#!/usr/bin/env bash
# Exports the JSON of every example and of a few simulated events, and validates each against the
# published schema. validar_json.sh CLI SIMULADOR PYTHON
set -euo pipefail
cli="$1" simulador="$2" python="$3"
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT

for exemplo in "$raiz"/examples/*.ini; do
    cp "$exemplo" "$pasta/"
done
# Shapes the examples do not have: two and eight lanes, no qualifying, zones or means, one race,
# finals of three pilots.
"$simulador" "$pasta/duas_fendas.ini" --fendas 2 --pilotos 5 --semifinais 1 --finais 0 --semente 3
"$simulador" "$pasta/oito_fendas.ini" --fendas 8 --pilotos 20 --semifinais 3 --finais 2 --semente 5
"$simulador" "$pasta/sem_tomada.ini" --fendas 3 --pilotos 7 --semifinais 2 --finais 1 --sem-tomada \
    --sem-zonas --sem-medias --semente 9
"$simulador" "$pasta/finais_de_tres.ini" --fendas 4 --pilotos 12 --semifinais 3 --finais 3 \
    --pilotos-por-final 3 --semente 11

arquivos=()
for evento in "$pasta"/*.ini; do
    "$cli" exportar "$evento" --dados --saida "$pasta" >/dev/null
    arquivos+=("${evento%.ini}.json")
done
"$python" "$raiz/tests/data/validar_json.py" "$raiz/docs/dados.schema.json" "${arquivos[@]}"
