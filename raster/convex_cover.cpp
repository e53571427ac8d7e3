#include "raster/convex_cover.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "raster/coverage.h"

namespace {

struct TDirection {
    double X;
    double Y;
};

// The outward normals of the polygon's sides, evenly around.
template <int Sides>
const std::array<TDirection, Sides>& Directions()
{
    static const std::array<TDirection, Sides> directions = [] {
        std::array<TDirection, Sides> d{};
        for (int j = 0; j < Sides; ++j) {
            const double angle = 2.0 * std::numbers::pi * j / Sides;
            d[static_cast<std::size_t>(j)] = {std::cos(angle), std::sin(angle)};
        }
        return d;
    }();
    return directions;
}

// The covered pixels x·8 … x·8 + 7 of a row beyond the area's width count as
// not covered here: the part must lie in the area.
std::uint32_t CoveredByte(const TCoverage& coverage, int tx, int y)
{
    const std::uint32_t bits = coverage.RowByte(tx, y);
    const int beyond = (tx + 1) * Tile - coverage.Width();
    return beyond > 0 ? bits & (0xFFU >> beyond) : bits;
}

}  // namespace

void TConvexCover::Build(const TCoverage& coverage, double centreX, double centreY)
{
    rows_.clear();
    const auto& directions = Directions<Sides>();
    const int width = coverage.Width();
    const int height = coverage.Height();
    const int tilesX = coverage.TilesX();
    // The polygon around every covered pixel centre: on each row the first
    // and the last covered pixel reach farthest along any direction.
    bounds_.fill(-std::numeric_limits<double>::infinity());
    bool any = false;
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
        any = true;
        const double cy = y + 0.5;
        for (int j = 0; j < Sides; ++j) {
            const TDirection& n = directions[static_cast<std::size_t>(j)];
            const double reach = std::max(n.X * (first + 0.5), n.X * (last + 0.5)) + n.Y * cy;
            bounds_[static_cast<std::size_t>(j)] = std::max(bounds_[static_cast<std::size_t>(j)], reach);
        }
    }
    if (!any)
        return;
    // The pixel centres x + ½ of row y inside the polygon bounded by bounds.
    const auto span = [&](const std::array<double, Sides>& bounds, double x0, double y, double margin,
                          double& low, double& high) {
        low = -std::numeric_limits<double>::infinity();
        high = std::numeric_limits<double>::infinity();
        for (int j = 0; j < Sides; ++j) {
            const TDirection& n = directions[static_cast<std::size_t>(j)];
            const double room = bounds[static_cast<std::size_t>(j)] - margin - n.Y * y;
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
    // Each pixel not covered inside the polygon moves back the side whose
    // normal is nearest its direction from the centre; the centre stays
    // inside, since that side's normal points towards the pixel. Each row is
    // searched from the centre outwards for the nearest such pixel still
    // inside, which mostly takes all beyond it away with it.
    constexpr double Step = 2.0 * std::numbers::pi / Sides;
    const auto cut = [&](int x, int y) {
        const double px = x + 0.5;
        const double py = y + 0.5;
        const auto side = static_cast<int>(std::lround(std::atan2(py - centreY, px - centreX) / Step));
        const auto j = static_cast<std::size_t>((side % Sides + Sides) % Sides);
        const double at = directions[j].X * px + directions[j].Y * py;
        bounds_[j] = std::min(bounds_[j], at - 1e-7);
    };
    // The pixels of row y whose centres lie inside the polygon now.
    const auto inside = [&](int y, int& from, int& to) {
        double low = 0.0;
        double high = 0.0;
        if (!span(bounds_, 0.5, y + 0.5, 0.0, low, high))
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
        if (!span(bounds_, 0.0, y, Margin, low, high))
            continue;
        TRow& row = rows_[static_cast<std::size_t>(y)];
        row.Left = static_cast<std::int32_t>(std::ceil(low + 1e-6));
        row.Right = static_cast<std::int32_t>(std::floor(high - 1e-6));
    }
}
