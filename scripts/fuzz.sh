#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each of them, side by side, for a bounded
# time; fails on any finding (crash, hang, sanitizer report or broken property).
# Usage: scripts/fuzz.sh [seconds-per-target, default 60] [target ...]
# The build and the corpora grown by the runs go to build-fuzz/ (or the folder
# named by AFFINELAB_FUZZ_BUILD_DIR); an input that finds something is kept
# there as artifacts/<target>-crash-..., to be replayed with
#   build-fuzz/<target> <file>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(figure_loader text_to_float format_number lesson_reader)
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: the time per target must be a whole number of seconds, not '$seconds'" >&2
  exit 2
fi

# clang 14 and its compiler runtime, which holds libFuzzer and the sanitizers.
"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev

cmake -S "$root/fuzz" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

mkdir -p "$build_dir/artifacts"
pids=()
for target in "${targets[@]}"; do
  # New inputs go to the first folder, in the build; the seeds are the
  # target's own tricky cases and, for the loader, the bundled figures and the
  # test fixtures as they are; for the lesson reader, the bundled lesson.
  folders=("$build_dir/corpus/$target" "$root/fuzz/corpus/$target")
  if [[ $target == figure_loader ]]; then
    folders+=("$root/data" "$root/tests/data")
  fi
  if [[ $target == lesson_reader ]]; then
    mkdir -p "$build_dir/corpus/lesson_reader_bundled"
    cp "$root"/data/*.affinelab "$build_dir/corpus/lesson_reader_bundled/"
    folders+=("$build_dir/corpus/lesson_reader_bundled")
  fi
  mkdir -p "${folders[0]}"
  # A double is 8 bytes; figure files and typed numbers are short texts, and
  # lessons a few states long.
  options=(-max_len=4096)
  if [[ $target == lesson_reader ]]; then
    options=(-max_len=16384)
  fi
  if [[ $target == format_number ]]; then
    options=(-max_len=8)
  fi
  if [[ -f "$root/fuzz/$target.dict" ]]; then
    options+=("-dict=$root/fuzz/$target.dict")
  fi
  "$build_dir/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -use_value_profile=1 -entropic_scale_per_exec_time=1 -print_final_stats=1 \
    -artifact_prefix="$build_dir/artifacts/$target-" "${options[@]}" "${folders[@]}" \
    >"$build_dir/$target.log" 2>&1 &
  pids+=($!)
done

failed=()
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    status=ok
  else
    status=FAILED
    failed+=("$target")
  fi
  echo "=== fuzz_$target: $status"
  if [[ $status == ok ]]; then
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^Done ' "$build_dir/$target.log" || true
    grep -E '^#[0-9]+.*(DONE|pulse)' "$build_dir/$target.log" | tail -n 1 || true
  else
    tail -n 60 "$build_dir/$target.log"
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: findings in ${failed[*]}; inputs in $build_dir/artifacts/" >&2
  exit 1
fi
echo "fuzz: no findings in ${targets[*]} after ${seconds} s each"
