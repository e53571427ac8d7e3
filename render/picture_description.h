#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "render/overlay_description.h"
#include "view/view_fit.h"

// Everything the figure view shows, and nothing else: what the painter draws
// (figure_painter.h). It refers to the vertex and edge tables without copying
// them, so it is valid while they stay as they are (one paint), and owns
// only what differs from them.

// A figure to stroke: its edges between its vertices (world units), with
// one pen.
struct TFigureStroke {
    std::span<const TVertex> Vertices;
    std::span<const TEdge> Edges;
    QPen Pen;
};

// The current edge: entry Index of the transformed figure's edges, drawn with
// its own pen in its place in the sequence.
struct TEdgeMark {
    std::size_t Index = 0;
    QPen Pen;
};

// The current vertex: a ring of diameter 6 around its rounded pixel position.
struct TVertexMark {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    QPen Pen;
    QBrush Brush;
};

struct TPictureDescription {
    TPictureDescription() = default;
    // Moved, never copied: Transformed may refer to OwnTransformed.
    TPictureDescription(TPictureDescription&&) = default;
    TPictureDescription& operator=(TPictureDescription&&) = default;
    TPictureDescription(const TPictureDescription&) = delete;
    TPictureDescription& operator=(const TPictureDescription&) = delete;

    QSize Size;  // of the whole surface, in pixels
    QColor Background;
    TViewFit Fit;
    QPen AxisPen;
    std::optional<std::int64_t> AxisRow;     // the X axis, when it is within reach
    std::optional<std::int64_t> AxisColumn;  // the Y axis, likewise
    // The target of an open task, the loaded figure under the task's matrix,
    // dashed beneath the figures; no edges while no task is open.
    TFigureStroke Target;
    TFigureStroke Loaded;
    TFigureStroke Transformed;
    std::optional<TEdgeMark> CurrentEdge;
    std::optional<TVertexMark> CurrentVertex;
    // What the picture draws on request, on the background beneath the axes
    // and the figures; empty unless asked for.
    TOverlayDescription Overlays;
    // The transformed vertices of a picture that is not the model's.
    std::vector<TVertex> OwnTransformed;
    // The target's vertices, while a task is open.
    std::vector<TVertex> OwnTarget;
};

// The fewest vertices handed to a thread at once when the figures are fitted,
// as the core hands them out.
inline constexpr std::size_t FitVerticesPerTask = FewestVerticesPerRange;

// The model's picture on a surface of the given size: both figures fitted
// afresh (FitView), the loaded one in black (1 pixel), the transformed one in
// red (2 pixels) with the current edge in purple, the current vertex as a
// green ring filled white, on white with the blue axes. currentVertex and
// currentEdge count from 1; a number that names no vertex or edge marks
// none. Fills ScreenVertices with the transformed figure's pixel positions,
// as the picture needs them. An error of the fit (FloatingPointError)
// propagates; one of a vertex's position is the painter's to raise, when it
// draws that figure.
TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    std::size_t verticesPerTask = FitVerticesPerTask);

// The same picture with other transformed vertices (a frame of motion, an
// overlay): both figures fitted afresh around the loaded figure and these
// vertices, which the description keeps. Touches no table of the model.
TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    std::vector<TVertex> transformed,
                                    std::size_t verticesPerTask = FitVerticesPerTask);

// Either picture while a task is open: the target figure, the loaded figure
// under target (p' = p × M), is fitted with both figures, so that it is
// always in view, and drawn after the axes and before the black figure in
// TargetLook's pen. Without a target, the picture above to the pixel. A
// target that carries a vertex beyond the finite doubles is the
// floating-point error.
TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    const std::optional<TMatrix>& target,
                                    std::size_t verticesPerTask = FitVerticesPerTask);
TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    std::vector<TVertex> transformed, const std::optional<TMatrix>& target,
                                    std::size_t verticesPerTask = FitVerticesPerTask);
