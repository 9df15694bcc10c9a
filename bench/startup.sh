#!/usr/bin/env bash
# Start-up to the first frame: the game beside a minimal SDL2 program that opens the same window
# and presents one frame (bench/startup/minimal_sdl_window.cpp), by turns in one run, so both see
# the same machine. Each program prints the wall clock at its first frame (the game with
# --time-startup); the time counts from just before the program is launched. Prints min, median
# and max of each and of the ratio game / minimal, pair by pair.
#
# usage: bench/startup.sh [RUNS] [GAME ARGUMENTS...]   (default 15 runs, release build)
# e.g.   bench/startup.sh 15 --mute
# Without a display it runs itself again under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side-by-side.sh
runs="${1:-15}"
[ $# -gt 0 ] && shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$@"
fi
LAWNSLIDE_PRESET=release ./do build >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game=(build/release/app/lawnslide --time-startup --frames 1 --data-dir "$work/data" "$@")
minimal=(build/release/bench/minimal-sdl-window)

# Milliseconds from launch to the first frame.
first_frame_ms() {
  local start clock
  start=$(date +%s%N)
  clock=$("$@" 2>/dev/null | sed -n 's/^startup first-frame .*(clock \([0-9]*\)).*/\1/p')
  [ -n "$clock" ] || { echo "no first frame from: $*" >&2; exit 1; }
  awk -v a="$start" -v b="$clock" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'
}

# One run of each first, not counted: the game's data folder and the disk caches are then warm.
first_frame_ms "${game[@]}" >/dev/null
first_frame_ms "${minimal[@]}" >/dev/null
for ((i = 0; i < runs; i++)); do
  record_pair "$work/startup" "$(first_frame_ms "${game[@]}")" "$(first_frame_ms "${minimal[@]}")"
done
echo "start-up to the first frame, $runs runs each, by turns (ms)"
print_pair "$work/startup" "lawnslide $*" "minimal SDL2 window"
