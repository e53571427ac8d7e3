/*
 * Works out, in pixels with y pointing down, where lines, segments, polygons and border arrows
 * land on the surface, and which corner stays free for a box. PixelOf takes world points to
 * pixels; LineAcrossSurface converts a line's equation instead of its points. Lines and segments
 * are then cut by ClipToBox, which narrows a parameter range, to the surface widened by
 * LineMargin. TCornerSearch keeps state: its constructor sets up the corners, the Take calls and
 * Join only add marks, and Free is to be read after them.
 */
#include "view/overlay_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "view/line_clip.h"

namespace {

// How far beyond the surface a line across it is drawn, so that its ends are
// never seen.
constexpr long double LineMargin = 2.0L;

}  // namespace

// World y points up and pixel y down, hence the subtraction from H: with Unit 1, Y0 0, K 2 and H
// 100, y = 10 lands at 80.
TPixelPoint PixelOf(const TViewFit& fit, long double x, long double y)
{
    const long double k = fit.K;
    const long double unit = fit.Unit;
    return {(x * unit - fit.X0) * k, fit.H - (y * unit - fit.Y0) * k};
}

// A NaN coordinate fails the comparisons, so such a point counts as off the surface.
bool OnSurface(TPixelPoint p, int width, int height)
{
    return p.X >= 0.0L && p.X <= width && p.Y >= 0.0L && p.Y <= height;
}

std::optional<TPixelLine> LineAcrossSurface(const TViewFit& fit, int width, int height, long double nx,
                                            long double ny, long double offset)
{
    const long double k = fit.K;
    // Written as !(k > 0) so that a NaN scale is refused along with zero and negative ones.
    if (!(k > 0.0L) || !std::isfinite(k) || width <= 0 || height <= 0)
        return std::nullopt;
    // In pixels the line is nx·px − ny·py = c, its normal (nx, −ny) still of
    // length 1; in the fit's units its offset is offset·Unit.
    const long double c = (offset * fit.Unit - nx * fit.X0 - ny * fit.Y0) * k - ny * fit.H;
    if (!std::isfinite(c))
        return std::nullopt;
    const long double cx = width / 2.0L;
    const long double cy = height / 2.0L;
    // Half the diagonal plus 4 pixels. The widened surface's corners lie at most 2·√2, about 2.83,
    // beyond half the diagonal, so this reach covers all of it, both as the distance test and as
    // the half-length of the line before clipping.
    const long double reach = std::hypot(cx, cy) + 2 * LineMargin;
    // The signed distance from the centre to the line. For a vertical line with nx = 1, ny = 0 and
    // c = 30 on a surface 200 wide, d is 70 and the nearest point has x = 30.
    const long double d = nx * cx - ny * cy - c;
    if (std::fabs(d) > reach)
        return std::nullopt;
    // From the point of the line nearest the centre, both ways along it.
    const long double fx = cx - d * nx;
    const long double fy = cy + d * ny;
    // (ny, nx) is perpendicular to the pixel normal (nx, −ny) and also of length 1, so t counts
    // pixels.
    const long double dx = ny;
    const long double dy = nx;
    long double t0 = -reach;
    long double t1 = reach;
    // The distance test above uses a circle, so a line just past a corner can get this far and
    // still miss the surface.
    if (!ClipToBox(fx, fy, dx, dy, -LineMargin, -LineMargin, width + LineMargin, height + LineMargin, t0, t1))
        return std::nullopt;
    return TPixelLine{static_cast<double>(fx + t0 * dx), static_cast<double>(fy + t0 * dy),
                      static_cast<double>(fx + t1 * dx), static_cast<double>(fy + t1 * dy)};
}

std::optional<TPixelLine> SegmentOnSurface(TPixelPoint a, TPixelPoint b, int width, int height)
{
    // An infinite end would turn the products with t into NaN, so the segment is dropped before
    // any arithmetic.
    if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) || !std::isfinite(b.Y))
        return std::nullopt;
    const long double dx = b.X - a.X;
    const long double dy = b.Y - a.Y;
    // t is 0 at a and 1 at b; a segment wholly inside keeps this range and both its ends. When a
    // and b coincide inside, the result is a line of zero length.
    long double t0 = 0.0L;
    long double t1 = 1.0L;
    if (!ClipToBox(a.X, a.Y, dx, dy, -LineMargin, -LineMargin, width + LineMargin, height + LineMargin, t0,
                   t1))
        return std::nullopt;
    return TPixelLine{static_cast<double>(a.X + t0 * dx), static_cast<double>(a.Y + t0 * dy),
                      static_cast<double>(a.X + t1 * dx), static_cast<double>(a.Y + t1 * dy)};
}

