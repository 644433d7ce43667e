#!/usr/bin/env bash
# Runs one QA script on a fresh, throw-away data directory.
set -euo pipefail
game=$1 script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
XDG_CONFIG_HOME="$data/config" XDG_CACHE_HOME="$data/cache" "$game" --data-dir "$data" --script "$script"
