#!/usr/bin/env bash
# How long quitting takes when the analytics host does not answer: RUNS windowed runs under Xvfb,
# each pointed (--local-services) at a local port that takes connections and never answers, so
# the analytics upload in flight at quit hangs. Each run plays WAIT seconds, then gets SIGTERM,
# which ends the frame loop as the window's close button does. Prints min, median and max of the
# time from the close until the window is gone, and until the process has ended (it may still
# flush analytics for up to analytics_quit_flush_seconds after the window has gone).
#
# usage: bench/quit.sh [RUNS] [WAIT]   (default 10 runs, 3 s; release build)
# BENCH_GAME picks another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side-by-side.sh
runs="${1:-10}"
wait_s="${2:-3}"
if [ -z "${DISPLAY:-}" ]; then
  [ -n "${BENCH_NO_BUILD:-}" ] || LAWNSLIDE_PRESET=release ./do build >/dev/null
  export BENCH_NO_BUILD=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$wait_s"
fi
[ -n "${BENCH_NO_BUILD:-}" ] || LAWNSLIDE_PRESET=release ./do build >/dev/null
game="${BENCH_GAME:-build/release/app/lawnslide}"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
node -e 'const s = require("net").createServer(() => {}); s.listen(0, "127.0.0.1", () => console.log(s.address().port));' \
  >"$work/port" &
while [ ! -s "$work/port" ]; do sleep 0.05; done
port=$(cat "$work/port")
now() { date +%s.%N; }
shown() { xwininfo -root -tree 2>/dev/null | grep -q '"lawnslide"'; }

for ((i = 0; i < runs; i++)); do
  "$game" --data-dir "$work/data" --consent accept --local-services --local-port "$port" >/dev/null 2>&1 &
  pid=$!
  for ((j = 0; j < 400; j++)); do shown && break; sleep 0.05; done
  sleep "$wait_s"
  closed=$(now)
  kill -TERM "$pid"
  gone=""
  while kill -0 "$pid" 2>/dev/null; do
    [ -z "$gone" ] && ! shown && gone=$(now)
    sleep 0.005
  done
  ended=$(now)
  [ -n "$gone" ] || gone=$ended
  awk -v c="$closed" -v g="$gone" 'BEGIN { printf "%.3f\n", g - c }' >>"$work/gone"
  awk -v c="$closed" -v e="$ended" 'BEGIN { printf "%.3f\n", e - c }' >>"$work/ended"
  wait "$pid" || true
done
echo "quitting with an analytics host that does not answer, $runs windowed runs (seconds after the close)"
printf '  %-28s ' "window gone" && summary <"$work/gone"
printf '  %-28s ' "process ended" && summary <"$work/ended"
