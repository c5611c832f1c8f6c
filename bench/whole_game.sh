#!/usr/bin/env bash
# Whole-game figures in a real window under Xvfb, on two cores, median of the runs:
#   the title: time from start to the first presented frame (the game logs "first frame presented"),
#              peak resident memory, CPU use while it runs;
#   Level 1 played (xdotool holds Right and jumps): frames per second, frame intervals (median, p99,
#              how many over 25 ms) and CPU use of one core, over a window after start-up; peak memory.
# The game writes the time of every presented frame to $QUORREL_FRAME_LOG; CPU comes from /proc.
#
# Usage: bench/whole_game.sh [path/to/quorrel] [seconds measured] [sizes]
#   e.g. bench/whole_game.sh build/release/quorrel 10 "1280x720 2400x1080"
# Env:   RENDERER=auto|gpu|cpu (default auto; several, e.g. "cpu gpu", run one after the other),
#        RUNS (default 3), CORES (default 0,1), SETTLE seconds skipped after the first frame (default 3).
set -euo pipefail
exe=$(realpath "${1:-build/release/quorrel}")
seconds=${2:-10}
sizes=${3:-"1280x720 2400x1080"}
renderers=${RENDERER:-auto}
runs=${RUNS:-3}
cores=${CORES:-0,1}
settle=${SETTLE:-3}
for tool in Xvfb xdotool taskset python3; do
  command -v $tool >/dev/null || { echo "whole_game: $tool is not installed (bash scripts/setup.sh)" >&2; exit 1; }
done
[ -x "$exe" ] || { echo "whole_game: no executable at $exe" >&2; exit 1; }
assets=$(cd "$(dirname "$0")/.." && pwd)/assets
work=$(mktemp -d)
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
hwm() { awk '/VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# One run: SCENE, then PLAY=1 for the level's input. Prints "first peak cpu fps median p99 late".
run_once() {
  local scene=$1 play=$2 renderer=$3 tag=$4
  local data="$work/data-$tag" log="$work/frames-$tag" out="$work/out-$tag"
  mkdir -p "$data"
  local start now pid first=""
  start=$(date +%s%N)
  QUORREL_FRAME_LOG="$log" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 taskset -c "$cores" "$exe" --scene "$scene" \
      --size "$size" --mute --data-dir "$data" --assets "$assets" --renderer "$renderer" >"$out" 2>&1 &
  pid=$!
  for _ in $(seq 1 200); do
    if grep -q "first frame presented" "$out" 2>/dev/null; then first=$(( ($(date +%s%N) - start) / 1000000 )); break; fi
    sleep 0.01
  done
  local player=""
  if [ "$play" = 1 ]; then
    ( xdotool mousemove 0 0; sleep 0.05; xdotool mousemove 200 200; sleep 0.2; xdotool keydown Right
      while true; do
        for _ in 1 2 3; do xdotool keydown space; sleep 0.35; xdotool keyup space; sleep 0.07; done
        sleep 0.5; xdotool keydown j; sleep 0.1; xdotool keyup j; sleep 0.3
      done ) >/dev/null 2>&1 &
    player=$!
  fi
  sleep "$settle"
  local t0 c0 t1 c1
  t0=$(date +%s%N); c0=$(ticks $pid)
  sleep "$seconds"
  t1=$(date +%s%N); c1=$(ticks $pid)
  local peak; peak=$(hwm $pid)
  [ -n "$player" ] && { kill "$player" 2>/dev/null; wait "$player" 2>/dev/null || true; xdotool keyup Right keyup space >/dev/null 2>&1 || true; }
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  python3 - "$log" "$t0" "$t1" "$c0" "$c1" "$(getconf CLK_TCK)" "${first:-0}" "$peak" "$start" <<'PY'
import sys, statistics
log, t0, t1, c0, c1, tck, first, peak, start = sys.argv[1:]
t0, t1, start = int(t0) / 1e6, int(t1) / 1e6, int(start) / 1e6
cpu = 100.0 * (int(c1) - int(c0)) / int(tck) / ((t1 - t0) / 1000)
# The log holds the game's own clock; only intervals matter, so the window is the log's last stretch.
times = [float(l) for l in open(log) if l.strip()]
span = t1 - t0
end = times[-1] if times else 0
window = [t for t in times if t >= end - span]
gaps = [b - a for a, b in zip(window, window[1:])]
if not gaps:
    print(first, peak, f"{cpu:.0f}", 0, 0, 0, 0)
    sys.exit()
gaps.sort()
p99 = gaps[min(len(gaps) - 1, int(0.99 * len(gaps)))]
fps = len(gaps) / ((window[-1] - window[0]) / 1000)
print(first, peak, f"{cpu:.0f}", f"{fps:.1f}", f"{statistics.median(gaps):.1f}", f"{p99:.1f}", sum(g > 25 for g in gaps))
PY
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

for size in $sizes; do
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp -br >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  sleep 1
  for renderer in $renderers; do
    for scene in Menu "Level 1"; do
      play=0; [ "$scene" = "Level 1" ] && play=1
      : > "$work/rows"
      for run in $(seq 1 "$runs"); do
        run_once "$scene" "$play" "$renderer" "$run" >> "$work/rows"
      done
      col() { awk -v c="$1" '{print $c}' "$work/rows" | median; }
      printf '%-9s %-7s %-4s first frame %4s ms | peak %4s MiB | CPU %3s %% of a core | %5s fps | median %4s ms, p99 %5s ms | intervals > 25 ms: %s\n' \
        "$size" "$([ "$play" = 1 ] && echo level || echo title)" "$renderer" "$(col 1)" "$(( $(col 2) / 1024 ))" \
        "$(col 3)" "$(col 4)" "$(col 5)" "$(col 6)" "$(col 7)"
    done
  done
done
