#!/usr/bin/env bash
# The release artifacts, built from this checkout into build/dist: the Debian package, the Windows
# installer and portable zip, the web edition as a zip, and SHA256SUMS over them, checked at the
# end. Each edition is built in a folder of its own under build/distribuicao, without tests, so
# that the development builds are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencias.sh
gr_instalar "${gr_pacotes_comuns[@]}" "${gr_pacotes_windows[@]}" "${gr_pacotes_distribuicao[@]}"
gr_programas

versao="$(sed -n 's/^project(gerador-relatorio VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[ -n "$versao" ] || { echo "versão não encontrada em CMakeLists.txt" >&2; exit 1; }
dist="$PWD/build/dist"
obra="$PWD/build/distribuicao"
site="$PWD/build/web/site"
rm -rf "$dist" "$obra/zip-web"
mkdir -p "$dist" "$obra/zip-web"

echo "== Edição web"
gr_compilar_web
web="gerador-relatorio-$versao-web"
cp -r "$site" "$obra/zip-web/$web"
# Stable order and no times from this machine's clock: the same sources give the same zip.
(cd "$obra/zip-web" && find "$web" -exec touch -d "@${SOURCE_DATE_EPOCH:-0}" {} + &&
    find "$web" -type f | LC_ALL=C sort | zip -X -q -9 "$dist/$web.zip" -@)

echo "== Pacote Debian (com a edição web)"
cmake --preset pacote -B "$obra/pacote" -DGR_SITE_WEB="$site" >/dev/null
cmake --build "$obra/pacote" --target package
cp "$obra/pacote/gerador-relatorio_${versao}_amd64.deb" "$dist/"

echo "== Windows: instalador e zip"
cmake --preset windows -B "$obra/windows" -DGR_TESTS=OFF -DGR_SITE_WEB="$site" >/dev/null
cmake --build "$obra/windows" --target package
cp "$obra/windows/gerador-relatorio-$versao-win64-setup.exe" "$obra/windows/gerador-relatorio-$versao-win64.zip" "$dist/"

echo "== SHA256SUMS"
(cd "$dist" && sha256sum -- *.deb *.exe *.zip >SHA256SUMS && sha256sum --check --strict SHA256SUMS)
ls -l "$dist"
