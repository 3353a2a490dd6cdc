#!/usr/bin/env bash
# Builds the editor and opens it on a table (examples/drafting-line-styles.stb when none is given);
# under no screen it starts a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target tabrix
[ $# -eq 0 ] && set -- examples/drafting-line-styles.stb
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/tabrix "$@"
fi
exec build/bin/tabrix "$@"
