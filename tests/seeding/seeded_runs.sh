#!/usr/bin/env bash
# Three fresh installs draw from the system's entropy, so they are not all named alike;
# two runs with the same --seed draw the same name, offer and layouts.
set -euo pipefail
game=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play NAME [OPTION...]: one run on its own fresh data directory
    local name=$1
    shift
    "$game" --data-dir "$work/$name" --script "$here/draws.txt" "$@" >"$work/$name.txt"
}

for install in 1 2 3; do play "fresh$install"; done
names=$(head -n 1 -q "$work"/fresh?.txt | sort -u | wc -l)
if [ "$names" -lt 2 ]; then
    echo "three fresh installs got the same name: $(head -n 1 "$work/fresh1.txt")"
    exit 1
fi

play seeded1 --seed 5
play seeded2 --seed 5
if ! diff -u "$work/seeded1.txt" "$work/seeded2.txt"; then
    echo "two runs with --seed 5 drew differently"
    exit 1
fi
[ "$(wc -l <"$work/seeded1.txt")" -eq 6 ] || { echo "draws.txt printed no full set"; exit 1; }
echo "fresh installs: $(head -n 1 -q "$work"/fresh?.txt | tr '\n' ' ')"
echo "--seed 5: $(tr '\n' ' ' <"$work/seeded1.txt")"
