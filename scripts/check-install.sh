#!/usr/bin/env bash
# Checks what a user installs: `cmake --install` into a fresh prefix gives a program that
# runs from anywhere without the build folder, and `cpack -G DEB` gives a package holding
# the programs, libraries, desktop entry, MIME type, icons and manual pages.
#   scripts/check-install.sh [BUILD_DIR]      (default: build, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

# Runs tabrix --screenshot from an unrelated folder, with nothing of the build on any path.
screenshots() {
  local prefix="$1" example="$2" shots="$work/shots-$3"
  (cd "$work" && env -u LD_LIBRARY_PATH LC_ALL=C.UTF-8 "$prefix/bin/tabrix" --screenshot "$shots" "$example" >/dev/null) ||
    fail "$prefix/bin/tabrix --screenshot failed"
  for picture in 1-general.png 2-table-view.png 3-form-view.png; do
    [ -s "$shots/$picture" ] || fail "$prefix/bin/tabrix wrote no $picture"
  done
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
screenshots "$prefix" "$prefix/share/doc/tabrix/examples/drafting-line-styles.stb" installed
"$prefix/bin/tabrix" --version | grep -q '^tabrix [0-9]' || fail "tabrix --version says no version"
"$prefix/bin/tabrix" --help | grep -q '^usage: tabrix' || fail "tabrix --help prints no usage"
"$prefix/bin/tabrix-table" check "$prefix/share/doc/tabrix/examples/convertible-with-normal.ctb" >/dev/null ||
  fail "the installed tabrix-table cannot read an example"
# On a (virtual) screen the installed program loads its display library and waits in the
# editor until it is ended; an exit before the time is up is a failure.
if command -v xvfb-run >/dev/null; then
  status=0
  (cd "$work" && timeout --kill-after=5 6 xvfb-run -a "$prefix/bin/tabrix" \
     "$prefix/share/doc/tabrix/examples/drafting-line-styles.stb" >"$work/screen.log" 2>&1) || status=$?
  [ "$status" -eq 124 ] || fail "the installed tabrix ended on a virtual screen ($status): $(cat "$work/screen.log")"
fi
desktop-file-validate "$prefix/share/applications/tabrix.desktop" || fail "the desktop entry does not validate"
# The MIME database compiler reads our type and answers with one file per type.
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" 2>"$work/mime.log" || fail "update-mime-database: $(cat "$work/mime.log")"
for type in x-tabrix-colour-table x-tabrix-named-table; do
  [ -f "$work/mime/application/$type.xml" ] || fail "the MIME package does not define application/$type"
done

(cd "$build" && rm -f tabrix_*.deb && cpack -G DEB >"$work/cpack.log" 2>&1) || fail "cpack -G DEB failed: $(tail -20 "$work/cpack.log")"
deb="$(ls "$build"/tabrix_*.deb)"
dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
for path in usr/bin/tabrix usr/bin/tabrix-table usr/lib/tabrix/libtabrixedit.so usr/lib/tabrix/libtabrixres.so \
            usr/lib/tabrix/libtabrixres-de.so usr/lib/tabrix/libtintdlg.so usr/share/applications/tabrix.desktop \
            usr/share/mime/packages/tabrix.xml usr/share/icons/hicolor/16x16/apps/tabrix.png \
            usr/share/icons/hicolor/32x32/apps/tabrix.png usr/share/icons/hicolor/48x48/apps/tabrix.png \
            usr/share/icons/hicolor/256x256/apps/tabrix.png usr/share/man/man1/tabrix.1.gz \
            usr/share/man/man1/tabrix-table.1.gz; do
  grep -qx "./$path" "$work/contents" || fail "$(basename "$deb") lacks /$path"
done
depends="$(dpkg-deb --field "$deb" Depends)"
for package in libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16 fonts-dejavu-core; do
  [[ "$depends" == *"$package"* ]] || fail "$(basename "$deb") does not depend on $package: $depends"
done
# The packaged program runs as it is laid out, too.
dpkg-deb -x "$deb" "$work/deb"
screenshots "$work/deb/usr" "$work/deb/usr/share/doc/tabrix/examples/convertible-with-normal.ctb" packaged
echo "check-install: $(basename "$deb") and the installed program are fine"
