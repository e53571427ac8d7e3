#!/usr/bin/env bash
# Takes the README's screenshot: starts the window on a virtual X display
# (Xvfb) in data/, so that House.txt is loaded, and saves the window as
# docs/screenshot.png (or the path given as the first argument), after a few
# presses of the arrow buttons.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$root/docs/screenshot.png}
"$root/scripts/install-deps.sh" xvfb xauth x11-apps imagemagick xdotool
"$root/scripts/build.sh" >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT
sleep 1

cd "$root/data"
DISPLAY=$display "${AFFINELAB_BUILD_DIR:-$root/build}/app/affinelab" &
app=$!
for _ in $(seq 50); do
  window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  sleep 0.2
done
[[ -n "${window:-}" ]] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 1
# Turn the house twice by the start-up angle about the origin and move it one
# unit to the right, so that the picture shows both figures.
click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
click 549 592
click 549 592
for _ in 1 2 3 4 5; do click 96 595; done
# The pointer leaves the window, so that no button is lit under it and no
# tooltip (the picture has one) comes up before the shot.
DISPLAY=$display xdotool mousemove 1279 799
sleep 0.5
mkdir -p "$(dirname "$output")"
DISPLAY=$display xwd -silent -id "$window" | convert xwd:- "$output"
echo "screenshot: $output"
