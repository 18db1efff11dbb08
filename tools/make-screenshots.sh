#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders docs/main-window.png, docs/normal-dialog.png, docs/simplified-dialog.png,
# the German docs/normal-dialog-de.png and the Brazilian Portuguese
# docs/simplified-dialog-pt_BR.png offscreen, so no display is needed.
# The test suite's screenshots_current fails while docs/ holds other pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build --target orvantis-screenshots
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:-build}/orvantis-screenshots" docs
