#!/usr/bin/env bash
# Sets up a Debian 12 machine for dreamward, builds it and plays or tests it.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build and run every test (also under ASan+UBSan)
#   ./build.sh soak [RUNS]      the autoplay bot under ASan+UBSan, all four modes in turn (default 200;
#                               10000 for a release)
#   ./build.sh fuzz [SECONDS]   replay the fuzzers' regressions, then fuzz each reader (default 60 s each)
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
          nlohmann-json3-dev libutfcpp-dev libgtest-dev libbenchmark-dev
          libzip-dev libpugixml-dev libxlsxwriter-dev libfontconfig-dev fonts-noto-cjk
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev xvfb xauth timgm6mb-soundfont)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc)

build() {  # build DIR COMPILER [CMAKE OPTIONS...]
  local dir=$1 compiler=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DDREAMWARD_WERROR=ON "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
}

# The clang build with AddressSanitizer and UndefinedBehaviorSanitizer: the tests, the soak and the
# fuzzers share it.
build_sanitize() {
  build build-sanitize clang++ -DCMAKE_BUILD_TYPE=Debug -DDREAMWARD_SANITIZE=ON -DDREAMWARD_FUZZ=ON -DDREAMWARD_BENCH=OFF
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
    # A player's build does not stop at a warning a newer compiler may bring.
    build build g++ -DCMAKE_BUILD_TYPE=Release -DDREAMWARD_WERROR=OFF -DDREAMWARD_TESTS=OFF -DDREAMWARD_BENCH=OFF
    shift
    exec ./build/dreamward "$@"
    ;;
  test)
    install_missing
    build build g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build -j "$jobs" --output-on-failure
    build_sanitize
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-sanitize -j "$jobs" --output-on-failure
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
    echo "usage: ./build.sh play | test | soak [RUNS] | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
