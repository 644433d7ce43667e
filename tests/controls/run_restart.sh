#!/usr/bin/env bash
# Runs QA scripts one after the other as separate starts of the game on one data and one
# configuration folder, so that each later one sees what the earlier ones kept.
set -euo pipefail
game=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_CONFIG_HOME="$data/config" XDG_CACHE_HOME="$data/cache"
for script in "$@"; do
  echo "-- $script"
  "$game" --data-dir "$data/game" --script "$script"
done
