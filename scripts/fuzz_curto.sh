#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: clang, AddressSanitizer + UBSan) and runs each one for a
# while from its seed corpus, at most four at a time; any sanitizer report or failed oracle fails.
#   scripts/fuzz_curto.sh              30 s each, in a scratch corpus (./test asan)
#   scripts/fuzz_curto.sh 1200 PASTA [ALVO...]   20 min each, corpora and logs kept in PASTA
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh
segundos=${1:-30}
pasta=${2:-$(mktemp -d)}
gr_instalar "${gr_pacotes_comuns[@]}" "${gr_pacotes_fuzz[@]}"
cmake --preset fuzz >/dev/null
alvos=(fuzz_temporada fuzz_saidas fuzz_classes fuzz_paginas fuzz_leitor)
[ $# -gt 2 ] && alvos=("${@:3}")
cmake --build --preset fuzz --target "${alvos[@]}"
semente() {
    case "$1" in
        fuzz_leitor) echo fuzz/corpus ;;
        *) echo "fuzz/corpus_${1#fuzz_}" ;;
    esac
}
rodar() {
    local alvo=$1
    mkdir -p "$pasta/$alvo"
    if build/fuzz/bin/"$alvo" "$pasta/$alvo" "$(semente "$alvo")" -max_total_time="$segundos" -max_len=65536 \
        -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 -artifact_prefix="$pasta/$alvo-" >"$pasta/$alvo.log" 2>&1; then
        echo "$alvo: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$pasta/$alvo.log" | tail -1)"
    else
        echo "$alvo falhou; o relatório está em $pasta/$alvo.log:" >&2
        tail -40 "$pasta/$alvo.log" >&2
        return 1
    fi
}
export -f rodar semente
export pasta segundos
printf '%s\n' "${alvos[@]}" | xargs -P 4 -I{} bash -c 'rodar {}'
