#!/usr/bin/env bash
# Plain play records every mission into replays/ of the data directory and keeps the newest
# five: seven missions in a row leave five recordings, each of which replays to the end.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for mission in 1 2 3 4 5 6 7; do
    "$game" --data-dir "$data" --level "$mission" --headless --autoplay >/dev/null || true
done
kept=$(find "$data/replays" -name '*.mgreplay' | wc -l)
[ "$kept" -eq 5 ] || { echo "kept $kept recordings, not 5"; ls -l "$data/replays"; exit 1; }
# The two oldest (levels 1 and 2) went.
if ls "$data/replays" | grep -q -e '-level1\.' -e '-level2\.'; then
    echo "an old recording was kept:"; ls "$data/replays"; exit 1
fi
for recording in "$data"/replays/*.mgreplay; do
    "$game" --headless --replay "$recording" | grep -q 'every second matched' ||
        { echo "$recording did not replay"; exit 1; }
done
