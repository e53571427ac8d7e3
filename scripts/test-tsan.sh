#!/usr/bin/env bash
# Builds the tests that run work on several threads (CTest's label "threads":
# ApplyMatrix's, the painter's, the rasterizer's, and the window's on large
# figures and where it paints through the task runner: the motion, the
# history and the protocol) with ThreadSanitizer in build-tsan/ (or the folder named by
# AFFINELAB_TSAN_BUILD_DIR) and runs them there. Any report fails its test;
# ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_TSAN_BUILD_DIR:-$root/build-tsan}
"$root/scripts/install-deps.sh"

# The first report stops the test that made it; the same options as the
# "tsan" test preset of CMakePresets.json, here also for the test discovery
# that runs during the build.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/tsan.supp"

# The "tsan" preset: the compiler and linker flags, no benchmarks, and only
# the tests that the label selects are built.
cd "$root"
cmake --preset tsan -B "$build_dir"
cmake --build "$build_dir" --target threaded_tests --parallel "$(nproc)"
ctest --test-dir "$build_dir" --label-regex '^threads$' --output-on-failure --parallel "$(nproc)"
