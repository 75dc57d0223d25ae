#!/usr/bin/env bash
# Builds the Debian package and checks it as a user gets it: lintian, installation with apt-get, the
# installed programs on an example, the desktop entry, the manual pages, the Verdana rule, and a
# purge that leaves nothing behind. Installs the package on this machine for the length of the test
# (root or sudo needed; CI runs as root) and refuses to touch an installation that was already there.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh
gr_instalar "${gr_pacotes_comuns[@]}" "${gr_pacotes_pacote[@]}" emscripten
# The package carries the web edition, and the results server's QR code script, both from the npm
# packages of the lock file.
gr_programas

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
falhar() {
    echo "FALHA: $*" >&2
    exit 1
}

# The package is installed on this machine for the length of the test: two runs at once (two clones)
# take turns instead of one finding the other's installation.
exec 9>"${TMPDIR:-/tmp}/gerador-relatorio-teste-pacote.lock"
if ! flock -n 9; then
    echo "Outro teste do pacote está rodando nesta máquina: esperando que termine"
    flock 9
fi

estado_do_pacote() {
    dpkg-query -W -f='${Status}' gerador-relatorio 2>/dev/null || true
}
case "$(estado_do_pacote)" in
"" | *not-installed) ;;
*) falhar "o pacote gerador-relatorio já está nesta máquina ($(estado_do_pacote)); remova-o antes do teste" ;;
esac

echo "== Pacote Debian: compilação (preset pacote)"
inicio=$SECONDS
gr_cache_compilador
cmake --preset pacote "${gr_com_cache[@]}" >/dev/null
cmake --build --preset pacote --target package
versao="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/pacote/CMakeCache.txt)"
deb="$PWD/build/pacote/gerador-relatorio_${versao}_amd64.deb"
[ -f "$deb" ] || falhar "pacote não gerado: $deb"
echo "Pacote: $deb ($((SECONDS - inicio)) s)"

echo "== lintian"
lintian --fail-on error,warning --display-info --pedantic "$deb"

# What the file system held before, to find anything the package leaves behind.
pasta="$(mktemp -d)"
chmod 755 "$pasta"
instantaneo() {
    { find /usr /etc /opt -xdev \( -type f -o -type l \) 2>/dev/null || true; } | LC_ALL=C sort
}
instalado=0
limpar() {
    if [ "$instalado" -eq 1 ]; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq gerador-relatorio >/dev/null || true
    fi
    rm -rf "$pasta"
}
trap limpar EXIT
instantaneo >"$pasta/antes.txt"
dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | grep -v '/$' >"$pasta/arquivos.txt"

echo "== Instalação (apt-get install ./...deb)"
instalado=1
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"

echo "== Programas instalados"
for programa in gerador-relatorio gerador-relatorio-cli gerador-relatorio-png gerador-evento; do
    [ "$(command -v "$programa")" = "/usr/bin/$programa" ] || falhar "$programa não está em /usr/bin"
    [ "$("$programa" --version)" = "$programa $versao" ] || falhar "$programa --version: $("$programa" --version)"
done
# The example the README's first steps name, as installed.
exemplos=/usr/share/gerador-relatorio/exemplos
for exemplo in etapa.ini corrida_unica.ini grande.ini; do
    cmp -s "examples/$exemplo" "$exemplos/$exemplo" || falhar "exemplo $exemplo ausente em $exemplos"
done
cp "$exemplos/etapa.ini" "$pasta/"
gerador-relatorio-cli exportar "$pasta/etapa.ini" --pdf --dados >"$pasta/escritos.txt"
[ "$(gerador-evento "$pasta/simulado.ini" --semente 3)" = "$pasta/simulado.ini" ] || falhar "gerador-evento não gravou"
for arquivo in etapa_Final.htm etapa_Final.csv etapa_Final.pdf etapa_Tomada.pdf etapa.json; do
    grep -qx "$pasta/$arquivo" "$pasta/escritos.txt" || falhar "o exportador instalado não gravou $arquivo"
done
head -c 5 "$pasta/etapa_Final.pdf" | grep -q '%PDF-' || falhar "etapa_Final.pdf não é um PDF"
# The interactive page, from the web edition the package carries.
[ -f /usr/share/gerador-relatorio/web/index.html ] || falhar "a edição web não está em /usr/share/gerador-relatorio/web"
gerador-relatorio-cli exportar "$pasta/etapa.ini" --interativa | grep -qx "$pasta/etapa.html" ||
    falhar "o exportador instalado não gravou a página interativa"
