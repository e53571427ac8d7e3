#!/usr/bin/env python3
"""Prints the Markdown table of scripts/bench.sh from the benchmarks' JSON results.

Usage: bench_table.py FOLDER. FOLDER holds one subfolder per column, all/ (every
processor) and two/ (the same programs under taskset -c 0,1), each with the
JSON files Google Benchmark wrote (--benchmark_out_format=json), one per
program, run with --benchmark_repetitions. Every result is the median of a
benchmark's repetitions with their spread, lowest to highest, in brackets. A
measure whose results are missing from a column reads "not run" there; the
rest still prints.

To add a row, add a Row to ROWS: a label, what to show (a Measure), and
optionally a Goal, which is judged in each column on its own.
"""
import glob
import json
import math
import os
import statistics
import sys

# Each column: its folder of results, its title, and its short name in the Met cell.
COLUMNS = (("all", "All processors", "all"), ("two", "Two processors (`taskset -c 0,1`)", "two"))


class Column:
    """The repetitions of every benchmark of one column, by run name."""

    def __init__(self, folder):
        self.runs = {}
        self.context = {}
        for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
            with open(path) as f:
                data = json.load(f)
            context = data.get("context", {})
            self.context.setdefault("num_cpus", context.get("num_cpus"))
            if context.get("load_avg"):
                self.context.setdefault("load", []).append(context["load_avg"][0])
            for b in data["benchmarks"]:
                if b.get("run_type", "iteration") == "iteration" and "error_occurred" not in b:
                    self.runs.setdefault(b.get("run_name", b["name"]), []).append(b)

    def values(self, name, field):
        """One value a repetition of the named benchmark; KeyError when it did not run."""
        runs = self.runs.get(name)
        if not runs:
            raise KeyError(name)
        if field == "ms":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
            return [b["real_time"] * scale[b["time_unit"]] for b in runs]
        if field == "cpu ms":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
            return [b["cpu_time"] * scale[b["time_unit"]] for b in runs]
        if field == "MB/s":
            return [b["bytes_per_second"] / 1e6 for b in runs]
        return [b[field] for b in runs]


class Stat:
    """The median of a measure's repetitions, and their lowest and highest."""

    def __init__(self, values):
        self.median = statistics.median(values)
        self.low = min(values)
        self.high = max(values)

    def text(self, digits=None, unit=""):
        """digits after the point, or by default three significant digits of the median."""
        if digits is None:
            digits = max(0, 2 - math.floor(math.log10(abs(self.median)))) if self.median else 0
        unit = f" {unit}" if unit else ""
        return f"{self.median:.{digits}f}{unit} ({self.low:.{digits}f}–{self.high:.{digits}f})"


# Measures: each takes a Column and gives a Stat (stat) and the cell's text (show).
class Measure:
    def __init__(self, name, field="ms", digits=None, unit="ms"):
        self.name, self.field, self.digits, self.unit = name, field, digits, unit

    def stat(self, column):
        return Stat(column.values(self.name, self.field))

    def show(self, column):
        stat = self.stat(column)
        if self.unit == "ms" and stat.median < 0.1:
            return Stat([v * 1e3 for v in (stat.median, stat.low, stat.high)]).text(self.digits, "µs")
        return stat.text(self.digits, self.unit)


def time(name, digits=None):
    return Measure(name, "ms", digits, "ms")


def counter(name, field, digits=1, unit=""):
    return Measure(name, field, digits, unit)


class Speed(Measure):
    """A reading speed, with the time of one read beside it."""

    def __init__(self, name):
        super().__init__(name, "MB/s", 0, "MB/s")

    def show(self, column):
        return f"{super().show(column)}, {Stat(column.values(self.name, 'ms')).median:.0f} ms"


class Ratio(Measure):
    """One measure over another, repetition by repetition."""

    def __init__(self, top, bottom, digits=2):
        super().__init__(top.name, digits=digits, unit="")
        self.top, self.bottom = top, bottom

    def stat(self, column):
        tops = column.values(self.top.name, self.top.field)
        bottoms = column.values(self.bottom.name, self.bottom.field)
        return Stat([t / b for t, b in zip(tops, bottoms)])

    def show(self, column):
        return "×" + self.stat(column).text(self.digits)


class Difference(Measure):
    """One measure less another, repetition by repetition."""

    def __init__(self, top, bottom, digits=None):
        super().__init__(top.name, digits=digits, unit="ms")
        self.top, self.bottom = top, bottom

    def stat(self, column):
        tops = column.values(self.top.name, self.top.field)
        bottoms = column.values(self.bottom.name, self.bottom.field)
        return Stat([t - b for t, b in zip(tops, bottoms)])


