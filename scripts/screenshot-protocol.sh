#!/usr/bin/env bash
# Takes the README's screenshot of the protocol window: starts the program on
# a virtual X display (Xvfb) in data/, so that House.txt is loaded, makes a few
# steps with the arrow buttons, undoes the last one, opens "Протокол" with
# Ctrl+H and saves that window as docs/protocol.png (or the path given as the
# first argument).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$root/docs/protocol.png}
source "$root/scripts/screenshot-session.sh"
StartWindow 1600x900

# Turn the house about the origin, move it right twice, stretch it along X,
# shear it, and take the shear back.
click 549 592
click 96 595
click 96 595
click 220 595
click 348 595
DISPLAY=$display xdotool key --window "$window" ctrl+z
sleep 0.3
DISPLAY=$display xdotool key --window "$window" ctrl+h
protocol=$(WaitForWindow Протокол)
DISPLAY=$display xdotool mousemove 5 5
Shoot "$protocol" "$output"
