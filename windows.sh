#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program for 64-bit Windows on Debian, runs the whole test suite
# under Wine (against Wine's registry), and packs a folder and a zip that run
# on Windows by double-click, and an installer:
#   build-windows/orvantis-table-windows/      orvantis-table.exe and its DLLs,
#                                              LICENSE and the DLLs' notices
#   build-windows/orvantis-table-windows.zip
#   build-windows/orvantis-table-windows.msi   a per-user install of that folder
# Every program file and catalogue in the zip must have its notices
# (resources/windows-notices.txt, tools/check-notices.sh). The MSI is
# installed, started, upgraded and removed under Wine before the script
# reports success.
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

# While the script waits on a command whose output goes to the log $1, prints
# a line every minute with the time so far and the last step count Ninja
# wrote there, so the first Qt build (many minutes) shows that it goes on.
# Ends within a second of the script.
PROGRESS_SECONDS=60
progress_ticker() {
    local log=$1 parent=$$ started=$SECONDS next=$((SECONDS + PROGRESS_SECONDS)) step
    while kill -0 "$parent" 2>/dev/null; do
        sleep 1
        [ "$SECONDS" -ge "$next" ] || continue
        next=$((next + PROGRESS_SECONDS))
        step=$(tail -c 8192 "$log" 2>/dev/null | grep -o '^\[[0-9]*/[0-9]*\]' | tail -n 1 | tr -d '[]')
        printf '  %d min%s (%s)\n' $(((SECONDS - started) / 60)) "${step:+, step ${step/\// of }}" "$log"
    done
}

