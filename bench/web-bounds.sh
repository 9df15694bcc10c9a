#!/usr/bin/env bash
# Peak resident memory and peak thread count of headless runs without a network: autoplay of
# 100, 1,000 and 2,000 levels, and a headless run on level 3 stopped after 120 s. Each run is in
# a private network namespace holding only loopback, whose name server takes every query and
# never answers, so name lookups hang until the resolver gives up, as on a machine whose
# network is gone. Prints min, median and max of each.
#
# usage: bench/web-bounds.sh [RUNS] [SECONDS]   (default 3 runs, 120 s; release build)
# BENCH_LEVELS="100 1000" picks the autoplay lengths; BENCH_GAME another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side-by-side.sh
runs="${1:-3}"
seconds="${2:-120}"
levels="${BENCH_LEVELS:-100 1000 2000}"
if [ -z "${BENCH_IN_NAMESPACE:-}" ]; then
  [ -n "${BENCH_NO_BUILD:-}" ] || LAWNSLIDE_PRESET=release ./do build >/dev/null
  unshare -rnm true 2>/dev/null || { echo "needs unprivileged user namespaces (unshare -rnm)" >&2; exit 1; }
  export BENCH_IN_NAMESPACE=1
  exec unshare -rnm "$0" "$runs" "$seconds"
fi

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
ip link set lo up
echo "nameserver 127.0.0.1" >"$work/resolv.conf"
mount --bind "$work/resolv.conf" /etc/resolv.conf
node -e 'const s = require("dgram").createSocket("udp4"); s.bind(53, "127.0.0.1");' &
sleep 0.5
game="${BENCH_GAME:-build/release/app/lawnslide}"

# Runs the game with "$@" (killed after $1 s when $1 > 0), printing "peakMB peakThreads".
measure() {
  local limit=$1
  shift
  "$game" "$@" >/dev/null 2>&1 &
  local pid=$! threads=0 rss=0 started=$SECONDS
  while [ -r "/proc/$pid/status" ]; do
    local t m
    t=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    m=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ -n "$t" ] && [ "$t" -gt "$threads" ] && threads=$t
    [ -n "$m" ] && [ "$m" -gt "$rss" ] && rss=$m
    if [ "$limit" -gt 0 ] && [ $((SECONDS - started)) -ge "$limit" ]; then kill -TERM "$pid" 2>/dev/null || true; limit=0; fi
    grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null && break
    sleep 0.1
  done
  wait "$pid" || true
  awk -v m="$rss" -v t="$threads" 'BEGIN { printf "%.1f %d\n", m / 1024, t }'
}

fresh() { rm -rf "$work/data" && "$game" --headless --autoplay 1 --data-dir "$work/data" >/dev/null 2>&1 || true; }

for ((i = 0; i < runs; i++)); do
  for n in $levels; do
    fresh
    measure 0 --headless --autoplay "$n" --data-dir "$work/data" >>"$work/autoplay-$n"
  done
  fresh
  measure "$seconds" --headless --level 3 --data-dir "$work/data" >>"$work/level3"
done
echo "headless without a network, $runs runs each: peak resident memory (MB) and peak threads"
for n in $levels; do
  printf '  %-30s ' "autoplay $n, MB" && cut -d' ' -f1 "$work/autoplay-$n" | summary
  printf '  %-30s ' "autoplay $n, threads" && cut -d' ' -f2 "$work/autoplay-$n" | summary
done
printf '  %-30s ' "level 3 for ${seconds} s, MB" && cut -d' ' -f1 "$work/level3" | summary
printf '  %-30s ' "level 3 for ${seconds} s, threads" && cut -d' ' -f2 "$work/level3" | summary
