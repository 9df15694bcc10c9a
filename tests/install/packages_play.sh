#!/usr/bin/env bash
# The Debian packages as a player gets them: lintian finds no error or warning in them (the
# overrides they carry say why for each finding kept), and the game unpacked from them, with the
# source and build trees out of reach, plays three levels headless.
# Usage: packages_play.sh PACKAGE_BUILD_DIR (the folder `cpack -G DEB` wrote the .deb files to)
set -euo pipefail
build=$(cd "$1" && pwd)
game=("$build"/lawnslide_*.deb)
tools=("$build"/lawnslide-tools_*.deb)
[ -f "${game[0]}" ] && [ -f "${tools[0]}" ] || { echo "no lawnslide and lawnslide-tools .deb in $build"; exit 1; }
work=$(mktemp -d /tmp/lawnslide-packages-XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "== lintian -I --pedantic"
# --fail-on: any error or warning fails; info and pedantic notes are shown but pass.
status=0
lintian -I --pedantic --fail-on error,warning "${game[0]}" "${tools[0]}" >"$work/lintian.log" 2>&1 || status=$?
grep -v "root privileges" "$work/lintian.log" || true
[ "$status" -eq 0 ] || { echo "lintian reports an error or a warning (above)"; exit 1; }

root=$work/root
dpkg-deb -x "${game[0]}" "$root"
dpkg-deb -x "${tools[0]}" "$root"
for f in usr/games/lawnslide usr/games/lawnslide-levels usr/games/lawnslide-server \
         usr/share/doc/lawnslide/copyright usr/share/doc/lawnslide-tools/copyright \
         usr/share/doc/lawnslide/changelog.Debian.gz usr/share/lawnslide/levels/levels.txt; do
  [ -e "$root/$f" ] || { echo "not in the packages: $f"; exit 1; }
done
if dpkg-deb -c "${game[0]}" | grep -q "lawnslide-server\|lawnslide-levels"; then
  echo "the game's package carries a tool"; exit 1
fi
if dpkg-deb -f "${game[0]}" Depends | grep -q httplib; then
  echo "the game's package depends on cpp-httplib"; exit 1
fi

echo "== the unpacked game plays 3 levels headless"
cd "$work"
env -i PATH=/usr/bin:/bin HOME="$work/home" "$root/usr/games/lawnslide" --headless --autoplay 3 --consent accept \
  --data-dir "$work/data" >"$work/game.log" 2>&1 || { echo "the unpacked game failed:"; cat "$work/game.log"; exit 1; }
for b in lawnslide-levels lawnslide-server; do
  env -i PATH=/usr/bin:/bin "$root/usr/games/$b" --version >/dev/null || { echo "$b --version failed"; exit 1; }
done
echo "the unpacked packages are lintian-clean and the game won 3 levels from $root"
