#!/usr/bin/env bash
# Runs one QA script on a fresh, throw-away data directory.
set -euo pipefail
game=$1 script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --data-dir "$data" --script "$script"
