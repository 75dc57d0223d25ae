#!/usr/bin/env bash
# The Windows edition: builds the core, the exporter, the launcher and their tests with mingw-w64
# (preset windows), runs the tests under Wine, then exports every example with the .exe from a
# folder with accents in its name and compares each page, CSV and JSON, byte for byte, with the
# native exporter's; then the .exe's results server, followed by a client on the same machine. Last,
# the installer: installed silently into a Wine prefix of its own, checked
# (files, shortcut, registry, the exporter, the launcher's interactive page in Chromium), and
# uninstalled, leaving nothing behind.
# Called by ./test after the dev build; runs on its own too.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh
gr_instalar "${gr_pacotes_comuns[@]}" "${gr_pacotes_windows[@]}" "${gr_pacotes_distribuicao[@]}"
gr_programas

raiz=$PWD

echo "== Windows: compilação (mingw-w64)"
cmake --preset windows >/dev/null
cmake --build --preset windows

gr_preparar_wine

echo "== Windows: testes sob o Wine"
# Each program runs through scripts/wine_programa.sh, which tries again only when Wine did not
# start the program at all; a test that fails, fails the run.
ctest --preset windows -j 2 --output-on-failure

echo "== Windows: o servidor de resultados sob o Wine, para clientes na mesma máquina (loopback)"
GR_CLI_WINE="$raiz/build/windows/bin/gerador-relatorio-cli.exe" node --test tests/servidor/servir.test.mjs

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
        scripts/wine_programa.sh "$exe" exportar "$(winepath -w "$pasta/$nome.ini")" --saida "$(winepath -w "$windows" | tr '\\' /)" \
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

echo "== Windows: instalador sob o Wine"
# The installer carries the web edition, built by scripts/teste_web.sh before this in ./test.
[ -f build/web/site/interativa.html ] || gr_compilar_web
cmake --build --preset windows --target package >/dev/null
versao="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)"
setup="$raiz/build/windows/gerador-relatorio-$versao-win64-setup.exe"
zip="$raiz/build/windows/gerador-relatorio-$versao-win64.zip"
falhar() {
    echo "FALHA: $*" >&2
    exit 1
}

# A prefix of its own, new each run, so that nothing of an earlier installation is taken for this
# one's; its server is stopped on the way out.
wineserver -k 2>/dev/null || true
export WINEPREFIX="$raiz/build/windows/wine-instalacao" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 </dev/null
trap 'wineserver -k 2>/dev/null || true' EXIT

# No blank in it: Wine would quote the argument, and NSIS takes /D= only unquoted.
destino='C:\Relatórios\Gerador-Relatório'
pasta_unix="$WINEPREFIX/drive_c/Relatórios/Gerador-Relatório"
wine "$setup" /S "/D=$destino" </dev/null
wineserver -w

# Every file of the portable zip, and the uninstaller.
diff <(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort) \
    <(cd "$pasta_unix" && find . -type f ! -name Desinstalar.exe | sed 's|^\./||' | LC_ALL=C sort) ||
    falhar "os arquivos instalados não são os do zip"
[ -f "$pasta_unix/Desinstalar.exe" ] || falhar "falta o desinstalador Desinstalar.exe"
atalho="$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Gerador de Relatório.lnk')"
[ -n "$atalho" ] || falhar "falta o atalho \"Gerador de Relatório\" no menu Iniciar"

# The user's whole registry in one reg run (each costs seconds); reg writes in the console's code
# page, under the C locale Wine's 437.
registro_do_usuario() {
    LC_ALL=C wine reg query 'HKCU\Software' /s 2>/dev/null </dev/null | iconv -f CP437 -t UTF-8 | tr -d '\r'
}
# The values of one key (under HKCU) in such a listing: the lines after its own, up to a blank one.
valores() {
    CHAVE="HKEY_CURRENT_USER\\$1" awk '$0 == ENVIRON["CHAVE"] { dentro = 1; next } dentro && $0 == "" { exit } dentro' \
        <<<"$registro"
}
registro="$(registro_do_usuario)"
desinstalar='Software\Microsoft\Windows\CurrentVersion\Uninstall\GeradorRelatorio'
valores "$desinstalar" | grep -q "DisplayName    REG_SZ    Gerador de Relatório$" || falhar "sem DisplayName"
valores "$desinstalar" | grep -q "DisplayVersion    REG_SZ    $versao$" || falhar "sem DisplayVersion $versao"
valores "$desinstalar" | grep -qF "UninstallString    REG_SZ    \"$destino\\Desinstalar.exe\"" ||
    falhar "UninstallString não aponta o desinstalador"
