#!/usr/bin/env bash
# The Windows exporter against the native one, in the same run: all pages of an event (default:
# examples/grande.ini), each run timed from start to exit, the median of N runs. The .exe runs
# under Wine, whose start is timed alone too (--help), so the cost of the work itself shows.
#   tools/medir_windows.sh [RACE.INI] [N]
# Needs build/windows (scripts/teste_windows.sh or the windows preset) and build/release or
# build/dev for the native exporter.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh
arquivo="${1:-examples/grande.ini}"
vezes="${2:-7}"
exe="$PWD/build/windows/bin/gerador-relatorio-cli.exe"
nativo=build/release/bin/gerador-relatorio-cli
[ -x "$nativo" ] || nativo=build/dev/bin/gerador-relatorio-cli
for programa in "$exe" "$nativo"; do
    [ -f "$programa" ] || { echo "Falta $programa" >&2; exit 1; }
done
saida=$(mktemp -d)
gr_preparar_wine 'rm -rf "$saida"'

# Median wall time in milliseconds of N runs of the command.
mediana() {
    local tempos=() inicio fim
    for ((i = 0; i < vezes; i++)); do
        inicio=$(date +%s%N)
        "$@" >/dev/null
        fim=$(date +%s%N)
        tempos+=($(((fim - inicio) / 1000000)))
    done
    printf '%s\n' "${tempos[@]}" | sort -n | sed -n "$(((vezes + 1) / 2))p"
}

wine "$exe" --help >/dev/null # the first start loads Wine's own files
paginas=$("$nativo" exportar "$arquivo" --saida "$saida/n" | wc -l)
echo "Evento: $arquivo ($paginas páginas), mediana de $vezes execuções"
echo "tamanho do .exe: $(stat -c %s "$exe") bytes"
echo "nativo ($nativo): $(mediana "$nativo" exportar "$arquivo" --saida "$saida/n") ms"
echo ".exe sob o Wine: $(mediana wine "$exe" exportar "$(winepath -w "$arquivo")" --saida "$(winepath -w "$saida/w")") ms"
echo "só a partida do .exe sob o Wine (--help): $(mediana wine "$exe" --help) ms"
