#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format and pass .clang-tidy's checks.
# clang-tidy reads the compile commands of the normal build (build/, or the
# folder named by AFFINELAB_BUILD_DIR), which it builds first if need be.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" clang-format clang-tidy
cd "$root"

# The project's own sources (a copy of the tree need not be a git checkout).
folders=(geometry transforms tasks history lesson view raster encoders render app tests bench fuzz)
mapfile -t sources < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[[ ${#sources[@]} -gt 0 ]] || { echo "check-style: no sources found" >&2; exit 1; }
echo "check-style: clang-format on ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

# The generated sources (moc) must exist for the window's files to be read.
AFFINELAB_BUILD_DIR=$build_dir "$root/scripts/build.sh" >/dev/null
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep -E '\.cpp$' | grep -v '^fuzz/')
echo "check-style: clang-tidy on ${#units[@]} files"
run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" "${units[@]/#/$root/}" >"$build_dir/clang-tidy.log" 2>&1 || {
  grep -E -A3 'error:|warning:' "$build_dir/clang-tidy.log" | head -n 60
  echo "check-style: clang-tidy found problems (all of them in $build_dir/clang-tidy.log)" >&2
  exit 1
}
echo "check-style: clean"