valores 'Software\Classes\.ini\OpenWithProgids' | grep -q 'GeradorRelatorio.Corrida' ||
    falhar "o programa não está em \"Abrir com\" dos arquivos .ini"
valores 'Software\Classes\SystemFileAssociations\.ini\shell\GeradorRelatorio' |
    grep -q 'REG_SZ    Abrir com Gerador de Relatório$' || falhar "falta o item \"Abrir com Gerador de Relatório\""
valores 'Software\Classes\Applications\gerador-relatorio.exe\shell\open\command' |
    grep -qF "\"$destino\\gerador-relatorio.exe\" \"%1\"" || falhar "o comando de \"Abrir com\" não abre o lançador"
# .ini keeps its own default program.
if valores 'Software\Classes\.ini' | grep -q GeradorRelatorio; then
    falhar "o instalador tomou o programa padrão dos arquivos .ini"
fi

[ "$(scripts/wine_programa.sh "$destino\\gerador-relatorio-cli.exe" --version </dev/null | tr -d '\r')" = "gerador-relatorio-cli $versao" ] ||
    falhar "o exportador instalado não responde --version"

# The launcher on a race file in a folder with accents: its page goes to the temporary folder and
# would go to the default browser, here a file that records what it is given.
corridas="$WINEPREFIX/drive_c/Corridas São Paulo"
mkdir -p "$corridas"
cp examples/etapa.ini "$corridas/"
aberturas="$WINEPREFIX/navegador.txt"
GERADOR_RELATORIO_NAVEGADOR_REGISTRO="$(winepath -w "$aberturas")" \
    wine "$destino\\gerador-relatorio.exe" 'C:\Corridas São Paulo\etapa.ini' </dev/null
wineserver -w
[ -s "$aberturas" ] || falhar "o lançador não abriu página nenhuma"
pagina="$(winepath -u "$(head -n 1 "$aberturas" | tr -d '\r')")"
[ "$(basename "$pagina")" = "etapa.html" ] && [ -f "$pagina" ] || falhar "página interativa não gravada: $pagina"
echo "Página do lançador: $(head -n 1 "$aberturas") ($(stat -c %s "$pagina") bytes)"
node tests/web/abrir_interativa.js "$pagina"
# With no file, the installed web edition; and a program of the Windows subsystem (no console).
GERADOR_RELATORIO_NAVEGADOR_REGISTRO="$(winepath -w "$aberturas")" wine "$destino\\gerador-relatorio.exe" </dev/null
wineserver -w
[ "$(sed -n 2p "$aberturas" | tr -d '\r')" = "$destino\\web\\index.html" ] ||
    falhar "sem arquivo, o lançador não abriu a edição web: $(sed -n 2p "$aberturas")"
[[ "$(x86_64-w64-mingw32-objdump -p "$pasta_unix/gerador-relatorio.exe")" == *"(Windows GUI)"* ]] ||
    falhar "o lançador não é um programa de janela (abriria um console)"

wine "$destino\\Desinstalar.exe" /S </dev/null
# The uninstaller runs from a copy of itself: done when every Wine program is.
wineserver -w
[ ! -e "$pasta_unix" ] || falhar "a desinstalação deixou $(find "$pasta_unix" | head -n 5)"
[ ! -e "$atalho" ] || falhar "a desinstalação deixou o atalho"
if registro_do_usuario | grep -i 'GeradorRelatorio\|gerador-relatorio'; then
    falhar "a desinstalação deixou as chaves acima"
fi
echo "Instalador: instalação, atalho, registro, lançador e desinstalação conferidos"
