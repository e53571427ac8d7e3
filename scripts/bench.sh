#!/usr/bin/env bash
# Installs what is missing, builds in RelWithDebInfo, runs every benchmark and
# prints one Markdown table of the results against their goals
# (scripts/bench_table.py makes it from the JSON results).
#
# The benchmarks run on the offscreen platform; generated figure files and the
# raw JSON results go to a temporary folder that is removed at the end (set
# AFFINELAB_BENCH_KEEP=1 to keep it and print its name).
# Usage: scripts/bench.sh [extra Google Benchmark options for every program]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh" python3 >&2
# The "benchmarks" preset: the release build with the benchmarks asked for.
(cd "$root" && cmake --preset benchmarks -B "$build_dir" && cmake --build "$build_dir" --parallel "$(nproc)") >&2

work=$(mktemp -d "${TMPDIR:-/tmp}/affinelab-bench.XXXXXX")
if [[ "${AFFINELAB_BENCH_KEEP:-0}" == 1 ]]; then
  trap 'echo "bench: results kept in $work" >&2' EXIT
else
  trap 'rm -rf "$work"' EXIT
fi
export TMPDIR=$work
# A 1280 × 1024 screen: the platform's own 800 × 800 is narrower than the window.
export QT_QPA_PLATFORM=offscreen:configfile=$root/tests/screens/1280x1024.json
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
fi

for program in press load startup; do
  echo "== bench_$program" >&2
  "$build_dir/bench/bench_$program" --benchmark_out="$work/$program.json" \
    --benchmark_out_format=json "$@" >&2
done

python3 "$root/scripts/bench_table.py" "$work"
