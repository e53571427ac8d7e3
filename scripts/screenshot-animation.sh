#!/usr/bin/env bash
# Makes the README's animation: starts the program on a virtual X display
# (Xvfb) in data/, so that House.txt is loaded, makes four steps with the arrow
# buttons, and saves the whole protocol with "Сохранить анимацию…"
# (Ctrl+Shift+M) as docs/lesson.gif (or the path given as the first argument),
# choosing the dialog's second file type, "Анимация GIF, весь протокол".
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=$(realpath -m "${1:-$root/docs/lesson.gif}")
source "$root/scripts/screenshot-session.sh"
StartWindow 1280x800

# Turn the house about the origin, move it right, stretch it along X, shear it.
click 549 592
click 96 595
click 220 595
click 348 595

rm -f "$output"
mkdir -p "$(dirname "$output")"
key ctrl+shift+m
WaitForWindow "Сохранить анимацию" >/dev/null
sleep 0.5
# The name field has the focus; the file type list comes next.
DISPLAY=$display xdotool type --delay 20 "$output"
DISPLAY=$display xdotool key Tab Down Return
for _ in $(seq 100); do
  [[ -s "$output" ]] && break
  sleep 0.2
done
[[ -s "$output" ]] || { echo "screenshot: no animation was written" >&2; exit 1; }
echo "screenshot: $output"
