#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) and runs each of
# them for SECONDS (default 300), at most 6 at once. New inputs go to build/fuzz/corpus/<target>/, findings
# to build/fuzz/findings/<target>/, the output of each run to build/fuzz/logs/<target>.log.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
# With SECONDS 0 every target only runs once over its seed corpus (what scripts/test.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
export CCACHE_BASEDIR="$PWD"
# Warnings are the release build's business (gcc, -Werror); clang here only instruments.
cmake --preset fuzz -DQUORREL_WERROR=OFF >/dev/null
cmake --build --preset fuzz -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
out=build/fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A level file of any content must load in under a second and within 256 MiB.
# (ASan roughly doubles what the reader itself uses.)
limits=(-timeout=2 -rss_limit_mb=1024 -malloc_limit_mb=256)
if [ "$seconds" -eq 0 ]; then
  failed=0
  for target in "${targets[@]}"; do
    if "$out/tests/fuzz/$target" "${limits[@]}" -runs=0 "tests/fuzz/corpus/$target" >"$out/$target.replay.log" 2>&1; then
      echo "fuzz $target: corpus of $(ls "tests/fuzz/corpus/$target" | wc -l) inputs reads cleanly"
    else
      echo "fuzz $target: FAILED (see $out/$target.replay.log)"; tail -30 "$out/$target.replay.log"; failed=1
    fi
  done
  exit $failed
fi
mkdir -p "$out/logs"
pids=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n || true; done
  mkdir -p "$out/corpus/$target" "$out/findings/$target"
  dict=()
  [ -e "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
  ( "$out/tests/fuzz/$target" "${limits[@]}" "${dict[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" "tests/fuzz/corpus/$target" \
      >"$out/logs/$target.log" 2>&1; echo $? >"$out/logs/$target.rc" ) &
  pids+=($!)
done
wait
status=0
for target in "${targets[@]}"; do
  rc=$(cat "$out/logs/$target.rc")
  stats=$(grep -E "stat::number_of_executed_units|cov:" "$out/logs/$target.log" | tail -2 | tr '\n' ' ')
  findings=$(ls "$out/findings/$target" | wc -l)
  echo "fuzz $target: exit $rc, findings $findings; $stats"
  [ "$rc" -eq 0 ] || status=1
done
exit $status
