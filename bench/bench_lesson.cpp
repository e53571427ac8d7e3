// Opening a lesson as the window opens it ("Открыть" without its dialog): the
// file read and checked, every step replayed from its inputs, the figure and
// the history taken, the current state shown and painted. Beside a lesson of
// 10,000 steps, the same figure in a lesson of no step but its load, so that
// what the steps add shows apart from reading the figure.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "app/paint_box.h"
#include "app/unit1.h"
#include "bench/bench_figures.h"
#include "bench/bench_window.h"
#include "geometry/model.h"
#include "history/history.h"
#include "history/last_action.h"
#include "lesson/lesson_file.h"
#include "transforms/commands.h"
#include "transforms/factors.h"

namespace {

TForm1* Form = nullptr;

// The plan of step i of a protocol that goes round ten presses: a turn about
// the origin, a slide, a stretch and its undoing, a shear and its undoing, a
// reflection, a turn about P, a slide back and a reflection again, so that
// however many steps there are the matrices stay near the figure's size.
TCommandPlan ProtocolPlan(std::size_t i)
{
    const TCommandInputs inputs{[] { return TPoint{1.0, 2.0}; }, [] { return 1; }, [] { return 1; }};
    switch (i % 10) {
    case 0:
        return RotationPlan(0, 15.0, inputs);
    case 1:
        return TranslationPlan(0, 1.0, inputs);
    case 2:
        return ScalingPlan(1, 2.0, inputs);
    case 3:
        return ScalingPlan(1, 0.5, inputs);
    case 4:
        return ShearPlan(0, 0.5, inputs);
    case 5:
        return ShearPlan(0, -0.5, inputs);
    case 6:
        return ReflectionPlan(0, inputs);
    case 7:
        return RotationPlan(1, -30.0, inputs);
    case 8:
        return TranslationPlan(1, -1.0, inputs);
    default:
        return ReflectionPlan(0, inputs);
    }
}

// The lesson of the figure in the given file with that many steps, written
// once a program run into the temporary folder. The steps are composed as the
// window composes them, straight into a history: none reads the figure, so
// the figure's size does not slow the writing.
std::filesystem::path LessonFile(const std::filesystem::path& figureFile, std::size_t steps)
{
    static std::map<std::pair<std::string, std::size_t>, std::filesystem::path> written;
    const auto key = std::make_pair(figureFile.string(), steps);
    if (const auto found = written.find(key); found != written.end())
        return found->second;
    Form->LoadFigureAndFitFields(figureFile.string());
    const TFigure figure{VertexCount, SourceVertices, EdgeCount, Edges};
    const TMatrix shown = CurrentMatrix;
    THistory history({IdentityMatrix, TLastAction::FigureLoaded(figureFile.string())});
    CurrentMatrix = IdentityMatrix;
    for (std::size_t i = 0; i < steps; ++i) {
        const TCommandPlan plan = ProtocolPlan(i);
        ExecutePlan(plan);
        history.Record({CurrentMatrix, TLastAction::Command(plan)});
    }
    CurrentMatrix = shown;
    std::filesystem::path file =
        BenchTempFolder() / (figureFile.stem().string() + "-" + std::to_string(steps) + ".affinelab");
    const QByteArray bytes = SessionLessonBytes(history, figure);
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
    written.emplace(key, file);
    return file;
}

void OpenEachIteration(benchmark::State& state, const std::filesystem::path& figureFile)
{
    const auto steps = static_cast<std::size_t>(state.range(0));
    const std::string lesson = LessonFile(figureFile, steps).string();
    for (auto _ : state) {
        Form->OpenFile(lesson);
        Form->PaintBox1->repaint();
    }
    QCoreApplication::processEvents();
    if (Form->History.Size() != steps + 1)
        state.SkipWithError("the lesson did not open whole");
}

// The House, as the sample data hold it.
void BM_OpenLessonHouse(benchmark::State& state)
{
    OpenEachIteration(state, std::filesystem::path(AFFINELAB_SAMPLE_DATA) / "House.txt");
}
BENCHMARK(BM_OpenLessonHouse)->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A closed outline of n vertices (the second argument).
void BM_OpenLessonCircle(benchmark::State& state)
{
    OpenEachIteration(state, CircleFigureFile(static_cast<std::int32_t>(state.range(1))));
}
BENCHMARK(BM_OpenLessonCircle)->Args({0, 100'000})->Args({10'000, 100'000})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, "bench_lesson", Form);
}
