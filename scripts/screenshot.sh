#!/usr/bin/env bash
# Takes the README's screenshot: starts the window on a virtual X display
# (Xvfb) in data/, so that House.txt is loaded, and saves the window as
# docs/screenshot.png (or the path given as the first argument), after a few
# presses of the arrow buttons.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$root/docs/screenshot.png}
source "$root/scripts/screenshot-session.sh"
StartWindow 1280x800

# Turn the house twice by the start-up angle about the origin and move it one
# unit to the right, so that the picture shows both figures.
click 549 592
click 549 592
for _ in 1 2 3 4 5; do click 96 595; done
# The pointer leaves the window, so that no button is lit under it and no
# tooltip (the picture has one) comes up before the shot.
DISPLAY=$display xdotool mousemove 1279 799
Shoot "$window" "$output"
