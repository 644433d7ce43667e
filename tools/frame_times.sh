#!/usr/bin/env bash
# Frame times of every layout, windowed at 1280 x 720 on the software renderer under Xvfb.
# Each layout plays for FRAMES frames from a fresh data directory; the game prints its
# frame-time statistics at exit (MG_FRAME_STATS). "work" is a frame's game logic, drawing
# and swap, without the frame-rate cap's sleep; "interval" is the time between frames.
#
#   tools/frame_times.sh [GAME_BINARY] [FRAMES] [FIRST_LAYOUT] [LAST_LAYOUT]
set -euo pipefail

game=${1:-build/default/src/marrowgate}
frames=${2:-600}
first=${3:-1}
last=${4:-30}
budget_ms=16.7

if [[ ! -x $game ]]; then
    echo "frame_times.sh: no game binary at $game" >&2
    exit 2
fi
game=$(realpath "$game")
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT

# One X server for all the runs.
cat >"$work_dir/runs.sh" <<RUNS
set -u
for layout in \$(seq $first $last); do
    data="$work_dir/data_\$layout"
    mkdir -p "\$data"
    line=\$(MG_FRAME_STATS=1 SDL_AUDIODRIVER=dummy "$game" --data-dir "\$data" \
        --level "\$layout" --frames $frames --window 1280x720 2>/dev/null | grep '^frame-times' || true)
    echo "\$layout \$line"
done
RUNS
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work_dir/runs.sh" >"$work_dir/results.txt"

field() {  # field NAME LINE
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"
}

printf '%-7s %12s %12s %16s %16s  %s\n' layout work-median work-worst interval-median \
    interval-worst "60 fps"
misses=0
while read -r layout line; do
    if [[ -z $line ]]; then
        printf '%-7s %s\n' "$layout" "no statistics (the run failed)"
        misses=$((misses + 1))
        continue
    fi
    wm=$(field work-median-ms "$line")
    ww=$(field work-worst-ms "$line")
    im=$(field interval-median-ms "$line")
    iw=$(field interval-worst-ms "$line")
    holds=$(awk -v m="$wm" -v b="$budget_ms" 'BEGIN { print (m < b) ? "yes" : "no" }')
    [[ $holds == yes ]] || misses=$((misses + 1))
    printf '%-7s %9s ms %9s ms %13s ms %13s ms  %s\n' "$layout" "$wm" "$ww" "$im" "$iw" "$holds"
done <"$work_dir/results.txt"
echo "budget: a median frame's work under $budget_ms ms; layouts over it: $misses"
