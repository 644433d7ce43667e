#!/usr/bin/env bash
# scripts/check_palette passes on this tree, and on a small one fails on exactly the colours
# a screen writes for itself, named by file and line, while the theme, the world's paints and
# an untinted Color{} pass.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check_palette"

"$check" "$here/../.."

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/platform/ui" "$tree/src/content/world" "$tree/src/content/scenes"
echo 'inline constexpr Color Gold = Color::bytes(255, 202, 64);' >"$tree/src/platform/ui/theme.hpp"
echo 'const Color Sand = Color::bytes(200, 180, 120);' >"$tree/src/content/world/paints.hpp"
cat >"$tree/src/content/scenes/panel.cpp" <<'CPP'
image(p, "Icon", place, Color{});  // Color::bytes(1, 2, 3) in a comment
image(p, "Plate", place, Color::bytes(10, 14, 20, 215));
text(p, "Hint", place, "", 40.0f, Color{0.0f, 0.0f, 0.0f, 0.6f});
auto red = Color::fromName("red");
CPP
status=0
output=$("$check" "$tree") || status=$?
lines=$(printf '%s\n' "$output" | cut -d: -f1,2 | tr '\n' ' ')
if [ "$status" -ne 1 ] || [ "$lines" != "src/content/scenes/panel.cpp:2 src/content/scenes/panel.cpp:3 src/content/scenes/panel.cpp:4 " ]; then
    echo "small tree: exit $status, output:"
    echo "$output"
    exit 1
fi
