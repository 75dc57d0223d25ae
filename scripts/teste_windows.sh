#!/usr/bin/env bash
# The Windows edition: builds the core, the exporter and their tests with mingw-w64 (preset
# windows), runs the tests under Wine, then exports every example with the .exe from a folder with
# accents in its name and compares each page, CSV and JSON, byte for byte, with the native
# exporter's.
# Called by ./test after the dev build; runs on its own too.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh
gr_instalar "${gr_pacotes_comuns[@]}" "${gr_pacotes_windows[@]}"

raiz=$PWD

echo "== Windows: compilação (mingw-w64)"
cmake --preset windows >/dev/null
cmake --build --preset windows

gr_preparar_wine

echo "== Windows: testes sob o Wine"
# Now and then Wine fails to start a program at all (no output, exit within tens of milliseconds,
# before main); such a test gets one more try. A test that fails twice fails the run.
ctest --preset windows -j 2 --output-on-failure --repeat until-pass:2

echo "== Windows: exemplos exportados pelo .exe e pelo exportador nativo"
nativo=build/dev/bin/gerador-relatorio-cli
if [ ! -x "$nativo" ]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target gerador-relatorio-cli
fi
exe="$raiz/build/windows/bin/gerador-relatorio-cli.exe"
pasta="$raiz/build/windows/São Paulo"
rm -rf "$pasta" build/windows/nativo
mkdir -p "$pasta" build/windows/nativo

# The second set also writes the CSV of each page and the event's JSON.
opcoes=("" "--embutida --medias --voltas-por-fenda --time-penalty --correcao --sem-tomada --dados")
paginas=0
for ini in examples/*.ini; do
    nome=$(basename "$ini" .ini)
    cp "$ini" "$pasta/"
    for n in "${!opcoes[@]}"; do
        # The race file with backslashes, the output folder with slashes: both are Windows paths.
        windows="$pasta/Páginas $nome $n"
        linux="build/windows/nativo/$nome $n"
        # shellcheck disable=SC2086
        wine "$exe" exportar "$(winepath -w "$pasta/$nome.ini")" --saida "$(winepath -w "$windows" | tr '\\' /)" \
            ${opcoes[$n]} >"$pasta/saida.txt"
        # shellcheck disable=SC2086
        "$nativo" exportar "$ini" --saida "$linux" ${opcoes[$n]} >/dev/null
        diff <(ls "$linux") <(ls "$windows") || { echo "$nome: arquivos diferentes"; exit 1; }
        [ "$(wc -l <"$pasta/saida.txt")" -eq "$(ls "$linux" | wc -l)" ] ||
            { echo "$nome: o .exe não listou cada arquivo gravado"; exit 1; }
        for pagina in "$linux"/*; do
            cmp "$pagina" "$windows/$(basename "$pagina")"
            paginas=$((paginas + 1))
        done
    done
done
echo "$paginas arquivos do .exe (páginas, CSV e JSON) iguais, byte a byte, aos do exportador nativo"
