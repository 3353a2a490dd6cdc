#!/usr/bin/env bash
# Builds everything in build/ and runs the whole test suite. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja "$@"
cmake --build "$build"
# English whatever the shell's locale; tests of another language set their own.
LC_ALL=C.UTF-8 ctest --test-dir "$build" --output-on-failure -j2
