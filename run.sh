#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
. tools/ensure-packages.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start it from a desktop session, or run ./test.sh, which needs no display." >&2
    exit 1
fi

# The xcb platform plugin's runtime libraries come with qt6-qpa-plugins.
ensure_packages "${BUILD_PACKAGES[@]}" qt6-qpa-plugins
# The program alone: the tests and benchmarks are test.sh's to build.
configure_and_build --target orvantis-table
exec "${BUILD_DIR:-build}/orvantis-table"
