#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays three levels from there with the source and
# build trees out of reach: every file the game touches must be in the prefix, the data folder or
# the system. Usage: installed_game_plays.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/lawnslide-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for f in bin/lawnslide bin/lawnslide-levels bin/lawnslide-server \
         share/lawnslide/levels/levels.txt share/lawnslide/translations.txt \
         share/applications/io.github.lawnslide.lawnslide.desktop \
         share/metainfo/io.github.lawnslide.lawnslide.metainfo.xml \
         share/icons/hicolor/48x48/apps/io.github.lawnslide.lawnslide.png \
         share/icons/hicolor/256x256/apps/io.github.lawnslide.lawnslide.png \
         share/man/man6/lawnslide.6.gz share/man/man6/lawnslide-levels.6.gz share/man/man6/lawnslide-server.6.gz; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
ls "$prefix"/share/lawnslide/sounds/* >/dev/null 2>&1 || { echo "no sounds installed"; exit 1; }
[ ! -e "$prefix/bin/lawnslide-sounds" ] || { echo "the build-time sound renderer was installed"; exit 1; }

# Every binary answers --version; a wrong option is a usage error (2) of one line.
for b in lawnslide lawnslide-levels lawnslide-server; do
  "$prefix/bin/$b" --version | grep -q "0\.\|[0-9]\.[0-9]" || { echo "$b --version printed nothing useful"; exit 1; }
  set +e; err=$("$prefix/bin/$b" --no-such-option 2>&1 >/dev/null); code=$?; set -e
  [ "$code" -eq 2 ] || { echo "$b --no-such-option exited $code, not 2"; exit 1; }
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "$b: usage error is not one line: $err"; exit 1; }
done
set +e; "$prefix/bin/lawnslide" --assets "$work/none" --headless >/dev/null 2>&1; code=$?; set -e
[ "$code" -eq 2 ] || { echo "--assets naming a missing folder exited $code, not 2"; exit 1; }

# LeakSanitizer cannot run under ptrace; the sanitized suite checks leaks elsewhere.
cd "$prefix"
env -i PATH=/usr/bin:/bin HOME="$work/home" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
  strace -f -qq -e trace=%file -o "$work/files.log" \
  "$prefix/bin/lawnslide" --headless --autoplay 3 --consent accept --data-dir "$work/data" >"$work/game.log" 2>&1 ||
  { echo "the installed game failed:"; cat "$work/game.log"; exit 1; }
if grep -F "\"$source" "$work/files.log" | grep -v -F "\"$prefix" | head -5 | grep .; then
  echo "the installed game reached into the source or build tree (above)"; exit 1
fi
grep -q -F "\"$prefix/share/lawnslide/levels/levels.txt\"" "$work/files.log" ||
  { echo "the installed game did not read its installed levels"; exit 1; }
echo "installed game won 3 levels from $prefix"
