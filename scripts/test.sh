#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; checks the sources'
# format and clang-tidy's checks (scripts/check-style.sh); then builds and runs
# every test once more under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/test-sanitized.sh), and the tests that run on several threads under
# ThreadSanitizer (scripts/test-tsan.sh). Ends with CTest's summary of that
# last run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
"$root/scripts/check-style.sh"
"$root/scripts/test-sanitized.sh"
"$root/scripts/test-tsan.sh"
