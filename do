#!/usr/bin/env bash
# lawnslide's one entry point: ./do play | test | web-test | build | bench | serve | web | web-zip | fuzz | format | lint | package | npm | packages | help
set -euo pipefail
cd "$(dirname "$0")"

# The Debian packages, in groups: each command installs only the groups it runs (install_for).
# build: what `./do play` and `./do build` need (the tests' libraries too: the dev preset builds them).
BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libcpp-httplib-dev
  libcurl4-openssl-dev zlib1g-dev nettle-dev libicu-dev libstb-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev libasound2-dev fonts-dejavu-core
)
# test: the programs the suite runs beside the tests (the install check, the desktop file, AppStream
# and manual page checks), and what screenshots, sound checks and bench/quit.sh (xwininfo) use.
TEST_PACKAGES=(xvfb xauth x11-utils sox strace desktop-file-utils appstream groff-base)
# package: the Debian build flags, the dependency scan and the packages' check.
PACKAGE_PACKAGES=(dpkg-dev lintian)
# web: the browser build (emscripten, the font subsetter) and its tests (node, headless Chromium;
# Firefox ESR and WebKitGTK's WebDriver on Xvfb, with mesa's software GL for their WebGL).
WEB_PACKAGES=(emscripten node-acorn fonttools nodejs chromium zip firefox-esr webkit2gtk-driver xvfb libgl1-mesa-dri)
# lint: the format check and clang-tidy.
LINT_PACKAGES=(clang-format clang-tidy)
# The sanitizer presets link with lld; the fuzz targets are clang's.
SANITIZER_PACKAGES=(lld)
FUZZ_PACKAGES=(clang libclang-rt-dev lld)
PRESET="${LAWNSLIDE_PRESET:-dev}"
BUILD_DIR="build/${PRESET}"

log() { printf '\033[1;32m==>\033[0m %s\n' "$*"; }

# Installs the Debian packages named that are not installed yet.
install_missing() {
  local missing=() wanted=("$@")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs the groups named (build, test, package, web, lint) and what the current preset adds.
install_for() {
  local wanted=() group
  for group in "$@"; do
    local -n list="${group^^}_PACKAGES"
    wanted+=("${list[@]}")
  done
  case "${PRESET}" in
    asan | tsan) wanted+=("${SANITIZER_PACKAGES[@]}") ;;
    fuzz) wanted+=("${FUZZ_PACKAGES[@]}") ;;
    package) wanted+=("${PACKAGE_PACKAGES[@]}") ;;
  esac
  install_missing "${wanted[@]}"
}

# npm comes with some builds of nodejs and separately with Debian's; ask for it only when missing.
install_npm() {
  command -v npm >/dev/null && return 0
  install_missing npm
}

# The npm packages of package-lock.json in node_modules/: `npm ci` when they are missing or the
# lock file changed since they were installed (the stamp holds the lock file's hash).
npm_deps() {
  install_npm
  local stamp=node_modules/.lawnslide-lock-sha256 want
  want=$(sha256sum package-lock.json | cut -d' ' -f1)
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ] && return 0
  log "installing npm packages (npm ci)"
  flock package-lock.json npm ci --no-audit --no-fund --loglevel=error
  echo "$want" >"$stamp"
}

# The native programs the browser tests run beside the page, in the current preset's build: the
# level tool (the moves), the local server (the site and its endpoints, as ./do serve) and the
# back-end round trip's desktop half. Already there after `./do build`.
BROWSER_TEST_TOOLS=(lawnslide-levels lawnslide-server lawnslide-backend-answers)

# The browser tests (tests/web/*.test.js: Chromium, and Firefox and WebKit on Xvfb) after the web
# build (the site in build/web, the tests' own modules in build/wasm); ARGS go to node's test
# runner. Exits non-zero when any of them fails.
web_tests() {
  build_web
  configure
  log "building the native tools of the browser tests (${PRESET})"
  cmake --build "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" --target "${BROWSER_TEST_TOOLS[@]}"
  log "browser tests (headless chromium; firefox and webkit on xvfb)"
  LAWNSLIDE_BUILD_DIR="${BUILD_DIR}" node --test --test-reporter=spec "$@" tests/web/
}

configure() {
  if [ ! -f "${BUILD_DIR}/build.ninja" ]; then
    log "configuring (${PRESET})"
    cmake --preset "${PRESET}"
  fi
}

