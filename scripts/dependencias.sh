# Installs the Debian packages a command needs, only those that are missing. Sourced by ./run and ./test.

gr_pacotes_comuns=(cmake ninja-build g++ pkg-config libcli11-dev nlohmann-json3-dev libboost-math-dev libboost-dev
    libeigen3-dev libqrencode-dev zlib1g-dev qt6-base-dev
    qt6-webengine-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-wine fontconfig xvfb xauth)
gr_pacotes_teste=(libgtest-dev libgmock-dev libbenchmark-dev clang-format-15 locales chromium python3-jsonschema
    poppler-utils qpdf unicode-data)
# The fuzz targets: clang brings libFuzzer and the sanitizers' runtime.
gr_pacotes_fuzz=(clang)
# The web edition: the compiler, the header-only libraries of the core and the browsers its tests
# drive (Node comes with emscripten).
gr_pacotes_web=(emscripten libboost-math-dev libeigen3-dev chromium firefox-esr)
# The Windows edition: cross compiler, GoogleTest's sources to build with it, Wine to run the .exe.
gr_pacotes_windows=(g++-mingw-w64-x86-64-posix googletest wine wine64 librsvg2-bin icoutils)
# The Windows installer (CPack's NSIS generator) and the release zips (scripts/distribuir.sh).
gr_pacotes_distribuicao=(nsis zip unzip dpkg-dev file)
# Building and checking the Debian package (scripts/teste_pacote.sh).
gr_pacotes_pacote=(dpkg-dev file lintian desktop-file-utils man-db)

gr_instalar() {
    local faltam=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            faltam+=("$p")
        fi
    done
    [ ${#faltam[@]} -eq 0 ] && return 0
    echo "Instalando pacotes que faltam: ${faltam[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    # Another program installing (an update running, another build) holds the package manager's
    # lock: wait for it instead of failing, and say so.
    local espera=(-o DPkg::Lock::Timeout=1800)
    if fuser /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock >/dev/null 2>&1; then
        echo "O gerenciador de pacotes está ocupado por outro programa; esperando ele terminar..."
    fi
    "${sudo[@]}" apt-get "${espera[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${espera[@]}" install -y -qq "${faltam[@]}"
}

# Node and npm: Debian's, unless a node is already there (another packaging of it would conflict).
gr_instalar_node() {
    command -v node >/dev/null && command -v npm >/dev/null && return 0
    gr_instalar nodejs npm
}

# The npm packages of package-lock.json, installed again only when the lock file changed.
gr_pacotes_npm() {
    if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
        npm ci --no-audit --no-fund --loglevel=error
    fi
}

# What every build of the programs needs besides the Debian packages: the npm packages whose files
# go into them (the results server's QR code script).
gr_programas() {
    gr_instalar "${gr_pacotes_comuns[@]}"
    gr_instalar_node
    gr_pacotes_npm
}

# The web edition's site (preset web).
gr_compilar_web() {
    gr_instalar cmake ninja-build "${gr_pacotes_web[@]}"
    gr_instalar_node
    gr_pacotes_npm
    cmake --preset web >/dev/null
    cmake --build --preset web
}

# Wine for the Windows edition's programs: a prefix of our own under build/windows, made once; no
# Mono or Gecko, no debug chatter. One Wine server for every program of the calling script, stopped
# on its way out (with the commands given, if any, run first); Wine's own services are started
# here, away from the programs, so none of them holds a program's output open.
gr_preparar_wine() {
    export WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Preparando o Wine em $WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
    fi
    wineserver -p 2>/dev/null || true
    # The caller's commands are taken now; what they name is read on the way out.
    # shellcheck disable=SC2064
    trap "${1:+$1; }wineserver -k 2>/dev/null || true" EXIT
    wineboot >/dev/null 2>&1 </dev/null
}

# A comma-decimal locale, so the tests can show that pages never follow the user's locale.
gr_locale_pt_br() {
    locale -a 2>/dev/null | grep -qi '^pt_BR\.utf8$' && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" localedef -i pt_BR -f UTF-8 pt_BR.UTF-8 || echo "Aviso: locale pt_BR.UTF-8 indisponível"
}

# The development build and the package's are compiled with the same flags: through one compiler
# cache inside build/, the package's build takes the development build's objects instead of
# compiling them again. The folder names do not count (CCACHE_BASEDIR, CCACHE_NOHASHDIR).
gr_cache_compilador() {
    gr_instalar ccache
    export CCACHE_DIR="$PWD/build/ccache" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
    gr_com_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
}
