#!/usr/bin/env bash
# Runs QA scripts in a real 1280 x 720 window on a virtual X display, each on a fresh,
# throw-away data directory.
set -euo pipefail
game=$1
shift
status=0
for script in "$@"; do
  echo "-- $script"
  data=$(mktemp -d)
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$data/cache" XDG_CONFIG_HOME="$data/config" \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --data-dir "$data" --window 1280x720 --script "$script" || status=1
  rm -rf "$data"
done
exit $status
