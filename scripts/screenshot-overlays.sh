#!/usr/bin/env bash
# Takes the README's screenshot of what the picture draws on request: starts
# the program on a virtual X display (Xvfb) in data/, so that House.txt is
# loaded, turns the house twice about P = (1, 2), turns on the four items of
# the picture's menu with their keys (Ctrl+Shift+F, B, G, N) and saves the
# window as docs/overlays.png (or the path given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$root/docs/overlays.png}
source "$root/scripts/screenshot-session.sh"
StartWindow 1280x800

# "Вокруг т. P" in "Поворот", then its left arrow twice: 30° about P.
click 536 545
click 549 592
click 549 592
for item in f b g n; do key "ctrl+shift+$item"; done
DISPLAY=$display xdotool mousemove --window "$window" 700 600
Shoot "$window" "$output"
