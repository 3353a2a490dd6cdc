#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what scripts/format.sh would make of it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! scripts/format.sh --check "$@"; then
  echo "check-format: the sources above are not formatted; run scripts/format.sh" >&2
  exit 1
fi