std::vector<TPixelPoint> PolygonOnSurface(std::span<const TPixelPoint> polygon, int width, int height)
{
    // A single corner that is not finite drops the whole polygon, since no crossing can be
    // computed on its edges.
    for (const TPixelPoint& p : polygon)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return {};
    // One side of the widened surface at a time: (inside(p), crossing(a, b)).
    struct Side {
        bool Vertical;  // a bound on X
        long double Bound;
        bool KeepBelow;  // inside where the coordinate is at most Bound
    };
    const Side sides[] = {{true, -LineMargin, false},
                          {true, width + LineMargin, true},
                          {false, -LineMargin, false},
                          {false, height + LineMargin, true}};
    std::vector<TPixelPoint> points(polygon.begin(), polygon.end());
    // Each pass cuts what the previous one left, so after four passes the points lie within all
    // four bounds. A polygon wholly outside one bound becomes empty there, and the later passes do
    // nothing.
    for (const Side& side : sides) {
        const auto coordinate = [&](const TPixelPoint& p) { return side.Vertical ? p.X : p.Y; };
        const auto inside = [&](const TPixelPoint& p) {
            return side.KeepBelow ? coordinate(p) <= side.Bound : coordinate(p) >= side.Bound;
        };
        std::vector<TPixelPoint> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPixelPoint& a = points[i];
            // The modulo joins the last corner back to the first.
            const TPixelPoint& b = points[(i + 1) % points.size()];
            if (inside(a))
                kept.push_back(a);
            if (inside(a) != inside(b)) {
                // a and b lie on different sides of the bound, so their coordinates differ and the
                // divisor is not zero. With the bound at −2, a at −6 and b at 2, t is 4/8 = 0.5.
                const long double t = (side.Bound - coordinate(a)) / (coordinate(b) - coordinate(a));
                kept.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
            }
        }
        points = std::move(kept);
    }
    return points;
}

std::optional<TBorderArrow> ArrowTowards(TPixelPoint p, int width, int height)
{
    const long double inset = BorderArrowInset;
    // The inset rectangle must have some width and height left: at an inset of 4, a surface 8
    // pixels wide gets no arrow.
    if (OnSurface(p, width, height) || width <= 2 * inset || height <= 2 * inset)
        return std::nullopt;
    const long double cx = width / 2.0L;
    const long double cy = height / 2.0L;
    long double dx = p.X - cx;
    long double dy = p.Y - cy;
    const long double length = std::hypot(dx, dy);
    if (!std::isfinite(length) || length == 0.0L)
        return std::nullopt;
    dx /= length;
    dy /= length;
    // The way leaves the rectangle inset from the border where its first
    // coordinate reaches it.
    long double s = length;
    // Each axis gives the distance to the side the direction heads for, and the smaller one is
    // reached first; a zero component reaches no side and would divide by zero. On a 200 × 100
    // surface with p at (300, 50), the direction is (1, 0), s falls from 200 to 96 and the tip is
    // at (196, 50).
    if (dx != 0.0L)
        s = std::min(s, ((dx > 0 ? width - inset : inset) - cx) / dx);
    if (dy != 0.0L)
        s = std::min(s, ((dy > 0 ? height - inset : inset) - cy) / dy);
    return TBorderArrow{static_cast<double>(cx + s * dx), static_cast<double>(cy + s * dy),
                        static_cast<double>(dx), static_cast<double>(dy)};
}

bool BoxesOverlap(const TPixelBox& a, const TPixelBox& b)
{
    // Strict comparisons: boxes that only share an edge do not overlap.
    return a.X0 < b.X1 && b.X0 < a.X1 && a.Y0 < b.Y1 && b.Y0 < a.Y1;
}

bool AnyOverlap(std::span<const TPixelBox> boxes)
{
    // By left edge: a box can overlap only those that start before it ends.
    std::vector<std::size_t> order(boxes.size());
    // Sorts indices, as the boxes themselves are read-only here.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a].X0 < boxes[b].X0; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const TPixelBox& a = boxes[order[i]];
        // Once a box starts at or beyond a's right edge, all later ones do too, so the scan stops.
        // For x ranges 0–10, 5–8 and 12–20, the first box is compared with the second only.
        for (std::size_t j = i + 1; j < order.size() && boxes[order[j]].X0 < a.X1; ++j)
            if (BoxesOverlap(a, boxes[order[j]]))
                return true;
    }
    return false;
}

