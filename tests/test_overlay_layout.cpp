// Where what the picture draws on request lands in pixels: lines across the
// whole surface, an arrow at the border towards a point beyond it, a free
// corner for the legend, labels that do not overlap.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "view/overlay_layout.h"
#include "view/view_fit.h"

namespace {

constexpr int Width = 679;
constexpr int Height = 488;

// The unit square's fit on the designed surface: box −0.1 to 1.1, k = 488 / 1.2.
TViewFit SquareFit()
{
    TViewFit fit;
    fit.X0 = -0.1;
    fit.Y0 = -0.1;
    fit.X1 = 1.1;
    fit.Y1 = 1.1;
    fit.K = Height / 1.2;
    fit.H = Height;
    return fit;
}

// The world point of a pixel position.
void WorldOf(const TViewFit& fit, long double px, long double py, long double& x, long double& y)
{
    x = (fit.X0 + px / fit.K) / fit.Unit;
    y = (fit.Y0 + (fit.H - py) / fit.K) / fit.Unit;
}

TEST(LineAcrossSurface, AxisLinesRunFromBorderToBorder)
{
    const TViewFit fit = SquareFit();
    // y = 0 is the X axis's row, x = 0 the Y axis's column.
    const auto row = LineAcrossSurface(fit, Width, Height, 0, 1, 0);
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->Y1, Height - 0.1 * fit.K, 1e-9);
    EXPECT_NEAR(row->Y2, row->Y1, 1e-9);
    EXPECT_NEAR(std::min(row->X1, row->X2), -2, 1e-9);
    EXPECT_NEAR(std::max(row->X1, row->X2), Width + 2, 1e-9);
    const auto column = LineAcrossSurface(fit, Width, Height, -1, 0, 0);
    ASSERT_TRUE(column);
    EXPECT_NEAR(column->X1, 0.1 * fit.K, 1e-9);
    EXPECT_NEAR(column->X2, column->X1, 1e-9);
    // A line above the box is not drawn, nor is anything without a scale.
    EXPECT_FALSE(LineAcrossSurface(fit, Width, Height, 0, 1, 5));
    TViewFit flat = fit;
    flat.K = 0;
    EXPECT_FALSE(LineAcrossSurface(flat, Width, Height, 0, 1, 0));
}

// Random lines, near and far, steep and flat: a line is drawn exactly when it
// crosses the surface widened by 2 pixels, and then both ends lie on it and
// on that widened border.
TEST(LineAcrossSurface, RandomLinesAgainstTheCorners)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<long double> angle(0, 2 * std::numbers::pi_v<long double>);
    std::uniform_real_distribution<long double> offset(-3, 3);
    const TViewFit fit = SquareFit();
    int drawn = 0;
    for (int i = 0; i < 20000; ++i) {
        const long double phi = angle(random);
        const long double nx = std::cos(phi);
        const long double ny = std::sin(phi);
        const long double c = offset(random);
        // The signed distances of the widened surface's corners from the line.
        bool below = false;
        bool above = false;
        for (const long double px : {-2.0L, Width + 2.0L})
            for (const long double py : {-2.0L, Height + 2.0L}) {
                long double x = 0;
                long double y = 0;
                WorldOf(fit, px, py, x, y);
                const long double side = nx * x + ny * y - c;
                below |= side <= 0;
                above |= side >= 0;
            }
        const auto line = LineAcrossSurface(fit, Width, Height, nx, ny, c);
        ASSERT_EQ(line.has_value(), below && above) << i;
        if (!line)
            continue;
        ++drawn;
        for (const auto& [px, py] : {std::pair{line->X1, line->Y1}, std::pair{line->X2, line->Y2}}) {
            long double x = 0;
            long double y = 0;
            WorldOf(fit, px, py, x, y);
            EXPECT_LE(std::fabs(nx * x + ny * y - c), 1e-9L) << i;
            const bool onBorder = std::fabs(px + 2) < 1e-6 || std::fabs(px - Width - 2) < 1e-6 ||
                                  std::fabs(py + 2) < 1e-6 || std::fabs(py - Height - 2) < 1e-6;
            EXPECT_TRUE(onBorder) << i << ": (" << px << ", " << py << ")";
        }
    }
    EXPECT_GT(drawn, 1000);
}

// A line far from the origin, near the figures: still exact to a fraction of
// a pixel, because it is found from the point of it nearest the surface.
TEST(LineAcrossSurface, FarFromTheOrigin)
{
    TViewFit fit = SquareFit();
    fit.X0 += 1e12;
    fit.Y0 += 1e12;
    const long double n = std::sqrt(0.5L);
    // x + y = 2·10¹² + 1 crosses the box's centre.
    const auto line = LineAcrossSurface(fit, Width, Height, n, n, (2e12L + 1.0L) * n);
    ASSERT_TRUE(line);
    const double midX = (line->X1 + line->X2) / 2;
    const double midY = (line->Y1 + line->Y2) / 2;
    long double x = 0;
    long double y = 0;
    WorldOf(fit, midX, midY, x, y);
    EXPECT_NEAR(static_cast<double>(x + y - 2e12L - 1.0L), 0.0, 1e-3);
}

