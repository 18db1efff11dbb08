#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program with a real screen reader: starts Orca under a virtual X
# server (its own display, D-Bus session, accessibility bus and window
# manager), drives the program by keys alone and checks what Orca spoke, from
# the "SPEECH OUTPUT" lines of Orca's debug log. Exits 77 (skipped) where Orca
# is not installed. Usage: tools/orca-check.sh [PROGRAM]  (default
# build/orvantis-table); ORCA_CHECK_KEEP=1 keeps the logs.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ensure-packages.sh

program=$(realpath "${1:-build/orvantis-table}")
if ! command -v orca >/dev/null 2>&1; then
    echo "SKIP: Orca is not installed (apt-get install orca speech-dispatcher)"
    exit 77
fi
if [ ! -x "$program" ]; then
    echo "error: no program at $program; build it first (./test.sh)" >&2
    exit 1
fi
# Orca is a Python program of the system's interpreter.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: Orca's Python modules (pyatspi) are missing"
    exit 77
fi
ensure_packages xvfb xdotool openbox dbus at-spi2-core speech-dispatcher

work=$(mktemp -d "${TMPDIR:-/tmp}/orca-check.XXXXXX")
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    if [ -n "${ORCA_CHECK_KEEP:-}" ]; then echo "logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A free display, chosen by the server itself.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
exec {display_fd}>&-
if [ ! -s "$work/display" ]; then
    echo "error: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
display=":$(head -n1 "$work/display")"

mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"
# Everything else runs in its own D-Bus session, so no desktop's bus is used.
status=0
timeout 600 env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS DISPLAY="$display" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
    dbus-run-session -- /usr/bin/python3 tools/orca-check.py "$program" "$work" || status=$?
if [ "$status" -eq 124 ]; then
    echo "error: the screen reader check took longer than its time limit" >&2
fi
exit "$status"
