# SPDX-License-Identifier: MIT
# Sourced by run.sh, test.sh and the other scripts: installs the Debian
# packages named, but only those that are missing, through sudo when not root.

missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

ensure_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: these packages are missing and apt-get is not available:" $missing >&2
        echo "Install them with your system's package manager, then run this again." >&2
        exit 1
    fi
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: missing packages:" $missing >&2
            echo "Run as root or install sudo, or install them yourself: apt-get install" $missing >&2
            exit 1
        fi
        sudo="sudo"
    fi
    echo "Installing missing packages:" $missing
    # shellcheck disable=SC2086
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# What building the program and its tests needs. The translations need
# lupdate and lrelease (qt6-l10n-tools), qt_add_translations (qt6-tools-dev)
# and Qt's own catalogues (qt6-translations-l10n). The fonts are the program's
# own needs too: its windows' layouts are measured with Liberation Sans (and
# Liberation Mono), the orbital boxes' arrows come from DejaVu Sans; the .deb
# depends on both.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
                fonts-dejavu-core fonts-liberation2
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)

# Builds into ./build (or $BUILD_DIR) with Ninja (or $BUILD_GENERATOR, for a
# new folder) and warnings as errors, $JOBS jobs at a time (default: every
# processor); arguments go to the build step (for example --target NAME).
configure_and_build() {
    local dir="${BUILD_DIR:-build}"
    cmake -S . -B "$dir" -G "${BUILD_GENERATOR:-Ninja}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
        -DORVANTIS_WERROR=ON ${CMAKE_EXTRA_ARGS:-}
    cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" "$@"
}
