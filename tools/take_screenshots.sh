#!/usr/bin/env bash
# Takes the reference screenshots of the game on screen, windowed at 1280 x 720 under Xvfb,
# each from a fresh data directory, and writes them to OUT_DIR.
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
    # Screenshots are written where the script names them: relative to the output folder.
    (cd "$out" && env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x720x24" \
        "$game" --data-dir "$data" --window 1280x720 --script "$script") || status=1
    rm -rf "$data"
done
ls "$out"/*.png
exit $status
