#!/usr/bin/env bash
# Installs a build into a fresh prefix and starts the installed game from another folder:
# it must find its assets under the prefix, boot into the main menu, and still let
# MARROWGATE_ASSETS point it elsewhere.
#   tests/install/installed_game.sh BUILD_DIR [EMULATOR...]
# A cross build names the emulator that runs the target's programs here.
set -euo pipefail
build=$1
shift
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "installed_game: $*" >&2; exit 1; }
game=$prefix/bin/marrowgate
entry=$prefix/share/applications/com.marrowgate.game.desktop
[ -x "$game" ] || fail "no bin/marrowgate"
[ -f "$prefix/share/marrowgate/settings.toml" ] || fail "no assets in share/marrowgate"
[ -d "$prefix/share/marrowgate/pictures" ] && [ -d "$prefix/share/marrowgate/sounds" ] ||
  fail "no pictures or sounds in share/marrowgate"
[ -f "$entry" ] || fail "no desktop entry"
grep -qxF "Exec=\"$game\"" "$entry" || fail "the desktop entry does not start $game"
grep -qx "Icon=com.marrowgate.game" "$entry" || fail "the desktop entry's icon is not the theme's"
[ -f "$prefix/share/icons/hicolor/256x256/apps/com.marrowgate.game.png" ] ||
  fail "no icon in the hicolor theme"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
unset MARROWGATE_ASSETS
"${emulator[@]}" "$game" --headless --frames 10 --data-dir "$work/data" || fail "the installed game did not run"
printf 'wait 5.1\nexpect scene MainMenu\n' >boot.txt
"${emulator[@]}" "$game" --script boot.txt --data-dir "$work/data2" || fail "the installed game did not boot"

set +e
said=$(MARROWGATE_ASSETS=$work/nowhere "${emulator[@]}" "$game" --headless --frames 1 --data-dir "$work/data" 2>&1)
status=$?
set -e
[ $status -eq 2 ] || fail "MARROWGATE_ASSETS=nowhere ended with $status, not 2: $said"
[[ $said == *"$work/nowhere"* ]] || fail "the error does not name MARROWGATE_ASSETS's folder: $said"
echo "installed under $prefix and booted from $work/elsewhere"
