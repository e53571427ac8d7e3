#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "raster/segment.h"

// The pixels a pen may paint along a line are those whose centres lie within
// its reach of the line between the line's rounded ends. This is the one walk
// over them: the coverage asks it whether a line would paint anything new, the
// layers ask it which tiles to take the line's pixels from.

// Pixels are kept in tiles of Tile × Tile, one bit each.
inline constexpr int Tile = 8;
inline constexpr std::uint64_t AllBits = ~std::uint64_t{0};

// Floor and ceiling of a pixel coordinate as an int, without the library
// calls std::floor and std::ceil make on the baseline instruction set.
inline int FloorInt(double x)
{
    const int i = static_cast<int>(x);
    return x < i ? i - 1 : i;
}

inline int CeilInt(double x)
{
    const int i = static_cast<int>(x);
    return x > i ? i + 1 : i;
}

// The pixels of a width × height area near a segment, walked along its longer
// axis a; b is the other.
struct TFootprint {
    TFootprint(const TSegment& s, int width, int height)
        : AlongX(std::abs(s.X2 - s.X1) >= std::abs(s.Y2 - s.Y1)),
          A1(AlongX ? s.X1 : s.Y1),
          B1(AlongX ? s.Y1 : s.X1),
          A2(AlongX ? s.X2 : s.Y2),
          B2(AlongX ? s.Y2 : s.X2),
          AMin(std::min<double>(AlongX ? s.X1 : s.Y1, AlongX ? s.X2 : s.Y2)),
          AMax(std::max<double>(AlongX ? s.X1 : s.Y1, AlongX ? s.X2 : s.Y2)),
          ALimit(AlongX ? width : height),
          BLimit(AlongX ? height : width)
    {
        Slope = A2 == A1 ? 0.0 : (B2 - B1) / (A2 - A1);
    }

    // The lines of pixels across a, clipped to the area, that may hold a pixel
    // within reach: First(reach) … Last(reach).
    int First(double reach) const { return std::max(FloorInt(AMin - reach), 0); }
    int Last(double reach) const { return std::min(CeilInt(AMax + reach), ALimit - 1); }

    // A superset of the pixels across within reach of the segment in the
    // lines from … to along a: low … high, clipped to the area; false
    // when none.
    bool Across(int from, int to, double reach, int& low, int& high) const
    {
        const double centreFrom = from + 0.5;
        const double centreTo = to + 0.5;
        if (centreTo + reach < AMin || centreFrom - reach > AMax)
            return false;
        const double aFrom = std::clamp(centreFrom - reach, AMin, AMax);
        const double aTo = std::clamp(centreTo + reach, AMin, AMax);
        const double bFrom = B1 + (aFrom - A1) * Slope;
        const double bTo = B1 + (aTo - A1) * Slope;
        return Clip(std::min(bFrom, bTo) - reach, std::max(bFrom, bTo) + reach, low, high);
    }

    // Exactly the pixels across whose centres lie within reach of the
    // segment, in the line along a: where that line crosses the rectangle
    // the segment sweeps, or the discs around its ends.
    bool AcrossExactly(int line, double reach, int& low, int& high) const
    {
        const double a = line + 0.5;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -std::numeric_limits<double>::infinity();
        const auto take = [&](double b) {
            lowest = std::min(lowest, b);
            highest = std::max(highest, b);
        };
        for (const auto& [endA, endB] : {std::pair{A1, B1}, std::pair{A2, B2}}) {
            const double d = a - endA;
            if (std::abs(d) <= reach) {
                const double half = std::sqrt(reach * reach - d * d);
                take(endB - half);
                take(endB + half);
            }
        }
        if (reach != cornersReach_)
            SetCorners(reach);
        if (!(A1 == A2 && B1 == B2))
            for (int i = 0; i < 4; ++i) {
                const double* p = corners_[i];
                const double* q = corners_[(i + 1) % 4];
                if (a < std::min(p[0], q[0]) || a > std::max(p[0], q[0]))
                    continue;
                if (p[0] == q[0]) {
                    take(p[1]);
                    take(q[1]);
                } else {
                    take(p[1] + (a - p[0]) / (q[0] - p[0]) * (q[1] - p[1]));
                }
            }
        // A hair wider, for the rounding of these very sums.
        return lowest <= highest && Clip(lowest - 1e-9, highest + 1e-9, low, high);
    }

    bool AlongX;
    double A1;
    double B1;
    double A2;
    double B2;
    double AMin;
    double AMax;
    int ALimit;
    int BLimit;
    double Slope = 0.0;

private:
    // The corners of the rectangle that the segment sweeps at the given reach.
    void SetCorners(double reach) const
    {
        const double length = std::hypot(A2 - A1, B2 - B1);
        const double na = length > 0.0 ? -(B2 - B1) / length * reach : 0.0;
        const double nb = length > 0.0 ? (A2 - A1) / length * reach : 0.0;
        const double corners[4][2] = {
            {A1 + na, B1 + nb}, {A2 + na, B2 + nb}, {A2 - na, B2 - nb}, {A1 - na, B1 - nb}};
        std::memcpy(corners_, corners, sizeof corners);
        cornersReach_ = reach;
    }

    // The pixels whose centres lie in [from, to], clipped to the area.
    bool Clip(double from, double to, int& low, int& high) const
    {
        low = std::max(CeilInt(from - 0.5), 0);
        high = std::min(FloorInt(to - 0.5), BLimit - 1);
        return low <= high;
    }

    mutable double corners_[4][2] = {};
    mutable double cornersReach_ = -1.0;
};

// Walks the lines along a from first to last (within the area) in stretches
// that end at multiples of step: calls visit(from, to, low, high) for each
// stretch that may hold a pixel within reach, low … high being those pixels
// across (a superset), until visit returns false; returns false then.
// Inlined always, with its visit: it is the inner loop of the coverage.
template <typename Visit>
[[gnu::always_inline]] inline bool WalkFootprint(const TFootprint& f, double reach, int first, int last,
                                                 int step, Visit&& visit)
{
    if (first > last)
        return true;
    for (int stretch = first / step; stretch <= last / step; ++stretch) {
        const int from = std::max(first, stretch * step);
        const int to = std::min(last, stretch * step + step - 1);
        int low = 0;
        int high = 0;
        if (f.Across(from, to, reach, low, high) && !visit(from, to, low, high))
            return false;
    }
    return true;
}
