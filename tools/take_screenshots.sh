#!/usr/bin/env bash
# Takes the reference screenshots of the game on screen, windowed under Xvfb, each from a
# fresh data directory, and writes them to OUT_DIR. A script plays in a 1280 x 720 window
# unless a line "# window WIDTHxHEIGHT" in it asks for another size (a portrait window, the
# narrowest and widest phones).
#
#   tools/take_screenshots.sh [GAME_BINARY] [OUT_DIR]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
game=$(realpath "${1:-build/default/src/marrowgate}")
out=$(realpath -m "${2:-/tmp/marrowgate_screenshots}")
mkdir -p "$out"
status=0
for script in "$here"/screenshots/*.txt; do
    data=$(mktemp -d)
    window=$(sed -n 's/^# window \([0-9]*x[0-9]*\)$/\1/p' "$script" | head -n 1)
    window=${window:-1280x720}
    # Screenshots are written where the script names them: relative to the output folder.
    (cd "$out" && env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 2560x1440x24" \
        "$game" --data-dir "$data" --window "$window" --script "$script") || status=1
    rm -rf "$data"
done
ls "$out"/*.png
exit $status