build() {
  install_for build
  configure
  log "building (${PRESET})"
  cmake --build "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}"
}

# The web build: the game compiled by emscripten (preset web) in build/wasm, the site put together
# in build/web. The sounds and the icon come from our own tools, so they are built natively first
# (in the desktop preset's folder).
build_web() {
  install_for build web
  npm_deps  # the page bundles node-forge from node_modules
  local native="${BUILD_DIR}"
  [ "${PRESET}" = "web" ] && native=build/dev
  if [ ! -f "${native}/build.ninja" ]; then
    log "configuring (${native#build/}, for the native tools)"
    cmake --preset "${native#build/}"
  fi
  log "rendering the sounds and the icon natively (${native})"
  cmake --build "${native}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" --target sounds lawnslide-icon
  "${native}/app/lawnslide-icon" --out build/wasm/generated/icons --sizes 192,512 --name lawnslide
  export NODE_PATH=/usr/share/nodejs
  log "configuring (web)"
  cmake --preset web -DLAWNSLIDE_WEB_SOUNDS="${PWD}/${native}/generated/sounds" >/dev/null
  log "building (web)"
  cmake --build build/wasm -j "${LAWNSLIDE_JOBS:-$(nproc)}"
  web_sizes
}

# What a browser downloads: each file of the site raw and as gzip -9 (what a server sends).
web_sizes() {
  local total=0 packed=0 raw gz f
  for f in $(cd build/web && find . -type f ! -name ".*" | sort); do
    raw=$(stat -c %s "build/web/$f")
    gz=$(gzip -9c "build/web/$f" | wc -c)
    total=$((total + raw)) packed=$((packed + gz))
    printf '  %-32s %9d bytes  %9d gzip -9\n' "${f#./}" "$raw" "$gz"
  done
  printf '  %-32s %9d bytes  %9d gzip -9\n' "total" "$total" "$packed"
}

# Only what a game needs: the binary and its rendered sounds; no tests, no benchmarks.
build_game() {
  install_for build
  configure
  log "building the game only (lawnslide and its sounds; ./do build builds everything)"
  cmake --build "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" --target lawnslide sounds
}

