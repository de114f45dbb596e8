#!/usr/bin/env bash
# Sets up a Debian 12 machine for dreamward, builds it and plays or tests it.
#   ./build.sh play   install what is missing, build into build-play/, start the game
#   ./build.sh test   install what is missing, build into build/ and run every test (also under ASan+UBSan)
#   ./build.sh install [PREFIX] the play build installed system-wide (default /usr/local)
#   ./build.sh package          the play build as a Debian package, dreamward_VERSION_amd64.deb here
#   ./build.sh soak [RUNS]      the autoplay bot under ASan+UBSan, all four modes in turn (default 200;
#                               10000 for a release)
#   ./build.sh fuzz [SECONDS]   replay the fuzzers' regressions, then fuzz each reader (default 60 s each)
set -euo pipefail
cd "$(dirname "$0")"

# Everything the builds, the tests and the package use that a bare Debian 12 lacks: the compilers
# and the sanitizers' runtime, the libraries, GoogleTest with GoogleMock, Google Benchmark, the X
# server of the window tests, the font and the soundfont, the validators of the desktop entry and the
# metainfo, and what CPack's Debian package needs (dpkg-shlibdeps from dpkg-dev, file).
packages=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
          nlohmann-json3-dev libutfcpp-dev libgtest-dev libgmock-dev libbenchmark-dev
          libzip-dev libpugixml-dev libxlsxwriter-dev libfontconfig-dev fonts-noto-cjk
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev xvfb xauth timgm6mb-soundfont
          desktop-file-utils appstream dpkg-dev file)

# A command that needs root: as root, or through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc)

# Each build has a folder of its own and passes every option it relies on, so that no build takes
# over what another left in a shared CMake cache.
build() {  # build DIR COMPILER [CMAKE OPTIONS...]
  local dir=$1 compiler=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DDREAMWARD_WERROR=ON "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
}

# The player's build: no tests, and no stop at a warning a newer compiler may bring.
build_play() {
  build build-play g++ -DCMAKE_BUILD_TYPE=Release -DDREAMWARD_WERROR=OFF -DDREAMWARD_TESTS=OFF -DDREAMWARD_BENCH=OFF \
        -DDREAMWARD_SANITIZE=OFF -DDREAMWARD_FUZZ=OFF
}

# ctest fails when a build has no tests instead of passing on nothing.
run_tests() {  # run_tests DIR
  ctest --test-dir "$1" -j "$jobs" --output-on-failure --no-tests=error
}

# The clang build with AddressSanitizer and UndefinedBehaviorSanitizer: the tests, the soak and the
# fuzzers share it.
build_sanitize() {
  build build-sanitize clang++ -DCMAKE_BUILD_TYPE=Debug -DDREAMWARD_SANITIZE=ON -DDREAMWARD_FUZZ=ON -DDREAMWARD_TESTS=ON \
        -DDREAMWARD_BENCH=OFF
}

# One fuzzer: the inputs of crashes found before, then SECONDS of fuzzing. New inputs go to a working
# corpus in the build folder, so the shipped seeds stay small.
fuzz_one() {  # fuzz_one TARGET SECONDS
  local target=$1 seconds=$2 name
  name=$(basename "$target" _fuzz)
  local regressions=fuzz/regressions/$name log=build-sanitize/fuzz-$name.log
  mkdir -p "build-sanitize/fuzz-corpus/$name" build-sanitize/fuzz-crashes
  if compgen -G "$regressions/*" >/dev/null && ! "$target" "$regressions"/* >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "the $name fuzzer crashes again on an input of $regressions/" >&2
    return 1
  fi
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
       -artifact_prefix="build-sanitize/fuzz-crashes/$name-" "build-sanitize/fuzz-corpus/$name" "fuzz/corpus/$name" \
       >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "the $name fuzzer found a crash: its input is in build-sanitize/fuzz-crashes/; keep it in $regressions/" >&2
    return 1
  fi
}

case "${1:-}" in
  play)
    install_missing
    build_play
    shift
    exec ./build-play/dreamward "$@"
    ;;
  test)
    install_missing
    build build g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREAMWARD_TESTS=ON -DDREAMWARD_BENCH=ON -DDREAMWARD_SANITIZE=OFF \
          -DDREAMWARD_FUZZ=OFF
    run_tests build
    build_sanitize
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
    ;;
  install)
    install_missing
    build_play
    prefix=${2:-/usr/local}
    # A prefix of the player's own (e.g. ~/.local) needs no root.
    if mkdir -p "$prefix" 2>/dev/null && [ -w "$prefix" ]; then
      cmake --install build-play --prefix "$prefix"
    else
      as_root cmake --install build-play --prefix "$prefix"
    fi
    ;;
  package)
    install_missing
    build_play
    rm -f build-play/dreamward_*_amd64.deb
    (cd build-play && cpack -G DEB)
    cp build-play/dreamward_*_amd64.deb .
    ls dreamward_*_amd64.deb
    ;;
  soak)
    install_missing
    build_sanitize
    # Any sanitizer report ends the run with an error; a run the bot cannot finish fails the step too.
    if ! ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
         ./build-sanitize/dreamward --autoplay "${2:-200}" --seed 1 >build-sanitize/soak.jsonl; then
      grep '"failure"' build-sanitize/soak.jsonl | head -n 20 >&2 || true
      tail -n 1 build-sanitize/soak.jsonl >&2
      exit 1
    fi
    tail -n 1 build-sanitize/soak.jsonl
    ;;
  fuzz)
    install_missing
    build_sanitize
    seconds=${2:-60}
    # The fuzzers run side by side, one per core; any crash fails the step.
    failed=0
    running=0
    for target in build-sanitize/*_fuzz; do
      fuzz_one "$target" "$seconds" &
      running=$((running + 1))
      if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
      fi
    done
    while [ "$running" -gt 0 ]; do
      wait -n || failed=1
      running=$((running - 1))
    done
    exit "$failed"
    ;;
  *)
    echo "usage: ./build.sh play | test | install [PREFIX] | package | soak [RUNS] | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
