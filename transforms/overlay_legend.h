#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "transforms/matrix_invariants.h"

// What the picture draws on request, beneath the axes and the figures, and
// the legend that names it: the geometry of each item from the matrix
// (matrix_invariants.h) and the legend's lines, in the words of the matrix's
// tooltip.

// The four items of the picture's menu; each is off until asked for.
struct TOverlayItems {
    bool Invariants = false;  // the fixed point and the invariant lines
    bool UnitSquare = false;  // the unit square and the basis, with their images
    bool Horizon = false;     // the horizon of a projective matrix
    bool Labels = false;      // P, the line OP and the vertex numbers

    bool Any() const { return Invariants || UnitSquare || Horizon || Labels; }
    friend bool operator==(const TOverlayItems&, const TOverlayItems&) = default;
};

// The most vertices inside the drawing area whose numbers are written.
inline constexpr int MostNumberedVertices = 300;

// Whether the vertex numbers are written, and if not, why.
enum class TVertexNumbers { Shown, TooMany, Overlapping };

// What the geometry of the items comes from: the matrix, and P as the
// commands read it (nothing when its fields do not convert).
struct TOverlayGeometry {
    TOverlayItems Items;
    TMatrixInvariants Invariants;
    TUnitSquareImage Square;
    THorizon Horizon;
    std::optional<TPointP> P;
};

// Only what the items that are on need is computed.
TOverlayGeometry OverlayGeometry(const TMatrix& M, const TOverlayItems& items, std::optional<TPoint> P);

// What only the picture knows: where the fixed point lies, and whether the
// numbers fit.
struct TLegendFacts {
    bool FixedPointInside = true;
    TVertexNumbers Numbers = TVertexNumbers::Shown;
    std::optional<int> CurrentEdge = std::nullopt;  // the number written beside the current edge, if any
};

// Which item a line of the legend belongs to, so that it is shown with that
// item's look; Target is an open task's target figure, named after the items.
enum class TLegendItem { Invariants, UnitSquare, Horizon, Labels, Target };

// What a line names on the picture, shown before it with that look.
enum class TLegendSample {
    None,
    Point,
    InvariantLine,
    FixedPointsLine,
    ImageLine,
    Square,
    Horizon,
    LineOP,
    Target
};

struct TLegendLine {
    TLegendItem Item = TLegendItem::Invariants;
    std::string Text;
    TLegendSample Sample = TLegendSample::None;

    friend bool operator==(const TLegendLine&, const TLegendLine&) = default;
};

// The legend, the items in menu order; empty when no item is on.
std::vector<TLegendLine> OverlayLegend(const TOverlayGeometry& geometry, const TLegendFacts& facts);

// The line that names an open task's target figure: "Цель".
TLegendLine TargetLegendLine();
