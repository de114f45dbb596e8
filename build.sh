#!/usr/bin/env bash
# Sets up a Debian 12 machine for dreamward, builds it and plays or tests it.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build and run every test (also under ASan+UBSan)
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
    build build-sanitize clang++ -DCMAKE_BUILD_TYPE=Debug -DDREAMWARD_SANITIZE=ON -DDREAMWARD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-sanitize -j "$jobs" --output-on-failure
    ;;
  *)
    echo "usage: ./build.sh play | test" >&2
    exit 2
    ;;
esac
