#!/usr/bin/env bash
# Renders the pictures of the ten weapons (assets/pictures/weapon_<index>.png) from their
# models, as the failure screen's weapon offer and the level-8 prize show them. The files are
# committed; run this again after changing a weapon's model.
#
#   tools/render_weapon_portraits.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Builds the renderer in BUILD_DIR (default build/default) and runs it on SDL's offscreen
# video driver, so that no display is needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/default"}
out=${2:-"$root/assets/pictures"}
cmake --build "$build" --target marrowgate-portraits
SDL_VIDEODRIVER=offscreen "$build/tools/marrowgate-portraits" "$out" "$root/assets"
