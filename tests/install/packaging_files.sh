#!/usr/bin/env bash
# What a distribution checks of an install, under a prefix with a space in it: the desktop
# entry passes desktop-file-validate, the metainfo appstreamcli validate, the manual page
# man's warnings; every icon size is there; and the uninstall target removes every file the
# install put down.
#   tests/install/packaging_files.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/pre fix"
fail() { echo "packaging_files: $*" >&2; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
entry=$share/applications/com.marrowgate.game.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/bin/marrowgate\"" "$entry" || fail "Exec is not the quoted binary: $(grep ^Exec "$entry")"
for key in Name GenericName Comment Keywords; do
  grep -q "^$key=" "$entry" && grep -q "^$key\[zh_CN\]=" "$entry" || fail "no English and Chinese $key"
done
appstreamcli validate --no-net --pedantic "$share/metainfo/com.marrowgate.game.metainfo.xml" >/dev/null ||
  fail "the metainfo is not valid"
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$share/man/man6/marrowgate.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
for size in 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/com.marrowgate.game.png
  [ -f "$icon" ] || fail "no ${size}px icon"
done
[ -f "$share/doc/marrowgate/LICENSE" ] || fail "no licence in the documentation"

cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall failed"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left files: $left"
[ ! -e "$share/marrowgate" ] || fail "the uninstall left the assets' folders"
echo "entry, metainfo, manual page and icons valid; the uninstall removed every file"
