#!/usr/bin/env bash
# The four speed goals measured in one run, each against its floor on the same machine at the same
# moment, and a table of the figures and ratios (not a test: a figure missing its goal is reported,
# and the script still ends with 0):
#   - a view switch in the window, click to the new page painted: at most 100 ms, against a bare
#     web view loading the same pages;
#   - the PNG picture of the big example's largest page: at most 300 ms, against the bare view
#     loading that page;
#   - exporting the big example with its pages flushed to disk: at most 1.3 times the same export
#     with no flush;
#   - the web edition, from a file chosen to its first page painted in headless Chromium: at most
#     200 ms on a quiet machine, with the CPU time of the page's own work.
# Needs the builds dev (the window's measuring program), release (the benchmarks) and web (the
# site); `bench/metas.sh --compilar` builds them first.
#   bench/metas.sh [--compilar] [EVENTO.INI]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--compilar" ]; then
    shift
    . scripts/dependencias.sh
    gr_instalar "${gr_pacotes_comuns[@]}" "${gr_pacotes_teste[@]}"
    gr_programas
    cmake --preset dev >/dev/null && cmake --build --preset dev --target gerador-relatorio-medir
    cmake --preset release >/dev/null && cmake --build --preset release --target exportar_bench
    gr_compilar_web
fi
evento="${1:-examples/grande.ini}"
for falta in build/dev/bin/gerador-relatorio-medir build/release/bin/exportar_bench build/web/site/gerador.js; do
    [ -e "$falta" ] || { echo "Falta $falta: rode bench/metas.sh --compilar" >&2; exit 1; }
done
registro="$(mktemp -d)"
trap 'rm -rf "$registro"' EXIT

echo "Carga média antes (1 min): $(cut -d' ' -f1 /proc/loadavg); $(nproc) núcleos"
export QT_FONT_DPI=96 QT_SCALE_FACTOR=1
if [ -n "${DISPLAY:-}" ]; then
    build/dev/bin/gerador-relatorio-medir "$evento" >"$registro/janela" 2>/dev/null
else
    xvfb-run -a -s "-screen 0 1600x1200x24" build/dev/bin/gerador-relatorio-medir "$evento" \
        >"$registro/janela" 2>/dev/null
fi
build/release/bin/exportar_bench --benchmark_filter=BM_Descarga_Exportacao_Grande 2>/dev/null \
    >"$registro/descarga"
node bench/web_bench.js "$evento" 9 >"$registro/web"
echo "Carga média depois (1 min): $(cut -d' ' -f1 /proc/loadavg)"

# The first number after the word $3 on the first line of log $1 that matches $2.
numero() { grep -m1 -- "$2" "$registro/$1" | grep -o -- "$3 [0-9.]*" | head -1 | cut -d' ' -f2; }
# "sim" when a <= b.
dentro() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "sim" : "NÃO" }'; }
razao() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

troca_med="$(numero janela '^troca de vista' 'mediana')"
troca_max="$(numero janela '^troca de vista' 'máxima')"
piso_med="$(numero janela '^piso (vista nua' 'mediana')"
piso_max="$(numero janela '^piso (vista nua' 'máxima')"
png_med="$(numero janela '^imagem PNG' 'mediana')"
png_max="$(numero janela '^imagem PNG' 'máxima')"
piso_png="$(numero janela '^piso da imagem' 'mediana')"
lote="$(grep -o 'lote_ms=[0-9.]*' "$registro/descarga" | cut -d= -f2)"
sem="$(grep -o 'sem_descarga_ms=[0-9.]*' "$registro/descarga" | cut -d= -f2)"
web_med="$(numero web 'primeira página pintada' 'mediana')"
web_cpu="$(numero web 'CPU da thread principal' 'mediana')"

printf '\n| Meta | Medido | Piso, mesma execução | Razão | Dentro da meta |\n|---|---|---|---|---|\n'
printf '| troca de visão ≤ 100 ms (pior) | mediana %s ms, pior %s ms | vista nua: mediana %s ms, pior %s ms | %s; %s | %s |\n' \
    "$troca_med" "$troca_max" "$piso_med" "$piso_max" "$(razao "$troca_med" "$piso_med")" \
    "$(razao "$troca_max" "$piso_max")" "$(dentro "$troca_max" 100)"
printf '| imagem PNG da maior página ≤ 300 ms | mediana %s ms, pior %s ms | vista nua carregando-a: %s ms | %s | %s |\n' \
    "$png_med" "$png_max" "$piso_png" "$(razao "$png_med" "$piso_png")" "$(dentro "$png_max" 300)"
printf '| exportação em disco ≤ 1,3× sem descarga | %s ms | sem descarga: %s ms | %s | %s |\n' \
    "$lote" "$sem" "$(razao "$lote" "$sem")" "$(dentro "$(razao "$lote" "$sem")" 1.3)"
printf '| edição web, arquivo escolhido à 1ª página ≤ 200 ms | mediana %s ms (CPU da página %s ms) | — | — | %s |\n' \
    "$web_med" "$web_cpu" "$(dentro "$web_med" 200)"
