#include "view/view_fit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "geometry/fp_checks.h"
#include "view/line_clip.h"

namespace {

// The powers of two a fit may go through before its unit is found: more than
// the double range spans.
constexpr int MaxUnitSteps = 2200;

// A line cut at the surface ends this far outside it, beyond the reach of the
// widest pen and its cap, so that the cut ends are never seen.
constexpr long double CutMargin = 8.0L;

// The gap between v ≥ 0 and the next double above it; above the largest
// double it is infinite.
double SpacingAbove(double v)
{
    return std::nextafter(v, std::numeric_limits<double>::infinity()) - v;
}

// What the fit's sums met in one unit.
enum class TFitOutcome { Fits, BeyondTheDoubles, ScaleBeyondTheDoubles };

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The box around [x0, x1] × [y0, y1], widened by the fit's margin on every side.
void Widen(TViewFit& fit, double x0, double x1, double y0, double y1)
{
    fit.X0 = x0 - fit.Margin;
    fit.X1 = x1 + fit.Margin;
    fit.Y0 = y0 - fit.Margin;
    fit.Y1 = y1 + fit.Margin;
}

// The margin, the widened box and the scales of the box with every
// coordinate multiplied by fit.Unit, each sum as FitBox describes it. The sums
// are unchecked: the outcome says whether each of them stayed finite.
TFitOutcome FitInUnit(const TBox& box, int width, int height, TViewFit& fit)
{
    const double x0 = box.X0 * fit.Unit;
    const double x1 = box.X1 * fit.Unit;
    const double y0 = box.Y0 * fit.Unit;
    const double y1 = box.Y1 * fit.Unit;

    const double dx = (x1 - x0) / 10.0;
    const double dy = (y1 - y0) / 10.0;
    // Coinciding vertices still get a box 2 units wide and high around them.
    if (dx == 0.0 && dy == 0.0)
        fit.Margin = 1.0;
    else
        fit.Margin = dx > dy ? dx : dy;

    Widen(fit, x0, x1, y0, y1);
    double boxWidth = fit.X1 - fit.X0;
    double boxHeight = fit.Y1 - fit.Y0;
    // Far from the origin the margin can be smaller than the gap between the
    // doubles there and vanish in rounding, leaving a side of no length. The
    // margin then grows to the gap above the largest coordinate, so that every
    // side moves out by at least one double and both sides have a length.
    if (boxWidth == 0.0 || boxHeight == 0.0) {
        const double largest = std::max({std::abs(x0), std::abs(x1), std::abs(y0), std::abs(y1)});
        fit.Margin = std::max(fit.Margin, SpacingAbove(largest));
        Widen(fit, x0, x1, y0, y1);
        boxWidth = fit.X1 - fit.X0;
        boxHeight = fit.Y1 - fit.Y0;
    }
    if (!Finite({x0, x1, y0, y1, dx, dy, fit.Margin, fit.X0, fit.X1, fit.Y0, fit.Y1, boxWidth, boxHeight}))
        return TFitOutcome::BeyondTheDoubles;

    // The smaller scale fits the whole box and keeps the proportions; the free
    // space is then on the right or at the top. Both sides have a length here.
    fit.Sx = static_cast<double>(width) / boxWidth;
    fit.Sy = static_cast<double>(height) / boxHeight;
    fit.K = fit.Sx >= fit.Sy ? fit.Sy : fit.Sx;
    fit.H = static_cast<double>(height);
    return Finite({fit.Sx, fit.Sy}) ? TFitOutcome::Fits : TFitOutcome::ScaleBeyondTheDoubles;
}

// The rounded position of an axis at the unrounded pixel position, or nothing
// when it lies beyond ReachPixels of a surface side of the given length: such
// a line is never seen. No position, however far or not finite, is an error.
std::optional<std::int64_t> AxisPosition(double pixel, double side)
{
    const double low = -ReachPixels;
    const double high = side + ReachPixels;
    // Far beyond reach (or not a number) before rounding, so rounding cannot fail.
    if (!(pixel >= low - 1.0 && pixel <= high + 1.0))
        return std::nullopt;
    const std::int64_t rounded = RoundHalfEven(pixel);
    if (static_cast<double>(rounded) < low || static_cast<double>(rounded) > high)
        return std::nullopt;
    return rounded;
}

}  // namespace

