#!/usr/bin/env bash
# Installs what is missing, builds in RelWithDebInfo, runs every benchmark
# twice, on all processors and on two (taskset -c 0,1, so that Qt's thread
# pool sees 2 threads), and prints one Markdown table of both columns against
# their goals (scripts/bench_table.py makes it from the JSON results). Each
# result is the median of AFFINELAB_BENCH_REPETITIONS repetitions (5 unless
# set; never fewer), with their spread.
#
# The benchmarks run on the offscreen platform; generated figure files and the
# raw JSON results go to a temporary folder that is removed at the end (set
# AFFINELAB_BENCH_KEEP=1 to keep it and print its name).
# Usage: scripts/bench.sh [extra Google Benchmark options for every program]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build}
repetitions=${AFFINELAB_BENCH_REPETITIONS:-5}
((repetitions >= 5)) || { echo "bench: at least 5 repetitions" >&2; exit 2; }

"$root/scripts/install-deps.sh" python3 util-linux >&2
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

# One program a part of the table; a new program needs only its name here.
programs=(press load startup animation lesson task_check)
# The columns: a name (a folder of results) and how its programs are started.
run_column() {
  local column=$1
  shift
  mkdir -p "$work/$column"
  for program in "${programs[@]}"; do
    echo "== $column: bench_$program" >&2
    "$@" "$build_dir/bench/bench_$program" --benchmark_out="$work/$column/$program.json" \
      --benchmark_out_format=json --benchmark_repetitions="$repetitions" \
      --benchmark_display_aggregates_only=true "${extra[@]}" >&2
  done
}
extra=("$@")
run_column all env
run_column two taskset -c 0,1

python3 "$root/scripts/bench_table.py" "$work"