# Runs a long, chatty command with its output in a log; shows the end of the
# log when it fails.
logged() {
    local log=$1 status=0 ticker
    shift
    progress_ticker "$log" &
    ticker=$!
    "$@" >"$log" 2>&1 || status=$?
    kill "$ticker" 2>/dev/null || true
    wait "$ticker" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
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
    # Qt's licence texts and Debian's copyright file from that source, which
    # the package carries beside Qt's DLLs. They depend on the version only.
    QT_NOTICES=$CACHE_ROOT/qt6-base-${QT_SOURCE_VERSION//[^A-Za-z0-9.+-]/_}-notices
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
    dpkg-dev zip wixl msitools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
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
    # "qt6-base-dev-tools | 6.4.2+dfsg-10 | <the mirror> bookworm/main amd64 Packages"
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

# The folder that apt-get source unpacked into $1.
qt_source_folder() {
    local source
    source=$(find "$1" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source" ] || die "apt-get source left no qt6-base folder in $1"
    printf '%s\n' "$source"
}

# Keeps, from the qt6-base source in $1, its folder of the licence texts its
# files name (LICENSES) and Debian's account of every file's copyright and
# licence, the bundled libraries' included (debian/copyright).
save_qt_notices() {
    local source=$1
    rm -rf "$QT_NOTICES" "$QT_NOTICES.partial"
    mkdir -p "$QT_NOTICES.partial"
    cp -r "$source/LICENSES" "$QT_NOTICES.partial/"
    cp "$source/debian/copyright" "$QT_NOTICES.partial/copyright"
    mv "$QT_NOTICES.partial" "$QT_NOTICES"
    # Those of another version are of no further use.
    find "$CACHE_ROOT" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*-notices' \
        ! -path "$QT_NOTICES" -exec rm -rf {} +
}

# For a Qt cached before its notices were kept: the source once more.
fetch_qt_notices() {
    local work=$CACHE_ROOT/notices-work
    rm -rf "$work"
    mkdir -p "$work/source"
    echo "Fetching Debian's qt6-base $QT_SOURCE_VERSION source for its licence texts"
    logged "$work/fetch.log" fetch_qt_source "$work/source"
    rm -rf "$CACHE_ROOT/apt"
    local source
    source=$(qt_source_folder "$work/source")
    save_qt_notices "$source"
    rm -rf "$work"
}

build_qt() {
    local work=$CACHE_ROOT/qt-work
    rm -rf "$work" "$QT_PREFIX"
    mkdir -p "$work/source"
    echo "Fetching Debian's qt6-base $QT_SOURCE_VERSION source"
    logged "$work/fetch.log" fetch_qt_source "$work/source"
    rm -rf "$CACHE_ROOT/apt"
    local source
    source=$(qt_source_folder "$work/source")
    save_qt_notices "$source"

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
[ -f "$QT_NOTICES/copyright" ] || fetch_qt_notices

# A private Wine prefix, so the tests' registry is not the user's ~/.wine.
export WINEPREFIX=$BUILD_DIR/wineprefix
export WINEDEBUG=-all
# No offer to install Mono or Gecko: nothing here needs them. No
# winemenubuilder either: it would copy the prefix's Start menu and file types
# into the desktop menu of the user running this script.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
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
# The UI Automation check shows real windows (Qt's Windows platform, not
# offscreen); Wine's null display driver gives them a screen without an X
# server. It is chosen as a session starts, so before the one below.
if ! grep -q '^"Graphics"="null"' "$WINEPREFIX/user.reg"; then
    logged "$BUILD_DIR/wine-drivers.log" "$WINE" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
    "$WINESERVER" -w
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
export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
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

step "UI Automation under Wine"
# What a Windows screen reader gets of the chart and the element dialogs, read
# from the providers Qt hands Windows (tools/uia-check/).
uia_status=0
tools/uia-check.sh "$BUILD_DIR" || uia_status=$?
[ "$uia_status" -eq 0 ] || [ "$uia_status" -eq 77 ] ||
    die "UI Automation would not give a Windows screen reader what the check above expects"

step "Package"
DIST=$BUILD_DIR/orvantis-table-windows
rm -rf "$DIST" "$DIST.zip"
mkdir -p "$DIST/platforms" "$DIST/styles"
cp "$BUILD_DIR/orvantis-table.exe" "$DIST/"
cp "$QT_PREFIX"/bin/Qt6{Core,Gui,Widgets}.dll "$DIST/"
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$DIST/platforms/"
cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$DIST/styles/"
cp "$RUNTIME_DIR/libstdc++-6.dll" "$RUNTIME_DIR/libgcc_s_seh-1.dll" "$PTHREAD_DIR/libwinpthread-1.dll" "$DIST/"
# Qt's own texts in the program's languages, which it looks for beside itself.
cp "$BUILD_DIR"/qtbase_*.qm "$DIST/"
# Debug symbols are of no use to a user and make up most of the size.
find "$DIST" \( -iname '*.exe' -o -iname '*.dll' \) -exec "$TRIPLE-strip" --strip-unneeded {} +

# The notices of what the package ships besides the program's own code:
# LICENSE, and in licenses/ a folder for each Debian package the other files
# come from, with that package's copyright file, the licence texts it comes
# with and SOURCE.txt, which says where the exact source is.
# resources/windows-notices.txt says which notices cover which file, and
# tools/check-notices.sh holds the zip to it.
NOTICES_LIST=$SOURCE_DIR/resources/windows-notices.txt
LICENSES=$DIST/licenses
mkdir -p "$LICENSES"
cp "$SOURCE_DIR/LICENSE" "$DIST/LICENSE"

# debian_notices FILE...: the notices of files of the package taken from the
# build machine's Debian packages (all from one), given by their paths there.
debian_notices() {
    local file owner package="" version source source_version built_using folder
    for file in "$@"; do
        owner=$(dpkg-query -S "$(realpath "$file")" | cut -d: -f1)
        [ -z "$package" ] || [ "$owner" = "$package" ] || die "$file comes from $owner, not $package"
        package=$owner
    done
    version=$(dpkg-query -W -f='${Version}' "$package")
    source=$(dpkg-query -W -f='${source:Package}' "$package")
    source_version=$(dpkg-query -W -f='${source:Version}' "$package")
    built_using=$(dpkg-query -W -f='${Built-Using}' "$package")
    folder=$LICENSES/$package
    mkdir -p "$folder"
    cp "/usr/share/doc/$package/copyright" "$folder/copyright"
    {
        echo "From Debian's package $package, version $version:"
        for file in "$@"; do echo "    $(basename "$file")"; done
        if printf '%s\n' "$@" | grep -qiE '[.](dll|exe)$'; then
            echo "As Debian built them, but stripped of their symbols (strip --strip-unneeded)."
        else
            echo "As Debian built them."
        fi
        echo "copyright is that package's /usr/share/doc/$package/copyright."
        echo
        echo "Their source is Debian's source package $source, version $source_version."
        if [ -n "$built_using" ]; then
            echo "It was built with the source of $built_using,"
            echo "as the package's Built-Using field says."
        fi
        echo "On a Debian system, apt-get source fetches it:"
        echo "    apt-get source $source=$source_version"
        # "gcc-12 (= 12.2.0-14+deb12u1), ..." as NAME=VERSION, a line each
        if [ -n "$built_using" ]; then
            sed -e 's/ (= /=/g' -e 's/)//g' -e 's/, */\n/g' <<<"$built_using" | sed 's/^/    apt-get source /'
        fi
    } >"$folder/SOURCE.txt"
}

# Qt, built here from Debian's source.
mkdir -p "$LICENSES/qt6-base"
cp -r "$QT_NOTICES/." "$LICENSES/qt6-base/"
cp "$RECIPE" "$TOOLCHAIN" "$LICENSES/qt6-base/"
cat >"$LICENSES/qt6-base/SOURCE.txt" <<EOF
Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll,
styles/qwindowsvistastyle.dll and the start-up code of orvantis-table.exe
(Qt's entry point) were built for 64-bit Windows from Debian's source package
qt6-base, version $QT_SOURCE_VERSION, as apt-get source unpacks it (with
Debian's patches), with no change of ours. The compiler was MinGW-w64's, from
Debian's package g++-mingw-w64-x86-64-posix, version
$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix); the settings
are qt6-windows-recipe.cmake and the toolchain file mingw-w64-x86_64.cmake,
both here. The DLLs are stripped of their symbols (strip --strip-unneeded).

Qt is used here under the GNU Lesser General Public License version 3,
LICENSES/LGPL-3.0-only.txt, which adds its permissions to the GNU General
Public License version 3, LICENSES/GPL-3.0-only.txt. You may replace these
DLLs with your own build of Qt. LICENSES/ is the source's own folder of the
licence texts its files name; copyright is the source's debian/copyright,
Debian's account of the copyright and licence of every file of the source,
the third-party libraries built into these DLLs (zlib, libpng, FreeType,
HarfBuzz, PCRE2, double-conversion and others) among them.

On a Debian system, apt-get source fetches the source:
    apt-get source qt6-base=$QT_SOURCE_VERSION
EOF

# What Debian built: the MinGW-w64 runtime, and Qt's catalogues.
debian_notices "$RUNTIME_DIR/libstdc++-6.dll" "$RUNTIME_DIR/libgcc_s_seh-1.dll"
debian_notices "$PTHREAD_DIR/libwinpthread-1.dll"
catalogue_dir=$(sed -n 's/^ORVANTIS_QT_CATALOGUE_DIR:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
[ -n "$catalogue_dir" ] || die "the build names no folder of Qt's catalogues"
qm_sources=()
for qm in "$DIST"/qtbase_*.qm; do qm_sources+=("$catalogue_dir/$(basename "$qm")"); done
debian_notices "${qm_sources[@]}"

# The licence texts that those copyright files point to in
# /usr/share/common-licenses (GPL there is a link to GPL-3, and so on).
mkdir -p "$LICENSES/common-licenses"
common=()
while read -r path; do
    [ -f "$path" ] || die "a copyright file points to $path, which is not on this machine"
    text=$(realpath "$path")
    cp "$text" "$LICENSES/common-licenses/"
    common+=("$text")
done < <(grep -ho '/usr/share/common-licenses/[A-Za-z0-9.+-]*' "$LICENSES"/*/copyright | sed 's/\.*$//' | sort -u)
common_package=$(dpkg-query -S "${common[0]}" | cut -d: -f1)
{
    echo "These licence texts come from Debian's package $common_package, version"
    echo "$(dpkg-query -W -f='${Version}' "$common_package"), which keeps them in /usr/share/common-licenses;"
    echo "the copyright files of the other folders point to them there. GPL and LGPL"
    echo "there are links to the latest versions, GPL-3 and LGPL-3."
} >"$LICENSES/common-licenses/SOURCE.txt"

{
    cat <<EOF
Orvantis table of elements for Windows: what this folder holds, and under
which terms.

orvantis-table.exe is the program, under the MIT licence in LICENSE. The other
files come from others and are passed on under their own licences. Each line
below names a file of this folder (qtbase_*.qm: each of Qt's catalogues) and
the notices that cover it. A folder of licenses/ holds what comes from the
Debian package it is named after: that package's copyright file, the licence
texts it comes with and SOURCE.txt, which says where the exact source is;
licenses/common-licenses holds the licence texts those copyright files point
to as /usr/share/common-licenses/... Everything built with MinGW-w64 carries
start-up code of its runtime, hence licenses/mingw-w64-x86-64-dev. Each
file named here without .txt is there as the same name with .txt too
(LICENSE.txt, copyright.txt, GPL-3.txt), which Notepad opens.

EOF
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$NOTICES_LIST"
} >"$LICENSES/README.txt"

# Windows opens a .txt file in Notepad, but asks which program to use for a
# name without a known extension (LICENSE, copyright, GPL-3). Every notice is
# there as .txt too, beside the original, and every .txt has Windows line ends.
with_crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
while IFS= read -r -d '' text; do
    case ${text,,} in
        *.txt) with_crlf "$text" "$text.crlf" && mv "$text.crlf" "$text" ;;
        *) with_crlf "$text" "$text.txt" ;;
    esac
done < <(find "$DIST/LICENSE" "$LICENSES" -type f -print0)
while IFS= read -r -d '' text; do
    case ${text,,} in
        *.txt) ! grep -q $'[^\r]$\|^$' "$text" || die "${text#"$DIST"/} has lines without Windows line ends" ;;
        *) [ -f "$text.txt" ] || die "${text#"$DIST"/} has no .txt beside it" ;;
    esac
done < <(find "$DIST/LICENSE" "$DIST/LICENSE.txt" "$LICENSES" -type f -print0)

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
"$SOURCE_DIR/tools/check-notices.sh" "$DIST.zip" "$NOTICES_LIST"
echo "Windows package: $DIST/ and $DIST.zip ($(du -sh "$DIST.zip" | cut -f1))"

step "MSI package"
# The version comes from project() in CMakeLists.txt, through the build.
# shellcheck source=/dev/null
. "$BUILD_DIR/orvantis-package.sh"
MSI=$DIST.msi
MSI_WORK=$BUILD_DIR/msi
rm -rf "$MSI" "$MSI_WORK"
mkdir -p "$MSI_WORK"

# A WiX id made from a path: the same from build to build, within wixl's
# 72 characters.
msi_id() { printf '%s%s' "$1" "$(printf '%s' "$2" | sha1sum | cut -c1-32)"; }

# Writes, for the folder $1/$2, a component per file with the file as its key
# path, then the same for each subfolder. The first component of a folder
# takes the folder away on uninstall, once it is empty.
msi_folder() {
    local root=$1 rel=$2 indent=$3 name path first=1
    local -a files folders
    mapfile -t files < <(find "$root/$rel" -mindepth 1 -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort)
    mapfile -t folders < <(find "$root/$rel" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | LC_ALL=C sort)
    [ "${#files[@]}" -gt 0 ] || die "the package folder ${rel:-.} holds no file, so nothing would remove it"
    for name in "${files[@]}" "${folders[@]}"; do
        # Plain names need no escaping in XML and suit Windows Installer.
        [[ $name =~ ^[A-Za-z0-9][A-Za-z0-9._+-]*$ ]] || die "unexpected name in the package: $rel$name"
    done
    for name in "${files[@]}"; do
        path=$rel$name
        printf '%s<Component Id="%s" Guid="*" Win64="yes">\n' "$indent" "$(msi_id c "$path")"
        # shellcheck disable=SC2016 # $(var.SourceDir) is wixl's, not the shell's
        printf '%s  <File Id="%s" Source="$(var.SourceDir)/%s" KeyPath="yes"/>\n' "$indent" "$(msi_id f "$path")" "$path"
        if [ "$first" -eq 1 ]; then
            printf '%s  <RemoveFolder Id="%s" On="uninstall"/>\n' "$indent" "$(msi_id r "$rel")"
            first=0
        fi
        printf '%s</Component>\n' "$indent"
    done
    for name in "${folders[@]}"; do
        printf '%s<Directory Id="%s" Name="%s">\n' "$indent" "$(msi_id d "$rel$name/")" "$name"
        msi_folder "$root" "$rel$name/" "$indent  "
        printf '%s</Directory>\n' "$indent"
    done
}

# The WiX fragment with every file of the package folder $1 in the
# component group ProgramFiles, under INSTALLDIR.
msi_file_list() {
    local body
    body=$(msi_folder "$1" "" "      ") || exit 1
    cat <<XML
<?xml version="1.0" encoding="utf-8"?>
<!-- Written by windows.sh: the files of $(basename "$1") for resources/orvantis-table.wxs. -->
<Wix>
  <Fragment>
    <DirectoryRef Id="INSTALLDIR">
$body
    </DirectoryRef>
    <ComponentGroup Id="ProgramFiles">
XML
    # The same paths as the body, so the same ids.
    while read -r path; do
        printf '      <ComponentRef Id="%s"/>\n' "$(msi_id c "$path")"
    done < <(cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort)
    cat <<XML
    </ComponentGroup>
  </Fragment>
</Wix>
XML
}

# build_msi VERSION OUTPUT: wixl finds the sources relative to the folder it
# runs in, and says nothing unless something is wrong (an attribute it does
# not know is only a warning, so any output counts as a failure).
build_msi() {
    local version=$1 output=$2 icon out
    icon=$(realpath --relative-to="$BUILD_DIR" "$SOURCE_DIR/resources/images/orvantis-table.ico")
    out=$(cd "$BUILD_DIR" && wixl -a x64 -D Version="$version" -D SourceDir="$(basename "$DIST")" \
        -D IconFile="$icon" -o "$output" "$SOURCE_DIR/resources/orvantis-table.wxs" "$MSI_WORK/files.wxs" 2>&1) ||
        die "wixl failed: $out"
    [ -z "$out" ] || die "wixl: $out"
}
msi_file_list "$DIST" >"$MSI_WORK/files.wxs"
build_msi "$ORVANTIS_MSI_VERSION" "$MSI"
# Wine runs everything with administrator rights, so it cannot show that the
# package needs none; the package says so itself: no ALLUSERS (a per-user
# install) and the summary's word count flag 8, no elevation needed.
if msiinfo export "$MSI" Property | grep -q '^ALLUSERS'$'\t'; then die "the package sets ALLUSERS"; fi
word_count=$(msiinfo suminfo "$MSI" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
[ $((${word_count:-0} & 8)) -ne 0 ] || die "the package asks for administrator rights"
echo "Windows installer: $MSI ($(du -sh "$MSI" | cut -f1))"

step "MSI under Wine: install, start, upgrade, remove"
# A second package of the next version, only for the upgrade below.
IFS=. read -r major minor patch <<<"$ORVANTIS_MSI_VERSION"
NEXT_VERSION=$major.$minor.$((patch + 1))
NEXT_MSI=$MSI_WORK/orvantis-table-$NEXT_VERSION.msi
build_msi "$NEXT_VERSION" "$NEXT_MSI"

PRODUCT_NAME="Orvantis table of elements"
SETTINGS_KEY='HKCU\Software\Velmora\OrvantisTable'
# The package's own key (the shortcut's key path), beside the settings key.
PACKAGE_KEY='HKCU\Software\Velmora\Orvantis table of elements'

wine_quiet() { "$WINE" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# A folder of the prefix's user ("LOCALAPPDATA"), as a Unix path.
wine_folder() { realpath -m "$(wine_quiet winepath -u "$(wine_quiet cmd /c echo "%$1%")")"; }
# A key with its subkeys and values; nothing for a key that is not there.
reg_list() { wine_quiet reg query "$1" /s || true; }
reg_exists() { "$WINE" reg query "$1" </dev/null >/dev/null 2>&1; }
INSTALL_DIR="$(wine_folder LOCALAPPDATA)/Programs/$PRODUCT_NAME"
SHORTCUT="$(wine_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/$PRODUCT_NAME.lnk"

# msiexec quietly with a verbose log, as a user would run it with /qn. Wine
# hands on only the low byte of its status: 1603, a failed install, is 67.
msiexec_quiet() {
    local log=$MSI_WORK/$1.log
    shift
    "$WINE" msiexec "$@" /qn /l*v "$(windows_path "$log")" </dev/null >/dev/null 2>&1
}

# The entries under installed programs with our name, one a line:
# "key<TAB>DisplayVersion<TAB>Publisher". Windows keeps those of a per-user
# install under HKCU; Wine's msiexec writes them under HKLM even then, so
# both are read.
uninstall_entries() {
    local root
    for root in HKCU HKLM; do
        reg_list "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" |
            awk -F'    ' -v name="$PRODUCT_NAME" '
                /^HKEY_/ { key = $0; next }
                $2 == "DisplayName" && $4 == name { ours[key] = 1 }
                $2 == "DisplayVersion" { version[key] = $4 }
                $2 == "Publisher" { publisher[key] = $4 }
                END { for (k in ours) print k "\t" version[k] "\t" publisher[k] }'
    done
}
# The InstallLocation of those entries, one a line.
install_locations() {
    local root
    for root in HKCU HKLM; do
        reg_list "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" |
            awk -F'    ' -v name="$PRODUCT_NAME" '
                /^HKEY_/ { key = $0; next }
                $2 == "DisplayName" && $4 == name { ours[key] = 1 }
                $2 == "InstallLocation" { location[key] = $4 }
                END { for (k in ours) print location[k] }'
    done
}
# The products of our name that Windows Installer has registered for the
# user, each as the copy of its ARPPRODUCTICON that Installed apps shows.
product_icons() {
    reg_list 'HKCU\Software\Microsoft\Installer\Products' | awk -F'    ' -v name="$PRODUCT_NAME" '
        /^HKEY_/ { key = $0; next }
        $2 == "ProductName" && $4 == name { ours[key] = 1 }
        $2 == "ProductIcon" { icon[key] = $4 }
        END { for (k in ours) print icon[k] }'
}
# Every file and folder of the prefix's drive C:, but for the folders where
# Windows Installer keeps its own copies, which it makes on first use.
prefix_files() {
    find "$WINEPREFIX/drive_c" -mindepth 1 -printf '%P\n' | LC_ALL=C sort |
        grep -vx -e 'windows/Installer' -e 'users/[^/]*/AppData/Roaming/Microsoft/Installer'
}

check_installed() {
    local version=$1 entries icon location
    entries=$(uninstall_entries)
    [ "$(grep -c . <<<"$entries")" -eq 1 ] || die "expected one entry under installed programs, found: ${entries:-none}"
    [ "$(cut -f2,3 <<<"$entries")" = "$version	Velmora" ] ||
        die "the installed programs entry reads \"$(cut -f2,3 <<<"$entries")\", not version $version by Velmora"
    diff -r "$DIST" "$INSTALL_DIR" >/dev/null || die "$INSTALL_DIR differs from the package folder"
    icon=$(product_icons)
    [ "$(grep -c . <<<"$icon")" -eq 1 ] || die "expected one registered product, found: ${icon:-none}"
    cmp -s "$(wine_quiet winepath -u "$icon")" "$SOURCE_DIR/resources/images/orvantis-table.ico" ||
        die "the registered product icon $icon is not the program's icon"
    [ -f "$SHORTCUT" ] || die "no Start menu shortcut $SHORTCUT"
    # The link holds its target as text and its working folder and icon as
    # UTF-16 text.
    "$TRIPLE-strings" -a "$SHORTCUT" | grep -qixF "$(wine_quiet winepath -w "$INSTALL_DIR/orvantis-table.exe")" ||
        die "the shortcut does not start the installed program"
    "$TRIPLE-strings" -a -el "$SHORTCUT" | grep -qiF "$icon" || die "the shortcut does not show the program's icon"
    reg_exists "$PACKAGE_KEY" || die "no $PACKAGE_KEY"
    location=$(install_locations)
    [ "$(realpath -m "$(wine_quiet winepath -u "${location%\\}")")" = "$INSTALL_DIR" ] ||
        die "the installed programs entry gives InstallLocation \"$location\", not the install folder"
    echo "  installed $version: the package folder's $(find "$DIST" -type f | wc -l) files, the shortcut, one entry by Velmora with its InstallLocation, the icon"
}
check_removed() {
    local entries
    entries=$(uninstall_entries)
    [ -z "$entries" ] || die "the installed programs entry stayed: $entries"
    [ -z "$(product_icons)" ] || die "the product is still registered"
    [ ! -e "$INSTALL_DIR" ] || die "$INSTALL_DIR stayed, with: $(cd "$INSTALL_DIR" && find . -mindepth 1 -printf '%P ' | head -c 500)"
    [ ! -e "$SHORTCUT" ] || die "the Start menu shortcut stayed"
    if reg_exists "$PACKAGE_KEY"; then die "$PACKAGE_KEY stayed"; fi
    diff "$MSI_WORK/prefix-before.txt" <(prefix_files) >"$MSI_WORK/prefix-left.txt" ||
        die "the uninstall left files behind: $(head -n 20 "$MSI_WORK/prefix-left.txt")"
    wine_quiet reg export "$SETTINGS_KEY" "$(windows_path "$MSI_WORK/settings-after.reg")" /y >/dev/null ||
        die "the settings key $SETTINGS_KEY is gone"
    cmp -s "$MSI_WORK/settings-before.reg" "$MSI_WORK/settings-after.reg" || die "the settings key changed"
    echo "  removed: no file, shortcut, entry or package key left; the settings key as it was"
}

# Started as its shortcut starts it, from its folder and with no WINEPATH,
# so every DLL must come from the installed folder. The offscreen platform is
# not packaged: Qt finds it in a folder of its own. The program runs until
# its window closes, so still running after 10 s means it started; Qt's log
# shows the platform it loaded.
smoke_run() {
    local plugins=$MSI_WORK/offscreen-plugin status=0
    mkdir -p "$plugins/platforms"
    cp "$QT_PREFIX/plugins/platforms/qoffscreen.dll" "$plugins/platforms/"
    (cd "$INSTALL_DIR" && qt_qpa_platform=offscreen qt_plugin_path="$(windows_path "$plugins")" \
        qt_qpa_fontdir="$(windows_path /usr/share/wine/fonts)" qt_force_stderr_logging=1 \
        qt_logging_rules='qt.core.library.debug=true' \
        timeout 10 "$WINE" "$(wine_quiet winepath -w "$INSTALL_DIR/orvantis-table.exe")" \
        </dev/null >"$MSI_WORK/smoke.log" 2>&1) || status=$?
    [ "$status" -eq 124 ] || { cat "$MSI_WORK/smoke.log" >&2; die "the installed program ended with status $status"; }
    grep -q 'qoffscreen.dll" loaded library' "$MSI_WORK/smoke.log" ||
        { cat "$MSI_WORK/smoke.log" >&2; die "the installed program loaded no Qt platform"; }
    echo "  the installed program started (offscreen) and was still running after 10 s"
}

# Leftovers of an interrupted run go first, through their own uninstall,
# then whatever that left.
while IFS=$'\t' read -r key _; do
    [ -n "$key" ] && msiexec_quiet leftover /x "${key##*\\}"
done < <(uninstall_entries)
rm -rf "$INSTALL_DIR" "$SHORTCUT"
# Settings as a user who ran the program has them, to see that they stay.
# Nothing else in this prefix keeps any there (tst_windowsregistry puts back
# what it found), so the key goes again at the end.
wine_quiet reg add "$SETTINGS_KEY\\ElementInfo" /v Dialog /t REG_SZ /d 1 /f >/dev/null
wine_quiet reg add "$SETTINGS_KEY\\ElementInfo" /v Prop1 /t REG_SZ /d 16 /f >/dev/null
wine_quiet reg export "$SETTINGS_KEY" "$(windows_path "$MSI_WORK/settings-before.reg")" /y >/dev/null
prefix_files >"$MSI_WORK/prefix-before.txt"

echo "Install $ORVANTIS_MSI_VERSION, start it, remove it (as Installed apps does: by its product code)"
msiexec_quiet install /i "$(windows_path "$MSI")" || die "msiexec /i failed (log: $MSI_WORK/install.log)"
check_installed "$ORVANTIS_MSI_VERSION"
smoke_run
product=$(uninstall_entries | cut -f1)
msiexec_quiet uninstall /x "${product##*\\}" || die "msiexec /x failed (log: $MSI_WORK/uninstall.log)"
check_removed

echo "Install $ORVANTIS_MSI_VERSION, then $NEXT_VERSION over it"
msiexec_quiet install-again /i "$(windows_path "$MSI")" || die "msiexec /i failed (log: $MSI_WORK/install-again.log)"
msiexec_quiet upgrade /i "$(windows_path "$NEXT_MSI")" || die "the upgrade failed (log: $MSI_WORK/upgrade.log)"
check_installed "$NEXT_VERSION"
echo "Install $ORVANTIS_MSI_VERSION over $NEXT_VERSION: refused"
if msiexec_quiet downgrade /i "$(windows_path "$MSI")"; then die "an older package installed over a newer one"; fi
grep -q '^Property(S): NEWERPRODUCTS = {' "$MSI_WORK/downgrade.log" ||
    die "the older package failed, but not for finding the newer one (log: $MSI_WORK/downgrade.log)"
check_installed "$NEXT_VERSION"
msiexec_quiet uninstall-upgraded /x "$(windows_path "$NEXT_MSI")" || die "msiexec /x failed (log: $MSI_WORK/uninstall-upgraded.log)"
check_removed

wine_quiet reg delete "$SETTINGS_KEY" /f >/dev/null
echo "Windows package: $DIST/, $DIST.zip and $MSI"
