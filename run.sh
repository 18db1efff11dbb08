#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts the program.
# JOBS sets how many build jobs run at once (default: every processor).
set -euo pipefail
cd "$(dirname "$0")"
. tools/ensure-packages.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start it from a desktop session, or run ./test.sh, which needs no display." >&2
    exit 1
fi

# Debian 12 ships the xcb platform plugin, with the libraries it needs, in
# libqt6gui6 (which qt6-base-dev brings too).
ensure_packages "${BUILD_PACKAGES[@]}" libqt6gui6
# The program alone: the tests and benchmarks are test.sh's to build.
configure_and_build --target orvantis-table
exec "${BUILD_DIR:-build}/orvantis-table"
