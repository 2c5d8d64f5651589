#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture at the top of the README: the headless device plays the first
# puzzle of a shipped pack (one without tutorial pages), turns one tile twice so that a cable lights
# up, and shoots the screen. The same game and packs make the same picture.
#
# Usage: docs/make-screenshot.sh [path/to/cablora]   (default build/plain/cablora)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/plain/cablora}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp data/Cablora02.pdb "$work/"
cat > "$work/script.txt" <<SCRIPT
tap 156 134
wait 1000
tap 156 134
wait 1000
shot $work/screenshot.png
SCRIPT
"$game" --folder "$work" --script "$work/script.txt"
cp "$work/screenshot.png" docs/screenshot.png
echo "docs/screenshot.png: $(stat -c %s docs/screenshot.png) bytes"
