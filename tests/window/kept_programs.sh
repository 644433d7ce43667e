#!/usr/bin/env bash
# The GL programs a windowed run links are kept in the cache ($XDG_CACHE_HOME/marrowgate,
# private to the user) and taken from there
# by the next run, which writes none again; a kept binary the driver refuses is built anew
# and replaced. Plain build only, in a real window on a virtual X display.
#   tests/window/kept_programs.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "kept_programs: $*" >&2; exit 1; }
# Mesa hands out program binaries only with its own cache on: that one goes here too.
export MESA_SHADER_CACHE_DIR=$work/mesa
export XDG_CACHE_HOME=$work/cache
programs=$work/cache/marrowgate/programs
run() {
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --data-dir "$work/data" --level 3 --window 1280x720 --frames 3 \
    --screenshot "$work/$1.png" >/dev/null || fail "run $1 failed"
}
state() { (cd "$programs" && stat -c '%n %Y.%y %s' -- *.bin && md5sum -- *.bin); }

run first
[ "$(stat -c %a "$work/cache/marrowgate")" = 700 ] || fail "the cache folder is not the user's alone"
[ ! -e "$work/data/programs" ] || fail "programs were kept in the data directory"
kept=$(ls "$programs" | wc -l)
# The canvases' program, the world's two and its models' two (skinned and still).
[ "$kept" -eq 5 ] || fail "the first run kept $kept programs, not 5"
before=$(state)
run second
[ "$(state)" == "$before" ] || fail "the second run wrote its programs again instead of taking them"

# The binaries' last bytes damaged, each file still whole and under its own key.
for file in "$programs"/*.bin; do
  size=$(stat -c %s "$file")
  printf '\x5a\x5a\x5a\x5a\x5a\x5a\x5a\x5a' | dd of="$file" bs=1 seek=$((size - 8)) conv=notrunc status=none
done
damaged=$(state)
run third
[ -s "$work/third.png" ] || fail "nothing drawn with damaged binaries"
after=$(state)
[ "$after" != "$damaged" ] || fail "the damaged binaries were not replaced"
run fourth
[ "$(state)" == "$after" ] || fail "the replaced binaries were not taken"
echo "4 programs kept, taken, and replaced when damaged"
