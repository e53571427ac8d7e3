// One press as the window runs it: UpdateAll (ApplyMatrix, DrawFigure,
// ShowMatrixAndTable) on a real TForm1, followed by the repaint that DrawFigure
// requested, so that the picture is really painted onto the 679 × 488 surface
// in every iteration. The sizes run on closed outlines on a circle; the
// figures of BM_PressFigure have long edges, repeated, reversed or in no
// order; BM_Undo* go back and forth between two steps on the same figures, as
// Ctrl+Z and Ctrl+Y do; BM_Motion* paint the frames of a step's motion;
// BM_Handler* time other handlers of the window on large figures.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QVariantAnimation>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/picture_motion.h"
#include "app/protocol_window.h"
#include "app/unit1.h"
#include "bench/bench_figures.h"
#include "bench/bench_window.h"
#include "geometry/format_number.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "render/figure_painter.h"
#include "render/overlay_painter.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    long long Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    long long count_ = 0;
};

TForm1* Form = nullptr;

// A turn by 15° and a small shift: the red figure overlaps the black one
// without covering it, so both are drawn in full.
TMatrix PressMatrix()
{
    const double angle = 15.0 * std::numbers::pi / 180.0;
    TMatrix m = IdentityMatrix;
    m(0, 0) = std::cos(angle);
    m(0, 1) = std::sin(angle);
    m(1, 0) = -std::sin(angle);
    m(1, 1) = std::cos(angle);
    m(2, 0) = 0.5;
    m(2, 1) = 0.2;
    return m;
}

void LoadFigureFile(const std::filesystem::path& file)
{
    Form->LoadFigureAndFitFields(file.string());
    CurrentMatrix = PressMatrix();
    UpdateAll();
    QCoreApplication::processEvents();
}

void LoadCircle(std::int32_t n)
{
    LoadFigureFile(CircleFigureFile(n));
}

