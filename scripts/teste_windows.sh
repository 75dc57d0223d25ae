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
GR_CLI_WINE="$raiz/build/windows/bin/gerador-relatorio-cli.exe" node --test tests/apps/server/servir.test.mjs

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
wineserver -w
trap 'wineserver -k 2>/dev/null || true' EXIT

# Every file and folder of the prefix's C: and every key and value of the user's registry and the
# machine's software, one a line: taken before the installation and after the uninstallation (and a
# restart, which takes away the uninstaller's copy of itself), they must be equal. reg writes in the
# console's code page, under the C locale Wine's 437.
# NSIS's uninstaller runs from a copy of itself in the temporary folder (~nsu*.tmp), which it marks
# for deletion at the next restart and Wine's restart leaves as an empty folder: NSIS's own, not ours.
retrato() {
    (cd "$WINEPREFIX/drive_c" && find . | grep -v '^\./users/[^/]*/Temp/~nsu[^/]*\.tmp' | LC_ALL=C sort)
    for raiz in HKCU 'HKLM\Software'; do
        LC_ALL=C wine reg query "$raiz" /s 2>/dev/null </dev/null | iconv -f CP437 -t UTF-8 | tr -d '\r'
    done
}
retrato >build/windows/retrato-antes.txt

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

# Icon, version information and manifest in every program, from the one SVG and project(VERSION).
for exe in "$pasta_unix"/*.exe; do
    recursos="$(wrestool -l "$exe")"
    for tipo in "type=group_icon" "type=version" "--type=24"; do
        [[ "$recursos" == *"$tipo"* ]] || falhar "$(basename "$exe") sem o recurso $tipo"
    done
    # The version block is UTF-16: the version's digits with a NUL after each.
    wrestool -x --raw --type=version "$exe" | tr -d '\0' | grep -qF "$versao" ||
        falhar "$(basename "$exe") sem a versão $versao"
done
for exe in gerador-relatorio gerador-relatorio-cli gerador-evento; do
    wrestool -x --raw --type=24 "$pasta_unix/$exe.exe" | grep -q 'level="asInvoker"' ||
        falhar "$exe.exe sem o manifesto"
done
for item in exemplos/etapa.ini LICENCA.txt; do
    [ -f "$pasta_unix/$item" ] || falhar "falta $item na instalação"
done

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
valores "$desinstalar" | grep -q "Publisher    REG_SZ    Equipe do gerador-relatorio$" || falhar "sem Publisher"
tamanho="$(valores "$desinstalar" | sed -n 's/.*EstimatedSize    REG_DWORD    //p')"
instalado_kb="$(du -sk --apparent-size "$pasta_unix" | cut -f1)"
[ -n "$tamanho" ] && [ $((tamanho)) -gt $((instalado_kb / 2)) ] && [ $((tamanho)) -le $((instalado_kb * 2)) ] ||
    falhar "EstimatedSize ($tamanho KB) não é o tamanho da instalação ($instalado_kb KB)"
ao_vivo="$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Resultados ao vivo.lnk')"
[ -n "$ao_vivo" ] || falhar "falta o item \"Resultados ao vivo\" no menu Iniciar"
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

# The launcher on a race file in a folder with accents: its page goes to its own folder in the
# temporary folder and would go to the browser, here a file that records what it is given.
corridas="$WINEPREFIX/drive_c/Corridas São Paulo"
mkdir -p "$corridas"
cp examples/etapa.ini "$corridas/"
aberturas="$WINEPREFIX/navegador.txt"
GERADOR_RELATORIO_LANCADOR_REGISTRO="$(winepath -w "$aberturas")" \
    wine "$destino\\gerador-relatorio.exe" 'C:\Corridas São Paulo\etapa.ini' </dev/null
wineserver -w
[ -s "$aberturas" ] || falhar "o lançador não abriu página nenhuma"
pagina="$(winepath -u "$(head -n 1 "$aberturas" | tr -d '\r' | sed 's/^navegador\t//')")"
[[ "$pagina" == */gerador-relatorio/etapa-????????????????.html ]] && [ -f "$pagina" ] ||
    falhar "página interativa não gravada: $(head -n 1 "$aberturas")"
temporarias="$(dirname "$pagina")"
echo "Página do lançador: $(head -n 1 "$aberturas") ($(stat -c %s "$pagina") bytes)"
node tests/apps/web/abrir_interativa.js "$pagina"
# With no file, the installed web edition; and a program of the Windows subsystem (no console).
GERADOR_RELATORIO_LANCADOR_REGISTRO="$(winepath -w "$aberturas")" wine "$destino\\gerador-relatorio.exe" </dev/null
wineserver -w
[ "$(sed -n 2p "$aberturas" | tr -d '\r')" = "navegador	$destino\\web\\index.html" ] ||
    falhar "sem arquivo, o lançador não abriu a edição web: $(sed -n 2p "$aberturas")"
[[ "$(x86_64-w64-mingw32-objdump -p "$pasta_unix/gerador-relatorio.exe")" == *"(Windows GUI)"* ]] ||
    falhar "o lançador não é um programa de janela (abriria um console)"

# Installing again, with no /D: into the same folder, in place; no second copy, no second entry.
echo "meu" >"$pasta_unix/anotacoes do clube.txt"
wine "$setup" /S </dev/null
wineserver -w
diff <(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort) \
    <(cd "$pasta_unix" && find . -type f ! -name Desinstalar.exe ! -name 'anotacoes do clube.txt' |
        sed 's|^\./||' | LC_ALL=C sort) || falhar "a atualização no lugar não deixou os arquivos do zip"
[ "$(cat "$pasta_unix/anotacoes do clube.txt")" = meu ] || falhar "a atualização apagou um arquivo do usuário"
rm "$pasta_unix/anotacoes do clube.txt"
if find "$WINEPREFIX/drive_c/users" -path '*AppData/Local/Programs/Gerador de Relatório' | grep .; then
    falhar "a reinstalação fez uma segunda cópia na pasta padrão"
fi
[ "$(registro_do_usuario | grep -c 'Uninstall\\GeradorRelatorio$')" -eq 1 ] || falhar "duas entradas em Aplicativos"

wine "$destino\\Desinstalar.exe" /S </dev/null
# The uninstaller runs from a copy of itself: done when every Wine program is.
wineserver -w
[ ! -e "$temporarias" ] || falhar "a desinstalação deixou as páginas do lançador em $temporarias"
rm -r "$corridas"
wineboot -r </dev/null >/dev/null 2>&1
wineserver -w
retrato >build/windows/retrato-depois.txt
diff build/windows/retrato-antes.txt build/windows/retrato-depois.txt || falhar "a desinstalação deixou (>) ou tirou (<) as linhas acima"
echo "Instalador: instalação, recursos, atalhos, registro, lançador, atualização no lugar e desinstalação conferidos"
