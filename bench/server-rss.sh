#!/usr/bin/env bash
# Peak memory (VmHWM) of lawnslide-server serving one 512 MB script file (--site) to 8 clients at
# once that accept gzip, RUNS times for each server binary given (default: this tree's release
# build); prints min/median/max in MB and each run's wall time.
#
# usage: bench/server-rss.sh [RUNS] [SERVER...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
shift || true
servers=("$@")
if [ ${#servers[@]} -eq 0 ]; then
  [ -n "${BENCH_NO_BUILD:-}" ] || LAWNSLIDE_PRESET=release ./do build >/dev/null
  servers=(build/release/app/lawnslide-server)
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/site"
head -c $((512 << 20)) < <(yes 'var grass = "mown";') >"$work/site/big.js"
port=$((20000 + RANDOM % 20000))
for server in "${servers[@]}"; do
  peaks=()
  for ((run = 1; run <= runs; ++run)); do
    "$server" --port "$port" --site "$work/site" >"$work/log" 2>&1 &
    pid=$!
    for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$port/timestamp.php" && break || sleep 0.1; done
    start=$(date +%s.%N)
    for _ in $(seq 8); do
      curl -s --max-time 120 -H 'Accept-Encoding: gzip' -o /dev/null "http://127.0.0.1:$port/big.js" &
    done
    for job in $(jobs -p); do [ "$job" = "$pid" ] || wait "$job" || true; done
    peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status")
    echo "$server run $run: peak ${peak} MB, $(echo "$(date +%s.%N) - $start" | bc) s"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    peaks+=("$peak")
    port=$((port + 1))
  done
  sorted=($(printf '%s\n' "${peaks[@]}" | sort -n))
  echo "$server: peak MB min ${sorted[0]} median ${sorted[$((runs / 2))]} max ${sorted[$((runs - 1))]}"
done
