#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Robustness gates, run after test.sh:
#   asan  the whole test suite built with AddressSanitizer and
#         UndefinedBehaviorSanitizer (build-asan), every report fatal;
#   fuzz  the settings reads fed arbitrary files under libFuzzer (build-fuzz),
#         the seed corpus first, then a time-boxed run on a copy of it; the
#         settings files it writes live on a memory file system (/dev/shm
#         where there is one), and inputs may grow to FUZZ_MAX_LEN at once;
#   stress  from the test build (build): four processes saving
#         STRESS_SAVES times each must never hold the lock at once, a save
#         must wait out a held lock's whole 20 seconds (the suite waits
#         300 ms), and READER_FILES random files must read as Qt reads them.
# Environment:
#   ROBUSTNESS_STAGES  stages to run, default "asan fuzz stress"
#   STRESS_SAVES       saves per process, default 10000
#   READER_FILES       random files, default 40000
#   FUZZ_SECONDS       length of the fuzzing run, default 120
#   FUZZ_MAX_LEN       the largest input in bytes, default 16384: room for
#                      values nested and counted far beyond what the store
#                      lets Qt decode
#   FUZZ_SEED          libFuzzer's seed, default 1: the same inputs in the same
#                      order every run, so a slower machine runs a prefix of
#                      what a faster one does (0 picks a new seed each run)
#   ASAN_BUILD_DIR, FUZZ_BUILD_DIR  build folders, default build-asan, build-fuzz
#   JOBS               parallel build and test jobs, default nproc
# A fuzzing finding is kept as build-fuzz/artifacts/crash-*; run the fuzzer on
# that file alone to see it again.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ensure-packages.sh

root=$(pwd)
stages=${ROBUSTNESS_STAGES:-asan fuzz stress}
fuzz_seconds=${FUZZ_SECONDS:-120}
fuzz_seed=${FUZZ_SEED:-1}
fuzz_max_len=${FUZZ_MAX_LEN:-16384}
asan_dir=${ASAN_BUILD_DIR:-build-asan}
fuzz_dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${JOBS:-$(nproc)}

# clang and its runtimes for libFuzzer, llvm for llvm-symbolizer (readable
# sanitizer stacks), e2fsprogs for chattr (the unwritable-file tests as root).
ensure_packages "${BUILD_PACKAGES[@]}" e2fsprogs clang libclang-rt-14-dev llvm

# Every finding ends the run with a non-zero status.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"

stage_seconds() {
    echo "robustness: $1 took $(( $(date +%s) - $2 )) s"
}

run_asan() {
    local start; start=$(date +%s)
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="${ASAN_CXX:-g++}" -DORVANTIS_WERROR=ON -DORVANTIS_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
    cmake --build "$asan_dir" --parallel "$jobs"
    stage_seconds "the sanitizer build" "$start"
    start=$(date +%s)
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$asan_dir" --output-on-failure \
        --parallel "$jobs" --timeout 900
    stage_seconds "the sanitizer test run" "$start"
}

run_fuzz() {
    local start; start=$(date +%s)
    cmake -S fuzz -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++}" -DORVANTIS_WERROR=ON
    cmake --build "$fuzz_dir" --parallel "$jobs"
    stage_seconds "the fuzzer build" "$start"

    local fuzzer="$fuzz_dir/orvantis-fuzz-settings"
    local artifacts="$root/$fuzz_dir/artifacts/"
    mkdir -p "$artifacts"

    # Every run writes the settings file and saves over it: on a disk each
    # save's sync would cost more than the run itself.
    scratch=""
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then
        scratch=$(mktemp -d /dev/shm/orvantis-fuzz.XXXXXX)
        trap 'rm -rf "$scratch"' EXIT
    fi

    # Each seed once, named one by one so that nothing is added to the kept
    # corpus: it is a regression test on its own.
    start=$(date +%s)
    TMPDIR=${scratch:-${TMPDIR:-/tmp}} "$fuzzer" -artifact_prefix="$artifacts" fuzz/corpus/settings/*
    stage_seconds "the seed corpus" "$start"

    # The run adds to its corpus folder, so it works on a copy; the repository's
    # seeds stay as they are, and what the run found stays in the build folder.
    start=$(date +%s)
    local corpus="$fuzz_dir/corpus"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp fuzz/corpus/settings/* "$corpus"/
    # -len_control=0: inputs may take any length up to -max_len at once,
    # rather than creeping up from the seeds' sizes.
    # Nothing leaks, but AddressSanitizer's own books grow: its quarantine
    # holds back 256 MB of freed memory, and the fake frames of
    # detect_stack_use_after_return come on top. With inputs of every size up
    # to FUZZ_MAX_LEN the peak passed 1 GB in ten minutes (778 MB after 20,000
    # inputs). A 4 MB quarantine, which still holds an input's freed memory,
    # and no fake frames: 145 MB after 50,000, and the run twice as fast.
    ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=4:detect_stack_use_after_return=0" \
    TMPDIR=${scratch:-${TMPDIR:-/tmp}} "$fuzzer" -seed="$fuzz_seed" -max_total_time="$fuzz_seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len="$fuzz_max_len" -len_control=0 \
        -dict=fuzz/settings.dict -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus"
    stage_seconds "fuzzing" "$start"
}

run_stress() {
    local start; start=$(date +%s)
    configure_and_build --target tst_settingshostile tst_settingsreader
    local tests="${BUILD_DIR:-build}/tests"
    ORVANTIS_STRESS_SAVES=${STRESS_SAVES:-10000} TESTDATA_DIR="$root/tests/data" \
        "$tests/tst_settingshostile" fourProcessesNeverOverlap
    ORVANTIS_FULL_LOCK_WAIT=1 TESTDATA_DIR="$root/tests/data" \
        "$tests/tst_settingshostile" heldLockFailsTheSave
    ORVANTIS_READER_FILES=${READER_FILES:-40000} TESTDATA_DIR="$root/tests/data" \
        "$tests/tst_settingsreader" randomFilesAgreeWithQt
    stage_seconds "the settings stress" "$start"
}

for stage in $stages; do
    case "$stage" in
        asan) run_asan ;;
        fuzz) run_fuzz ;;
        stress) run_stress ;;
        *) echo "robustness: unknown stage '$stage' (asan, fuzz, stress)" >&2; exit 2 ;;
    esac
done
echo "robustness: all stages passed ($stages)"
