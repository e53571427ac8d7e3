#include "transforms/frames.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "geometry/words.h"

namespace {

// A length below the smallest normal double is held to fewer digits the
// smaller it is (the length of (5E-324, 5E-324) rounds to 5E-324 itself), and
// dividing by it gives no unit direction. Such a vector is first scaled up by
// this power of two, which changes no digit of either component, into the
// range where its length is held in full; the longest vector scaled stays far
// below 1, so the scaling cannot overflow.
constexpr double TinyVectorScale = 0x1p600;

// (Dx, Dy) divided by its length L; the default (0, 1) when L is exactly 0,
// with no tolerance, so any non-zero length, however small, is normalised.
TPoint UnitDirection(double dx, double dy)
{
    const double length = CheckedLength(dx, dy);
    if (length == 0.0)
        return TPoint{0.0, 1.0};
    if (length < std::numeric_limits<double>::min()) {
        const double scaledX = dx * TinyVectorScale;
        const double scaledY = dy * TinyVectorScale;
        const double scaledLength = CheckedLength(scaledX, scaledY);
        return TPoint{CheckedDiv(scaledX, scaledLength), CheckedDiv(scaledY, scaledLength)};
    }
    return TPoint{CheckedDiv(dx, length), CheckedDiv(dy, length)};
}

bool IsVertexInFigure(std::int32_t k)
{
    // The table may never be read beyond its end, whatever the count says.
    return k >= 1 && static_cast<std::size_t>(k) <= UsedEntries(VertexCount, CurrentVertices);
}

}  // namespace

TPoint OPDirection(TPoint P)
{
    return UnitDirection(P.X, P.Y);
}

TPoint VertexPoint(std::int32_t k)
{
    if (!IsVertexInFigure(k))
        throw std::runtime_error(Say(Word("Words", "В фигуре нет вершины %1"), {std::to_string(k)}));
    const TVertex& v = CurrentVertices[static_cast<std::size_t>(k) - 1];
    return TPoint{v.X, v.Y};
}

TEdgeFrame EdgeDirection(std::int32_t e)
{
    if (e < 1 || static_cast<std::size_t>(e) > UsedEntries(EdgeCount, Edges))
        throw std::runtime_error(Say(Word("Words", "В фигуре нет ребра %1"), {std::to_string(e)}));
    const TEdge edge = Edges[static_cast<std::size_t>(e) - 1];
    const TPoint a = VertexPoint(edge.A);
    const TPoint b = VertexPoint(edge.B);
    return TEdgeFrame{a, UnitDirection(CheckedSub(b.X, a.X), CheckedSub(b.Y, a.Y))};
}
