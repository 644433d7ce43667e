#!/usr/bin/env bash
# Frame times of every layout, windowed on the software renderer under Xvfb. Each layout
# plays for FRAMES frames from a fresh data directory; the game prints its frame-time
# statistics at exit (MG_FRAME_STATS). "work" is a frame's game logic, drawing and swap,
# without the frame-rate cap's sleep (median and 99th percentile); "interval" is the time
# between frames; "scale" is the world's render scale at the end (the automatic quality's
# choice). A layout holds 60 fps when both its median and its 99th percentile work fit in
# the budget. The software renderer's threads are as the environment says
# (LP_NUM_THREADS=2 for the smallest machine).
#
#   tools/frame_times.sh [GAME_BINARY] [FRAMES] [FIRST_LAYOUT] [LAST_LAYOUT] [WxH] [QUALITY]
set -euo pipefail

game=${1:-build/default/src/marrowgate}
frames=${2:-600}
first=${3:-1}
last=${4:-30}
size=${5:-1280x720}
quality=${6:-auto}
budget_ms=16.7

if [[ ! -x $game ]]; then
    echo "frame_times.sh: no game binary at $game" >&2
    exit 2
fi
game=$(realpath "$game")
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT
printf '[graphics]\nquality = "%s"\n' "$quality" >"$work_dir/quality.toml"

# One X server for all the runs.
cat >"$work_dir/runs.sh" <<RUNS
set -u
for layout in \$(seq $first $last); do
    data="$work_dir/data_\$layout"
    mkdir -p "\$data"
    line=\$(MG_FRAME_STATS=1 SDL_AUDIODRIVER=dummy "$game" --data-dir "\$data" \
        --settings "$work_dir/quality.toml" --level "\$layout" --frames $frames \
        --window $size 2>/dev/null | grep '^frame-times' || true)
    echo "\$layout \$line"
done
RUNS
xvfb-run -a -s "-screen 0 ${size}x24" bash "$work_dir/runs.sh" >"$work_dir/results.txt"

field() {  # field NAME LINE
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"
}

echo "$size, quality $quality, LP_NUM_THREADS=${LP_NUM_THREADS:-all}"
printf '%-7s %12s %12s %12s %16s %6s  %s\n' layout work-median work-p99 work-worst \
    interval-median scale "60 fps"
misses=0
while read -r layout line; do
    if [[ -z $line ]]; then
        printf '%-7s %s\n' "$layout" "no statistics (the run failed)"
        misses=$((misses + 1))
        continue
    fi
    wm=$(field work-median-ms "$line")
    wp=$(field work-p99-ms "$line")
    ww=$(field work-worst-ms "$line")
    im=$(field interval-median-ms "$line")
    sc=$(field render-scale "$line")
    holds=$(awk -v m="$wm" -v p="$wp" -v b="$budget_ms" 'BEGIN { print (m < b && p < b) ? "yes" : "no" }')
    [[ $holds == yes ]] || misses=$((misses + 1))
    printf '%-7s %9s ms %9s ms %9s ms %13s ms %6s  %s\n' "$layout" "$wm" "$wp" "$ww" "$im" "$sc" "$holds"
done <"$work_dir/results.txt"
echo "budget: median and 99th-percentile work under $budget_ms ms; layouts over it: $misses"
