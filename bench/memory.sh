#!/usr/bin/env bash
# Peak memory (maximum resident set, from /usr/bin/time) of the game beside a minimal SDL2 window
# (bench/startup/minimal_sdl_window.cpp) presenting as many frames, both with SDL's software
# renderer, by turns in one run; and of a headless autoplay. Prints min, median and max of each
# and of the ratio game / minimal, pair by pair.
#
# usage: bench/memory.sh [RUNS] [FRAMES]   (default 7 runs of 90 frames, release build)
# Without a display it runs itself again under xvfb-run. SDL_AUDIODRIVER=dummy gives the game a
# sound device that plays nowhere, so its music streams as it would for a player.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side-by-side.sh
runs="${1:-7}"
frames="${2:-90}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$frames"
fi
[ -n "${BENCH_NO_BUILD:-}" ] || LAWNSLIDE_PRESET=release ./do build >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software
game=(build/release/app/lawnslide --frames "$frames" --data-dir "$work/data")
minimal=(build/release/bench/minimal-sdl-window --frames "$frames")
headless=(build/release/app/lawnslide --headless --autoplay 3 --data-dir "$work/headless")

peak_mb() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  awk '{ printf "%.1f\n", $1 / 1024 }' "$work/peak"
}

peak_mb "${game[@]}" >/dev/null  # not counted: the data folders exist afterwards
peak_mb "${headless[@]}" >/dev/null
for ((i = 0; i < runs; i++)); do
  record_pair "$work/window" "$(peak_mb "${game[@]}")" "$(peak_mb "${minimal[@]}")"
  peak_mb "${headless[@]}" >>"$work/headless.mb"
done
echo "peak resident memory, $runs runs each, by turns (MB; windows: $frames frames, software renderer)"
print_pair "$work/window" "lawnslide window" "minimal SDL2 window"
printf '  %-28s ' "lawnslide headless autoplay" && summary <"$work/headless.mb"
