#!/usr/bin/env bash
# The HUD editor's arrangement outlives the game: one run moves the fire button and saves,
# a second game on the same data folder finds it there and resets it.
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_CONFIG_HOME="$data/config" XDG_CACHE_HOME="$data/cache"
"$game" --data-dir "$data" --script "$here/../scenarios/hud_editor_moves_fire_button.txt"
"$game" --data-dir "$data" --script "$here/after_restart.txt"
