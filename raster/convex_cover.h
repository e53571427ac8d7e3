#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "raster/segment.h"

class TCoverage;

// A convex part of the area whose pixels are all covered, found from a
// coverage at one time (it stays covered as the coverage grows). A line whose
// two ends lie in it, farther inside than the widest pen reaches, lies in it
// with every pixel centre within reach of it, so every pixel the line may
// paint is covered already: two look-ups answer for the whole line.
//
// The part is a polygon: first the one around every covered pixel centre,
// with sides along the longer edges of their convex hull and others evenly
// around, then each pixel not covered inside it pushes the nearest side that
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

    struct TPoint {
        double X = 0.0;
        double Y = 0.0;
    };

private:
    static constexpr int EvenSides = 16;
    static constexpr std::size_t MostSides = 48;
    // Hull edges shorter than this give no side of their own.
    static constexpr double ShortestEdge = 6.0;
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
    // The sides' outward normals and how far along them the polygon reaches;
    // the rest is room for the build, kept so that it allocates once.
    std::vector<TPoint> sides_;
    std::vector<double> bounds_;
    std::vector<TPoint> extremes_;
    std::vector<TPoint> hull_;
    std::vector<std::pair<double, TPoint>> edges_;
};
