#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb with cpack, then installs it, starts the installed program
# (offscreen, for a few seconds) and removes it again, checking each step.
# Installs into the system: run it on a machine you may change (CI, a VM).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ensure-packages.sh

export BUILD_DIR="${BUILD_DIR:-build-package}"
export BUILD_TYPE=Release
export CMAKE_EXTRA_ARGS="-DCMAKE_INSTALL_PREFIX=/usr -DORVANTIS_BUILD_TESTS=OFF -DORVANTIS_BUILD_BENCH=OFF"
ensure_packages "${BUILD_PACKAGES[@]}" dpkg-dev file
configure_and_build
(cd "$BUILD_DIR" && cpack -G DEB)
deb=$(ls -t "$BUILD_DIR"/orvantis-table_*.deb | head -n1)
echo "Built $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# The fonts the windows are laid out with come as dependencies.
depends=$(dpkg-deb --field "$deb" Depends)
for font in fonts-liberation2 fonts-dejavu-core; do
    case $depends in *"$font"*) ;; *) echo "error: the package does not depend on $font" >&2; exit 1 ;; esac
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if dpkg-query -W orvantis-table >/dev/null 2>&1; then
    echo "error: orvantis-table is already installed here; remove it first" >&2
    exit 1
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb"
for f in /usr/bin/orvantis-table /usr/share/applications/com.velmora.OrvantisTable.desktop \
         /usr/share/metainfo/com.velmora.OrvantisTable.metainfo.xml \
         /usr/share/icons/hicolor/256x256/apps/com.velmora.OrvantisTable.png; do
    [ -e "$f" ] || { echo "error: $f was not installed" >&2; exit 1; }
done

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
