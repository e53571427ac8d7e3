#include "geometry/model.h"

#include <algorithm>
#include <utility>

#include "geometry/fp_checks.h"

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

void ApplyMatrix(const std::vector<TVertex>& Source, const TMatrix& M, std::vector<TVertex>& Dest)
{
    const TMatrix m = M;
    // Never beyond either table, whatever the count says.
    const std::size_t count =
        std::min({static_cast<std::size_t>(UsedCount(VertexCount)), Source.size(), Dest.size()});
    // Dest may be Source: each entry is read in full before it is written, and
    // no entry is read after its own write.
    for (std::size_t i = 0; i < count; ++i) {
        const TVertex s = Source[i];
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
        TVertex& d = Dest[i];
        d.X = CheckedDiv(r[0], w);
        d.Y = CheckedDiv(r[1], w);
        d.W = CheckedDiv(w, w);
    }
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
