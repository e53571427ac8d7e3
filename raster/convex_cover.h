#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "raster/segment.h"

class TCoverage;

// A convex part of the area whose pixels are all covered, found from a
// coverage at one time (it stays covered as the coverage grows). A line whose
// two ends lie in it, farther inside than the widest pen reaches, lies in it
// with every pixel centre within reach of it, so every pixel the line may
// paint is covered already: two look-ups answer for the whole line.
//
// The part is a polygon of Sides sides: first the one around every covered
// pixel centre, then each pixel not covered inside it pushes the side that
// faces it, seen from a covered centre, back past the pixel's centre.
class TConvexCover {
public:
    // Built around (centreX, centreY), a point whose pixel and neighbours are
    // covered; nothing is held when too many pixels inside the polygon are
    // not covered yet.
    void Build(const TCoverage& coverage, double centreX, double centreY);
    void Forget() { rows_.clear(); }

    // True when both ends of the line lie in the part, more than the widest
    // pen's reach inside.
    bool Holds(const TSegment& s) const { return Inside(s.X1, s.Y1) && Inside(s.X2, s.Y2); }

private:
    static constexpr int Sides = 32;
    // More than the reach of every pen the layers take (1.45 for the 2-pixel
    // pen), so that what the pen may paint around an end lies in the part.
    static constexpr double Margin = 1.5;
    // A covered part that is nearly convex takes about one cut a row on
    // either side; one that needs many more is too young, or not convex, to
    // be worth the cutting.
    static constexpr int CutsPerRow = 3;

    bool Inside(std::int32_t x, std::int32_t y) const
    {
        // A row below 0 wraps around to beyond the table.
        const auto row = static_cast<std::uint32_t>(y);
        return row < rows_.size() && x >= rows_[row].Left && x <= rows_[row].Right;
    }

    // The ends in a row that lie Margin inside: Left … Right (none when
    // Left > Right).
    struct TRow {
        std::int32_t Left = 1;
        std::int32_t Right = 0;
    };
    std::vector<TRow> rows_;
    std::array<double, Sides> bounds_ = {};
};
