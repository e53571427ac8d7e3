#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "view/view_fit.h"

// Where what the picture draws on request lands in pixels, with the fit the
// figures already have: lines across the whole surface, a mark at the border
// for a point beyond it, a corner of the surface that no axis or figure
// crosses, labels that do not overlap. The fit itself never changes for them.
// Plain C++, in long double where world points may lie far beyond the surface.

// The pixel position of a world point: (x·Unit − X0)·K, H − (y·Unit − Y0)·K,
// in long double, where no point of the doubles overflows.
struct TPixelPoint {
    long double X = 0.0L;
    long double Y = 0.0L;
};

TPixelPoint PixelOf(const TViewFit& fit, long double x, long double y);

// True when the pixel position lies on the width × height surface, its
// border included.
bool OnSurface(TPixelPoint p, int width, int height);

// The part of the world line nx·x + ny·y = offset ((nx, ny) of length 1) over
// the surface widened by a few pixels, so that it is drawn across the whole
// area; nothing when it does not cross it, or when the fit has no scale.
std::optional<TPixelLine> LineAcrossSurface(const TViewFit& fit, int width, int height, long double nx,
                                            long double ny, long double offset);

// The segment between two pixel positions over the surface widened by a few
// pixels; nothing when no part of it is there.
std::optional<TPixelLine> SegmentOnSurface(TPixelPoint a, TPixelPoint b, int width, int height);

// The polygon cut to the surface widened by a few pixels (Sutherland–Hodgman):
// what is seen of it, with no corner that the painter cannot take.
std::vector<TPixelPoint> PolygonOnSurface(std::span<const TPixelPoint> polygon, int width, int height);

// An arrow at the border pointing towards a point beyond the surface: its tip
// on the way from the surface's centre to the point, Inset pixels inside the
// border, and the unit direction of that way (pixel axes, y down).
struct TBorderArrow {
    double TipX = 0.0;
    double TipY = 0.0;
    double DirectionX = 0.0;
    double DirectionY = 0.0;
};

inline constexpr double BorderArrowInset = 4.0;

// Nothing when the point lies on the surface (it is drawn where it is) or the
// surface is too small to hold an arrow.
std::optional<TBorderArrow> ArrowTowards(TPixelPoint p, int width, int height);

// A box of pixels, X0 ≤ X1 and Y0 ≤ Y1.
struct TPixelBox {
    double X0 = 0.0;
    double Y0 = 0.0;
    double X1 = 0.0;
    double Y1 = 0.0;

    friend bool operator==(const TPixelBox&, const TPixelBox&) = default;
};

bool BoxesOverlap(const TPixelBox& a, const TPixelBox& b);

// True when any two of the boxes overlap.
bool AnyOverlap(std::span<const TPixelBox> boxes);

// True when the segment between the two pixel positions passes through the
// box or touches it. Ends that are not finite meet every box.
bool SegmentMeetsBox(double x1, double y1, double x2, double y2, const TPixelBox& box);

// The four corners of the surface where a box of the given size may stand,
// Gap pixels from the border, in the order tried: top right, top left,
// bottom right, bottom left (the fit leaves its free strip on the right or
// at the top). A search marks every corner that a line of the picture meets,
// widened by the width of the figures' pens; the first corner left unmarked
// is free.
class TCornerSearch {
public:
    static constexpr double Gap = 4.0;
    // What the pens add around a line: half the widest pen, and the rounding
    // of the ends to whole pixels.
    static constexpr double PenReach = 2.0;

    TCornerSearch(int width, int height, double boxWidth, double boxHeight);

    const std::array<TPixelBox, 4>& Corners() const { return corners_; }

    void TakeLine(double x1, double y1, double x2, double y2);
    // Takes the edges [begin, end) of a figure, each the line between its
    // vertices A and B (numbered from 1) placed by the fit; an edge naming a
    // vertex outside the figure takes nothing. Stops once all are taken.
    void TakeEdges(std::span<const TVertex> vertices, std::span<const TEdge> edges, const TViewFit& fit,
                   std::size_t begin, std::size_t end);
    void TakeBox(const TPixelBox& box);
    bool AllTaken() const { return taken_[0] && taken_[1] && taken_[2] && taken_[3]; }
    // Takes what another search of the same corners took: searches over parts
    // of the lines, joined.
    void Join(const TCornerSearch& other);

    // The first free corner's index, if any is.
    std::optional<int> Free() const;

private:
    std::array<TPixelBox, 4> corners_{};
    std::array<TPixelBox, 4> reach_{};  // the corners widened by PenReach
    std::array<bool, 4> taken_{};
};
