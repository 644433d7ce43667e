#!/usr/bin/env bash
# The application's icon at the sizes the desktop's icon theme takes (64, 128, 256 and 512
# pixels), rendered from the medal drawing into packaging/icons/SIZE/com.marrowgate.game.png.
# Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "generate_icons: rsvg-convert is missing" >&2; exit 1; }
for size in 64 128 256 512; do
  mkdir -p "packaging/icons/$size"
  rsvg-convert -w "$size" -h "$size" tools/pictures/medal.svg -o "packaging/icons/$size/com.marrowgate.game.png"
done
