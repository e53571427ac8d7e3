#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "geometry/matrix.h"

// One point in homogeneous coordinates; ApplyMatrix treats it as [X Y W].
struct TVertex {
    double X = 0.0;
    double Y = 0.0;
    double W = 0.0;

    friend bool operator==(const TVertex&, const TVertex&) = default;
};

// One edge, from vertex number A to vertex number B (vertex numbers count from 1).
struct TEdge {
    std::int32_t A = 0;
    std::int32_t B = 0;

    friend bool operator==(const TEdge&, const TEdge&) = default;
};

// The largest figure a file may hold; the tables are sized at each load to the
// figure they receive, never per command.
inline constexpr std::int32_t MaxVertices = 1'000'000;
inline constexpr std::int32_t MaxEdges = 1'000'000;

// The program-wide model. Vertex number k is entry k of a vertex table and sits
// at index k − 1; edge number e sits at index e − 1 of Edges. A count of zero or
// less means an empty table. CurrentVertices and ScreenVertices always keep at
// least one entry: with no vertices, the view still fits its box around the
// first entry of CurrentVertices, whatever it holds.
extern std::int32_t VertexCount;
extern std::int32_t EdgeCount;
extern std::vector<TVertex> SourceVertices;   // as loaded, W = 1
extern std::vector<TVertex> CurrentVertices;  // SourceVertices × CurrentMatrix, normalised
extern std::vector<TVertex> ScreenVertices;   // pixel positions while the view is drawn
extern std::vector<TEdge> Edges;
extern TMatrix CurrentMatrix;  // all zeros until the first load or reset

// A whole figure, as the loader hands it to the model: counts as read (a count
// of zero or less is an empty table) and the tables. A figure read from a file
// is checked: exactly UsedCount(count) vertices with W = 1, and edges whose
// vertex numbers all lie between 1 and the vertex count.
struct TFigure {
    std::int32_t VertexCount = 0;
    std::vector<TVertex> Vertices;
    std::int32_t EdgeCount = 0;
    std::vector<TEdge> Edges;

    friend bool operator==(const TFigure&, const TFigure&) = default;
};

// Number of used entries of a table whose count may be negative.
inline std::int32_t UsedCount(std::int32_t count)
{
    return count > 0 ? count : 0;
}

// The entries of the given tables that a loop over a count may touch: the used
// count, never beyond any of the tables, whatever the count says. Every loop
// over the model's tables is bounded by it.
template <typename... Tables>
std::size_t UsedEntries(std::int32_t count, const Tables&... tables)
{
    return std::min({static_cast<std::size_t>(UsedCount(count)), tables.size()...});
}

// CurrentMatrix := CurrentMatrix × X.
void Compose(const TMatrix& X);

// Dest entry i := Source entry i × M, normalised, for the first VertexCount
// entries. Source and M are read in full before Dest is written, so Dest may be
// Source. |W'| ≤ 1.0E-6 becomes +1.0E-6, so no division by zero can happen.
// Dest is written only when every vertex has succeeded: an error (that of the
// lowest failing vertex) leaves it as it was. Large tables are split over the
// threads of the task runner (task_runner.h). Dest's storage is exchanged for
// that of a scratch table, so pointers into Dest do not outlive the call.
void ApplyMatrix(const std::vector<TVertex>& Source, const TMatrix& M, std::vector<TVertex>& Dest);

// Source × M, normalised exactly as ApplyMatrix does, for a figure beside the
// model's (a task's target): every entry of source, on the calling thread.
// False, and dest unspecified, when a vertex does not stay finite.
bool TransformVertices(std::span<const TVertex> source, const TMatrix& M, std::vector<TVertex>& dest);

// The one way the model reaches the screen: ApplyMatrix(SourceVertices,
// CurrentMatrix, CurrentVertices), then the view's DrawFigure, then
// ShowMatrixAndTable. The window registers the two display steps; while none
// is registered they do nothing, so the core runs alone.
void UpdateAll();
void SetDisplaySteps(std::function<void()> drawFigure, std::function<void()> showMatrixAndTable);
// The two display steps as registered, for work on a model set aside (the
// replay of a lesson) to put them aside too and back after.
std::pair<std::function<void()>, std::function<void()>> DisplaySteps();

// Replaces the figure by the given one: counts, SourceVertices and Edges, with
// CurrentVertices and ScreenVertices sized to match. Does not touch
// CurrentMatrix and does not refresh. Running out of memory (std::bad_alloc)
// leaves the previous figure whole.
void ReplaceFigure(TFigure figure);

// Puts the model back into its program-start state: no figure, every table
// entry zero, CurrentMatrix all zeros, no display steps.
void ResetModelToProgramStart();
