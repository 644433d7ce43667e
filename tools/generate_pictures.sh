#!/usr/bin/env bash
# Makes the interface pictures of the game from the SVG drawings in tools/pictures: icons,
# emblems, and the stretchable panels and buttons, which become nine-patches (a picture
# named NAME.9 with a one-pixel guide frame marking the span that stretches, so that their
# rounded corners keep their size on any panel). The PNG files are committed under
# assets/pictures; run this again only to change a picture.
#
#   tools/generate_pictures.sh [OUTPUT_DIR]      (default: assets/pictures)
#
# Needs rsvg-convert (librsvg2-bin) and, for the wordmark, the Bebas Neue display face
# (fonts-bebas-neue, under the SIL Open Font License 1.1).
set -euo pipefail

command -v rsvg-convert >/dev/null || { echo "generate_pictures: rsvg-convert is missing" >&2; exit 1; }
# Without the face the font configuration would draw the wordmark in another one, unsaid.
fc-list "Bebas Neue" | grep -q . || {
    echo "generate_pictures: the Bebas Neue face is missing (fonts-bebas-neue)" >&2
    exit 1
}

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/pictures"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The picture pixels that keep their size on each side of a nine-patch: left right top bottom.
declare -A fixedSides=(
    [panel]="40 40 40 40"
    [button]="34 34 30 44"
    [pill]="31 31 31 31"
    [rounded]="20 20 20 20"
    [ribbon]="62 62 44 44"
)

# size FILE: "WIDTH HEIGHT" of a rendered PNG, from its header.
size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

# ninePatch NAME PNG: frames the rendered picture with its guides and writes NAME.9.png.
ninePatch() {
    local name=$1 png=$2 width height left right top bottom
    read -r width height < <(size "$png")
    read -r left right top bottom <<<"${fixedSides[$name]}"
    cat >"$work/$name.frame.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$((width + 2))" height="$((height + 2))" shape-rendering="crispEdges">
  <image x="1" y="1" width="$width" height="$height" href="data:image/png;base64,$(base64 -w0 "$png")"/>
  <rect x="$((left + 1))" y="0" width="$((width - left - right))" height="1" fill="#000"/>
  <rect x="0" y="$((top + 1))" width="1" height="$((height - top - bottom))" fill="#000"/>
</svg>
SVG
    rsvg-convert "$work/$name.frame.svg" -o "$out/$name.9.png"
}

for svg in "$here"/pictures/*.svg; do
    name=$(basename "$svg" .svg)
    if [[ $name == *.9 ]]; then
        name=${name%.9}
        [[ -n ${fixedSides[$name]:-} ]] || { echo "generate_pictures: no guides for $name" >&2; exit 1; }
        rsvg-convert "$svg" -o "$work/$name.png"
        ninePatch "$name" "$work/$name.png"
    else
        rsvg-convert "$svg" -o "$out/$name.png"
    fi
done
