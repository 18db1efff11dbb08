#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test; no display needed.
# JOBS sets how many build and test jobs run at once (default: every processor).
set -euo pipefail
cd "$(dirname "$0")"
. tools/ensure-packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" e2fsprogs desktop-file-utils appstream man-db \
    bodr python3-periodictable xvfb x11-utils dbus at-spi2-core python3-pyatspi
configure_and_build
QT_QPA_PLATFORM=offscreen ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure \
    --parallel "${JOBS:-$(nproc)}" --timeout 600
