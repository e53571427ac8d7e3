#!/usr/bin/env bash
# Takes the README's screenshot of what the picture draws on request: starts
# the program on a virtual X display (Xvfb) in data/, so that House.txt is
# loaded, turns the house twice about P = (1, 2), turns on the four items of
# the picture's menu with their keys (Ctrl+Shift+F, B, G, N) and saves the
# window as docs/overlays.png (or the path given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$root/docs/overlays.png}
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
click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
key() { DISPLAY=$display xdotool key --window "$window" "$1"; sleep 0.2; }
# "Вокруг т. P" in "Поворот", then its left arrow twice: 30° about P.
click 536 545
click 549 592
click 549 592
for item in f b g n; do key "ctrl+shift+$item"; done
DISPLAY=$display xdotool mousemove --window "$window" 700 600
sleep 0.5
mkdir -p "$(dirname "$output")"
DISPLAY=$display xwd -silent -id "$window" | convert xwd:- "$output"
echo "screenshot: $output"
