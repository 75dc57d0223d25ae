#!/usr/bin/env bash
# Times the window on an event (default: the example): start to first page shown, view switches
# against a bare web view loading the same pages, the PNG picture of the largest page, resident
# memory. Runs under Xvfb when there is no display.
#   tools/medir_janela.sh [BUILD_DIR] [RACE.INI]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
arquivo="${2:-examples/etapa.ini}"
programa="$build/bin/gerador-relatorio-medir"
[ -x "$programa" ] || { echo "Falta $programa: compile com GR_UI=ON." >&2; exit 1; }
export QT_FONT_DPI=96 QT_SCALE_FACTOR=1
for vez in 1 2 3; do
    echo "== medição $vez"
    if [ -n "${DISPLAY:-}" ]; then
        "$programa" "$arquivo" 2>/dev/null
    else
        xvfb-run -a -s "-screen 0 1600x1200x24" "$programa" "$arquivo" 2>/dev/null
    fi
done
