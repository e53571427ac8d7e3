#!/usr/bin/env bash
# Configures and builds affinelab in build/ (or the folder named by AFFINELAB_BUILD_DIR)
# with the "release" preset of CMakePresets.json, as an IDE opens the project.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build}
cd "$root"
cmake --preset release -B "$build_dir" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
