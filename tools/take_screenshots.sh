#!/usr/bin/env bash
# Takes the reference screenshots of the game on screen, windowed under Xvfb, each script of
# tools/screenshots/*.txt from a fresh data directory, and writes them to OUT_DIR. A script
# is played at 1280 x 720 unless a line "# window WxH" (or "# window: WxH") in it asks for
# another size (a portrait window, the narrowest and widest phones). NAMES (a pattern such
# as 'layout*') picks some of the scripts.
#
#   tools/take_screenshots.sh [GAME_BINARY] [OUT_DIR] [NAMES]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
game=$(realpath "${1:-build/default/src/marrowgate}")
out=$(realpath -m "${2:-/tmp/marrowgate_screenshots}")
names=${3:-*}
mkdir -p "$out"
status=0
for script in "$here"/screenshots/$names.txt; do
    size=$(sed -n 's/^# window:\? *\([0-9]*x[0-9]*\).*/\1/p' "$script" | head -n 1)
    size=${size:-1280x720}
    data=$(mktemp -d)
    # Screenshots are written where the script names them: relative to the output folder.
    (cd "$out" && env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 ${size}x24" \
        "$game" --data-dir "$data" --window "$size" --script "$script") || status=1
    rm -rf "$data"
done
ls "$out"/*.png
exit $status
