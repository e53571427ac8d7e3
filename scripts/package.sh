#!/usr/bin/env bash
# Builds the Debian package of affinelab in build-package/ (or the folder named
# by AFFINELAB_BUILD_DIR) and prints the path of the .deb as its last line.
# Installs what is missing first: the build needs, and dpkg-dev and file for
# CPack's dependency lookup (dpkg-shlibdeps), librsvg2-bin for the PNG icons,
# appstream and desktop-file-utils for the validators of the packaging tests.
# Install the result with: apt-get install ./affinelab_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build-package}

"$root/scripts/install-deps.sh" dpkg-dev file librsvg2-bin appstream desktop-file-utils
# The optimisation that the tests run with (CPack strips the debug information),
# without the tests and benchmarks themselves, which are never installed.
AFFINELAB_BUILD_DIR=$build_dir "$root/scripts/build.sh" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFFINELAB_BUILD_TESTS=OFF -DAFFINELAB_BUILD_BENCH=OFF

rm -f "$build_dir"/affinelab_*.deb
(cd "$build_dir" && cpack -G DEB)
shopt -s nullglob
debs=("$build_dir"/affinelab_*.deb)
if [[ ${#debs[@]} -ne 1 ]]; then
  echo "package: expected one .deb in $build_dir, found ${#debs[@]}" >&2
  exit 1
fi
echo "${debs[0]}"