class Threads(Measure):
    """Qt's pool threads in use, of the processors the machine has."""

    def __init__(self, name):
        super().__init__(name, "threads", 0, "")

    def show(self, column):
        return f"{self.stat(column).median:.0f} of {column.context.get('num_cpus') or '?'}"


def times(ratio):
    return f"{ratio:.2f}×" if ratio < 2 else f"{ratio:.1f}×"


# Goals: each judges a column and gives (met, how).
class AtMost:
    """The median at most limit; unit "×" for a ratio."""

    def __init__(self, measure, limit, unit="ms", why=""):
        self.measure, self.limit, self.unit = measure, limit, unit
        self.text = (f"≤ ×{limit:g}" if unit == "×" else f"≤ {limit:g} {unit}") + (f" ({why})" if why else "")

    def judge(self, column):
        value = self.measure.stat(column).median
        if self.unit == "×":
            return value <= self.limit, f"×{value:.2f}"
        if value <= self.limit:
            return True, f"{times(self.limit / value)} under" if value > 0 else "under"
        return False, f"{times(value / self.limit)} the {self.limit:g} {self.unit}"


class LoadingSpeed:
    """At least half the speed of the whole file + from_chars, and at least
    twice that of ifstream, measured in the same column."""

    text = "≥ ½ from_chars, ≥ 2× ifstream"

    def __init__(self, name):
        self.chars = Ratio(Measure(name, "MB/s"), Measure("BM_BaselineFromChars", "MB/s"))
        self.stream = Ratio(Measure(name, "MB/s"), Measure("BM_BaselineIfstream", "MB/s"))

    def judge(self, column):
        chars = self.chars.stat(column).median
        stream = self.stream.stat(column).median
        return chars >= 0.5 and stream >= 2.0, f"{chars:.2f}× from_chars, {stream:.1f}× ifstream"


class MemoryBound:
    """The peak at most 1.25 × (the model's tables + Qt's own), Qt's own being
    the peak of the window with House.txt in the same column."""

    # Three tables of 1,000,000 vertices (24 bytes each) and 1,000,000 edges (8 bytes).
    TABLES_MIB = 1_000_000 * (3 * 24 + 8) / 2**20

    def __init__(self, measure, qt):
        self.measure, self.qt = measure, qt
        self.text = f"≤ 1.25 × (the model's tables, {self.TABLES_MIB:.0f} MiB, + Qt's own: the House window)"

    def judge(self, column):
        value = self.measure.stat(column).median
        limit = 1.25 * (self.TABLES_MIB + self.qt.stat(column).median)
        if value <= limit:
            return True, f"{value:.0f} of {limit:.0f} MiB"
        return False, f"{value / limit:.2f}× the {limit:.0f} MiB"


class AtLeast:
    """The median at least limit."""

    def __init__(self, measure, limit, text):
        self.measure, self.limit, self.text = measure, limit, text

    def judge(self, column):
        value = self.measure.stat(column).median
        return value >= self.limit, f"{value:.2f}"


class FramesPainted(Measure):
    """The frames a motion played in real time painted, of those its clock
    asked for; the stat is their share."""

    def __init__(self, name):
        super().__init__(name, "frames painted", 2, "")

    def stat(self, column):
        painted = column.values(self.name, "frames painted")
        requested = column.values(self.name, "frames requested")
        return Stat([p / r for p, r in zip(painted, requested)])

    def show(self, column):
        painted = Stat(column.values(self.name, "frames painted")).median
        requested = Stat(column.values(self.name, "frames requested")).median
        return f"{painted:.0f} of {requested:.0f}"


class OnTime:
    """A motion ends on time: the clock's 500 ms, the tick of 16 ms that finds
    it run out, the frame being painted then and the state's own picture, a
    frame taking at least a tick."""

    text = "on time: ≤ 500 ms + a tick + two frames"

    def __init__(self, measure, frame):
        self.measure, self.frame = measure, frame

    def judge(self, column):
        limit = 500.0 + 16.0 + 2 * max(self.frame.stat(column).median, 16.0)
        value = self.measure.stat(column).median
        return value <= limit, f"{value:.0f} of {limit:.0f} ms"


class Row:
    def __init__(self, label, measure, goal=None):
        self.label, self.measure, self.goal = label, measure, goal


