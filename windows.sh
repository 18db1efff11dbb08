#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program for 64-bit Windows on Debian, runs the whole test suite
# under Wine (against Wine's registry), and packs a folder and a zip that run
# on Windows by double-click:
#   build-windows/orvantis-table-windows/      orvantis-table.exe and its DLLs
#   build-windows/orvantis-table-windows.zip
# Qt for Windows is cross-built once from Debian's own qtbase source, the
# version of the host's Qt tools, and kept under the user's cache folder; it is
# built again only when its recipe (cmake/qt6-windows-recipe.cmake, the
# toolchain file, the Qt or MinGW version) changes.
#
# ./windows.sh --qt-cached only tells, by its exit status, whether that Qt is
# in the cache already (CI uses it to judge the time the step will take).
#
# Environment: WINDOWS_BUILD_DIR (default build-windows), JOBS (default nproc).
set -euo pipefail
cd "$(dirname "$0")"
# shellcheck source=tools/ensure-packages.sh
. tools/ensure-packages.sh

SOURCE_DIR=$PWD
BUILD_DIR=$(realpath -m "${WINDOWS_BUILD_DIR:-build-windows}")
CACHE_ROOT=${XDG_CACHE_HOME:-$HOME/.cache}/orvantis-table
JOBS=${JOBS:-$(nproc)}
TOOLCHAIN=$SOURCE_DIR/cmake/mingw-w64-x86_64.cmake
RECIPE=$SOURCE_DIR/cmake/qt6-windows-recipe.cmake
TRIPLE=x86_64-w64-mingw32
CXX=$TRIPLE-g++-posix
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# Bump when the steps below that shape the cached Qt change.
QT_STEPS=1

