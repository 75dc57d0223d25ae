#!/usr/bin/env bash
# Times the following of a race file on the big example over 20 saves (heats 61 to 80 of its 80,
# each save written over the file): from the end of each write to the pages rewritten by
# `acompanhar --indice` (its line on standard output), and to the new page shown by the window
# (under Xvfb when there is no display).
#   tools/medir_acompanhar.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
for n in $(seq 60 80); do
    "$build/bin/gerador-evento" "$pasta/v$n.ini" --fendas 8 --pilotos 64 --semifinais 8 --finais 2 \
        --semente 64 --nome "Grande Prêmio de Fim de Ano" --data 20/12/2026 --baterias "$n"
done
cmp -s "$pasta/v80.ini" examples/grande.ini || echo "Aviso: a última versão difere de examples/grande.ini" >&2

echo "== exportador (acompanhar --indice)"
python3 - "$build/bin/gerador-relatorio-cli" "$pasta" <<'PY'
import os, signal, statistics, subprocess, sys, time
cli, pasta = sys.argv[1], sys.argv[2]
corrida = os.path.join(pasta, "grande.ini")
saida = os.path.join(pasta, "saida")
os.makedirs(saida)
with open(os.path.join(pasta, "v60.ini"), "rb") as f, open(corrida, "wb") as g:
    g.write(f.read())
linhas = os.path.join(pasta, "acompanhar.out")
with open(linhas, "wb") as out:
    p = subprocess.Popen([cli, "acompanhar", corrida, "--saida", saida, "--indice"], stdout=out,
                         stderr=subprocess.DEVNULL)

def contar():
    with open(linhas, "rb") as f:
        return f.read().count(b"\n")

def esperar(n):
    fim = time.perf_counter() + 10
    while contar() < n:
        if time.perf_counter() > fim:
            sys.exit("sem resposta do acompanhar")
        time.sleep(0.001)

esperar(1)
tempos = []
for n in range(61, 81):
    with open(os.path.join(pasta, "v%d.ini" % n), "rb") as f:
        bytes_ = f.read()
    antes = contar()
    with open(corrida, "wb") as g:
        g.write(bytes_)
    inicio = time.perf_counter()
    esperar(antes + 1)
    tempos.append((time.perf_counter() - inicio) * 1000)
    time.sleep(0.3)
p.send_signal(signal.SIGTERM)
codigo = p.wait()
tempos.sort()
print("da gravação do arquivo às páginas regravadas: mediana %.0f ms, pior %.0f ms (%d atualizações); "
      "saída com SIGTERM: %d" % (statistics.median(tempos), tempos[-1], len(tempos), codigo))
PY

echo "== janela"
programa="$build/bin/gerador-relatorio-medir"
[ -x "$programa" ] || { echo "Falta $programa: compile com GR_UI=ON." >&2; exit 1; }
cp "$pasta/v60.ini" "$pasta/grande.ini"
versoes=()
for n in $(seq 61 80); do versoes+=("$pasta/v$n.ini"); done
export QT_FONT_DPI=96 QT_SCALE_FACTOR=1
if [ -n "${DISPLAY:-}" ]; then
    "$programa" --acompanhar "$pasta/grande.ini" "${versoes[@]}" 2>/dev/null
else
    xvfb-run -a -s "-screen 0 1600x1200x24" "$programa" --acompanhar "$pasta/grande.ini" "${versoes[@]}" 2>/dev/null
fi