TEST(SegmentOnSurface, FarEndsAreCutNearEndsKept)
{
    const auto near = SegmentOnSurface({10, 20}, {30, 40}, Width, Height);
    ASSERT_TRUE(near);
    EXPECT_EQ(*near, (TPixelLine{10, 20, 30, 40}));
    // From far left to far right along row 100: cut 2 pixels beyond the
    // border, to a small part of a pixel.
    const auto far = SegmentOnSurface({-1e15L, 100}, {1e15L, 100}, Width, Height);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->X1, -2, 1e-3);
    EXPECT_NEAR(far->X2, Width + 2, 1e-3);
    EXPECT_EQ(far->Y1, 100);
    EXPECT_EQ(far->Y2, 100);
    EXPECT_FALSE(SegmentOnSurface({-10, -10}, {-10, 1e9L}, Width, Height));
    EXPECT_FALSE(SegmentOnSurface({0, 0}, {INFINITY, 0}, Width, Height));
}

long double Area(const std::vector<TPixelPoint>& polygon)
{
    long double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TPixelPoint& a = polygon[i];
        const TPixelPoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

TEST(PolygonOnSurface, WhatIsSeenOfIt)
{
    const std::vector<TPixelPoint> inside{{10, 10}, {100, 10}, {50, 80}};
    EXPECT_EQ(Area(PolygonOnSurface(inside, Width, Height)), Area(inside));
    // A square far larger than the surface is the widened surface itself.
    const std::vector<TPixelPoint> huge{{-1e12L, -1e12L}, {1e12L, -1e12L}, {1e12L, 1e12L}, {-1e12L, 1e12L}};
    EXPECT_NEAR(static_cast<double>(Area(PolygonOnSurface(huge, Width, Height))),
                (Width + 4.0) * (Height + 4.0), 1e-6);
    // Half of a square across the left border.
    const std::vector<TPixelPoint> half{{-102, 0}, {98, 0}, {98, 200}, {-102, 200}};
    EXPECT_NEAR(static_cast<double>(Area(PolygonOnSurface(half, Width, Height))), 100.0 * 200.0, 1e-9);
    const std::vector<TPixelPoint> beyond{{-100, -100}, {-50, -100}, {-50, -50}};
    EXPECT_TRUE(PolygonOnSurface(beyond, Width, Height).empty());
    for (const TPixelPoint& p : PolygonOnSurface(huge, Width, Height)) {
        EXPECT_GE(p.X, -2);
        EXPECT_LE(p.X, Width + 2);
        EXPECT_GE(p.Y, -2);
        EXPECT_LE(p.Y, Height + 2);
    }
}

// A figure fitted in units of a power of two: the same line lands on the
// same pixels as in world units.
TEST(LineAcrossSurface, InTheFitsUnits)
{
    const TViewFit world = SquareFit();
    TViewFit scaled = world;
    scaled.Unit = 0x1p-8;
    scaled.X0 *= scaled.Unit;
    scaled.Y0 *= scaled.Unit;
    scaled.K /= scaled.Unit;
    const long double n = std::sqrt(0.5L);
    const auto a = LineAcrossSurface(world, Width, Height, n, -n, 0.1L);
    const auto b = LineAcrossSurface(scaled, Width, Height, n, -n, 0.1L);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->X1, b->X1, 1e-9);
    EXPECT_NEAR(a->Y1, b->Y1, 1e-9);
    EXPECT_NEAR(a->X2, b->X2, 1e-9);
    EXPECT_NEAR(a->Y2, b->Y2, 1e-9);
    const TPixelPoint p = PixelOf(world, 0.3L, 0.7L);
    const TPixelPoint q = PixelOf(scaled, 0.3L, 0.7L);
    EXPECT_NEAR(static_cast<double>(p.X - q.X), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.Y - q.Y), 0, 1e-9);
}

