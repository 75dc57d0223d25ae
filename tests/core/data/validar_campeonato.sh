#!/usr/bin/env bash
# Writes the championship JSON of the test season (with classes, and without them) and of the
# examples, and validates each against the published schema.
# validar_campeonato.sh CLI SIMULADOR PYTHON [EMULATOR...], the emulator running the programs when given.
set -euo pipefail
cli="$1" simulador="$2" python="$3"
shift 3
emulador=("$@")
raiz="$(cd "$(dirname "$0")/../../.." && pwd)"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT

cp "$raiz"/tests/core/championship/data/temporada/etapa*.ini "$pasta/"
for exemplo in "$raiz"/examples/*.ini; do
    cp "$exemplo" "$pasta/exemplo_$(basename "$exemplo")"
done
cd "$pasta"
"${emulador[@]}" "$simulador" "simulada.ini" --fendas 8 --pilotos 20 --semifinais 3 --finais 2 --semente 5
printf '\xEF\xBB\xBFPiloto;Classe\r\nAna Paula;Pro\r\nCarla "Turbo";Pro\r\nFábio;Novatos\r\nNinguém;Novatos\r\n' \
    >classes.csv
mkdir com_classes sem_classes exemplos
"${emulador[@]}" "$cli" campeonato etapa1.ini etapa2.ini etapa3.ini --descartes 1 --volta-rapida 1 --dados \
    --classes classes.csv --recordes --saida com_classes >/dev/null 2>&1
"${emulador[@]}" "$cli" campeonato etapa1.ini etapa2.ini etapa3.ini --dados --saida sem_classes >/dev/null 2>&1
"${emulador[@]}" "$cli" campeonato exemplo_*.ini simulada.ini --dados --saida exemplos >/dev/null 2>&1
"$python" "$raiz/tests/core/data/validar_campeonato.py" "$raiz/docs/campeonato.schema.json" \
    com_classes/campeonato.json sem_classes/campeonato.json exemplos/campeonato.json
