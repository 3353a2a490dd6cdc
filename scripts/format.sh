#!/usr/bin/env bash
# Formats every tracked C++ source in place with the tree's .clang-format.
#   scripts/format.sh            format the whole tree
#   scripts/format.sh FILE...    format only these files
#   scripts/format.sh --check    change nothing; list what is not formatted and fail
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is missing (scripts/install-deps.sh)" >&2; exit 2; }
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.cc' '*.hpp')
fi
[ ${#files[@]} -gt 0 ] || exit 0
if [ "$check" -eq 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --style=file --dry-run -Werror
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --style=file -i
fi
