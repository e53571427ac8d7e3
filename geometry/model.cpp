#include "geometry/model.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "geometry/fp_checks.h"
#include "geometry/task_runner.h"

std::int32_t VertexCount = 0;
std::int32_t EdgeCount = 0;
std::vector<TVertex> SourceVertices;
std::vector<TVertex> CurrentVertices(1);
std::vector<TVertex> ScreenVertices(1);
std::vector<TEdge> Edges;
TMatrix CurrentMatrix;

namespace {

std::function<void()> DrawFigureStep;
std::function<void()> ShowMatrixAndTableStep;

// W' of this magnitude or less is replaced by +1.0E-6.
constexpr double SmallestW = 1.0E-6;

}  // namespace

void Compose(const TMatrix& X)
{
    MultMatrix(CurrentMatrix, X, CurrentMatrix);
}

namespace {

// Vertices per range when ApplyMatrix is split over threads: fewer are not
// worth a thread's start-up.
constexpr std::size_t ApplyRangeVertices = 8192;

// The results of ApplyMatrix before they are committed; kept between calls so
// that a press allocates nothing once the figure is loaded.
std::vector<TVertex> ApplyResults;

// Source entry × m, normalised, with every step checked in order: the first
// step that leaves the finite doubles raises its error.
TVertex TransformChecked(const TVertex& s, const TMatrix& m)
{
    const double p[3] = {s.X, s.Y, s.W};
    double r[3];
    for (int j = 0; j < 3; ++j) {
        double sum = 0.0;
        for (int k = 0; k < 3; ++k)
            sum = CheckedAdd(sum, CheckedMul(p[k], m(k, j)));
        r[j] = sum;
    }
    double w = r[2];
    if (std::abs(w) <= SmallestW)
        w = SmallestW;
    return {CheckedDiv(r[0], w), CheckedDiv(r[1], w), CheckedDiv(w, w)};
}

// The same steps unchecked, in the same order, so the results are the same
// bits. False when W' or a result is not finite: a step overflowed or was
// invalid (an infinity or a NaN on the way always reaches one of them), and
// TransformChecked then names the error.
bool TryTransform(const TVertex& s, const TMatrix& m, TVertex& d)
{
    double r[3];
    for (int j = 0; j < 3; ++j) {
        double sum = 0.0;
        sum = sum + s.X * m(0, j);
        sum = sum + s.Y * m(1, j);
        sum = sum + s.W * m(2, j);
        r[j] = sum;
    }
    double w = r[2];
    if (std::abs(w) <= SmallestW)
        w = SmallestW;
    if (!std::isfinite(w))
        return false;
    d.X = r[0] / w;
    d.Y = r[1] / w;
    // w / w, which is exactly 1 for a finite w that is not zero.
    d.W = 1.0;
    return std::isfinite(d.X) && std::isfinite(d.Y);
}

}  // namespace

void ApplyMatrix(const std::vector<TVertex>& Source, const TMatrix& M, std::vector<TVertex>& Dest)
{
    const TMatrix m = M;
    // Never beyond either table, whatever the count says.
    const std::size_t count = UsedEntries(VertexCount, Source, Dest);
    if (count == 0)
        return;

    // Every result goes to a scratch table first, and Dest takes them only when
    // all have succeeded: an error leaves Dest as it was. Dest may be Source,
    // since Source is only read until the commit. Entries beyond the figure
    // keep what they held.
    std::vector<TVertex>& results = ApplyResults;
    results.resize(Dest.size());
    std::copy(Dest.begin() + static_cast<std::ptrdiff_t>(count), Dest.end(),
              results.begin() + static_cast<std::ptrdiff_t>(count));

    // Ranges of vertices run on several threads; each stops at its first
    // failure, and the failure reported is the lowest vertex's.
    std::atomic<std::size_t> firstFailure{count};
    RunInRanges(count, ApplyRangeVertices, [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            if (!TryTransform(Source[i], m, results[i])) {
                NoteLowest(firstFailure, i);
                return;
            }
        }
    });
    const std::size_t failed = firstFailure.load(std::memory_order_relaxed);
    if (failed < count)
        TransformChecked(Source[failed], m);  // raises the vertex's error

    Dest.swap(results);
}

void UpdateAll()
{
    ApplyMatrix(SourceVertices, CurrentMatrix, CurrentVertices);
    if (DrawFigureStep)
        DrawFigureStep();
    if (ShowMatrixAndTableStep)
        ShowMatrixAndTableStep();
}

void SetDisplaySteps(std::function<void()> drawFigure, std::function<void()> showMatrixAndTable)
{
    DrawFigureStep = std::move(drawFigure);
    ShowMatrixAndTableStep = std::move(showMatrixAndTable);
}

void ReplaceFigure(TFigure figure)
{
    const std::size_t tableSize = std::max<std::size_t>(UsedCount(figure.VertexCount), 1);
    // Reserve first, so that running out of memory leaves the old figure whole.
    CurrentVertices.reserve(tableSize);
    ScreenVertices.reserve(tableSize);
    VertexCount = figure.VertexCount;
    EdgeCount = figure.EdgeCount;
    SourceVertices = std::move(figure.Vertices);
    Edges = std::move(figure.Edges);
    // Entries beyond the new figure keep what they held, the first one included.
    CurrentVertices.resize(tableSize);
    ScreenVertices.resize(tableSize);
}

void ResetModelToProgramStart()
{
    VertexCount = 0;
    EdgeCount = 0;
    SourceVertices.clear();
    CurrentVertices.assign(1, TVertex{});
    ScreenVertices.assign(1, TVertex{});
    Edges.clear();
    CurrentMatrix = TMatrix{};
    SetDisplaySteps(nullptr, nullptr);
}
