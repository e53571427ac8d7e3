#!/usr/bin/env bash
# Takes the README's screenshot of the protocol window: starts the program on
# a virtual X display (Xvfb) in data/, so that House.txt is loaded, makes a few
# steps with the arrow buttons, undoes the last one, opens "Протокол" with
# Ctrl+H and saves that window as docs/protocol.png (or the path given as the
# first argument).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$root/docs/protocol.png}
"$root/scripts/install-deps.sh" xvfb xauth x11-apps imagemagick xdotool
"$root/scripts/build.sh" >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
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
click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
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
for _ in $(seq 50); do
  protocol=$(DISPLAY=$display xdotool search --onlyvisible --name '^Протокол$' 2>/dev/null | head -n 1 || true)
  [[ -n "$protocol" ]] && break
  sleep 0.2
done
[[ -n "${protocol:-}" ]] || { echo "screenshot: the protocol window did not appear" >&2; exit 1; }
DISPLAY=$display xdotool mousemove 5 5
sleep 0.5
mkdir -p "$(dirname "$output")"
DISPLAY=$display xwd -silent -id "$protocol" | convert xwd:- "$output"
echo "screenshot: $output"
