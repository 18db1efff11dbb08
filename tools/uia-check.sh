#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the UI Automation check of a Windows build under Wine: what a Windows
# screen reader gets of the chart and the element dialogs
# (tools/uia-check/). windows.sh builds it and runs this; so can you, after
# it, on its build folder:
#   tools/uia-check.sh [BUILD_DIR]     (default $WINDOWS_BUILD_DIR or build-windows)
# Reports itself skipped (77) where Wine is missing.
set -euo pipefail
BUILD_DIR=$(realpath -m "${1:-${WINDOWS_BUILD_DIR:-$(dirname "$0")/../build-windows}}")
WINE=/usr/lib/wine/wine64
CHECK=$BUILD_DIR/tools/uia-check/orvantis-uia-check.exe

if [ ! -x "$WINE" ]; then
    echo "skipped: the UI Automation check runs under Wine, and $WINE is missing (package wine64)"
    exit 77
fi
if [ ! -x "$BUILD_DIR/wine-run.sh" ] || [ ! -f "$CHECK" ]; then
    echo "error: no Windows build with the check in $BUILD_DIR; ./windows.sh makes one" >&2
    exit 1
fi
# In English whatever the caller's locale: the check reads the English texts.
# Without the two complaints of Qt's start-up that Wine always draws. It takes
# seconds; the time limit only keeps a hang from stopping windows.sh.
set +e
LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE='' timeout 120 "$BUILD_DIR/wine-run.sh" "$CHECK" 2>&1 |
    grep -v -e 'EnableNonClientDpiScaling() failed' -e 'SetProcessDpiAwarenessContext('
status=${PIPESTATUS[0]}
set -e
exit "$status"