// Every press benchmark runs on the same four figure sizes and fits its cost
// to a line.
void FigureSizes(benchmark::internal::Benchmark* benchmark)
{
    for (const std::int64_t n : {100, 10'000, 100'000, 1'000'000})
        benchmark->Arg(n);
    benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// Presses on the loaded figure, each painted at once.
void Press(benchmark::State& state)
{
    PaintCounter pictures(Form->PaintBox1);
    PaintCounter grid(Form->SG->viewport());
    for (auto _ : state) {
        UpdateAll();
        // DrawFigure asked for a repaint of the surface; this paints it now,
        // together with the grid and the fields ShowMatrixAndTable changed.
        Form->PaintBox1->repaint();
    }
    QCoreApplication::processEvents();
    if (pictures.Count() < static_cast<long long>(state.iterations()))
        state.SkipWithError("the picture was not painted at every press");
    state.counters["pictures/press"] =
        static_cast<double>(pictures.Count()) / static_cast<double>(state.iterations());
    state.counters["grid paints/press"] =
        static_cast<double>(grid.Count()) / static_cast<double>(state.iterations());
    state.counters["threads"] = static_cast<double>(TaskThreads());
}

void BM_Press(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    LoadCircle(n);
    Press(state);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Press)->Apply(FigureSizes);

// Two steps on the loaded figure, made as the window makes them: the press
// matrix typed and applied, then a press of the right arrow of "Перенос
// фигуры"; so that undo and redo go between two states whose red figure
// overlaps the black one, as in BM_Press.
void MakeTwoSteps()
{
    const TMatrix m = PressMatrix();
    for (int i = 0; i < 9; ++i)
        Form->MatrixEdits[i]->setText(QString::fromStdString(ExactNumberText(m(i / 3, i % 3))));
    Form->BitBtn3Click(Form->BitBtn3);
    Form->BitBtn4Click(Form->BitBtn5);
    QCoreApplication::processEvents();
}

// The undo and press benchmarks count the processor time of every thread,
// the work done, beside the real time.

// Ctrl+Z and Ctrl+Y in turn, as the window runs them (the stored matrix
// restored and UpdateAll), each painted at once as a press is; and another
// window's widget, when given, painted where the change marked it, as its
// window's next paint would.
void UndoAndRedo(benchmark::State& state, QWidget* alsoPainted = nullptr)
{
    if (!Form->UndoAction->isEnabled())
        state.SkipWithError("nothing to undo");
    PaintCounter pictures(Form->PaintBox1);
    std::unique_ptr<PaintCounter> others;
    if (alsoPainted != nullptr)
        others = std::make_unique<PaintCounter>(alsoPainted);
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            Form->UndoClick();
        else
            Form->RedoClick();
        undo = !undo;
        Form->PaintBox1->repaint();
        // The event loop's turn: the other window paints the parts the
        // change marked, and nothing else.
        if (alsoPainted != nullptr)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    state.counters["pictures/undo"] =
        static_cast<double>(pictures.Count()) / static_cast<double>(state.iterations());
    if (pictures.Count() < static_cast<long long>(state.iterations()))
        state.SkipWithError("the picture was not painted at every undo");
    if (others && others->Count() < static_cast<long long>(state.iterations()))
        state.SkipWithError("the other widget was not painted at every undo");
}

// The arrows of "Перенос фигуры" pressed right and left in turn, as the
// window runs them (the plan composed, the step recorded, UpdateAll), each
// painted at once: the press that undo and redo, which go between the same
// two states, are held to.
void ArrowPresses(benchmark::State& state)
{
    PaintCounter pictures(Form->PaintBox1);
    bool left = true;
    for (auto _ : state) {
        Form->BitBtn4Click(left ? Form->BitBtn4 : Form->BitBtn5);
        left = !left;
        Form->PaintBox1->repaint();
    }
    QCoreApplication::processEvents();
    if (pictures.Count() < static_cast<long long>(state.iterations()))
        state.SkipWithError("the picture was not painted at every press");
}

void BM_PressArrows(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    LoadCircle(n);
    MakeTwoSteps();
    ArrowPresses(state);
    state.SetComplexityN(n);
}
BENCHMARK(BM_PressArrows)->Apply(FigureSizes)->MeasureProcessCPUTime();

void BM_Undo(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    LoadCircle(n);
    MakeTwoSteps();
    UndoAndRedo(state);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Undo)->Apply(FigureSizes)->MeasureProcessCPUTime();

// The protocol window made on 10,000 steps, shown on the newest of them.
void OpenProtocolOnManySteps(benchmark::State& state)
{
    // The two steps again and again, recorded straight into the history
    // (10,000 presses on this figure would take half a minute), before the
    // protocol window is made from it: a window left by an earlier run
    // would not know of them.
    delete Form->ProtocolWindow;
    Form->ProtocolWindow = nullptr;
    const THistoryState first = Form->History.State(1);
    const THistoryState second = Form->History.State(2);
    while (Form->History.Size() <= THistory::DefaultStepLimit)
        Form->History.Record(Form->History.Size() % 2 == 0 ? second : first);
    // The window shows the newest of them, as a move onto it does.
    Form->ChooseState(Form->History.Size() - 2);
    Form->ChooseState(Form->History.Size() - 1);
    Form->ProtocolClick();
    if (!QTest::qWaitForWindowExposed(Form->ProtocolWindow))
        state.SkipWithError("the protocol window was not shown");
    QCoreApplication::processEvents();
}

// The same with the protocol window open on 10,000 steps, its list painted
// after each undo or redo too: the two rows whose current mark moved.
void BM_UndoProtocolOpen(benchmark::State& state)
{
    LoadCircle(static_cast<std::int32_t>(state.range(0)));
    MakeTwoSteps();
    OpenProtocolOnManySteps(state);
    UndoAndRedo(state, Form->ProtocolWindow->List()->viewport());
    Form->ProtocolWindow->close();
}
BENCHMARK(BM_UndoProtocolOpen)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// What the protocol window adds to an undo or redo by itself: its list's two
// rows that the current mark leaves and comes to, painted as the event loop
// paints them (on a small figure, whose own refresh is left out).
void BM_ProtocolTwoRows(benchmark::State& state)
{
    LoadCircle(100);
    MakeTwoSteps();
    OpenProtocolOnManySteps(state);
    QListView* list = Form->ProtocolWindow->List();
    const QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
    const QModelIndex before = list->model()->index(list->model()->rowCount() - 2, 0);
    const QRegion rows = QRegion(list->visualRect(last)) + list->visualRect(before);
    PaintCounter painted(list->viewport());
    for (auto _ : state)
        list->viewport()->repaint(rows);
    if (painted.Count() < static_cast<long long>(state.iterations()))
        state.SkipWithError("the rows were not painted");
    Form->ProtocolWindow->close();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ProtocolTwoRows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Figures that any file the loader accepts may hold: one long edge repeated
// in both directions, a star listed in shuffled order, random long segments.
void BM_PressFigure(benchmark::State& state, const char* name, std::string (*text)(std::int32_t))
{
    LoadFigureFile(FigureFile(name, text, static_cast<std::int32_t>(state.range(0))));
    Press(state);
}
BENCHMARK_CAPTURE(BM_PressFigure, repeated_long_edges, "repeated", RepeatedEdgeFigureText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PressFigure, shuffled_star, "star", StarFigureText)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PressFigure, random_segments, "segments", RandomSegmentsFigureText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// Presses of the arrows, and undo and redo, on the same figures.
void BM_PressArrowsFigure(benchmark::State& state, const char* name, std::string (*text)(std::int32_t))
{
    LoadFigureFile(FigureFile(name, text, static_cast<std::int32_t>(state.range(0))));
    MakeTwoSteps();
    ArrowPresses(state);
}
BENCHMARK_CAPTURE(BM_PressArrowsFigure, repeated_long_edges, "repeated", RepeatedEdgeFigureText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PressArrowsFigure, shuffled_star, "star", StarFigureText)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PressArrowsFigure, random_segments, "segments", RandomSegmentsFigureText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_UndoFigure(benchmark::State& state, const char* name, std::string (*text)(std::int32_t))
{
    LoadFigureFile(FigureFile(name, text, static_cast<std::int32_t>(state.range(0))));
    MakeTwoSteps();
    UndoAndRedo(state);
}
BENCHMARK_CAPTURE(BM_UndoFigure, repeated_long_edges, "repeated", RepeatedEdgeFigureText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_UndoFigure, shuffled_star, "star", StarFigureText)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_UndoFigure, random_segments, "segments", RandomSegmentsFigureText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// "Открыть" without its dialog: the largest outline read into the window,
// fitted and painted.
void BM_HandlerOpen(benchmark::State& state)
{
    const std::string file = CircleFigureFile(static_cast<std::int32_t>(state.range(0))).string();
    for (auto _ : state) {
        Form->LoadFigureAndFitFields(file);
        Form->PaintBox1->repaint();
    }
}
BENCHMARK(BM_HandlerOpen)->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);

// A step of the edge field on random long segments: the picture with the
// next current edge, and the grid's current row.
void BM_HandlerSpin(benchmark::State& state)
{
    LoadFigureFile(
        FigureFile("segments", RandomSegmentsFigureText, static_cast<std::int32_t>(state.range(0))));
    bool up = true;
    for (auto _ : state) {
        if (up)
            Form->SE2->StepUp();
        else
            Form->SE2->StepDown();
        up = !up;
        Form->PaintBox1->repaint();
    }
}
BENCHMARK(BM_HandlerSpin)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The window resized by a few pixels and back, on random long segments: the
// repaint at a new size, with the whole refresh.
void BM_HandlerResize(benchmark::State& state)
{
    LoadFigureFile(
        FigureFile("segments", RandomSegmentsFigureText, static_cast<std::int32_t>(state.range(0))));
    const QSize designed = Form->size();
    bool larger = true;
    for (auto _ : state) {
        Form->resize(larger ? designed + QSize(24, 16) : designed);
        larger = !larger;
        Form->PaintBox1->repaint();
    }
    Form->resize(designed);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_HandlerResize)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A frame of a step's motion as the window paints it: the road's matrix at
// the frame's time, the red figure of that matrix and the picture of both,
// painted at once. The motion of a turn by 15° is held still and stepped on
// by 16 ms a frame, so that it never ends.
void BM_MotionFrame(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    LoadCircle(n);
    Form->MotionAction->setChecked(true);
    Form->BitBtn12Click(Form->BitBtn12);
    QVariantAnimation* clock = Form->PictureMotion->Animation();
    clock->pause();
    PaintCounter pictures(Form->PaintBox1);
    int time = 0;
    for (auto _ : state) {
        time = (time + 16) % TPictureMotion::DurationMs;
        clock->setCurrentTime(time);
        Form->PaintBox1->repaint();
    }
    if (!Form->PictureMotion->Running())
        state.SkipWithError("the motion ended");
    if (pictures.Count() < static_cast<long long>(state.iterations()))
        state.SkipWithError("a frame was not painted");
    Form->PictureMotion->Finish();
    Form->MotionAction->setChecked(false);
    QCoreApplication::processEvents();
    state.SetComplexityN(n);
}
BENCHMARK(BM_MotionFrame)->Apply(FigureSizes);

// A whole motion in real time, through the event loop as the window runs it:
// the frames its clock asks for every 16 ms and those painted (the last one
// the state's own picture), and the time from the end of the press until the
// state's own picture is painted.
void BM_MotionPlayed(benchmark::State& state)
{
    LoadCircle(static_cast<std::int32_t>(state.range(0)));
    Form->MotionAction->setChecked(true);
    PaintCounter pictures(Form->PaintBox1);
    long long requested = 0;
    const QMetaObject::Connection counting =
        QObject::connect(Form->PictureMotion, &TPictureMotion::FrameWanted, [&requested] { ++requested; });
    for (auto _ : state) {
        Form->BitBtn12Click(Form->BitBtn12);
        const auto start = std::chrono::steady_clock::now();
        while (Form->PictureMotion->Running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    QObject::disconnect(counting);
    Form->MotionAction->setChecked(false);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frames requested"] = static_cast<double>(requested) / iterations;
    state.counters["frames painted"] = static_cast<double>(pictures.Count()) / iterations;
}
BENCHMARK(BM_MotionPlayed)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A press with the four overlays of the picture's menu on: their geometry,
// the legend's free corner searched over every edge of both figures, and
// their drawing beneath the figures, on top of the press.
void PressWithOverlays(benchmark::State& state)
{
    for (QAction* item :
         {Form->InvariantsAction, Form->UnitSquareAction, Form->HorizonAction, Form->LabelsAction})
        item->setChecked(true);
    Press(state);
    for (QAction* item :
         {Form->InvariantsAction, Form->UnitSquareAction, Form->HorizonAction, Form->LabelsAction})
        item->setChecked(false);
    QCoreApplication::processEvents();
}

void BM_PressOverlays(benchmark::State& state)
{
    LoadCircle(static_cast<std::int32_t>(state.range(0)));
    PressWithOverlays(state);
}
BENCHMARK(BM_PressOverlays)->Arg(100)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_PressOverlaysFigure(benchmark::State& state, const char* name, std::string (*text)(std::int32_t))
{
    LoadFigureFile(FigureFile(name, text, static_cast<std::int32_t>(state.range(0))));
    PressWithOverlays(state);
}
BENCHMARK_CAPTURE(BM_PressOverlaysFigure, random_segments, "segments", RandomSegmentsFigureText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// "Рисунок SVG" on random long segments: every distinct line written as a
// vector line, and the size of the file.
void BM_SaveSvg(benchmark::State& state)
{
    LoadFigureFile(
        FigureFile("segments", RandomSegmentsFigureText, static_cast<std::int32_t>(state.range(0))));
    const std::filesystem::path file = BenchTempFolder() / "segments.svg";
    for (auto _ : state)
        Form->SavePictureTo(QString::fromStdString(file.string()));
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    std::filesystem::remove(file);
}
BENCHMARK(BM_SaveSvg)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The picture alone, described and painted by TFigurePainter into an image of
// the surface's size, as the paint event paints it: where a press spends its
// time.
void BM_PaintPicture(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    LoadCircle(n);
    TFigurePainter painter;
    QImage image(679, 488, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        painter.Paint(p, DescribePicture(image.size(), 1, 1));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_PaintPicture)->Apply(FigureSizes);

// The picture's description as the window makes it with all four overlay
// items on (DescribePicture, then the overlays), and the overlays' drawing
// into an image: what the items add to a paint, beside BM_PaintPicture.
void BM_DescribeOverlays(benchmark::State& state)
{
    LoadCircle(static_cast<std::int32_t>(state.range(0)));
    const QSize size = Form->PaintBox1->size();
    TPictureDescription picture = DescribePicture(size, 1, 1);
    for (QAction* item :
         {Form->InvariantsAction, Form->UnitSquareAction, Form->HorizonAction, Form->LabelsAction})
        item->setChecked(true);
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.Overlays = Form->Describe(size).Overlays;
        QPainter p(&image);
        PaintOverlays(p, picture.Overlays);
    }
    for (QAction* item :
         {Form->InvariantsAction, Form->UnitSquareAction, Form->HorizonAction, Form->LabelsAction})
        item->setChecked(false);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_DescribeOverlays)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// ApplyMatrix alone.
void BM_ApplyMatrix(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    LoadCircle(n);
    for (auto _ : state) {
        ApplyMatrix(SourceVertices, CurrentMatrix, CurrentVertices);
        benchmark::DoNotOptimize(CurrentVertices.data());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ApplyMatrix)->Apply(FigureSizes);

// ShowMatrixAndTable alone, and the repaint of the table it causes.
void BM_ShowMatrixAndTable(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    LoadCircle(n);
    for (auto _ : state) {
        Form->ShowMatrixAndTable();
        Form->SG->viewport()->repaint();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ShowMatrixAndTable)->Apply(FigureSizes);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, "bench_press", Form);
}
