#!/usr/bin/env bash
# Times the game from process start to its first presented title frame (it ends right after it),
# beside a minimal SDL2 + SDL_ttf program that opens the same font face and presents one frame.
#   bench/first_frame.sh [BUILD_DIR] [RUNS]    (default: build, 31 runs)
# The two run in turn (game, minimal, game, ...) so that a machine whose speed drifts moves both;
# the ratio is taken pair by pair. Uses SDL's dummy video driver unless SDL_VIDEODRIVER is set
# (under X, or xvfb-run, unset it to time a real window). Prints the median wall time (bash's clock)
# and peak RSS (/usr/bin/time) of each and the median ratios (Debian packages time and fontconfig).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-31}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 bench/minimal_window.c $(pkg-config --cflags --libs sdl2 SDL2_ttf) -o "$work/minimal_window"
font=$(fc-match -f '%{file}' 'sans-serif:lang=zh-cn')
index=$(fc-match -f '%{index}' 'sans-serif:lang=zh-cn')
game=("$build/dreamward" --save-dir "$work/saves" --window 1280x720 --frames 1)
minimal=("$work/minimal_window" "$font" "$index" 1280 720)

wall() {  # wall COMMAND...: the seconds one run takes
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  awk -v end="$EPOCHREALTIME" -v start="$start" 'BEGIN {print end - start}'
}
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }  # peak RSS of one run, kB

for _ in 1 2 3; do "${game[@]}" >/dev/null 2>&1; "${minimal[@]}" >/dev/null 2>&1; done  # warm the caches
for _ in $(seq "$runs"); do
  echo "$(wall "${game[@]}") $(wall "${minimal[@]}") $(peak "${game[@]}") $(peak "${minimal[@]}")"
done >"$work/pairs.txt"

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
column() { awk -v c="$1" '{print $c}' "$work/pairs.txt" | median; }
ratio() { awk -v a="$1" -v b="$2" '$b > 0 {print $a / $b}' "$work/pairs.txt" | median; }
printf "dreamward  median %.4f s wall, median peak RSS %s kB\n" "$(column 1)" "$(column 3)"
printf "minimal    median %.4f s wall, median peak RSS %s kB\n" "$(column 2)" "$(column 4)"
printf "ratio      median %.2f wall, %.2f peak RSS (pair by pair, %d pairs)\n" "$(ratio 1 2)" "$(ratio 3 4)" "$runs"
