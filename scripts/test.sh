#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the release build's tests, then the same under
# AddressSanitizer and UndefinedBehaviorSanitizer, where every fuzz target also reads its seed corpus once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# Work trees in other folders hit the same compiler cache.
export CCACHE_BASEDIR="$PWD"
for preset in release asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" -DQUORREL_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "$preset" -j "$jobs"
done