def press_rows():
    goals = {100_000: 4.0, 1_000_000: 16.0}
    sizes = (100, 10_000, 100_000, 1_000_000)
    rows = []
    for n in sizes:
        press = time(f"BM_Press/{n}")
        goal = AtMost(press, goals[n]) if n in goals else None
        rows.append(Row(f"Press, {n:,} vertices", press, goal))
    for part, label in (("BM_PaintPicture", "the picture alone"), ("BM_ApplyMatrix", "ApplyMatrix alone"),
                        ("BM_ShowMatrixAndTable", "fields and table alone")):
        for n in sizes:
            rows.append(Row(f"Press at {n:,} vertices: {label}", time(f"{part}/{n}")))
    refresh = Ratio(time("BM_ShowMatrixAndTable/1000000"), time("BM_ShowMatrixAndTable/100"))
    rows.append(Row("Fields and table refresh, 1,000,000 ÷ 100 vertices", refresh,
                    AtMost(refresh, 1.5, "×", "what is visible, not N")))
    return rows


def figure_rows():
    figures = (
        ("repeated_long_edges/1000000", "one long edge 1,000,000 times, both directions"),
        ("shuffled_star/100000", "a star of 100,000 edges in shuffled order"),
        ("shuffled_star/1000000", "a star of 1,000,000 edges in shuffled order"),
        ("random_segments/1000000", "1,000,000 random long segments"),
    )
    rows = []
    for name, label in figures:
        press = time(f"BM_PressFigure/{name}")
        rows.append(Row(f"Press (and repaint), {label}", press, AtMost(press, 100.0)))
    return rows


def overlay_rows():
    """A press with the four items of the picture's menu on: their geometry,
    the legend's corner searched over every edge, their drawing beneath the
    figures; beside it, the press without them."""
    cases = [(f"BM_PressOverlays/{n}", f"BM_Press/{n}", f"{n:,} vertices") for n in (100, 100_000, 1_000_000)]
    cases.append(("BM_PressOverlaysFigure/random_segments/1000000", "BM_PressFigure/random_segments/1000000",
                  "1,000,000 random long segments"))
    rows = []
    for overlays, press, label in cases:
        rows.append(Row(f"Press with the four overlays on, {label}", time(overlays)))
        rows.append(Row(f"Press with the four overlays on ÷ without them, {label}",
                        Ratio(time(overlays), time(press))))
    return rows


def handler_rows():
    handlers = (
        ("BM_HandlerOpen/1000000/iterations:5", "open a figure of 1,000,000 vertices and edges (read, fitted, painted)"),
        ("BM_HandlerSpin/1000000", "a step of the edge field on 1,000,000 random segments"),
        ("BM_HandlerResize/1000000", "the window resized, on 1,000,000 random segments"),
    )
    rows = []
    for name, label in handlers:
        handler = time(name)
        rows.append(Row(f"Handler: {label}", handler, AtMost(handler, 100.0)))
    return rows


def undo_rows():
    """Undo and redo run the refresh a press runs, between the two states that
    the arrows of "Перенос фигуры" go between when pressed right and left in
    turn. The goal is judged on the processor time of all threads, the work
    done, which the other programs of a shared machine disturb less than the
    real time of a pool of threads; 10 % allows for the noise of separate
    measurements."""
    rows = []
    cases = [(f"BM_Undo/{n}", f"BM_PressArrows/{n}", f"{n:,} vertices") for n in (100, 10_000, 100_000, 1_000_000)]
    cases.append(("BM_UndoProtocolOpen/1000000", "BM_PressArrows/1000000",
                  "1,000,000 vertices, the protocol open on 10,000 steps (the rows it changed painted too)"))
    for undo, press, label in cases:
        undo, press = undo + "/process_time", press + "/process_time"
        rows.append(Row(f"Undo or redo, {label}", time(undo)))
        work = Ratio(Measure(undo, "cpu ms"), Measure(press, "cpu ms"))
        rows.append(Row(f"Undo or redo ÷ a press of the arrows, processor time, {label}", work,
                        AtMost(work, 1.1, "×", "no more than a press, within 10 %")))
    rows.append(Row("Undo or redo: what the open protocol adds, its two rows painted (processor time)",
                    time("BM_ProtocolTwoRows/process_time")))
    return rows


