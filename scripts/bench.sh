#!/usr/bin/env bash
# Installs what is missing, builds in RelWithDebInfo, runs every benchmark and
# prints one Markdown table of the results against their goals.
#
# The benchmarks run on the offscreen platform; generated figure files and the
# raw JSON results go to a temporary folder that is removed at the end (set
# AFFINELAB_BENCH_KEEP=1 to keep it and print its name).
# Usage: scripts/bench.sh [extra Google Benchmark options for every program]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${AFFINELAB_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh" python3 >&2
"$root/scripts/build.sh" -DAFFINELAB_BUILD_BENCH=ON >&2

work=$(mktemp -d "${TMPDIR:-/tmp}/affinelab-bench.XXXXXX")
if [[ "${AFFINELAB_BENCH_KEEP:-0}" == 1 ]]; then
  trap 'echo "bench: results kept in $work" >&2' EXIT
else
  trap 'rm -rf "$work"' EXIT
fi
export TMPDIR=$work
export QT_QPA_PLATFORM=offscreen
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
fi

for program in press load startup; do
  echo "== bench_$program" >&2
  "$build_dir/bench/bench_$program" --benchmark_out="$work/$program.json" \
    --benchmark_out_format=json "$@" >&2
done

python3 - "$work" <<'PYTHON'
import json
import sys

work = sys.argv[1]
runs = {}
for program in ("press", "load", "startup"):
    with open(f"{work}/{program}.json") as f:
        for b in json.load(f)["benchmarks"]:
            runs[b["name"]] = b


def ms(name):
    b = runs[name]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale


def mbps(name):
    return runs[name]["bytes_per_second"] / 1e6


def verdict(met, how):
    return ("yes, " if met else "**no**, ") + how


rows = []


def press():
    for n in (100, 10_000, 100_000, 1_000_000):
        t = ms(f"BM_Press/{n}")
        if n == 100_000:
            how = f"{16.0 / t:.1f}× under" if t <= 16.0 else f"{t / 16.0:.1f}× over"
            rows.append((f"Press, {n:,} vertices", f"{t:.2f} ms", "≤ 16 ms", verdict(t <= 16.0, how)))
        else:
            rows.append((f"Press, {n:,} vertices", f"{t:.2f} ms", "", ""))
    big_o = runs["BM_Press_BigO"]
    rms = runs["BM_Press_RMS"]["rms"] * 100
    growth = ms("BM_Press/1000000") / ms("BM_Press/100000")
    rows.append(("Press, complexity (fit to O(N))",
                 f"{big_o['real_coefficient']:.1f} N ns, RMS {rms:.0f} %; "
                 f"×{growth:.1f} from 100,000 to 1,000,000 vertices",
                 "no faster than linear (≤ ×10)", verdict(growth <= 10.0, f"×{growth:.1f} for ×10 vertices")))
    rows.append(("Press at 100,000: picture / ApplyMatrix / matrix and table",
                 f"{ms('BM_PaintPicture/100000'):.2f} / {ms('BM_ApplyMatrix/100000'):.2f} / "
                 f"{ms('BM_ShowMatrixAndTable/100000'):.2f} ms", "", ""))


def load():
    chars = mbps("BM_BaselineFromChars")
    stream = mbps("BM_BaselineIfstream")
    for name, label in (("BM_ReadFigureFile", "ReadFigureFile"), ("BM_LoadFigure", "LoadFigure")):
        speed = mbps(name)
        rows.append((f"Loading 1,000,000 vertices + 1,000,000 edges, {label}",
                     f"{speed:.0f} MB/s ({ms(name):.0f} ms)", "≥ ½ from_chars, well ahead of ifstream",
                     verdict(speed >= chars / 2 and speed >= 2 * stream,
                             f"{speed / chars:.2f}× from_chars, {speed / stream:.1f}× ifstream")))
    rows.append(("Loading, baseline: whole file + std::from_chars", f"{chars:.0f} MB/s", "", ""))
    rows.append(("Loading, baseline: std::ifstream >>", f"{stream:.0f} MB/s", "", ""))


def startup():
    form = runs["BM_StartForm/iterations:30/manual_time"]
    bare = runs["BM_StartBare/iterations:30/manual_time"]
    text = runs["BM_StartBareText/iterations:30/manual_time"]
    inside = form["inside_ms"] / bare["inside_ms"]
    wall = ms(form["name"]) / ms(bare["name"])
    rows.append(("Start-up to first painted frame, Form1 with House.txt",
                 f"{form['inside_ms']:.1f} ms in process ({ms(form['name']):.1f} ms with process start)", "", ""))
    rows.append(("Start-up, bare QWidget of the same size",
                 f"{bare['inside_ms']:.1f} ms in process ({ms(bare['name']):.1f} ms with process start)", "", ""))
    rows.append(("Start-up, Form1 ÷ bare window", f"×{inside:.2f} in process (×{wall:.2f} with process start)",
                 "≤ ×1.3", verdict(inside <= 1.3, f"×{inside:.2f} is {inside / 1.3:.1f}× the limit")))
    rows.append(("Start-up, bare QWidget painting one line of text (the fonts alone)",
                 f"{text['inside_ms']:.1f} ms in process, ×{text['inside_ms'] / bare['inside_ms']:.2f} bare; "
                 f"Form1 is ×{form['inside_ms'] / text['inside_ms']:.2f} this", "", ""))
    peak = runs["BM_PeakMemory/1000000/iterations:3/manual_time"]
    rows.append(("Peak memory (VmHWM), window with 1,000,000 vertices loaded and painted",
                 f"{peak['VmHWM_MiB']:.0f} MiB (with House.txt: {form['VmHWM_MiB']:.0f} MiB)", "", ""))


for part in (press, load, startup):
    try:
        part()
    except KeyError as missing:
        rows.append((f"{part.__name__}: not run ({missing.args[0]})", "", "", ""))

print("| Measure | Result | Goal | Met |")
print("|---|---|---|---|")
for row in rows:
    print("| " + " | ".join(row) + " |")
PYTHON
