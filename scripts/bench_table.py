#!/usr/bin/env python3
"""Prints the Markdown table of scripts/bench.sh from the benchmarks' JSON results.

Usage: bench_table.py FOLDER, where FOLDER holds press.json, load.json and
startup.json as Google Benchmark writes them (--benchmark_out_format=json).
A part whose results are missing is reported as not run; the others still print.
Results run with --benchmark_repetitions give their medians.
"""
import json
import sys


class Results:
    def __init__(self, folder):
        self.runs = {}
        self.context = {}
        for program in ("press", "load", "startup"):
            try:
                with open(f"{folder}/{program}.json") as f:
                    data = json.load(f)
            except FileNotFoundError:
                continue
            self.context[program] = data.get("context", {})
            for b in data["benchmarks"]:
                if b.get("run_type") == "aggregate":
                    if b.get("aggregate_name") == "median":
                        self.runs[b["run_name"]] = b
                else:
                    self.runs.setdefault(b["name"], b)

    def ms(self, name):
        b = self.runs[name]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        return b["real_time"] * scale

    def cpu_ms(self, name):
        b = self.runs[name]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        return b["cpu_time"] * scale

    def mbps(self, name):
        return self.runs[name]["bytes_per_second"] / 1e6

    def counter(self, name, counter):
        return self.runs[name][counter]


def verdict(met, how):
    return ("yes, " if met else "**no**, ") + how


def at_most(value, limit, unit="ms"):
    """The Met column for a measure with an upper limit."""
    if value <= limit:
        return verdict(True, f"{limit / value:.1f}× under" if value > 0 else "")
    return verdict(False, f"{value / limit:.1f}× over the {limit:g} {unit}")


