#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb with cpack and checks it with lintian, as a packager would,
# then installs it, starts the installed program (offscreen, for a few
# seconds) and removes it again, checking each step.
# Installs into the system: run it on a machine you may change (CI, a VM).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ensure-packages.sh

export BUILD_DIR="${BUILD_DIR:-build-package}"
export BUILD_TYPE=Release
# Configured as the README's Install section has it (cpack still installs
# under /usr), and built with Make, as debhelper builds, so that generator
# keeps working beside the scripts' Ninja.
export BUILD_GENERATOR="Unix Makefiles"
export CMAKE_EXTRA_ARGS="-DCMAKE_INSTALL_PREFIX=/usr/local -DORVANTIS_BUILD_TESTS=OFF -DORVANTIS_BUILD_BENCH=OFF"
ensure_packages "${BUILD_PACKAGES[@]}" make dpkg-dev file lintian man-db binutils
# Built with the flags Debian builds its own packages with, hardening on (stack
# protector, fortified functions, read-only relocations bound at start); every
# build has the hardening too (ORVANTIS_HARDENING), so a package made in
# another build folder has it as well. CMake takes these from the environment
# when it first configures a folder.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
# From a clean folder: new flags, and perhaps another generator than before.
rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles"
configure_and_build

# The README's order in one build folder: cmake --install, then the package,
# then the uninstall target's removal; here under a temporary prefix, so no
# step touches /usr. cpack rewrites install_manifest.txt with the package's
# paths; the uninstall reads the install's own list, which it leaves alone.
stage=$(mktemp -d)
cmake --install "$BUILD_DIR" --prefix "$stage/prefix" >/dev/null
installed=$(find "$stage/prefix" ! -type d | sort)
[ -n "$installed" ] || { echo "error: cmake --install installed nothing" >&2; exit 1; }
(cd "$BUILD_DIR" && cpack -G DEB)
grep -q '^/usr/' "$BUILD_DIR/install_manifest.txt" ||
    { echo "error: cpack no longer writes its paths into install_manifest.txt; see the README's Install" >&2; exit 1; }
cmake -DPREFIX="$stage/prefix" -P "$BUILD_DIR/orvantis-uninstall.cmake"
left=$(find "$stage/prefix" ! -type d)
rm -rf "$stage"
[ -z "$left" ] || { echo "error: the uninstall left files behind:" $left >&2; exit 1; }
echo "Install, package and uninstall in one build folder: every installed file removed, nothing else."
deb=$(ls -t "$BUILD_DIR"/orvantis-table_*.deb | head -n1)
echo "Built $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# The fonts the windows are laid out with come as dependencies.
depends=$(dpkg-deb --field "$deb" Depends)
for font in fonts-liberation2 fonts-dejavu-core; do
    case $depends in *"$font"*) ;; *) echo "error: the package does not depend on $font" >&2; exit 1 ;; esac
done

# Everything under /usr, and the manual page names the copyright file there.
if dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./$' | grep -qv '^\./usr/'; then
    echo "error: the package installs outside /usr" >&2
    exit 1
fi
page=$(mktemp -d)
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$page" ./usr/share/man/man1/orvantis-table.1.gz
named=$(gzip -dc "$page/usr/share/man/man1/orvantis-table.1.gz" | sed -n 's/^\.IR \(.*\/copyright\) \.$/\1/p')
rm -rf "$page"
[ "$named" = /usr/share/doc/orvantis-table/copyright ] ||
    { echo "error: the manual page names the copyright file as '$named'" >&2; exit 1; }

# Debian's package checker: no error and no warning (informational tags are
# shown, but pass).
echo "lintian $deb:"
lintian --display-info --fail-on error,warning "$deb" ||
    { echo "error: lintian finds errors or warnings in the package" >&2; exit 1; }
echo "lintian: no error and no warning"
# At every level, pedantic included, one tag only, which does not apply: the
# program is built fortified (checked below), but none of its calls that
# glibc can fortify (read into a buffer Qt allocates, copies of sizes known
# only at run time) has a destination whose size the compiler knows, so none
# becomes a checked __*_chk call, which is all lintian looks for.
tags=$(lintian -I --pedantic "$deb" 2>/dev/null | grep -E '^[EWIPXO]: ' |
    grep -v ': hardening-no-fortify-functions \[usr/bin/orvantis-table\]$' || true)
