# Sourced by the screenshot scripts: what every one of them does around its
# own presses. StartWindow SCREEN (such as 1280x800) installs what is missing,
# builds, starts a virtual X display (Xvfb) of that size and the program in
# data/, so that House.txt is loaded, and waits for its window ($window).
# Then click X Y and key KEYS act on the window, WaitForWindow NAME finds
# another of the program's windows by its title, and Shoot ID OUTPUT saves a
# window as a PNG file.

StartWindow() {
  "$root/scripts/install-deps.sh" xvfb xauth x11-apps imagemagick xdotool
  "$root/scripts/build.sh" >/dev/null

  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT
  sleep 1

  cd "$root/data"
  DISPLAY=$display "${AFFINELAB_BUILD_DIR:-$root/build}/app/affinelab" &
  app=$!
  window=$(WaitFor --pid "$app") || { echo "screenshot: the window did not appear" >&2; exit 1; }
  sleep 1
}

# The first visible window that xdotool search finds with these arguments,
# waited for up to 10 s.
WaitFor() {
  local found
  for _ in $(seq 50); do
    found=$(DISPLAY=$display xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}

WaitForWindow() {
  WaitFor --name "^$1\$" || { echo "screenshot: the window \"$1\" did not appear" >&2; exit 1; }
}

click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
key() { DISPLAY=$display xdotool key --window "$window" "$1"; sleep 0.2; }

Shoot() {
  sleep 0.5
  mkdir -p "$(dirname "$2")"
  DISPLAY=$display xwd -silent -id "$1" | convert xwd:- "$2"
  echo "screenshot: $2"
}