TEST(ArrowTowards, AtTheBorderOnTheWayFromTheCentre)
{
    struct Row {
        const char* Name;
        TPixelPoint Point;
        double TipX, TipY, DirectionX, DirectionY;
    };
    const double cx = Width / 2.0;
    const double cy = Height / 2.0;
    const Row rows[] = {
        {"right", {1e6, cy}, Width - BorderArrowInset, cy, 1, 0},
        {"above", {cx, -1e30}, cx, BorderArrowInset, 0, -1},
        // The surface is wider than high: the way to its corner meets the bottom first.
        {"below left, on the diagonal",
         {cx - 1e4 * cx, cy + 1e4 * cy},
         cx - (cy - BorderArrowInset) * cx / cy,
         Height - BorderArrowInset,
         -cx / std::hypot(cx, cy),
         cy / std::hypot(cx, cy)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const auto arrow = ArrowTowards(row.Point, Width, Height);
        ASSERT_TRUE(arrow);
        EXPECT_NEAR(arrow->TipX, row.TipX, 1e-6);
        EXPECT_NEAR(arrow->TipY, row.TipY, 1e-6);
        EXPECT_NEAR(arrow->DirectionX, row.DirectionX, 1e-9);
        EXPECT_NEAR(arrow->DirectionY, row.DirectionY, 1e-9);
    }
    EXPECT_FALSE(ArrowTowards({10, 10}, Width, Height)) << "a point on the surface is drawn where it is";
    EXPECT_FALSE(ArrowTowards({-10, 10}, 6, 6)) << "no room for an arrow";
}

TEST(SegmentMeetsBox, Cases)
{
    const TPixelBox box{10, 10, 20, 20};
    struct Row {
        const char* Name;
        double X1, Y1, X2, Y2;
        bool Meets;
    };
    const double inf = INFINITY;
    const Row rows[] = {
        {"inside", 12, 12, 18, 18, true},
        {"through", 0, 15, 30, 15, true},
        {"past a corner", 0, 9, 11, -2, false},
        {"across a corner", 0, 25, 25, 0, true},
        {"short of a corner", 0, 15, 15, 0, false},
        {"touching an edge", 20, 0, 20, 30, true},
        {"beside", 21, 0, 21, 30, false},
        {"a point inside", 15, 15, 15, 15, true},
        {"a diagonal missing it", 0, 25, 25, 50, false},
        {"an end not finite", inf, 0, 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(SegmentMeetsBox(row.X1, row.Y1, row.X2, row.Y2, box), row.Meets);
        EXPECT_EQ(SegmentMeetsBox(row.X2, row.Y2, row.X1, row.Y1, box), row.Meets);
    }
}

TEST(AnyOverlap, AgainstEveryPair)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(0, 600);
    std::uniform_real_distribution<double> size(2, 30);
    int overlapping = 0;
    for (int trial = 0; trial < 500; ++trial) {
        std::vector<TPixelBox> boxes;
        const int count = 1 + trial % 40;
        for (int i = 0; i < count; ++i) {
            const double x = place(random);
            const double y = place(random);
            boxes.push_back({x, y, x + size(random), y + size(random)});
        }
        bool any = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                any |= BoxesOverlap(boxes[i], boxes[j]);
        overlapping += any;
        ASSERT_EQ(AnyOverlap(boxes), any) << trial;
    }
    EXPECT_GT(overlapping, 50);
    EXPECT_LT(overlapping, 450);
    // Boxes that only share an edge do not overlap.
    const std::vector<TPixelBox> sideBySide{{0, 0, 10, 10}, {10, 0, 20, 10}};
    EXPECT_FALSE(AnyOverlap(sideBySide));
}

TEST(CornerSearch, FirstCornerNoLineMeets)
{
    TCornerSearch search(Width, Height, 200, 60);
    EXPECT_EQ(search.Free(), 0) << "top right first";
    EXPECT_EQ(search.Corners()[0], (TPixelBox{Width - 204, 4, Width - 4, 64}));
    // The X axis at the top takes both upper corners.
    search.TakeLine(0, 30, Width, 30);
    EXPECT_EQ(search.Free(), 2);
    // A line half a pixel beyond the pens' reach of a corner leaves it free;
    // one half a pixel within it takes it.
    search.TakeLine(0, Height - 64 - 2.5, 100, Height - 64 - 2.5);
    EXPECT_EQ(search.Free(), 2);
    search.TakeBox({Width - 10, Height - 10, Width, Height});
    EXPECT_EQ(search.Free(), 3);
    search.TakeLine(0, Height - 64 - 1.5, 100, Height - 64 - 1.5);
    EXPECT_FALSE(search.Free());
    EXPECT_TRUE(search.AllTaken());
    // Edges of a figure, placed by the fit: one naming no vertex takes
    // nothing, one across the top right takes it, and the range's end counts.
    const TViewFit fit = SquareFit();
    const std::vector<TVertex> vertices{{1.3, 1.05, 1}, {0.5, 1.05, 1}, {-0.05, -0.05, 1}};
    const std::vector<TEdge> edges{{1, 4}, {0, 2}, {3, 3}, {1, 2}};
    TCornerSearch figure(Width, Height, 200, 60);
    figure.TakeEdges(vertices, edges, fit, 0, 3);
    EXPECT_EQ(figure.Free(), 0) << "the last edge lies beyond the range";
    figure.TakeEdges(vertices, edges, fit, 0, 4);
    EXPECT_EQ(figure.Free(), 1);
    // Searches over parts, joined, take what one search over all takes.
    TCornerSearch first(Width, Height, 200, 60);
    TCornerSearch second(Width, Height, 200, 60);
    first.TakeEdges(vertices, edges, fit, 0, 2);
    second.TakeEdges(vertices, edges, fit, 2, 4);
    EXPECT_EQ(first.Free(), 0);
    first.Join(second);
    EXPECT_EQ(first.Free(), figure.Free());
    // A legend larger than the surface has no corner.
    EXPECT_FALSE(TCornerSearch(100, 100, 95, 20).Free());
}

}  // namespace