step() { printf '\n== %s\n' "$*"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Runs a long, chatty command with its output in a log; shows the end of the
# log when it fails.
logged() {
    local log=$1
    shift
    if ! "$@" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        die "failed: $* (whole log: $log)"
    fi
}

# Everything that decides what the cached Qt is. The Windows Qt must match
# the host's moc, uic and rcc, so it is built from the source of the installed
# qt6-base-dev-tools.
qt_recipe() {
    printf 'qt6-base %s\nsteps %s\n' "$QT_SOURCE_VERSION" "$QT_STEPS"
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    cat "$RECIPE" "$TOOLCHAIN"
}
find_qt_cache() {
    QT_SOURCE_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
    QT_RECIPE_ID=$(qt_recipe | sha256sum | cut -c1-12)
    QT_PREFIX=$CACHE_ROOT/qt-${QT_SOURCE_VERSION//[^A-Za-z0-9.+-]/_}-mingw-$QT_RECIPE_ID
    QT_STAMP=$QT_PREFIX/orvantis-recipe.txt
}

if [ "${1:-}" = --qt-cached ]; then
    [ -z "$(missing_packages qt6-base-dev-tools g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)" ] || exit 1
    find_qt_cache
    [ -f "$QT_STAMP" ]
    exit
fi
[ $# -eq 0 ] || die "usage: $0 [--qt-cached]"

step "Packages"
ensure_packages cmake ninja-build qt6-base-dev qt6-base-dev-tools \
    g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 fonts-wine fonts-liberation2 fonts-dejavu-core \
    dpkg-dev zip
find_qt_cache
HOST_QT_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# apt-get source through the system's configuration when it has deb-src
# entries, otherwise through a private sources list and lists folder built from
# the repositories that ship the installed Qt, so the system's apt
# configuration stays untouched and no root is needed.
fetch_qt_source() {
    local into=$1
    # shellcheck disable=SC2016 # $(REPO_URI) is apt's field, not the shell's
    if [ -n "$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Sources' 2>/dev/null)" ] \
        && (cd "$into" && apt-get source -qq "qt6-base=$QT_SOURCE_VERSION"); then
        return 0
    fi
    local apt=$CACHE_ROOT/apt
    rm -rf "$apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    # "qt6-base-dev-tools | 6.4.2+dfsg-10 | http://deb.debian.org/debian bookworm/main amd64 Packages"
    apt-cache madison qt6-base-dev-tools | awk -F' [|] ' -v version="$QT_SOURCE_VERSION" '
        $2 == version { split($3, site, " "); split(site[2], dist, "/");
                        print "deb-src " site[1] " " dist[1] " " dist[2] }' | sort -u >"$apt/sources.list"
    [ -s "$apt/sources.list" ] ||
        die "no repository offers qt6-base $QT_SOURCE_VERSION (run apt-get update, or upgrade qt6-base-dev-tools)"
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    # As root apt hands downloads to its _apt user, who cannot write here.
    [ "$(id -u)" -eq 0 ] && options+=(-o APT::Sandbox::User=root)
    apt-get "${options[@]}" update -qq
    (cd "$into" && apt-get "${options[@]}" source -qq "qt6-base=$QT_SOURCE_VERSION")
}

build_qt() {
    local work=$CACHE_ROOT/qt-work
    rm -rf "$work" "$QT_PREFIX"
    mkdir -p "$work/source"
    echo "Fetching Debian's qt6-base $QT_SOURCE_VERSION source"
    logged "$work/fetch.log" fetch_qt_source "$work/source"
    rm -rf "$CACHE_ROOT/apt"
    local source
    source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source" ] || die "apt-get source left no qt6-base folder in $work/source"

    echo "Cross-building Qt into $QT_PREFIX (log: $work/build.log); this takes a while"
    logged "$work/configure.log" cmake -S "$source" -B "$work/build" -G Ninja -C "$RECIPE" \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
        -DQT_HOST_PATH_CMAKE_DIR="$HOST_QT_CMAKE_DIR"
    logged "$work/build.log" cmake --build "$work/build" --parallel "$JOBS"
    logged "$work/install.log" cmake --install "$work/build"
    # The stamp comes last: a prefix without it is an interrupted build.
    qt_recipe >"$QT_STAMP"
    rm -rf "$work"
    # Qt built from an older recipe is of no further use.
    find "$CACHE_ROOT" -mindepth 1 -maxdepth 1 -type d -name 'qt-*-mingw-*' \
        ! -path "$QT_PREFIX" -exec rm -rf {} +
}

step "Qt $QT_SOURCE_VERSION for Windows"
mkdir -p "$CACHE_ROOT"
if [ -f "$QT_STAMP" ]; then
    echo "Using the cached build in $QT_PREFIX"
else
    build_qt
fi

# A private Wine prefix, so the tests' registry is not the user's ~/.wine.
export WINEPREFIX=$BUILD_DIR/wineprefix
export WINEDEBUG=-all
# No offer to install Mono or Gecko: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

stop_wine() { "$WINESERVER" -k 2>/dev/null || true; }
trap stop_wine EXIT

step "Wine prefix $WINEPREFIX"
mkdir -p "$BUILD_DIR"
if [ ! -f "$WINEPREFIX/orvantis-ready" ]; then
    rm -rf "$WINEPREFIX"
    logged "$BUILD_DIR/wineboot.log" "$WINE" wineboot --init
    "$WINESERVER" -w
    touch "$WINEPREFIX/orvantis-ready"
fi
# One server for all the tests that ctest starts at once.
"$WINESERVER" -p </dev/null >/dev/null 2>&1 || true  # already running is fine

# The offscreen platform on Windows reads its fonts from one folder. A program
# under Wine sees Wine's own fonts and the host's, among them the Liberation
# and DejaVu fonts the forms and the orbital boxes' arrows are drawn with (on
# Windows itself Arial, the metric twin, and the system's symbol fonts), so
# the folder holds both.
FONT_DIR=$BUILD_DIR/fonts
rm -rf "$FONT_DIR"
mkdir -p "$FONT_DIR"
cp /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation2/*.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$FONT_DIR/"

# ctest starts every test through this, so `ctest --test-dir build-windows`
# works on its own too. The DLLs are found through WINEPATH.
RUNTIME_DIR=$(dirname "$($CXX -print-file-name=libstdc++-6.dll)")
PTHREAD_DIR=$(realpath "$(dirname "$($CXX -print-file-name=libwinpthread-1.dll)")")
cat >"$BUILD_DIR/wine-run.sh" <<EOF
#!/usr/bin/env bash
# Written by windows.sh: runs a Windows program of this build under Wine.
export WINEPREFIX='$WINEPREFIX'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
export WINEPATH='$(windows_path "$QT_PREFIX/bin");$(windows_path "$RUNTIME_DIR");$(windows_path "$PTHREAD_DIR")'
# Without a console Qt Test would write to the debugger output.
export QT_FORCE_STDERR_LOGGING=\${QT_FORCE_STDERR_LOGGING:-1}
# The offscreen platform on Windows reads its fonts from one folder (above).
export QT_QPA_FONTDIR='$(windows_path "$FONT_DIR")'
# Wine hands no variable named QT_* on to Windows programs. Windows looks up
# names regardless of case, so each goes on as qt_* and Qt still finds it.
for name in \$(compgen -e); do
    case \$name in QT_*) export "qt_\${name#QT_}=\${!name}" ;; esac
done
# Wine's background services (services.exe and the rest) start with the first
# program and keep its output open; started here with none, they stay for the
# programs that follow, and ctest sees each test's output end with the test.
'$WINE' cmd /c exit </dev/null >/dev/null 2>&1 || true
exec '$WINE' "\$@"
EOF
chmod +x "$BUILD_DIR/wine-run.sh"

step "Program and tests for Windows"
# The host's rcc compresses with zstd unless told not to, and this Qt has none.
cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DORVANTIS_QT_PREFIX="$QT_PREFIX" \
    -DCMAKE_PREFIX_PATH="$QT_PREFIX" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$HOST_QT_CMAKE_DIR" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$BUILD_DIR/wine-run.sh" \
    -DCMAKE_AUTORCC_OPTIONS=--no-zstd \
    -DORVANTIS_WERROR=ON -DORVANTIS_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --parallel "$JOBS"

step "Tests under Wine"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 600

step "Package"
DIST=$BUILD_DIR/orvantis-table-windows
rm -rf "$DIST" "$DIST.zip"
mkdir -p "$DIST/platforms" "$DIST/styles"
cp "$BUILD_DIR/orvantis-table.exe" "$DIST/"
cp "$QT_PREFIX"/bin/Qt6{Core,Gui,Widgets}.dll "$DIST/"
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$DIST/platforms/"
cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$DIST/styles/"
cp "$RUNTIME_DIR/libstdc++-6.dll" "$RUNTIME_DIR/libgcc_s_seh-1.dll" "$PTHREAD_DIR/libwinpthread-1.dll" "$DIST/"
# Debug symbols are of no use to a user and make up most of the size.
find "$DIST" \( -iname '*.exe' -o -iname '*.dll' \) -exec "$TRIPLE-strip" --strip-unneeded {} +

# Every DLL that the program and its plugins import is in the folder or is
# part of Windows (Wine's system folder stands in for it).
system32=$WINEPREFIX/drive_c/windows/system32
missing=0
while read -r dll; do
    # api-ms-win-* and ext-ms-* are names the Windows loader resolves itself.
    case ${dll,,} in api-ms-win-* | ext-ms-*) continue ;; esac
    if [ -z "$(find "$DIST" "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
        echo "missing from the package: $dll" >&2
        missing=1
    fi
done < <(find "$DIST" \( -iname '*.exe' -o -iname '*.dll' \) -exec "$TRIPLE-objdump" -p {} + |
         sed -n 's/^[[:space:]]*DLL Name: //p' | sort -uf)
[ "$missing" -eq 0 ] || die "the package would not start on Windows"

(cd "$BUILD_DIR" && zip -qr "$(basename "$DIST").zip" "$(basename "$DIST")")
echo "Windows package: $DIST/ and $DIST.zip ($(du -sh "$DIST.zip" | cut -f1))"
