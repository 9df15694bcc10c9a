#!/usr/bin/env bash
# Kills the headless game the moment it announces each won level, KILLS times in a row on one data
# folder, with the game pinned to one core: alone, then beside a busy process on the same core
# (the writer thread then waits for the core). Prints the won levels lost in each set-up.
#
# usage: bench/kill-at-win.sh [KILLS] [CORE]   (default 200 kills on core 2, dev build)
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
core="${2:-2}"
build="${BUILD_DIR:-build/dev}"
[ -n "${BENCH_NO_BUILD:-}" ] || cmake --build "$build" --target crash_tests lawnslide >/dev/null
run() {
  local out
  out=$(LAWNSLIDE_WIN_KILLS="$kills" taskset -c "$core" "$build/tests/crash_tests" --gtest_filter='KillAtWinTest.*' 2>&1 || true)
  grep -E 'kills at the announcement' <<<"$out" || echo "the test did not run to its end"
}
echo "alone on core $core: $(run)"
taskset -c "$core" sh -c 'while :; do :; done' &
busy=$!
trap 'kill "$busy" 2>/dev/null' EXIT
echo "beside a busy process on core $core: $(run)"