[ -z "$tags" ] || { echo "error: lintian -I --pedantic reports:" >&2; echo "$tags" >&2; exit 1; }
grep -q -- '-D_FORTIFY_SOURCE=2' "$BUILD_DIR/CMakeFiles/orvantis_core.dir/flags.make" ||
    { echo "error: the program is not built with -D_FORTIFY_SOURCE=2" >&2; exit 1; }
binary=$(mktemp -d)
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$binary" ./usr/bin/orvantis-table
elf=$(readelf -d -l -s --wide "$binary/usr/bin/orvantis-table")
rm -rf "$binary"
for mark in BIND_NOW GNU_RELRO __stack_chk_fail; do
    grep -q "$mark" <<<"$elf" || { echo "error: the program lacks $mark" >&2; exit 1; }
done
echo "lintian -I --pedantic: only hardening-no-fortify-functions, which does not apply; relro, bind now and stack protector in place"

# lintian reads the machine-readable form of a copyright file only in a
# source package, so the package's copyright file goes into a throwaway one,
# with the package's AppStream metainfo, whose licence it compares with it.
dep5=$(mktemp -d)
mkdir -p "$dep5/contents" "$dep5/orvantis-table/debian/source"
dpkg-deb --extract "$deb" "$dep5/contents"
cp "$dep5/contents/usr/share/doc/orvantis-table/copyright" "$dep5/orvantis-table/debian/copyright"
cp "$dep5"/contents/usr/share/metainfo/*.xml "$dep5/orvantis-table/"
gzip -dc "$dep5/contents/usr/share/doc/orvantis-table/changelog.gz" >"$dep5/orvantis-table/debian/changelog"
echo "3.0 (native)" >"$dep5/orvantis-table/debian/source/format"
cat >"$dep5/orvantis-table/debian/control" <<EOF
Source: orvantis-table
Maintainer: $(dpkg-deb --field "$deb" Maintainer)

Package: orvantis-table
Architecture: any
Description: $(dpkg-deb --field "$deb" Description | head -n 1)
EOF
# Only lintian reads this package: dpkg-source's complaints about fields it
# lacks (Standards-Version) matter only when it fails.
if ! out=$(cd "$dep5" && dpkg-source --build orvantis-table 2>&1); then
    echo "$out" >&2
    rm -rf "$dep5"
    echo "error: dpkg-source could not build the throwaway source package" >&2
    exit 1
fi
echo "lintian's checks of the copyright file's machine-readable form:"
status=0
lintian --check-part debian/copyright/dep5 --display-info --pedantic \
    --fail-on error,warning,info,pedantic "$dep5"/orvantis-table_*.dsc || status=$?
rm -rf "$dep5"
[ "$status" -eq 0 ] ||
    { echo "error: the copyright file does not hold to Debian's machine-readable format" >&2; exit 1; }
echo "lintian: nothing to report"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if dpkg-query -W orvantis-table >/dev/null 2>&1; then
    echo "error: orvantis-table is already installed here; remove it first" >&2
    exit 1
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb"
for f in /usr/bin/orvantis-table /usr/share/applications/com.velmora.OrvantisTable.desktop \
         /usr/share/metainfo/com.velmora.OrvantisTable.metainfo.xml \
         /usr/share/icons/hicolor/256x256/apps/com.velmora.OrvantisTable.png \
         /usr/share/man/man1/orvantis-table.1.gz /usr/share/doc/orvantis-table/copyright \
         /usr/share/doc/orvantis-table/changelog.gz; do
    [ -e "$f" ] || { echo "error: $f was not installed" >&2; exit 1; }
done
# man finds the page by the program's name.
[ "$(man -w orvantis-table)" = /usr/share/man/man1/orvantis-table.1.gz ] ||
    { echo "error: man does not find the page orvantis-table" >&2; exit 1; }

# The program runs until its window is closed; still running after 3 s means it started.
home=$(mktemp -d)
status=0
HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
    timeout 3 /usr/bin/orvantis-table || status=$?
rm -rf "$home"
if [ "$status" -ne 124 ]; then
    echo "error: the installed program exited early with status $status" >&2
    $sudo apt-get remove -y -qq orvantis-table || true
    exit 1
fi
echo "The installed program started."

DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq orvantis-table
if dpkg-query -W -f='${Status}' orvantis-table 2>/dev/null | grep -q 'install ok installed'; then
    echo "error: the package is still installed" >&2
    exit 1
fi
for f in /usr/bin/orvantis-table /usr/share/applications/com.velmora.OrvantisTable.desktop; do
    [ ! -e "$f" ] || { echo "error: $f is left behind" >&2; exit 1; }
done
echo "Package $deb installs, starts and removes cleanly."
