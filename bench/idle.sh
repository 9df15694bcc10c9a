#!/usr/bin/env bash
# Idle CPU: what the game costs while nobody touches it, beside two peers in the same run — a
# minimal SDL2 window presenting at 30 frames a second (bench/startup/minimal_sdl_window.cpp) and
# Inertia from Debian's sgt-puzzles (a puzzle a Linux player might pick instead). Each program gets
# an X server of its own (Xvfb, Mesa's software GL), all of one round run at once, so they see the
# same machine; each is left alone for a warm-up, then its CPU time (all threads, user + system)
# is read over the measured stretch. Prints min, median and max of each, in % of one core.
#
# The game's screens: level 3 (nothing moves), the settings popup over a level, and level 1 with
# its looping swipe hint. Release build, sound off (--mute), the first-start dialog answered.
#
# usage: bench/idle.sh [ROUNDS] [SECONDS]   (default 3 rounds of 20 s)
# BENCH_NO_BUILD=1 skips the build. Installs sgt-puzzles (apt-get) when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side-by-side.sh
rounds="${1:-3}"
seconds="${2:-20}"
warmup="${BENCH_WARMUP:-5}"
inertia=/usr/games/sgt-inertia

if [ ! -x "$inertia" ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends sgt-puzzles xvfb
fi
[ -n "${BENCH_NO_BUILD:-}" ] || LAWNSLIDE_PRESET=release ./do build >/dev/null
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export LIBGL_ALWAYS_SOFTWARE=1

# Starts an X server on a free display; prints the display number.
start_x() {
  local fifo="$work/display.$1"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  pids+=($!)
  head -n1 <"$fifo"
}

# CPU ticks (user + system, every thread) the process has used.
ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

game=(build/release/app/lawnslide --mute --consent accept)
names=(level3 popup level1 minimal inertia)
declare -A label=([level3]="lawnslide level 3 at rest" [popup]="lawnslide settings popup"
  [level1]="lawnslide level 1, hint" [minimal]="minimal SDL2 window, 30 fps" [inertia]="Inertia (sgt-puzzles)")

# Each program's command line for round $1.
command_of() {
  case "$2" in
    level3) echo "${game[*]} --data-dir $work/$1.level3 --level 3" ;;
    popup) echo "${game[*]} --data-dir $work/$1.popup --level 3 --open settings" ;;
    level1) echo "${game[*]} --data-dir $work/$1.level1 --level 1" ;;
    minimal) echo "build/release/bench/minimal-sdl-window --frames 1000000" ;;
    inertia) echo "$inertia" ;;
  esac
}

declare -A displays
for name in "${names[@]}"; do displays[$name]=$(start_x "$name"); done
hz=$(getconf CLK_TCK)
for ((round = 0; round < rounds; round++)); do
  declare -A pid=() before=()
  for name in "${names[@]}"; do
    # shellcheck disable=SC2046 # the command line is split on purpose
    DISPLAY=":${displays[$name]}" $(command_of "$round" "$name") >/dev/null 2>&1 &
    pid[$name]=$!
    pids+=($!)
  done
  sleep "$warmup"
  for name in "${names[@]}"; do before[$name]=$(ticks "${pid[$name]}"); done
  sleep "$seconds"
  for name in "${names[@]}"; do
    after=$(ticks "${pid[$name]}")
    awk -v a="${before[$name]}" -v b="$after" -v hz="$hz" -v s="$seconds" \
      'BEGIN { printf "%.2f\n", (b - a) / hz / s * 100 }' >>"$work/$name.cpu"
    kill "${pid[$name]}" 2>/dev/null || true
  done
  wait "${pid[@]}" 2>/dev/null || true
done
echo "idle CPU, % of one core over ${seconds} s without input (after ${warmup} s), $rounds rounds, all at once"
echo "Xvfb 1280x1024, Mesa software GL (LIBGL_ALWAYS_SOFTWARE=1), release build"
for name in "${names[@]}"; do printf '  %-32s ' "${label[$name]}" && summary <"$work/$name.cpu"; done
