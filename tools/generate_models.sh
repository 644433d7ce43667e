#!/usr/bin/env bash
# Makes every model of the game (soldiers, the weapons in hand, props) from the Blender
# scripts in tools/models: meshes, flat-coloured materials, rigs and animation clips, written
# as glTF binary files named after the models. The files are committed, and the same scripts
# make the same bytes; run this again only to change a model.
#
#   tools/generate_models.sh [OUTPUT_DIR] [MODEL...]     (default: assets/models, every model)
#
# Needs Blender and its glTF exporter's numpy (`scripts/setup models` installs them).
set -euo pipefail

command -v blender >/dev/null || {
    echo "generate_models: blender is missing (scripts/setup models)" >&2
    exit 1
}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/assets/models"}
shift $(($# > 0 ? 1 : 0))
mkdir -p "$out"
out=$(cd "$out" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# A fixed hash seed and no user settings, so that nothing of the machine's leaks in.
if ! PYTHONHASHSEED=0 blender -b --factory-startup -noaudio \
    -P "$root/tools/models/build_models.py" -- "$out" "$@" >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
if grep -q "^Error\|Traceback" "$log"; then
    cat "$log" >&2
    exit 1
fi
grep "^generate_models:" "$log"
