#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window with data/ as the
# working directory, so that the bundled House.txt is read at start-up.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session" >&2
  exit 1
fi
cd "$root/data"
exec "${AFFINELAB_BUILD_DIR:-$root/build}/app/affinelab"
