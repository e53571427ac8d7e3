#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitized/ (or the folder named by
# AFFINELAB_SANITIZED_BUILD_DIR) and runs every test there. Any sanitizer
# report, a leak included, fails its test; ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_SANITIZED_BUILD_DIR:-$root/build-sanitized}
"$root/scripts/install-deps.sh"

# The first report stops the test that made it, undefined behaviour included;
# the same options as the "sanitizers" test preset of CMakePresets.json, here
# also for the test discovery that runs during the build.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The "sanitizers" preset: the compiler and linker flags, no benchmarks.
cd "$root"
cmake --preset sanitizers -B "$build_dir"
cmake --build "$build_dir" --parallel "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