# The package preset's two .deb files in build/package (the old ones go first, so a new version
# leaves one of each).
make_packages() {
  PRESET=package BUILD_DIR=build/package
  install_for build package
  build
  log "packaging (.deb)"
  rm -f "${BUILD_DIR}"/*.deb
  (cd "${BUILD_DIR}" && cpack -G DEB)
}

run_tests() {
  log "testing (${PRESET})"
  ctest --test-dir "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" --output-on-failure --timeout 300 "$@"
}

# ./do fuzz [SECONDS] [TARGET...]: every fuzz target (or the named ones) for SECONDS each (default
# 60), as many at once as LAWNSLIDE_JOBS allows. Inputs may grow to LAWNSLIDE_FUZZ_MAX_LEN bytes
# (default 256 KiB: room for JSON nested 100,000 deep). New inputs go to build/fuzz/corpus/<target>, the
# seeds in tests/fuzz/corpus/<target> are read but never written; crashes land in
# build/fuzz/findings/<target>/ and fail the command.
run_fuzz() {
  local seconds=60 max_len="${LAWNSLIDE_FUZZ_MAX_LEN:-262144}"
  if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then seconds="$1"; shift; fi
  PRESET=fuzz BUILD_DIR=build/fuzz
  install_for build
  configure
  log "building fuzz targets"
  cmake --build "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" --target fuzz_targets
  local targets=("$@")
  if [ ${#targets[@]} -eq 0 ]; then
    for f in tests/fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
  fi
  local jobs="${LAWNSLIDE_JOBS:-$(nproc)}" running=0 failed=0
  for t in "${targets[@]}"; do
    local exe="${BUILD_DIR}/tests/fuzz/fuzz_${t}"
    [ -x "$exe" ] || { echo "no fuzz target ${t}" >&2; return 2; }
    local out="${BUILD_DIR}/corpus/${t}" findings="${BUILD_DIR}/findings/${t}"
    mkdir -p "$out" "$findings"
    local dict=()
    [ -f "tests/fuzz/${t}.dict" ] && dict=("-dict=tests/fuzz/${t}.dict")
    log "fuzzing ${t} for ${seconds} s (log: ${BUILD_DIR}/fuzz-${t}.log)"
    ( "$exe" "$out" "tests/fuzz/corpus/${t}" "${dict[@]}" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 \
        -timeout=10 -print_final_stats=1 -artifact_prefix="${findings}/" >"${BUILD_DIR}/fuzz-${t}.log" 2>&1 ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  done
  wait || true
  for t in "${targets[@]}"; do
    local runs found
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "${BUILD_DIR}/fuzz-${t}.log" | tail -1)
    found=$(find "${BUILD_DIR}/findings/${t}" -type f | wc -l)
    printf '%-20s %12s executions  %s findings\n' "$t" "${runs:-?}" "$found"
    [ "$found" -eq 0 ] && [ -n "$runs" ] || failed=1
  done
  return "$failed"
}

# The second pass of `./do test` under ASan+UBSan: the engine, game and content programs and the
# replay of the fuzz seeds (the whole suite twice does not fit a 2-core CI run; LAWNSLIDE_SANITIZE=all
# runs everything).
sanitize_pass() {
  PRESET=asan BUILD_DIR=build/asan
  install_for build
  local targets=(engine_tests content_tests) labels="engine_tests|content_tests|fuzz_replay"
  for d in tests/game/*/; do
    targets+=("game_$(basename "$d")_tests")
    labels+="|game_$(basename "$d")_tests"
  done
  for f in tests/fuzz/*.cpp; do targets+=("fuzz_replay_$(basename "$f" .cpp)"); done
  configure
  log "building (asan): ${targets[*]}"
  cmake --build "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" --target "${targets[@]}"
  sanitizer_options
  run_tests -L "^(${labels})\$" "$@"
}

# The suites whose code runs threads of its own (web requests, the local servers, the analytics
# client, the mediation stand-in's network thread): the only ones ThreadSanitizer has work in.
TSAN_SUITES=(engine_tests game_ads_tests game_analytics_tests platform_tests)

# `./do test` under the tsan preset: builds and runs the threaded suites only; a data race fails
# the test that shows it.
tsan_tests() {
  install_for build test
  configure
  log "building (${PRESET}): ${TSAN_SUITES[*]}"
  cmake --build "${BUILD_DIR}" -j "${LAWNSLIDE_JOBS:-$(nproc)}" --target "${TSAN_SUITES[@]}"
  local IFS='|'
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"
  run_tests -L "^(${TSAN_SUITES[*]})\$" "$@"
}

# A leak fails the run, and an undefined-behaviour report shows where it came from. A pointer to a
# function's local written after it returned (a test's component outliving the test body) shows too.
sanitizer_options() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
}

case "${1:-help}" in
  build) build ;;
  play)
    shift
    build_game
    exec "${BUILD_DIR}/app/lawnslide" "$@"
    ;;
  test)
    shift
    if [ "${PRESET}" = "tsan" ]; then
      tsan_tests "$@"
      exit
    fi
    if [ "${PRESET}" = "package" ]; then
      make_packages
      log "checking the packages (lintian; the game unpacked from them plays 3 levels)"
      exec tests/install/packages_play.sh "${BUILD_DIR}"
    fi
    install_for build test
    # The browser tests need the web group; they run when no ARGS pick tests.
    if [ $# -eq 0 ] && [ "${LAWNSLIDE_WEB_TESTS:-1}" != 0 ]; then install_for web; fi
    build
    if [ "${PRESET}" = "asan" ]; then sanitizer_options; fi
    run_tests "$@"
    # The browser tests run once per `./do test`, not again in its sanitizer passes, and not when
    # ARGS pick some tests (./do web-test runs them alone).
    if [ $# -eq 0 ] && [ "${LAWNSLIDE_WEB_TESTS:-1}" != 0 ]; then web_tests; fi
    if [ "${PRESET}" != "asan" ]; then
      case "${LAWNSLIDE_SANITIZE:-0}" in
        0) ;;
        all) LAWNSLIDE_SANITIZE=0 LAWNSLIDE_WEB_TESTS=0 LAWNSLIDE_PRESET=asan "$0" test "$@" ;;
        *) sanitize_pass "$@" ;;
      esac
    fi
    ;;
  web-test)
    shift
    install_for build test web
    web_tests "$@"
    ;;
  npm)
    shift
    npm_deps
    ;;
  packages)
    shift
    [ $# -gt 0 ] || { echo "usage: ./do packages GROUP... (build, test, package, web, lint)" >&2; exit 2; }
    for group in "$@"; do
      case "$group" in
        build | test | package | web | lint) ;;
        *) echo "unknown package group: $group (build, test, package, web, lint)" >&2; exit 2 ;;
      esac
    done
    install_for "$@"
    ;;
  bench)
    shift
    LAWNSLIDE_PRESET=release
    PRESET=release BUILD_DIR=build/release
    build
    for b in "${BUILD_DIR}"/bench/bench_*; do
      [ -x "$b" ] || continue
      log "$(basename "$b")"
      "$b" "$@"
    done
    ;;
  web)
    shift
    build_web
    ;;
  serve)
    shift
    build
    site=()
    if [ -f build/web/index.html ]; then
      site=(--site build/web)
      log "the browser game: http://127.0.0.1:8765/ (another port: --port N; a phone: --host 0.0.0.0)"
    else
      log "no browser build to serve (./do web makes build/web); serving the endpoints only"
    fi
    exec "${BUILD_DIR}/app/lawnslide-server" "${site[@]}" "$@"
    ;;
  web-zip)
    shift
    build_web
    rm -f build/lawnslide-web.zip
    (cd build/web && zip -qr -X ../lawnslide-web.zip . -x .lawnslide-site)
    log "build/lawnslide-web.zip: the site for any static web host (unpack it at the site's root or a folder)"
    ;;
  fuzz)
    shift
    run_fuzz "$@"
    ;;
  format)
    shift
    install_for lint
    exec tools/style/style.sh format "$@"
    ;;
  lint)
    shift
    install_for build lint
    exec tools/style/style.sh lint "$@"
    ;;
  package)
    shift
    make_packages
    ls "${BUILD_DIR}"/*.deb
    ;;
  help|-h|--help)
    cat <<'USAGE'
usage: ./do COMMAND [ARGS]
  play [ARGS]   install what is missing, build the game only (no tests), run it (ARGS go to lawnslide)
  test [ARGS]   install, build, run every test through CTest, then the browser tests (ARGS go to
                ctest, and then the browser tests are left out)
  web-test [ARGS]  only the browser tests (tests/web/, chromium, firefox, webkit; ARGS go to node --test)
  npm           install the npm packages of package-lock.json into node_modules/ (npm ci)
  packages GROUP...  install the Debian packages of these groups (build, test, package, web, lint)
  build         install what is missing and build (preset from LAWNSLIDE_PRESET, default dev)
  bench [ARGS]  build the release preset and run every benchmark
  serve [ARGS]  run lawnslide-server, the local stand-in for the publisher's web endpoints, and
                the browser build (build/web) at http://127.0.0.1:8765/
  fuzz [SECONDS] [TARGET...]  build the libFuzzer targets (clang) and run each for SECONDS (60)
  format [--check]  clang-format every C++ file (--check: list unformatted files, change nothing)
  lint [--changed [BASE] | FILE...]  the format check, then clang-tidy over the non-test sources
                (or only those changed since BASE, default the merge base with main)
  web           build the game for the browser (WebAssembly, emscripten): the site in build/web
  web-zip       ./do web, then build/lawnslide-web.zip of the site for a static web host
  package       build the game alone (package preset) and make its two .deb files in build/package/
                (lawnslide: the game; lawnslide-tools: the level tool and the local server)
Each command installs only the Debian packages it needs: play, build, bench and serve the build
  group; test adds the test group (and the web group for the browser tests); web and web-test the
  web group; format and lint the lint group; package the package group (dpkg-dev, lintian).
LAWNSLIDE_PRESET=package ./do test: make the packages, fail on any lintian error or warning, and
  play 3 levels headless with the game unpacked from them (dpkg-deb -x).
Environment: LAWNSLIDE_PRESET=dev|release|asan|tsan|fuzz (tsan: test only the suites that run
  threads, under ThreadSanitizer), LAWNSLIDE_SANITIZE=1 (test the engine, game and
  content programs and the fuzz seeds again under ASan+UBSan; =all: the whole suite),
  LAWNSLIDE_JOBS=N (parallel build and test jobs; default: all cores), LAWNSLIDE_WEB_TESTS=0
  (./do test leaves out the browser tests), LAWNSLIDE_CHROMIUM=PATH (another Chromium binary)
USAGE
    ;;
  *) echo "unknown command: $1 (try ./do help)" >&2; exit 2 ;;
esac
