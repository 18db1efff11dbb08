#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks (Release, into ./build-bench or $BUILD_DIR) and runs
# them: the program against a bare Qt program, side by side in one run, on
# Qt's offscreen platform, with settings in a scratch folder. Prints each
# measurement's medians, their ratio, its target and PASS or FAIL (start-up to
# the first frame is shown, with no target: the target is on its processor time).
#
#   tools/run-benchmarks.sh [--strict|--no-strict] [--phases] [--verbose]
#                           [--starts N] [--rounds N] [--memory-runs N] [--soak N]
#
# --strict   exit with 1 when a target is missed (otherwise only a failing
#            child gives a non-zero exit); the default where CI is set, as CI
#            services set it; --no-strict turns it off
# --phases   also print where the program's time goes, step by step
# --verbose  also print the sorted samples behind each median
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ensure-packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"
export BUILD_DIR="${BUILD_DIR:-build-bench}"
export BUILD_TYPE=Release
CMAKE_EXTRA_ARGS="${CMAKE_EXTRA_ARGS:-} -DORVANTIS_BUILD_BENCH=ON"
configure_and_build --target orvantis-bench
# The targets hold with a margin on a machine busy with other builds (the
# start-up target is on processor time, which waiting for a processor does not
# add to), so a CI run fails on a missed one.
if [ -n "${CI:-}" ] && [ "$CI" != false ]; then
    set -- --strict "$@"
fi
exec "$BUILD_DIR/bench/orvantis-bench" "$@"