class Table:
    def __init__(self, results):
        self.r = results
        self.rows = []

    def add(self, measure, result, goal="", met=""):
        self.rows.append((measure, result, goal, met))

    def threads(self):
        threads = self.r.counter("BM_Press/100", "threads")
        cpus = self.r.context["press"].get("num_cpus", "?")
        self.add("Threads in use (Qt's pool), processors seen", f"{threads:.0f} of {cpus}")

    def press(self):
        goals = {100_000: 4.0, 1_000_000: 16.0}
        for n in (100, 10_000, 100_000, 1_000_000):
            t = self.r.ms(f"BM_Press/{n}")
            if n in goals:
                self.add(f"Press, {n:,} vertices", f"{t:.2f} ms", f"≤ {goals[n]:g} ms", at_most(t, goals[n]))
            else:
                self.add(f"Press, {n:,} vertices", f"{t:.2f} ms")
        for n in (100_000, 1_000_000):
            self.add(f"Press at {n:,}: picture / ApplyMatrix / fields and table",
                     f"{self.r.ms(f'BM_PaintPicture/{n}'):.2f} / {self.r.ms(f'BM_ApplyMatrix/{n}'):.2f} / "
                     f"{self.r.ms(f'BM_ShowMatrixAndTable/{n}'):.2f} ms")
        small = self.r.ms("BM_ShowMatrixAndTable/100")
        large = self.r.ms("BM_ShowMatrixAndTable/1000000")
        ratio = large / small
        self.add("Fields and table refresh, 1,000,000 ÷ 100 vertices",
                 f"×{ratio:.2f} ({large:.2f} ms ÷ {small:.2f} ms)", "what is visible, not N: ≤ ×1.5",
                 verdict(ratio <= 1.5, f"×{ratio:.2f}"))

    def undo_row(self, measure, undo, press):
        """Undo and redo run the refresh a press runs, between the two states
        that the arrows of "Перенос фигуры" go between when pressed right and
        left in turn. Both times are shown; the verdict is on the processor
        time of all threads, the work done, which the other programs of a
        shared machine disturb less than the real time of a pool of threads;
        10 % allows for the noise of separate measurements."""
        undo, press = undo + "/process_time", press + "/process_time"
        u, p = self.r.ms(undo), self.r.ms(press)
        uc, pc = self.r.cpu_ms(undo), self.r.cpu_ms(press)
        self.add(measure, f"{u:.2f} ms, processor {uc:.2f} ms (the arrows: {p:.2f} ms, {pc:.2f} ms)",
                 "≤ a press, within 10 %", verdict(uc <= 1.1 * pc, f"×{uc / pc:.2f} a press"))

    def undo(self):
        for n in (100, 10_000, 100_000, 1_000_000):
            self.undo_row(f"Undo or redo, {n:,} vertices", f"BM_Undo/{n}", f"BM_PressArrows/{n}")
        self.undo_row("Undo or redo with the protocol open on 10,000 steps (its list painted too), "
                      "1,000,000 vertices", "BM_UndoProtocolOpen/1000000", "BM_PressArrows/1000000")

    def figures(self):
        figures = (
            ("repeated_long_edges/1000000", "one long edge 1,000,000 times, both directions"),
            ("shuffled_star/100000", "a star of 100,000 edges in shuffled order"),
            ("shuffled_star/1000000", "a star of 1,000,000 edges in shuffled order"),
            ("random_segments/1000000", "1,000,000 random long segments"),
        )
        for name, label in figures:
            t = self.r.ms(f"BM_PressFigure/{name}")
            self.add(f"Press (and repaint), {label}", f"{t:.1f} ms", "≤ 100 ms", at_most(t, 100.0))
        for name, label in figures:
            self.undo_row(f"Undo or redo (and repaint), {label}", f"BM_UndoFigure/{name}",
                          f"BM_PressArrowsFigure/{name}")

    def handlers(self):
        opened = self.r.ms("BM_HandlerOpen/1000000/iterations:5")
        spin = self.r.ms("BM_HandlerSpin/1000000")
        self.add("Handler: open a figure of 1,000,000 vertices and edges (read, fitted, painted)",
                 f"{opened:.1f} ms", "≤ 100 ms", at_most(opened, 100.0))
        resize = self.r.ms("BM_HandlerResize/1000000")
        self.add("Handler: a step of the edge field on 1,000,000 random segments", f"{spin:.1f} ms",
                 "≤ 100 ms", at_most(spin, 100.0))
        self.add("Handler: the window resized, on 1,000,000 random segments", f"{resize:.1f} ms",
                 "≤ 100 ms", at_most(resize, 100.0))
        svg = self.r.runs["BM_SaveSvg/1000000/iterations:3"]
        self.add("Saving the 1,000,000 random segments as SVG (every distinct line, busy cursor)",
                 f"{self.r.ms(svg['name']) / 1000:.1f} s, {svg['MB']:.0f} MB", "exempt from the 100 ms")

    def load(self):
        chars = self.r.mbps("BM_BaselineFromChars")
        stream = self.r.mbps("BM_BaselineIfstream")
        for name, label in (("BM_ReadFigureFile", "ReadFigureFile"), ("BM_LoadFigure", "LoadFigure")):
            speed = self.r.mbps(name)
            self.add(f"Loading 1,000,000 vertices + 1,000,000 edges, {label}",
                     f"{speed:.0f} MB/s ({self.r.ms(name):.0f} ms)", "≥ ½ from_chars, well ahead of ifstream",
                     verdict(speed >= chars / 2 and speed >= 2 * stream,
                             f"{speed / chars:.2f}× from_chars, {speed / stream:.1f}× ifstream"))
        self.add("Loading, baseline: whole file + std::from_chars", f"{chars:.0f} MB/s")
        self.add("Loading, baseline: std::ifstream >>", f"{stream:.0f} MB/s")

    def startup(self):
        form = self.r.runs["BM_StartForm/iterations:30/manual_time"]
        bare = self.r.runs["BM_StartBare/iterations:30/manual_time"]
        text = self.r.runs["BM_StartBareText/iterations:30/manual_time"]
        self.add("Start-up to first painted frame, Form1 with House.txt",
                 f"{form['inside_ms']:.1f} ms in process ({self.r.ms(form['name']):.1f} ms with process start)")
        self.add("Start-up, bare QWidget of the same size",
                 f"{bare['inside_ms']:.1f} ms in process ({self.r.ms(bare['name']):.1f} ms with process start)")
        self.add("Start-up, bare QWidget painting one line of text (the fonts alone)",
                 f"{text['inside_ms']:.1f} ms in process, ×{text['inside_ms'] / bare['inside_ms']:.2f} bare")
        ratio = form["inside_ms"] / text["inside_ms"]
        self.add("Start-up, Form1 ÷ the text-only window", f"×{ratio:.2f} in process "
                 f"(×{form['inside_ms'] / bare['inside_ms']:.2f} the bare window)", "≤ ×1.3",
                 verdict(ratio <= 1.3, f"×{ratio:.2f}"))
        peak = self.r.runs["BM_PeakMemory/1000000/iterations:3/manual_time"]
        self.add("Peak memory (VmHWM), window with 1,000,000 vertices loaded and painted",
                 f"{peak['VmHWM_MiB']:.0f} MiB (with House.txt: {form['VmHWM_MiB']:.0f} MiB)")

    def build(self):
        for part in (self.threads, self.press, self.undo, self.figures, self.handlers, self.load, self.startup):
            try:
                part()
            except KeyError as missing:
                self.add(f"{part.__name__}: not run ({missing.args[0]})", "")

    def markdown(self):
        lines = ["| Measure | Result | Goal | Met |", "|---|---|---|---|"]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    table = Table(Results(sys.argv[1]))
    table.build()
    print(table.markdown())


if __name__ == "__main__":
    main()
