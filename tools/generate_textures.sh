#!/usr/bin/env bash
# Makes the world's textures and sprites (assets/textures/<name>.png) from noise. The files
# are committed; run this again only to change them.
#
#   tools/generate_textures.sh [BUILD_DIR] [OUTPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/default"}
out=${2:-"$root/assets/textures"}
cmake --build "$build" --target marrowgate-textures
"$build/tools/marrowgate-textures" "$out"
