#!/usr/bin/env bash
# Makes the store's pictures under assets/pictures: the icons drawn in tools/store_pictures,
# and the panels, cards and buttons (rounded shapes drawn here at the reference size they are
# shown at, so that their corners keep their shape). The weapons' pictures are the game's
# (tools/render_weapon_portraits.sh) and the preview's model is drawn live. The PNG files are
# committed; run this again only to change a picture.
#
#   tools/generate_store_pictures.sh [OUTPUT_DIR]
#
# Needs rsvg-convert (librsvg2-bin).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/pictures"}
command -v rsvg-convert >/dev/null || { echo "generate_store_pictures: rsvg-convert is missing" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for svg in "$here"/store_pictures/*.svg; do
    rsvg-convert "$svg" -o "$out/$(basename "$svg" .svg).png"
done

# shape NAME WIDTH HEIGHT RADIUS TOP BOTTOM STROKE STROKE_WIDTH LIP LIP_COLOUR
# A rounded rectangle filled with a gradient from TOP to BOTTOM ("none" for no fill), with a
# border, and for buttons a darker LIP pixels deep under it that makes it stand off the panel.
shape() {
    local name=$1 w=$2 h=$3 r=$4 top=$5 bottom=$6 stroke=$7 sw=$8 lip=$9 lipColour=${10}
    local face=$((h - lip)) fill="url(#fill)"
    [ "$top" = none ] && fill=none
    {
        echo "<svg xmlns='http://www.w3.org/2000/svg' width='$w' height='$h' viewBox='0 0 $w $h'>"
        echo "<defs><linearGradient id='fill' x1='0' y1='0' x2='0' y2='1'>"
        echo "<stop offset='0' stop-color='$top'/><stop offset='1' stop-color='$bottom'/>"
        echo "</linearGradient><linearGradient id='sheen' x1='0' y1='0' x2='0' y2='1'>"
        echo "<stop offset='0' stop-color='#FFFFFF' stop-opacity='0.1'/>"
        echo "<stop offset='1' stop-color='#FFFFFF' stop-opacity='0'/></linearGradient></defs>"
        [ "$lip" -gt 0 ] && echo "<rect x='0' y='$lip' width='$w' height='$face' rx='$r' fill='$lipColour'/>"
        echo "<rect x='$((sw / 2)).5' y='$((sw / 2)).5' width='$((w - sw - 1))' height='$((face - sw - 1))'" \
             "rx='$r' fill='$fill' stroke='$stroke' stroke-width='$sw'/>"
        # A sheen that fades down the upper half of every filled shape.
        [ "$top" != none ] && echo "<rect x='$sw' y='$sw' width='$((w - 2 * sw))' height='$((face / 2 - sw))'" \
             "rx='$((r > sw ? r - sw : 0))' fill='url(#sheen)'/>"
        echo "</svg>"
    } >"$work/$name.svg"
    rsvg-convert "$work/$name.svg" -o "$out/$name.png"
}

# Panels and cards.
shape store_card          260 360 22 '#25364A' '#1A2633' '#37506A' 2 0 none
shape store_card_stage    236 150 16 '#2F4560' '#1B2836' '#2A3D52' 2 0 none
shape store_card_frame    272 372 28 none none '#3DDC84' 5 0 none
shape store_modal        1000 560 32 '#26384C' '#1A2633' '#3E5872' 3 0 none
shape store_popup        1040 720 32 '#26384C' '#1A2633' '#F5A623' 3 0 none
shape store_stats         560 700 28 '#22334A' '#19242F' '#37506A' 2 0 none
shape store_gadget_card   600 700 30 '#25364A' '#1A2633' '#37506A' 2 0 none
shape store_offer_card    520 600 30 '#25364A' '#1A2633' '#37506A' 2 0 none
shape store_pill          250  76 38 '#101923' '#0C131B' '#2E4155' 2 0 none
shape store_tag           150  54 27 '#FF5A5F' '#D93A40' '#FF8A8E' 2 0 none
# Buttons: orange buys, green equips, grey cancels; an outline marks what is already done.
shape store_button_buy    236  96 20 '#FFC247' '#F28C1C' '#FFD98A' 2 8 '#B25A0C'
shape store_button_equip  236  96 20 '#4CD98C' '#1FA35C' '#8CF0B8' 2 8 '#137241'
shape store_button_done   236  96 20 none none '#3DDC84' 4 0 none
shape store_wide_buy      440 112 24 '#FFC247' '#F28C1C' '#FFD98A' 2 8 '#B25A0C'
shape store_wide_cancel   440 112 24 '#51667C' '#3A4B5D' '#71879D' 2 8 '#26323E'
shape store_wide_done     440 112 24 none none '#3DDC84' 4 0 none
shape store_chip          240  84 42 '#1E2B39' '#18232F' '#3A5068' 2 0 none
shape store_chip_on       240  84 42 '#FFC247' '#F28C1C' '#FFD98A' 2 0 none
shape store_round         104 104 52 '#22324A' '#18232F' '#3A5068' 2 0 none

# The backdrop behind every store screen and the light the preview model stands in.
cat >"$work/store_backdrop.svg" <<'SVG'
<svg xmlns='http://www.w3.org/2000/svg' width='480' height='270' viewBox='0 0 480 270'>
  <defs>
    <linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'>
      <stop offset='0' stop-color='#1C2A38'/><stop offset='1' stop-color='#0A0F15'/>
    </linearGradient>
    <radialGradient id='glow' cx='0.5' cy='0.42' r='0.6'>
      <stop offset='0' stop-color='#2E4A66' stop-opacity='0.55'/>
      <stop offset='1' stop-color='#2E4A66' stop-opacity='0'/>
    </radialGradient>
  </defs>
  <rect width='480' height='270' fill='url(#sky)'/>
  <rect width='480' height='270' fill='url(#glow)'/>
</svg>
SVG
cat >"$work/store_stage.svg" <<'SVG'
<svg xmlns='http://www.w3.org/2000/svg' width='760' height='440' viewBox='0 0 760 440'>
  <defs>
    <radialGradient id='spot' cx='0.5' cy='0.45' r='0.5'>
      <stop offset='0' stop-color='#4A6F93' stop-opacity='0.7'/>
      <stop offset='0.6' stop-color='#2E4A66' stop-opacity='0.3'/>
      <stop offset='1' stop-color='#2E4A66' stop-opacity='0'/>
    </radialGradient>
    <radialGradient id='floor' cx='0.5' cy='0.5' r='0.5'>
      <stop offset='0' stop-color='#F5A623' stop-opacity='0.35'/>
      <stop offset='1' stop-color='#F5A623' stop-opacity='0'/>
    </radialGradient>
  </defs>
  <ellipse cx='380' cy='200' rx='380' ry='200' fill='url(#spot)'/>
  <ellipse cx='380' cy='392' rx='300' ry='34' fill='url(#floor)'/>
  <ellipse cx='380' cy='392' rx='240' ry='18' fill='none' stroke='#F5A623' stroke-opacity='0.5' stroke-width='3'/>
</svg>
SVG
rsvg-convert "$work/store_backdrop.svg" -o "$out/store_backdrop.png"
rsvg-convert "$work/store_stage.svg" -o "$out/store_stage.png"
