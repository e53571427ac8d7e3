#include "raster/convex_cover.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "raster/coverage.h"

namespace {

// The covered pixels x·8 … x·8 + 7 of a row beyond the area's width count as
// not covered here: the part must lie in the area.
std::uint32_t CoveredByte(const TCoverage& coverage, int tx, int y)
{
    const std::uint32_t bits = coverage.RowByte(tx, y);
    const int beyond = (tx + 1) * Tile - coverage.Width();
    return beyond > 0 ? bits & (0xFFU >> beyond) : bits;
}

double Cross(const TConvexCover::TPoint& o, const TConvexCover::TPoint& a, const TConvexCover::TPoint& b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

}  // namespace

void TConvexCover::Build(const TCoverage& coverage, double centreX, double centreY)
{
    rows_.clear();
    const int width = coverage.Width();
    const int height = coverage.Height();
    const int tilesX = coverage.TilesX();
    // The first and the last covered pixel centre of each row: the polygon
    // around them is the one around every covered pixel centre.
    extremes_.clear();
    for (int y = 0; y < height; ++y) {
        int first = -1;
        int last = -1;
        for (int tx = 0; tx < tilesX && first < 0; ++tx)
            if (const std::uint32_t bits = CoveredByte(coverage, tx, y))
                first = tx * Tile + std::countr_zero(bits);
        for (int tx = tilesX - 1; tx >= 0 && last < 0; --tx)
            if (const std::uint32_t bits = CoveredByte(coverage, tx, y))
                last = tx * Tile + 31 - std::countl_zero(bits);
        if (first < 0)
            continue;
        extremes_.push_back({first + 0.5, y + 0.5});
        if (last != first)
            extremes_.push_back({last + 0.5, y + 0.5});
    }
    if (extremes_.empty())
        return;
    // Their convex hull (Andrew's chain), whose longer sides give the
    // polygon the directions of the covered part's own edges, beside sides
    // evenly around for its corners.
    std::sort(extremes_.begin(), extremes_.end(),
              [](const TPoint& a, const TPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    hull_.assign(2 * extremes_.size(), {});
    std::size_t k = 0;
    for (const TPoint& p : extremes_) {
        while (k >= 2 && Cross(hull_[k - 2], hull_[k - 1], p) <= 0.0)
            --k;
        hull_[k++] = p;
    }
    for (std::size_t i = extremes_.size() - 1, lower = k + 1; i-- > 0;) {
        const TPoint& p = extremes_[i];
        while (k >= lower && Cross(hull_[k - 2], hull_[k - 1], p) <= 0.0)
            --k;
        hull_[k++] = p;
    }
    hull_.resize(k > 1 ? k - 1 : k);
    sides_.clear();
    for (int j = 0; j < EvenSides; ++j) {
        const double angle = 2.0 * std::numbers::pi * j / EvenSides;
        sides_.push_back({std::cos(angle), std::sin(angle)});
    }
    edges_.clear();
    for (std::size_t i = 0; i < hull_.size() && hull_.size() > 2; ++i) {
        const TPoint& p = hull_[i];
        const TPoint& q = hull_[(i + 1) % hull_.size()];
        const double length = std::hypot(q.X - p.X, q.Y - p.Y);
        if (length < ShortestEdge)
            continue;
        // Outward: away from the centre, which lies inside.
        TPoint n{(q.Y - p.Y) / length, -(q.X - p.X) / length};
        if (n.X * (centreX - p.X) + n.Y * (centreY - p.Y) > 0.0)
            n = {-n.X, -n.Y};
        edges_.push_back({length, n});
    }
    std::sort(edges_.begin(), edges_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < edges_.size() && sides_.size() < MostSides; ++i) {
        const TPoint& n = edges_[i].second;
        // A side along the same direction as one there already adds nothing.
        if (std::none_of(sides_.begin(), sides_.end(),
                         [&n](const TPoint& m) { return m.X * n.X + m.Y * n.Y > 0.99999; }))
            sides_.push_back(n);
    }
    bounds_.assign(sides_.size(), -std::numeric_limits<double>::infinity());
    for (std::size_t j = 0; j < sides_.size(); ++j)
        for (const TPoint& p : extremes_)
            bounds_[j] = std::max(bounds_[j], sides_[j].X * p.X + sides_[j].Y * p.Y);

    // The points x + x0 of row y inside the polygon, margin inside.
    const auto span = [&](double x0, double y, double margin, double& low, double& high) {
        low = -std::numeric_limits<double>::infinity();
        high = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < sides_.size(); ++j) {
            const TPoint& n = sides_[j];
            const double room = bounds_[j] - margin - n.Y * y;
            if (std::abs(n.X) < 1e-9) {
                if (room < 0.0)
                    return false;
            } else if (n.X > 0.0) {
                high = std::min(high, room / n.X - x0);
            } else {
                low = std::max(low, room / n.X - x0);
            }
        }
        return low <= high;
    };
    // Each pixel not covered inside the polygon moves back past its centre
    // the side nearest to it that faces it from the centre (so the centre
    // stays inside). Each row is searched from the centre outwards for the
    // nearest such pixel still inside, which mostly takes all beyond it away
    // with it.
    const auto cut = [&](int x, int y) {
        const double px = x + 0.5;
        const double py = y + 0.5;
        std::size_t best = sides_.size();
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < sides_.size(); ++j) {
            const TPoint& n = sides_[j];
            if (n.X * (px - centreX) + n.Y * (py - centreY) <= 1e-6)
                continue;
            const double move = bounds_[j] - (n.X * px + n.Y * py);
            if (move < least) {
                least = move;
                best = j;
            }
        }
        // Some side of those evenly around always faces the pixel.
        bounds_[best] = sides_[best].X * px + sides_[best].Y * py - 1e-7;
    };
    // The pixels of row y whose centres lie inside the polygon now.
    const auto inside = [&](int y, int& from, int& to) {
        double low = 0.0;
        double high = 0.0;
        if (!span(0.5, y + 0.5, 0.0, low, high))
            return false;
        from = std::max(static_cast<int>(std::ceil(low - 1e-9)), 0);
        to = std::min(static_cast<int>(std::floor(high + 1e-9)), width - 1);
        return from <= to;
    };
    const auto clearIn = [&](int tx, int y, int from, int to) {
        const int lowBit = std::max(from - tx * Tile, 0);
        const int highBit = std::min(to - tx * Tile, Tile - 1);
        if (lowBit > highBit)
            return 0U;
        const std::uint32_t wanted = ((2U << (highBit - lowBit)) - 1U) << lowBit;
        return ~CoveredByte(coverage, tx, y) & wanted;
    };
    // The pixel not covered in from … to nearest to the centre's column.
    const auto nearestLeft = [&](int y, int from, int to) {
        for (int tx = to / Tile; tx >= from / Tile; --tx)
            if (const std::uint32_t clear = clearIn(tx, y, from, to))
                return tx * Tile + 31 - std::countl_zero(clear);
        return -1;
    };
    const auto nearestRight = [&](int y, int from, int to) {
        for (int tx = from / Tile; tx <= to / Tile; ++tx)
            if (const std::uint32_t clear = clearIn(tx, y, from, to))
                return tx * Tile + std::countr_zero(clear);
        return -1;
    };
    const int middle = static_cast<int>(std::floor(centreX));
    const int mostCuts = CutsPerRow * height + 64;
    int cuts = 0;
    for (int y = 0; y < height; ++y) {
        for (;;) {
            int from = 0;
            int to = 0;
            if (!inside(y, from, to) || from > middle)
                break;
            const int x = nearestLeft(y, from, std::min(to, middle));
            if (x < 0)
                break;
            if (++cuts > mostCuts)
                return;
            cut(x, y);
        }
        for (;;) {
            int from = 0;
            int to = 0;
            if (!inside(y, from, to) || to <= middle)
                break;
            const int x = nearestRight(y, std::max(from, middle + 1), to);
            if (x < 0)
                break;
            if (++cuts > mostCuts)
                return;
            cut(x, y);
        }
    }
    // The ends of lines (at whole positions) Margin inside, row by row.
    rows_.assign(static_cast<std::size_t>(height), TRow{});
    for (int y = 0; y < height; ++y) {
        double low = 0.0;
        double high = 0.0;
        if (!span(0.0, y, Margin, low, high))
            continue;
        TRow& row = rows_[static_cast<std::size_t>(y)];
        row.Left = static_cast<std::int32_t>(std::ceil(low + 1e-6));
        row.Right = static_cast<std::int32_t>(std::floor(high - 1e-6));
    }
}
