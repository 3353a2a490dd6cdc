#!/usr/bin/env bash
# Builds the editor and opens it on a table (examples/drafting-line-styles.stb when none
# is given). Without a screen it says so and writes a picture of every tab into
# build/screenshots/ instead; --virtual runs it on an invisible virtual screen all the
# same (it then waits there until it is ended, e.g. with Ctrl+C).
#   scripts/run-editor.sh [--virtual] [FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
virtual=0
if [ "${1:-}" = "--virtual" ]; then
  virtual=1
  shift
fi
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target tabrix
[ $# -eq 0 ] && set -- examples/drafting-line-styles.stb
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/tabrix "$@"
fi
if [ "$virtual" -eq 1 ]; then
  echo "run-editor: no display; running on a virtual screen (nothing shows; Ctrl+C ends it)"
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/tabrix "$@"
fi
if [ $# -ne 1 ]; then
  echo "run-editor: no display (DISPLAY and WAYLAND_DISPLAY are not set); without one, give a single table" >&2
  exit 2
fi
shots="build/screenshots/$(basename "$1")"
rm -rf "$shots"
echo "run-editor: no display (DISPLAY and WAYLAND_DISPLAY are not set)."
echo "run-editor: writing a picture of every tab of the editor on $1 into $shots/:"
build/bin/tabrix --screenshot "$shots" "$1"
echo "run-editor: to use the editor itself, run this on a desktop, or with --virtual on a virtual screen."
