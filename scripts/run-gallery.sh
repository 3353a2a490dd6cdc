#!/usr/bin/env bash
# Builds and opens the platform gallery; under no screen it starts a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target tabrix-gallery
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/tabrix-gallery "$@"
fi
exec build/bin/tabrix-gallery "$@"
