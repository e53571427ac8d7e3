#pragma once

#include <QRect>

#include <cstdint>

// One line between rounded pixel positions.
struct TSegment {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;

    friend bool operator==(const TSegment&, const TSegment&) = default;
};

// The lines that the painter may draw in the same pixels in either direction:
// those whose ends lie this far inside the area it paints, so that it never
// cuts them.
inline QRect ReversibleZone(const QRect& reach)
{
    return reach.adjusted(2, 2, -3, -3);
}

// Lines inside the area that the painter does not cut are the same pixels in
// both directions, so there the two directions are one line, written from its
// lesser end; elsewhere a line and its reverse are kept apart.
inline TSegment Canonical(const TSegment& s, bool reversible, const QRect& zone)
{
    const auto inside = [&zone](std::int32_t x, std::int32_t y) {
        return x >= zone.left() && x <= zone.right() && y >= zone.top() && y <= zone.bottom();
    };
    const bool swap = s.X1 > s.X2 || (s.X1 == s.X2 && s.Y1 > s.Y2);
    if (reversible && swap && inside(s.X1, s.Y1) && inside(s.X2, s.Y2))
        return {s.X2, s.Y2, s.X1, s.Y1};
    return s;
}
