#!/usr/bin/env bash
# A mission the game never finished (killed in the middle) keeps its recording up to its
# last whole second, and the next mission moves it to replays/cut-off/ for a bug report,
# where it still replays.
set -euo pipefail
game=$1
data=$(mktemp -d)
player=
trap '[ -n "$player" ] && kill -KILL "$player" 2>/dev/null; rm -rf "$data"' EXIT
# Nothing ends this run but the kill: the player stands in layout 30 for ever.
"$game" --data-dir "$data" --level 30 --headless --frames 2000000000 &
player=$!
for _ in $(seq 100); do
    # Killed once the recording holds more than its header.
    size=$(find "$data/replays" -name '*.mgreplay' -size +1k 2>/dev/null | wc -l || true)
    [ "$size" -gt 0 ] && sleep 0.2 && break
    sleep 0.05
done
kill -KILL "$player"
wait "$player" 2>/dev/null || true
player=

"$game" --data-dir "$data" --level 1 --headless --autoplay >/dev/null || true
cut=$(find "$data/replays/cut-off" -name '*.mgreplay' 2>/dev/null)
[ -n "$cut" ] || { echo "no recording in replays/cut-off"; ls -R "$data/replays"; exit 1; }
[ "$(find "$data/replays" -maxdepth 1 -name '*.mgreplay' | wc -l)" -eq 1 ] ||
    { echo "the cut-off recording stayed among the others"; ls -R "$data/replays"; exit 1; }
replayed=$("$game" --headless --replay "$cut")
echo "$replayed"
case "$replayed" in
    *"(cut off): every second matched"*) ;;
    *) echo "the cut-off recording did not replay"; exit 1 ;;
esac
