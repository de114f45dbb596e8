#!/usr/bin/env bash
# Times the game from process start to its first presented title frame (it ends right after it),
# beside a minimal SDL2 + SDL_ttf program that opens the same font face and presents one frame.
#   bench/first_frame.sh [BUILD_DIR] [RUNS]    (default: build, 11 runs)
# Uses SDL's dummy video driver unless SDL_VIDEODRIVER is set (under X, unset it to time a real
# window). Prints the median wall time and the median peak RSS of each, from /usr/bin/time -v
# (Debian packages time and fontconfig).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-11}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 bench/minimal_window.c $(pkg-config --cflags --libs sdl2 SDL2_ttf) -o "$work/minimal_window"
font=$(fc-match -f '%{file}' 'sans-serif:lang=zh-cn')
index=$(fc-match -f '%{index}' 'sans-serif:lang=zh-cn')

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

measure() {  # measure NAME COMMAND...: median wall seconds and peak RSS over the runs
  local name=$1
  shift
  "$@" >/dev/null 2>&1  # warm the file cache
  for _ in $(seq "$runs"); do
    /usr/bin/time -v "$@" 2>&1 >/dev/null |
      awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; w = s}
                  /Maximum resident set size/ {r = $2} END {print w, r}'
  done >"$work/$name.txt"
  printf "%-12s median %s s wall, median peak RSS %s kB (%d runs)\n" "$name" \
    "$(cut -d' ' -f1 "$work/$name.txt" | median)" "$(cut -d' ' -f2 "$work/$name.txt" | median)" "$runs"
}

measure minimal "$work/minimal_window" "$font" "$index" 1280 720
measure "dreamward" "$build/dreamward" --save-dir "$work/saves" --window 1280x720 --frames 1
