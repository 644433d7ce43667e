#!/usr/bin/env bash
# A controls file edited by hand with mistakes: an unknown action, a key that cannot be
# bound, and a key given to two actions. The game says what it left out, one line each, and
# starts with those actions on their defaults and the rest as the file has them.
set -euo pipefail
game=$1 script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/config/marrowgate"
cat > "$data/config/marrowgate/controls.toml" <<'TOML'
jmup = "J"
reload = "F13"
grenade = "K"
next_weapon = "K"
adrenaline = "N"
TOML
XDG_CONFIG_HOME="$data/config" XDG_CACHE_HOME="$data/cache" \
  "$game" --data-dir "$data/game" --script "$script" 2> "$data/err"
cat "$data/err"
for said in 'no action "jmup"' '"reload" cannot take the key "F13", R stands' \
            '"grenade" shares the key K, G stands' '"next_weapon" shares the key K, Q stands'; do
  grep -qF "$said" "$data/err" || { echo "not said: $said"; exit 1; }
done
