#!/usr/bin/env bash
# Every C++ source git tracks is formatted with the repository's .clang-format. Exit 77 means skipped.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed: the format check is skipped (scripts/setup.sh installs it)"
  exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: the format check is skipped"
  exit 77
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
status=$?
[ $status -eq 0 ] || echo "run: git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format -i"
exit $status
