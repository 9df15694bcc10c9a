#!/usr/bin/env bash
# Regenerates assets/levels/levels.txt: batches of growing size and solution length, each batch
# sorted by its shortest solutions, then checked. Usage: tools/levels/shipped-levels.sh [TOOL]
set -euo pipefail
cd "$(dirname "$0")/../.."
tool="${1:-build/release/app/lawnslide-levels}"
out=assets/levels/levels.txt
rm -f "$out"
number=1
# size   count  min-moves  max-moves  seed
while read -r size count min max seed; do
  "$tool" generate --seed "$seed" --size "$size" --count "$count" --min-moves "$min" --max-moves "$max" \
    --max-states 60000 --exact-only --first-number "$number" --output "$out" --append >/dev/null
  number=$((number + count))
done <<'BATCHES'
5x5    6  2  4  101
5x5    6  4  6  102
5x6    6  5  7  103
6x6    7  6  8  104
6x7    7  7  9  105
7x7    7  8  10 106
7x8    7  9  11 107
8x8    7  10 12 108
8x9    7  11 13 109
8x10   7  12 14 110
9x10   7  13 15 111
9x11   7  14 16 112
10x12  7  15 17 113
10x13  7  16 18 114
11x14  6  17 19 115
11x15  6  18 20 116
12x16  6  19 22 117
BATCHES
"$tool" check "$out" | tail -1
