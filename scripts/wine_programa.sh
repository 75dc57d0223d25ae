#!/usr/bin/env bash
# Runs one Windows program under Wine: the windows preset's emulator, so every test program and
# every program a test starts comes through here. Now and then Wine fails to start a program at
# all: a failure status, nothing written, before the program's main() ran. That case, and only
# that one, gets one more try; a program that wrote anything, or succeeded, keeps its result.
set -u
saida="$(mktemp)"
erros="$(mktemp)"
trap 'rm -f "$saida" "$erros"' EXIT
for tentativa in 1 2; do
    wine "$@" >"$saida" 2>"$erros"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$saida" ] || [ -s "$erros" ]; then
        break
    fi
    echo "O Wine não iniciou $1 (status $status, nada escrito; tentativa $tentativa)" >&2
done
cat "$saida"
cat "$erros" >&2
exit "$status"