def motion_rows():
    """A frame of a step's motion costs no more than a press (it does all a
    press does but the fields and the table, so where the transform and the
    picture are nearly all of a press the two are alike; 10 % allows for the
    noise of separate measurements), and at 100,000 vertices it is painted
    within the 16 ms at which the clock asks for frames. Played in real time,
    a half-second motion paints at least 28 of its 30 frames there, drops
    frames above it, and ends on time either way."""
    rows = []
    for n in (100_000, 1_000_000):
        frame = time(f"BM_MotionFrame/{n}")
        rows.append(Row(f"Motion: a frame, {n:,} vertices", frame, AtMost(frame, 16.0) if n == 100_000 else None))
        share = Ratio(frame, time(f"BM_Press/{n}"))
        rows.append(Row(f"Motion: a frame ÷ a press, {n:,} vertices", share,
                        AtMost(share, 1.1, "×", "no more than a press, within 10 %")))
    for n in (100_000, 1_000_000):
        played = f"BM_MotionPlayed/{n}/iterations:6/manual_time"
        if n == 100_000:
            rows.append(Row(f"Motion: frames painted in a half-second step, {n:,} vertices", FramesPainted(played),
                            AtLeast(FramesPainted(played), 28 / 30, "≥ 28 of 30")))
        else:
            rows.append(Row(f"Motion: frames painted in a half-second step, {n:,} vertices",
                            FramesPainted(played)))
        rows.append(Row(f"Motion: a half-second step, from the press to the state's own picture, {n:,} vertices",
                        time(played), OnTime(time(played), time(f"BM_MotionFrame/{n}"))))
    return rows


def export_rows():
    svg = "BM_SaveSvg/1000000/iterations:3"
    return [
        Row("Saving the 1,000,000 random segments as SVG (every distinct line; busy cursor shown)", time(svg)),
        Row("The SVG file of the 1,000,000 random segments", counter(svg, "MB", 0, "MB")),
    ]


def animation_rows():
    """"Сохранить анимацию…" from the handler to the file renamed into place.
    The memory is the resident peak beyond what the process held before, in
    frames of the picture's size: it stays a few frames whatever the length,
    the protocol's near its last step's."""
    protocol = "BM_AnimationHouseProtocol/iterations:1"
    last = "BM_AnimationHouseLastStep/iterations:1"
    large = "BM_AnimationLargeStep/100000/iterations:1"
    webp = "BM_AnimationHouseProtocolWebp/iterations:1"
    peak = counter(protocol, "peak frames", 1, "frames")
    return [
        Row("Animation: a 30-step House protocol to GIF (391 frames)", time(protocol), AtMost(time(protocol), 3000.0)),
        Row("Animation: a single step to GIF, 100,000 vertices (14 frames)", time(large), AtMost(time(large), 2000.0)),
        Row("Animation: peak memory beyond the window's, the 30-step protocol", peak,
            AtMost(peak, 8.0, "frames", "a few frames")),
        Row("Animation: peak memory beyond the window's, its last step alone", counter(last, "peak frames", 1, "frames")),
        Row("Animation: peak memory beyond the window's, a step of 100,000 vertices",
            counter(large, "peak MB", 0, "MB")),
        Row("Animation: the GIF of the 30-step protocol", counter(protocol, "file MB", 2, "MB")),
        Row("Animation: the same protocol to WebP, lossless", time(webp)),
        Row("Animation: the WebP of the 30-step protocol", counter(webp, "file MB", 2, "MB")),
        Row("Animation: peak memory beyond the window's, the protocol to WebP (the encoder's own)",
            counter(webp, "peak MB", 0, "MB")),
    ]


def lesson_rows():
    """Opening a lesson as the window opens it, read, checked, every step
    replayed, shown and painted; beside it the same figure in a lesson of its
    load alone, so that the difference is what the steps cost beyond reading
    the figure."""
    rows = []
    for name, label in (("BM_OpenLessonHouse/{}", "the House"),
                        ("BM_OpenLessonCircle/{}/100000", "100,000 vertices")):
        steps, alone = time(name.format(10_000)), time(name.format(0))
        rows.append(Row(f"Opening a lesson of 10,000 steps, {label}", steps))
        rows.append(Row(f"Opening a lesson of its load alone, {label}", alone))
        beyond = Difference(steps, alone)
        rows.append(Row(f"Opening a lesson: the 10,000 steps beyond loading its figure, {label}", beyond,
                        AtMost(beyond, 100.0)))
    return rows


