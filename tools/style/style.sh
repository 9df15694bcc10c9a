#!/usr/bin/env bash
# The tree's style tools, behind ./do format and ./do lint (see CONTRIBUTING.md).
#   style.sh format            rewrite every C++ file with clang-format (.clang-format)
#   style.sh format --check    list unformatted files and fail, changing nothing
#   style.sh lint [FILE...]    the format check, then clang-tidy (.clang-tidy) over the game's
#                              non-test sources, or over the FILEs given
#   style.sh lint --changed [BASE]
#                              clang-tidy only over the sources changed since BASE (default: the
#                              merge base with main) and the sources beside changed headers
#   style.sh lint --ci         what CI affords on 2 cores: the sources the last commit changed,
#                              plus one of LAWNSLIDE_LINT_SHARDS (4) slices of the rest, picked by
#                              the commit count, so four runs in a row cover the whole tree
# LAWNSLIDE_JOBS caps the parallel clang-tidy runs. clang-tidy reads its own compile database in
# build/lint (configured, never built: no precompiled headers, which are GCC's and not clang's).
set -euo pipefail
cd "$(dirname "$0")/../.."

CLANG_FORMAT="${CLANG_FORMAT:-clang-format-14}"
CLANG_TIDY="${CLANG_TIDY:-clang-tidy-14}"
RUN_CLANG_TIDY="${RUN_CLANG_TIDY:-run-clang-tidy-14}"
BUILD_DIR="build/lint"

log() { printf '\033[1;32m==>\033[0m %s\n' "$*"; }

cxx_files() { git ls-files -- '*.h' '*.cpp' '*.c' ':!:tests/fuzz/corpus/*'; }

# The sources clang-tidy reads: everything that is built, except tests and benchmarks.
# browser/ back ends compile only in the web build, so the desktop's compile database has none.
lint_sources() { cxx_files | grep -E '\.(cpp|c)$' | grep -vE '^(tests|bench)/' | grep -v '/browser/'; }

# clang-format reads the JavaScript inside EM_JS as C++ and splits === and !== apart, which breaks
# the page: every EM_JS block must sit between // clang-format off and // clang-format on.
unfenced_js() {
  local found
  found=$(cxx_files | xargs grep -l 'EM_JS\|EM_ASYNC_JS' 2>/dev/null | xargs -r awk '
    FNR == 1 { fenced = 0 }
    /\/\/ clang-format off/ { fenced = 1 }
    /\/\/ clang-format on/ { fenced = 0 }
    /^(EM_JS|EM_ASYNC_JS)\(/ && !fenced { print FILENAME ":" FNR; nextfile }')
  [ -z "$found" ] && return 0
  sed 's/^/  EM_JS outside a clang-format off fence: /' <<<"$found" >&2
  return 1
}

format() {
  unfenced_js || return 1
  if [ "${1:-}" = "--check" ]; then
    log "checking the format of $(cxx_files | wc -l) files (${CLANG_FORMAT})"
    if ! cxx_files | xargs -P "${LAWNSLIDE_JOBS:-4}" -n 40 "${CLANG_FORMAT}" --dry-run -Werror 2>/tmp/lawnslide-format.$$; then
      grep -oE '^[^:]+\.(h|cpp|c):' /tmp/lawnslide-format.$$ | sort -u | sed 's/:$//; s/^/  unformatted: /' >&2
      rm -f /tmp/lawnslide-format.$$
      echo "run ./do format to fix them" >&2
      return 1
    fi
    rm -f /tmp/lawnslide-format.$$
    return 0
  fi
  log "formatting $(cxx_files | wc -l) files (${CLANG_FORMAT})"
  cxx_files | xargs -P "${LAWNSLIDE_JOBS:-4}" -n 40 "${CLANG_FORMAT}" -i
}

# Sources changed since $1, and the sources next to changed headers (Foo.h -> Foo.cpp).
changed_sources() {
  local base="$1" f
  { git diff --name-only "$base" -- '*.h' '*.cpp' '*.c'; git ls-files --others --exclude-standard -- '*.h' '*.cpp'; } |
    sort -u | while read -r f; do
      case "$f" in
        tests/* | bench/* | */browser/*) ;;
        *.h) [ -f "${f%.h}.cpp" ] && echo "${f%.h}.cpp" ;;
        *) [ -f "$f" ] && echo "$f" ;;
      esac
    done | sort -u
}

# The CI slice: every LAWNSLIDE_LINT_SHARDS-th source, starting at the commit count's remainder.
ci_sources() {
  local shards="${LAWNSLIDE_LINT_SHARDS:-4}" count
  count=$(git rev-list --count HEAD)
  { git rev-parse -q --verify HEAD^ >/dev/null && changed_sources HEAD^
    lint_sources | awk -v n="$shards" -v k="$((count % shards))" '(NR - 1) % n == k'; } | sort -u
}

lint() {
  local files=()
  if [ "${1:-}" = "--ci" ]; then
    mapfile -t files < <(ci_sources)
  elif [ "${1:-}" = "--changed" ]; then
    local base="${2:-$(git merge-base HEAD main 2>/dev/null || echo HEAD)}"
    mapfile -t files < <(changed_sources "$base")
    if [ ${#files[@]} -eq 0 ]; then
      log "no sources changed since ${base}"
      return 0
    fi
  elif [ $# -gt 0 ]; then
    files=("$@")
  else
    mapfile -t files < <(lint_sources)
  fi
  format --check
  if [ ! -f "${BUILD_DIR}/compile_commands.json" ] || [ CMakeLists.txt -nt "${BUILD_DIR}/compile_commands.json" ]; then
    log "configuring ${BUILD_DIR} for its compile database"
    cmake -S . -B "${BUILD_DIR}" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
      -DLAWNSLIDE_PCH=OFF -DLAWNSLIDE_BENCH=OFF -DCMAKE_UNITY_BUILD=OFF >/dev/null
  else
    cmake "${BUILD_DIR}" >/dev/null  # picks up files added since (the module globs)
  fi
  # run-clang-tidy passes over a file its database does not know, so say which ones that is.
  local f missing=0
  for f in "${files[@]}"; do
    grep -qF "\"file\": \"$PWD/$f\"" "${BUILD_DIR}/compile_commands.json" || { echo "  not in ${BUILD_DIR}: $f" >&2; missing=1; }
  done
  [ "$missing" -eq 0 ] || return 1
  log "clang-tidy over ${#files[@]} sources"
  local out status=0
  out=$(mktemp)
  # -Wno-unknown-warning-option: the database comes from GCC, whose warning flags clang may not know.
  "${RUN_CLANG_TIDY}" -clang-tidy-binary "$(command -v "${CLANG_TIDY}")" -p "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" \
    -quiet -extra-arg=-Wno-unknown-warning-option "${files[@]/#/$PWD/}" >"$out" 2>&1 || status=$?
  # Only the findings: no command lines, no counts of what was suppressed in system headers.
  sed 's/\x1b\[[0-9;]*m//g' "$out" |
    grep -vE '^(\S*clang-tidy|[0-9]+ warnings?( and [0-9]+ errors?)? generated|Suppressed|Use -header-filter|Error while processing)' || true
  rm -f "$out"
  if [ "$status" -ne 0 ]; then
    echo "clang-tidy found problems (.clang-tidy lists the checks)" >&2
    return 1
  fi
  log "clang-tidy: clean"
}

case "${1:-}" in
  format) shift; format "$@" ;;
  lint) shift; lint "$@" ;;
  *) echo "usage: $0 format [--check] | lint [--ci | --changed [BASE] | FILE...]" >&2; exit 2 ;;
esac
