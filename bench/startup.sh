#!/usr/bin/env bash
# Start-up: the game beside a minimal SDL2 program that opens the same window and presents one
# frame (bench/startup/minimal_sdl_window.cpp), by turns in one run, so both see the same machine.
# Each program prints the wall clock at its stages (the game with --time-startup); times count
# from just before the program is launched. Two figures for the game: its window shown (cleared
# and presented, as the minimal program's one frame is) and its first frame of the game itself.
# Prints min, median and max of each and of the ratios to the minimal program, pair by pair.
#
# usage: bench/startup.sh [RUNS] [GAME ARGUMENTS...]   (default 15 runs, release build)
# e.g.   bench/startup.sh 15 --mute
# Without a display it runs itself again under xvfb-run; BENCH_NO_BUILD=1 skips the build.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side-by-side.sh
runs="${1:-15}"
[ $# -gt 0 ] && shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$@"
fi
[ -n "${BENCH_NO_BUILD:-}" ] || LAWNSLIDE_PRESET=release ./do build >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game=(build/release/app/lawnslide --time-startup --frames 1 --data-dir "$work/data" "$@")
minimal=(build/release/bench/minimal-sdl-window)

# Runs the program; prints the milliseconds from launch to each named stage, one a line.
stage_ms() {
  local start out stage clock
  start=$(date +%s%N)
  out=$("$1" "${@:3}" 2>/dev/null)
  for stage in $2; do
    clock=$(sed -n "s/^startup $stage .*(clock \([0-9]*\)).*/\1/p" <<<"$out")
    [ -n "$clock" ] || { echo "no '$stage' from: ${*:3}" >&2; exit 1; }
    awk -v a="$start" -v b="$clock" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'
  done
}

# One run of each first, not counted: the game's data folder and the disk caches are then warm.
stage_ms "${game[0]}" "window first-frame" "${game[@]:1}" >/dev/null
stage_ms "${minimal[0]}" "first-frame" >/dev/null
for ((i = 0; i < runs; i++)); do
  mapfile -t g < <(stage_ms "${game[0]}" "window first-frame" "${game[@]:1}")
  m=$(stage_ms "${minimal[0]}" "first-frame")
  record_pair "$work/shown" "${g[0]}" "$m"
  record_pair "$work/frame" "${g[1]}" "$m"
done
echo "start-up, $runs runs each, by turns (ms from launch)"
print_pair "$work/shown" "lawnslide window shown $*" "minimal SDL2 first frame"
print_pair "$work/frame" "lawnslide first game frame" "minimal SDL2 first frame"
