#!/usr/bin/env bash
# Whole-game figures in a 1280x720 window under Xvfb, median of 5 runs:
#   time from start to the first presented frame (the game logs "first frame presented"),
#   peak resident memory on the title, CPU use of one core while the title runs at 60 fps.
# Usage: bench/whole_game.sh [path/to/quorrel] [seconds per run]
set -euo pipefail
exe=${1:-build/release/quorrel}
seconds=${2:-10}
runs=5
frames=$((seconds * 60))
command -v Xvfb >/dev/null || { echo "whole_game: Xvfb is not installed" >&2; exit 1; }
[ -x "$exe" ] || { echo "whole_game: no executable at $exe" >&2; exit 1; }

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
work=$(mktemp -d)
sleep 1

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

for run in $(seq 1 $runs); do
  data="$work/data$run"
  mkdir -p "$data"
  start=$(date +%s%N)
  # The reader stamps the moment the first-frame line arrives; /usr/bin/time reports CPU and memory.
  DISPLAY=$display /usr/bin/time -f "TIME %e %U %S %M" "$exe" --scene Menu --frames "$frames" --size 1280x720 \
      --mute --data-dir "$data" 2>&1 |
    while IFS= read -r line; do
      case "$line" in
        *"first frame presented"*) echo "FIRST $(( ($(date +%s%N) - start) / 1000000 ))" ;;
        TIME*) echo "$line" ;;
      esac
    done > "$work/run$run.txt"
  first=$(awk '/^FIRST/ {print $2}' "$work/run$run.txt")
  read -r elapsed user sys peak < <(awk '/^TIME/ {print $2, $3, $4, $5}' "$work/run$run.txt")
  cpu=$(awk -v u="$user" -v s="$sys" -v e="$elapsed" 'BEGIN {printf "%.1f", 100 * (u + s) / e}')
  fps=$(awk -v f="$frames" -v e="$elapsed" 'BEGIN {printf "%.1f", f / e}')
  echo "run $run: first frame ${first} ms, peak ${peak} KB, cpu ${cpu} % of a core, ${fps} frames/s"
  echo "$first" >> "$work/first"
  echo "$peak" >> "$work/peak"
  echo "$cpu" >> "$work/cpu"
done

echo "median of $runs: first frame $(median < "$work/first") ms (target <= 150)," \
     "peak memory $(( $(median < "$work/peak") / 1024 )) MB (target <= 100)," \
     "cpu $(median < "$work/cpu") % of a core (target <= 25)"
