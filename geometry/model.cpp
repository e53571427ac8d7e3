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

// The results of ApplyMatrix before they are committed; kept between calls so
// that a press allocates nothing once the figure is loaded. One table a
// thread: an export paints its frames on a thread of its own while the
// window paints its picture.
thread_local std::vector<TVertex> ApplyResults;

// Column j of the row vector s times m, summed from 0 in the order X, Y, W.
template <typename Arithmetic>
double ProductColumn(const TVertex& s, const TMatrix& m, int j)
{
    double sum = 0.0;
    sum = Arithmetic::Add(sum, Arithmetic::Mul(s.X, m(0, j)));
    sum = Arithmetic::Add(sum, Arithmetic::Mul(s.Y, m(1, j)));
    return Arithmetic::Add(sum, Arithmetic::Mul(s.W, m(2, j)));
}

// Source entry × m, normalised: X', Y', W', the guard on W', then X'/W',
// Y'/W' and W'/W', in this order. Checked, the first step that leaves the
// finite doubles raises its error; unchecked, a vertex that would fail has a
// result that is not finite (W'/W' is not when W' is not).
template <typename Arithmetic>
TVertex Transformed(const TVertex& s, const TMatrix& m)
{
    const double x = ProductColumn<Arithmetic>(s, m, 0);
    const double y = ProductColumn<Arithmetic>(s, m, 1);
    double w = ProductColumn<Arithmetic>(s, m, 2);
    if (std::abs(w) <= SmallestW)
        w = SmallestW;
    return {Arithmetic::Div(x, w), Arithmetic::Div(y, w), Arithmetic::Div(w, w)};
}

// Entries [begin, end) of source, transformed unchecked into results; false
// when a result is not finite. Affine says that m's third column is (0, 0, 1):
// then a vertex with W = 1 and finite X and Y has W' = 1 exactly (X·0 and
// Y·0 are zeros, and 0 + 0 + 1·1 is 1), so the guard and the divisions change
// no bit and are left out; with X or Y not finite, X' is not finite either,
// and the vertex fails as it would.
template <bool Affine>
bool TransformRange(const TVertex* source, TVertex* results, std::size_t begin, std::size_t end,
                    const TMatrix& m)
{
    bool finite = true;
    for (std::size_t i = begin; i < end; ++i) {
        const TVertex& s = source[i];
        // Field by field: a copy of the whole vertex goes through the stack,
        // several times slower.
        TVertex& r = results[i];
        if (Affine && s.W == 1.0) {
            r.X = ProductColumn<TUncheckedArithmetic>(s, m, 0);
            r.Y = ProductColumn<TUncheckedArithmetic>(s, m, 1);
            r.W = 1.0;
        } else {
            const TVertex d = Transformed<TUncheckedArithmetic>(s, m);
            r.X = d.X;
            r.Y = d.Y;
            r.W = d.W;
        }
        finite &= AllFinite(r.X, r.Y, r.W);
    }
    return finite;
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

    // Ranges of vertices run unchecked on several threads, each testing its
    // results once at its end. The lowest range that failed is run again
    // checked, which raises the error of its lowest failing vertex: no vertex
    // below that range fails.
    const bool affine = m(0, 2) == 0.0 && m(1, 2) == 0.0 && m(2, 2) == 1.0;
    const auto transformRange = affine ? TransformRange<true> : TransformRange<false>;
    std::atomic<std::size_t> failedFrom{count};
    RunInRanges(count, FewestVerticesPerRange,
                [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
                    if (!transformRange(Source.data(), results.data(), begin, end, m))
                        NoteLowest(failedFrom, begin);
                });
    for (std::size_t i = failedFrom.load(std::memory_order_relaxed); i < count; ++i)
        Transformed<TCheckedArithmetic>(Source[i], m);  // raises at the failing vertex

    Dest.swap(results);
}

bool TransformVertices(std::span<const TVertex> source, const TMatrix& M, std::vector<TVertex>& dest)
{
    dest.resize(source.size());
    const bool affine = M(0, 2) == 0.0 && M(1, 2) == 0.0 && M(2, 2) == 1.0;
    const auto transformRange = affine ? TransformRange<true> : TransformRange<false>;
    return transformRange(source.data(), dest.data(), 0, source.size(), M);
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

std::pair<std::function<void()>, std::function<void()>> DisplaySteps()
{
    return {DrawFigureStep, ShowMatrixAndTableStep};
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
