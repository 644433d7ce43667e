#!/usr/bin/env bash
# The Android app's launcher icons, one per screen density, from the desktop icon's drawing
# (tools/pictures/medal.svg), with rsvg-convert, into android/app/src/main/res/mipmap-*.
set -euo pipefail
cd "$(dirname "$0")/.."
for density in mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192; do
  name=${density%%:*} pixels=${density##*:}
  out=android/app/src/main/res/mipmap-$name
  mkdir -p "$out"
  rsvg-convert -w "$pixels" -h "$pixels" tools/pictures/medal.svg -o "$out/ic_launcher.png"
done