TBox TBox::Empty()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return {infinity, -infinity, infinity, -infinity};
}

TViewFit FitView(const std::vector<TVertex>& current, const std::vector<TVertex>& source,
                 std::int32_t vertexCount, int width, int height)
{
    // The model keeps at least one entry in current; an empty table counts as
    // one zero vertex rather than being read past.
    TBox box = TBox::Around(current.empty() ? TVertex{} : current.front());
    const std::size_t count = UsedEntries(vertexCount, current, source);
    for (std::size_t i = 0; i < count; ++i) {
        box.Take(current[i]);
        box.Take(source[i]);
    }
    return FitBox(box, width, height);
}

TViewFit FitBox(const TBox& box, int width, int height)
{
    TViewFit fit;
    TFitOutcome outcome = FitInUnit(box, width, height, fit);
    // Beyond the doubles in world units: the same sums on halved coordinates,
    // and halved again, which is enough for any finite box (its widened sides
    // are at most 2.4 times the largest double). A box too small for its
    // scale: on doubled coordinates, as often as it takes. Powers of two keep
    // the coordinates' digits, so the picture is the same but for rounding.
    for (int step = 0; outcome != TFitOutcome::Fits && step < MaxUnitSteps; ++step) {
        fit.Unit *= outcome == TFitOutcome::BeyondTheDoubles ? 0.5 : 2.0;
        outcome = FitInUnit(box, width, height, fit);
    }
    // Only a coordinate that is not finite gets here.
    if (outcome != TFitOutcome::Fits)
        RaiseFloatingPointError(FpErrorKind::Overflow);
    return fit;
}

std::optional<std::int64_t> AxisRow(const TViewFit& fit)
{
    // Unchecked: a row too far to be formed is beyond reach.
    return AxisPosition(fit.UncheckedPixelY(0.0), fit.H);
}

std::optional<std::int64_t> AxisColumn(const TViewFit& fit, int width)
{
    return AxisPosition(fit.UncheckedPixelX(0.0), static_cast<double>(width));
}

bool WithinReach(double x, double y, int width, int height)
{
    return x >= -ReachPixels && x <= width + ReachPixels && y >= -ReachPixels && y <= height + ReachPixels;
}

bool LineToDraw(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width, int height,
                TPixelLine& line)
{
    if (WithinReach(static_cast<double>(x1), static_cast<double>(y1), width, height) &&
        WithinReach(static_cast<double>(x2), static_cast<double>(y2), width, height)) {
        line = {static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                static_cast<double>(y2)};
        return true;
    }

    // Cut in long double: it holds every 64-bit position exactly, so an end
    // billions of pixels away still gives the visible part to a fraction of a
    // pixel. Sides: 0 none, 1 left, 2 right, 3 top, 4 bottom.
    const long double left = -CutMargin;
    const long double right = width + CutMargin;
    const long double top = -CutMargin;
    const long double bottom = height + CutMargin;
    const long double ax = static_cast<long double>(x1);
    const long double ay = static_cast<long double>(y1);
    const long double dx = static_cast<long double>(x2) - ax;
    const long double dy = static_cast<long double>(y2) - ay;
    long double t0 = 0.0L;
    long double t1 = 1.0L;
    int side0 = 0;
    int side1 = 0;
    if (!ClipToBox(ax, ay, dx, dy, left, top, right, bottom, t0, t1, side0, side1))
        return false;

    const auto pointAt = [&](long double t, int side, double& x, double& y) {
        long double px = side == 1 ? left : side == 2 ? right : ax + t * dx;
        long double py = side == 3 ? top : side == 4 ? bottom : ay + t * dy;
        // Rounding in the last place must not carry an end off the cut rectangle.
        px = std::clamp(px, left, right);
        py = std::clamp(py, top, bottom);
        x = static_cast<double>(px);
        y = static_cast<double>(py);
    };
    pointAt(t0, side0, line.X1, line.Y1);
    pointAt(t1, side1, line.X2, line.Y2);
    return true;
}