def task_check_rows():
    """Whether the figure has reached the task's target, as the window asks
    after every step: its edges matched one to one with the target's, indexed
    when the task opened."""
    n = 100_000
    rows = []
    for name, label in (("BM_CheckInOrder", "reached with the target's numbering"),
                        ("BM_CheckReachedFigure", "reached with every vertex renumbered"),
                        ("BM_CheckShuffledFigure", "reached with every vertex renumbered, edges shuffled"),
                        ("BM_CheckMissedFigure", "missed")):
        check = time(f"{name}/{n}")
        rows.append(Row(f"Task check after a step, {n:,} vertices, {label}", check,
                        AtMost(check, 4.0, why="on top of the press")))
    rows.append(Row(f"Task: the target indexed when the task opens, {n:,} vertices", time(f"BM_IndexTarget/{n}")))
    return rows


def load_rows():
    rows = []
    for name, label in (("BM_ReadFigureFile", "ReadFigureFile"), ("BM_LoadFigure", "LoadFigure")):
        rows.append(Row(f"Loading 1,000,000 vertices + 1,000,000 edges, {label}", Speed(name),
                        LoadingSpeed(name)))
    rows.append(Row("Loading, baseline: whole file + std::from_chars", Speed("BM_BaselineFromChars")))
    rows.append(Row("Loading, baseline: std::ifstream >>", Speed("BM_BaselineIfstream")))
    return rows


def startup_rows():
    form = "BM_StartForm/iterations:30/manual_time"
    bare = "BM_StartBare/iterations:30/manual_time"
    text = "BM_StartBareText/iterations:30/manual_time"
    started = time(form)
    peak = counter("BM_PeakMemory/1000000/iterations:3/manual_time", "VmHWM_MiB", 0, "MiB")
    house = counter(form, "VmHWM_MiB", 0, "MiB")
    return [
        Row("Start-up to first painted frame, Form1 with House.txt, from the process start", started,
            AtMost(started, 50.0)),
        Row("Start-up, the same in process (from the QApplication)", counter(form, "inside_ms", unit="ms")),
        Row("Start-up, bare QWidget of the same size, from the process start", time(bare)),
        Row("Start-up, bare QWidget, in process", counter(bare, "inside_ms", unit="ms")),
        Row("Start-up, bare QWidget painting one line of text (the fonts alone), in process",
            counter(text, "inside_ms", unit="ms")),
        Row("Start-up in process, Form1 ÷ the text-only window",
            Ratio(counter(form, "inside_ms"), counter(text, "inside_ms"))),
        Row("Peak memory (VmHWM), window with 1,000,000 vertices loaded and painted", peak,
            MemoryBound(peak, house)),
        Row("Peak memory (VmHWM), window with House.txt", house),
    ]


ROWS = [Row("Threads in use (Qt's pool), of the machine's processors", Threads("BM_Press/100"))]
ROWS += (press_rows() + figure_rows() + overlay_rows() + handler_rows() + undo_rows() + motion_rows() + animation_rows() + export_rows()
         + lesson_rows() + task_check_rows() + load_rows() + startup_rows())


def cell(function):
    try:
        return function()
    except KeyError as missing:
        return f"not run ({missing.args[0]})"


def verdict(row, columns):
    """The Met cell: yes when the goal holds in every column that ran."""
    judged = []
    for (_, _, where), column in zip(COLUMNS, columns):
        try:
            judged.append((where, *row.goal.judge(column)))
        except KeyError:
            pass
    if not judged:
        return "not run"
    met = all(ok for _, ok, _ in judged)
    hows = "; ".join(f"{where}: {how}" for where, _, how in judged)
    return ("yes, " if met else "**no**, ") + hows


def markdown(columns):
    titles = [title for _, title, _ in COLUMNS]
    lines = ["| Measure | " + " | ".join(titles) + " | Goal | Met |", "|---" * (len(titles) + 3) + "|"]
    for row in ROWS:
        cells = [row.label] + [cell(lambda c=c: row.measure.show(c)) for c in columns]
        cells += [row.goal.text, verdict(row, columns)] if row.goal else ["", ""]
        lines.append("| " + " | ".join(cells) + " |")
    # Other work on the machine shows in the spread; the load says how much there was.
    loads = [f"{where} {min(c.context['load']):.1f}–{max(c.context['load']):.1f}"
             for (_, _, where), c in zip(COLUMNS, columns) if c.context.get("load")]
    if loads:
        lines += ["", "Load average (1 minute) as each program started: " + "; ".join(loads) + "."]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    columns = [Column(os.path.join(sys.argv[1], folder)) for folder, _, _ in COLUMNS]
    print(markdown(columns))


if __name__ == "__main__":
    main()