bool SegmentMeetsBox(double x1, double y1, double x2, double y2, const TPixelBox& box)
{
    // Reports a meeting when the position is unknown, so a corner search gives up a corner rather
    // than offer one that a line may cross.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return true;
    // Both ends beyond one side: the quick answer for most lines.
    if ((x1 < box.X0 && x2 < box.X0) || (x1 > box.X1 && x2 > box.X1) || (y1 < box.Y0 && y2 < box.Y0) ||
        (y1 > box.Y1 && y2 > box.Y1))
        return false;
    long double t0 = 0.0L;
    long double t1 = 1.0L;
    // Decides the slanted segments that pass outside a corner of the box. The ends are widened
    // before subtracting, because the difference of two large doubles could overflow. Unlike
    // BoxesOverlap, touching counts here.
    return ClipToBox(x1, y1, static_cast<long double>(x2) - x1, static_cast<long double>(y2) - y1, box.X0,
                     box.Y0, box.X1, box.Y1, t0, t1);
}

TCornerSearch::TCornerSearch(int width, int height, double boxWidth, double boxHeight)
{
    const double w = width;
    const double h = height;
    const double right = w - Gap - boxWidth;
    const double bottom = h - Gap - boxHeight;
    // The order is the order of preference, and Free returns an index into it. For a 50 × 20 box
    // on a 200 × 100 surface, right is 146 and bottom is 76, so the first corner spans 146–196 by
    // 4–24.
    corners_ = {TPixelBox{right, Gap, right + boxWidth, Gap + boxHeight},
                TPixelBox{Gap, Gap, Gap + boxWidth, Gap + boxHeight},
                TPixelBox{right, bottom, right + boxWidth, bottom + boxHeight},
                TPixelBox{Gap, bottom, Gap + boxWidth, bottom + boxHeight}};
    const bool fits = boxWidth + 2 * Gap <= w && boxHeight + 2 * Gap <= h;
    for (std::size_t i = 0; i < 4; ++i) {
        const TPixelBox& c = corners_[i];
        // Lines and boxes are tested against reach_, while corners_ keeps the exact place for the
        // box.
        reach_[i] = {c.X0 - PenReach, c.Y0 - PenReach, c.X1 + PenReach, c.Y1 + PenReach};
        // If the box and its gaps do not fit, every corner starts as taken: Free then finds
        // nothing and TakeEdges stops at once.
        taken_[i] = !fits;
    }
}

void TCornerSearch::TakeLine(double x1, double y1, double x2, double y2)
{
    // The line's own box first: most lines of a figure pass no corner.
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double top = std::min(y1, y2);
    const double bottom = std::max(y1, y2);
    for (std::size_t i = 0; i < 4; ++i) {
        const TPixelBox& r = reach_[i];
        if (taken_[i] || (right < r.X0 || left > r.X1 || bottom < r.Y0 || top > r.Y1))
            continue;  // a NaN fails every comparison and goes on to the full test
        if (SegmentMeetsBox(x1, y1, x2, y2, r))
            taken_[i] = true;
    }
}

void TCornerSearch::TakeEdges(std::span<const TVertex> vertices, std::span<const TEdge> edges,
                              const TViewFit& fit, std::size_t begin, std::size_t end)
{
    const std::size_t n = vertices.size();
    // The caller must keep end within edges.size(), as only the vertex numbers are checked. The
    // range lets separate searches each handle a part of the edges and be combined with Join.
    for (std::size_t i = begin; i < end && !AllTaken(); ++i) {
        const TEdge& e = edges[i];
        // The tests against 1 come first, so the casts that follow never see a negative number.
        if (e.A < 1 || e.B < 1 || static_cast<std::size_t>(e.A) > n || static_cast<std::size_t>(e.B) > n)
            continue;
        const TVertex& a = vertices[static_cast<std::size_t>(e.A) - 1];
        const TVertex& b = vertices[static_cast<std::size_t>(e.B) - 1];
        TakeLine(fit.UncheckedPixelX(a.X), fit.UncheckedPixelY(a.Y), fit.UncheckedPixelX(b.X),
                 fit.UncheckedPixelY(b.Y));
    }
}

void TCornerSearch::TakeBox(const TPixelBox& box)
{
    // A box that only touches the widened corner leaves it free, whereas a line touching it takes
    // it.
    for (std::size_t i = 0; i < 4; ++i)
        if (!taken_[i] && BoxesOverlap(box, reach_[i]))
            taken_[i] = true;
}

// Combines only the marks and does not compare the corners, so both searches must have been
// constructed with the same sizes. The order of joining does not matter.
void TCornerSearch::Join(const TCornerSearch& other)
{
    for (std::size_t i = 0; i < 4; ++i)
        taken_[i] = taken_[i] || other.taken_[i];
}

// The answer holds only for what has been taken so far; a later Take call or Join can still mark
// this corner.
std::optional<int> TCornerSearch::Free() const
{
    for (std::size_t i = 0; i < 4; ++i)
        if (!taken_[i])
            return static_cast<int>(i);
    return std::nullopt;
}
