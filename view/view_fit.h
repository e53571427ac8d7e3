#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/fp_checks.h"
#include "geometry/model.h"

// How the figure view fits both figures into the surface: one box around the
// loaded and the transformed vertices, widened by a margin, and one scale that
// makes the whole box fit. No Qt here, so the fitting is tested on its own.
//
// A world point (x, y) lies at pixel ((x − X0)·K, H − (y − Y0)·K): x grows to the
// right, y upwards, and the box's bottom-left corner (X0, Y0) falls on the
// surface's bottom-left corner (0, H). Pixel positions stay unrounded doubles
// until a line or the marker is drawn.
//
// The box and the scales are in world units, Unit = 1, wherever those sums
// stay within the doubles. A figure spanning nearly all of them (a box wider
// than the largest double), or a box too small for its scale to be a double,
// is fitted in units of a power of two instead: its coordinates are first
// multiplied by Unit, and the picture is the same but for rounding.
struct TViewFit {
    double X0 = 0.0;      // left edge of the widened box, in the fit's units
    double X1 = 0.0;      // right edge
    double Y0 = 0.0;      // bottom edge
    double Y1 = 0.0;      // top edge
    double Margin = 0.0;  // added on every side of the box around the vertices
    double Sx = 0.0;      // pixels per unit that would fill the width
    double Sy = 0.0;      // pixels per unit that would fill the height
    double K = 0.0;       // the scale in use: the smaller of Sx and Sy
    double H = 0.0;       // surface height in pixels
    double Unit = 1.0;    // what a world coordinate is multiplied by first

    // (x·Unit − X0)·K and H − (y·Unit − Y0)·K, in either arithmetic
    // (fp_checks.h). With Unit = 1 the product is x itself, bit for bit.
    template <typename Arithmetic>
    double PixelXIn(double x) const
    {
        return Arithmetic::Mul(Arithmetic::Sub(Arithmetic::Mul(x, Unit), X0), K);
    }
    template <typename Arithmetic>
    double PixelYIn(double y) const
    {
        return Arithmetic::Sub(H, Arithmetic::Mul(Arithmetic::Sub(Arithmetic::Mul(y, Unit), Y0), K));
    }

    // Checked: an overflow is the floating-point error.
    double PixelX(double x) const { return PixelXIn<TCheckedArithmetic>(x); }
    double PixelY(double y) const { return PixelYIn<TCheckedArithmetic>(y); }

    // Unchecked: the same bits where PixelX and PixelY succeed, and an
    // infinity or a NaN where they would fail.
    double UncheckedPixelX(double x) const { return PixelXIn<TUncheckedArithmetic>(x); }
    double UncheckedPixelY(double y) const { return PixelYIn<TUncheckedArithmetic>(y); }
};

// The box around vertices, as the fit builds it: a side moves only to a value
// strictly beyond it, so a NaN is never taken. Empty() takes anything.
struct TBox {
    double X0 = 0.0;
    double X1 = 0.0;
    double Y0 = 0.0;
    double Y1 = 0.0;

    static TBox Empty();
    static TBox Around(const TVertex& v) { return {v.X, v.X, v.Y, v.Y}; }
    void Take(const TVertex& v) { Take(Around(v)); }
    void Take(const TBox& box)
    {
        if (box.X0 < X0)
            X0 = box.X0;
        if (box.X1 > X1)
            X1 = box.X1;
        if (box.Y0 < Y0)
            Y0 = box.Y0;
        if (box.Y1 > Y1)
            Y1 = box.Y1;
    }
};

// Fits a box around both figures into the surface: the margin, the widening
// and the scale of FitView below.
TViewFit FitBox(const TBox& box, int width, int height);

// Fits the first vertexCount entries of both tables into a surface of width ×
// height pixels. The box starts from the first entry of current, whatever the
// count, and then takes, for each vertex in turn, the current entry and the
// source entry. Vertices that coincide (or a single one) get the margin 1.0;
// otherwise the margin is a tenth of the longer side of the box. Where that
// margin vanishes in rounding against coordinates far from the origin and a
// side of the box would have no length, it grows to the gap between the doubles
// above the largest coordinate; so both sides always have a length and no
// division by zero occurs. A surface of width or height 0 gives the scale 0.
// Entries beyond either table are never read, whatever the count says. The fit
// of finite coordinates never fails: where a box or a scale in world units
// would lie beyond the largest double, the same sums are done in the units of
// TViewFit::Unit. Only a coordinate that is not finite, which the model never
// holds, is the floating-point overflow (FloatingPointError).
TViewFit FitView(const std::vector<TVertex>& current, const std::vector<TVertex>& source,
                 std::int32_t vertexCount, int width, int height);

// A line between two pixel positions, as it is handed to the painter.
struct TPixelLine {
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;

    friend bool operator==(const TPixelLine&, const TPixelLine&) = default;
};

// Pixel positions can lie millions of pixels away from the surface (the axes of
// a figure far from the origin), further than the painter can take. A position
// within this distance of the surface is drawn as it is.
inline constexpr double ReachPixels = 100000.0;

// The X axis's pixel row, PixelY(0) rounded, and the Y axis's pixel column,
// PixelX(0) rounded, for a surface of the fit's height and the given width.
// Nothing when the axis lies beyond ReachPixels of the surface, where it is
// never seen, however far away: an axis never fails.
std::optional<std::int64_t> AxisRow(const TViewFit& fit);
std::optional<std::int64_t> AxisColumn(const TViewFit& fit, int width);

// True when (x, y) lies within ReachPixels of the width × height surface.
bool WithinReach(double x, double y, int width, int height);

// The line from (x1, y1) to (x2, y2), rounded pixel positions, ready to draw:
// unchanged when both ends are within reach; otherwise cut to the surface
// widened by a few pixels, so that what is seen stays the same. False when no
// part of it comes near the surface.
bool LineToDraw(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width, int height,
                TPixelLine& line);
