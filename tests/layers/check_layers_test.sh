#!/usr/bin/env bash
# scripts/check_layers on small trees: a good one passes; one upward include fails, named by
# file, line and include; a table whose uses form a cycle is refused.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check_layers"

"$check" "$here/good"

status=0
output=$("$check" "$here/bad" 2>/dev/null) || status=$?
expected='src/base/reaches_up.hpp:3: #include "top/top.hpp": base may not use top'
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
    echo "bad tree: exit $status, output:"
    echo "$output"
    exit 1
fi

cycle=$(mktemp -d)
trap 'rm -rf "$cycle"' EXIT
cp -r "$here/good/." "$cycle"
sed -i 's/| `base` | the bottom layer | — |/| `base` | the bottom layer | top |/' "$cycle/README.md"
status=0
message=$("$check" "$cycle" 2>&1) || status=$?
if [ "$status" -ne 2 ] || [[ "$message" != *"cycle: base -> top -> base"* ]]; then
    echo "cyclic table: exit $status, output:"
    echo "$message"
    exit 1
fi
