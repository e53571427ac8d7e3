// "Сохранить анимацию…" as the window runs it, from the handler's call to the
// file renamed into place: a 30-step House protocol to GIF, and a single step
// of a figure of 100,000 vertices. Beside the time, the memory the export took
// at its peak beyond what the process held before it, in frames of the
// picture's size, so that a bound of a few frames shows whatever the length.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QtTest>

#include <malloc.h>

#include <fstream>
#include <string>

#include "app/controls/glyph_button.h"
#include "app/paint_box.h"
#include "app/unit1.h"
#include "bench/bench_figures.h"
#include "bench/bench_window.h"

namespace {

TForm1* Form = nullptr;

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it is not there.
double StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1));
    return 0;
}

// The peak of the resident memory starts again from what is resident now,
// once the memory freed before has gone back to the system, so that every
// repetition measures what its export takes.
void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Load(const std::string& fileName)
{
    Form->LoadFigureAndFitFields(fileName);
    QCoreApplication::processEvents();
}

// Saves the animation once an iteration, timed, with the peak memory beyond
// the resident memory before it, in MB and in frames.
void SaveEachIteration(benchmark::State& state, TForm1::TAnimationSpan span,
                       const char* fileName = "lesson.gif")
{
    const QString name = QDir(QString::fromStdString(BenchTempFolder().string())).filePath(fileName);
    double peakKb = 0;
    for (auto _ : state) {
        QFile::remove(name);
        ResetPeakMemory();
        const double before = StatusKb("VmRSS");
        Form->SaveAnimationTo(name, span);
        peakKb = std::max(peakKb, StatusKb("VmHWM") - before);
    }
    const QSize picture = Form->PaintBox1->size();
    const double frameMb = picture.width() * picture.height() * 4.0 / 1e6;
    state.counters["peak MB"] = peakKb / 1e3;
    state.counters["peak frames"] = peakKb / 1e3 / frameMb;
    state.counters["file MB"] = static_cast<double>(QFile(name).size()) / 1e6;
}

// Thirty steps of the House: a turn, a slide, a stretch, a shear and a
// reflection in turn, each moving.
void MakeHouseProtocol(benchmark::State& state)
{
    Load(std::string(AFFINELAB_SAMPLE_DATA) + "/House.txt");
    GlyphButton* presses[] = {Form->BitBtn12, Form->BitBtn5, Form->BitBtn7, Form->BitBtn9, Form->BitBtn11};
    for (int step = 0; step < 30; ++step)
        QTest::mouseClick(presses[step % 5], Qt::LeftButton);
    QCoreApplication::processEvents();
    if (Form->History.Cursor() != 30)
        state.SkipWithError("the protocol is not 30 steps");
}

// The whole of it to GIF.
void BM_AnimationHouseProtocol(benchmark::State& state)
{
    MakeHouseProtocol(state);
    SaveEachIteration(state, TForm1::TAnimationSpan::WholeProtocol);
}
BENCHMARK(BM_AnimationHouseProtocol)->Unit(benchmark::kMillisecond)->Iterations(1);

// The last step of the same protocol: the memory the export takes does not
// grow with the frames it writes.
void BM_AnimationHouseLastStep(benchmark::State& state)
{
    SaveEachIteration(state, TForm1::TAnimationSpan::LastStep);
}
BENCHMARK(BM_AnimationHouseLastStep)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same protocol to WebP, lossless.
void BM_AnimationHouseProtocolWebp(benchmark::State& state)
{
    MakeHouseProtocol(state);
    SaveEachIteration(state, TForm1::TAnimationSpan::WholeProtocol, "lesson.webp");
}
BENCHMARK(BM_AnimationHouseProtocolWebp)->Unit(benchmark::kMillisecond)->Iterations(1);

// One turn of a closed outline of 100,000 vertices, as the last step to GIF.
void BM_AnimationLargeStep(benchmark::State& state)
{
    Load(CircleFigureFile(static_cast<std::int32_t>(state.range(0))).string());
    QTest::mouseClick(Form->BitBtn12, Qt::LeftButton);
    QCoreApplication::processEvents();
    SaveEachIteration(state, TForm1::TAnimationSpan::LastStep);
}
BENCHMARK(BM_AnimationLargeStep)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, "bench_animation", Form);
}
