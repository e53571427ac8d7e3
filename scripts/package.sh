#!/usr/bin/env bash
# Builds the Debian package of affinelab in build-package/ (or the folder named
# by AFFINELAB_BUILD_DIR) and prints the path of the .deb as its last line.
# Installs what is missing first: the build needs, and dpkg-dev and file for
# CPack's dependency lookup (dpkg-shlibdeps), librsvg2-bin for the PNG icons,
# appstream and desktop-file-utils for the validators of the packaging tests,
# lintian for the check of the package itself: any error or warning of lintian
# fails the script (its informational notes are shown, and do not count).
# Install the result with: apt-get install ./affinelab_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build-package}

"$root/scripts/install-deps.sh" dpkg-dev file librsvg2-bin appstream desktop-file-utils lintian
# The optimisation that the tests run with (CPack strips the debug information),
# without the tests and benchmarks themselves, which are never installed; with
# Debian's hardening of compiler and linker (fortified calls, stack protector,
# read-only relocations bound at start), as Debian builds its own packages.
hardening() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
AFFINELAB_BUILD_DIR=$build_dir "$root/scripts/build.sh" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFFINELAB_BUILD_TESTS=OFF -DAFFINELAB_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$(hardening CPPFLAGS) $(hardening CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(hardening LDFLAGS)"

rm -f "$build_dir"/affinelab_*.deb
(cd "$build_dir" && cpack -G DEB)
shopt -s nullglob
debs=("$build_dir"/affinelab_*.deb)
if [[ ${#debs[@]} -ne 1 ]]; then
  echo "package: expected one .deb in $build_dir, found ${#debs[@]}" >&2
  exit 1
fi

lintian --fail-on error,warning --display-info "${debs[0]}" >&2 || {
  echo "package: lintian reports errors or warnings on ${debs[0]}" >&2
  exit 1
}
echo "${debs[0]}"