# The event goes in as base64: "[config]" is its first line.
grep -q 'W2NvbmZpZ10' "$pasta/etapa.html" || falhar "etapa.html não traz o evento"

echo "== Entrada da área de trabalho e ícone"
desktop-file-validate /usr/share/applications/gerador-relatorio.desktop
[ -f /usr/share/icons/hicolor/scalable/apps/gerador-relatorio.svg ] || falhar "ícone ausente"

echo "== Páginas de manual"
if [ -f /usr/share/man/man1/gerador-relatorio-cli.1.gz ]; then
    for manual in gerador-relatorio gerador-relatorio-cli gerador-relatorio-png gerador-evento; do
        MANPAGER=cat MANWIDTH=100 man "$manual" >"$pasta/$manual.txt" 2>"$pasta/man_erros.txt"
        grep -q "^NOME" "$pasta/$manual.txt" || falhar "man $manual"
        [ ! -s "$pasta/man_erros.txt" ] || falhar "man $manual: $(cat "$pasta/man_erros.txt")"
    done
    # Every option of the exporter is in its manual.
    for opcao in $(gerador-relatorio-cli exportar --help | grep -o -- '--[a-z-]*' | sort -u); do
        grep -q -- "$opcao" "$pasta/gerador-relatorio-cli.txt" || falhar "a opção $opcao falta em man gerador-relatorio-cli"
    done
else
    echo "Aviso: esta máquina não instala /usr/share/man (dpkg path-exclude): manuais não conferidos"
fi

echo "== Fonte Verdana"
regra=/etc/fonts/conf.d/60-gerador-relatorio-verdana.conf
postinst=/var/lib/dpkg/info/gerador-relatorio.postinst
if [ -z "$(fc-list ':family=Verdana' family)" ]; then
    [ -L "$regra" ] || falhar "sem Verdana instalada, a regra $regra não foi habilitada"
    fc-conflist >"$pasta/fc-conflist.txt"
    grep -q "^+ $regra:" "$pasta/fc-conflist.txt" || falhar "o fontconfig não lê a regra $regra"
    [ "$(fc-match -f '%{family[0]}' Verdana)" = "DejaVu Sans" ] || falhar "fc-match Verdana: $(fc-match Verdana)"
    # With a real Verdana the rule stays off: an fc-list that finds one stands in for it.
    mkdir -p "$pasta/falso"
    printf '#!/bin/sh\necho Verdana\n' >"$pasta/falso/fc-list"
    chmod 755 "$pasta/falso/fc-list"
    "${sudo[@]}" env PATH="$pasta/falso:$PATH" "$postinst" configure
    [ ! -e "$regra" ] || falhar "com Verdana instalada, a regra continuou habilitada"
    "${sudo[@]}" "$postinst" configure
    [ -L "$regra" ] || falhar "a regra não voltou ao reconfigurar sem Verdana"
else
    [ ! -e "$regra" ] || falhar "com Verdana instalada, a regra não deveria estar habilitada"
    echo "Esta máquina tem Verdana: a regra ficou desabilitada, como deve"
fi

echo "== Remoção (apt-get purge) sem deixar nada"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq gerador-relatorio
instalado=0
case "$(estado_do_pacote)" in
"" | *not-installed) ;;
*) falhar "o pacote ainda consta no dpkg: $(estado_do_pacote)" ;;
esac
while read -r arquivo; do
    [ ! -e "$arquivo" ] || falhar "ficou $arquivo"
done <"$pasta/arquivos.txt"
if [ -e "$regra" ] || [ -L "$regra" ]; then
    falhar "ficou $regra"
fi
[ ! -d /usr/share/doc/gerador-relatorio ] || falhar "ficou /usr/share/doc/gerador-relatorio"
# Anything new that no package owns, apart from the caches the system's triggers rebuild.
instantaneo >"$pasta/depois.txt"
sobras=()
while read -r novo; do
    case "$novo" in
    *.cache) continue ;;
    esac
    dpkg -S "$novo" >/dev/null 2>&1 || sobras+=("$novo")
done < <(LC_ALL=C comm -13 "$pasta/antes.txt" "$pasta/depois.txt")
[ ${#sobras[@]} -eq 0 ] || falhar "ficaram arquivos: ${sobras[*]}"

echo "Pacote conferido: $(basename "$deb") ($((SECONDS - inicio)) s ao todo)"
