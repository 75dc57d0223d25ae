#!/usr/bin/env bash
# Exports the JSON of every example and of a few simulated events, and validates each against the
# published schema. validar_json.sh CLI SIMULADOR PYTHON [EMULATOR...], where the emulator, when
# given, runs the two programs (Wine for the Windows build).
set -euo pipefail
cli="$1" simulador="$2" python="$3"
shift 3
emulador=("$@")
raiz="$(cd "$(dirname "$0")/../../.." && pwd)"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT

for exemplo in "$raiz"/examples/*.ini; do
    cp "$exemplo" "$pasta/"
done
# Names relative to the folder: a Windows program would read "/tmp/..." as an option.
cd "$pasta"
# Shapes the examples do not have: two and eight lanes, no qualifying, zones or means, one race,
# finals of three pilots.
"${emulador[@]}" "$simulador" "duas_fendas.ini" --fendas 2 --pilotos 5 --semifinais 1 --finais 0 --semente 3
"${emulador[@]}" "$simulador" "oito_fendas.ini" --fendas 8 --pilotos 20 --semifinais 3 --finais 2 --semente 5
"${emulador[@]}" "$simulador" "sem_tomada.ini" --fendas 3 --pilotos 7 --semifinais 2 --finais 1 --sem-tomada \
    --sem-zonas --sem-medias --semente 9
"${emulador[@]}" "$simulador" "finais_de_tres.ini" --fendas 4 --pilotos 12 --semifinais 3 --finais 3 \
    --pilotos-por-final 3 --semente 11

arquivos=()
for evento in *.ini; do
    "${emulador[@]}" "$cli" exportar "$evento" --dados >/dev/null
    arquivos+=("$pasta/${evento%.ini}.json")
done
"$python" "$raiz/tests/core/data/validar_json.py" "$raiz/docs/dados.schema.json" "${arquivos[@]}"
