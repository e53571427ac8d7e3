#pragma once

#include <QLineF>
#include <QPen>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "geometry/model.h"

class QImage;
class QPainter;
class TCoverage;
class TLayer;
class TLineFilter;

// The rasterizer of line unions. Lines of one opaque pen, aliased, paint the
// union of their own pixels, whatever their order and however often a line
// repeats; this draws that union with as little stroking as it can, and
// knows nothing of what the lines show.

// A rounded pixel position; 16 bits hold every position the rasterizer takes.
struct TRasterPoint {
    std::int16_t X = 0;
    std::int16_t Y = 0;

    friend bool operator==(const TRasterPoint&, const TRasterPoint&) = default;
};

// A run of lines drawn with one pen: line i joins the points numbered
// Lines[i].A and Lines[i].B (counted from 1) of Points; a line naming a number
// outside Points draws nothing. The pen is solid, 1 or 2 pixels wide, with
// square caps. The run refers to its tables; they must outlive its drawing.
// FirstNumber is the number of its first line in the table it is cut from,
// so that a line keeps its number when the table is cut into runs
// differently from one drawing to the next.
struct TLineRun {
    const QPen* Pen = nullptr;
    std::span<const TRasterPoint> Points;
    std::span<const TEdge> Lines;
    std::size_t FirstNumber = 0;
};

// The two points a line joins, or none when it names a number outside the
// points (counted from 1): the one lookup of a line's ends, for any table of
// positions.
template <typename Point>
struct TLineEnds {
    const Point* A = nullptr;
    const Point* B = nullptr;

    explicit operator bool() const { return A != nullptr; }
};

// Inlined always: it runs for every line of the largest figures.
template <typename Points>
[[gnu::always_inline]] inline auto LineEnds(const TEdge& line, const Points& points)
{
    using Point = std::remove_cvref_t<decltype(points[0])>;
    // A number below 1 wraps around to beyond any table.
    const std::size_t a = static_cast<std::uint32_t>(line.A) - 1U;
    const std::size_t b = static_cast<std::uint32_t>(line.B) - 1U;
    if (a >= points.size() || b >= points.size())
        return TLineEnds<Point>{};
    return TLineEnds<Point>{&points[a], &points[b]};
}

struct TRasterTuning {
    std::size_t LinesPerTask = 4096;  // the fewest lines handed to a thread at once
};

// Each way below gives, to the pixel, the picture that stroking every line of
// the run in turn with QPainter::drawLine gives.
class TLineUnion {
public:
    explicit TLineUnion(TRasterTuning tuning = {});
    ~TLineUnion();
    TLineUnion(const TLineUnion&) = delete;
    TLineUnion& operator=(const TLineUnion&) = delete;

    // Strokes each distinct line of the run once, straight onto the painter
    // (which the caller has set up: aliased, any transform): lines in table
    // order, a line that repeats one stroked before left out. On a raster
    // device (RasterReach) a line and its reverse are one where the painter
    // cannot cut them.
    void Stroke(QPainter& painter, const TLineRun& run);

    // The pixels each run paints within area (in the points' coordinates),
    // the runs drawn at once over the task runner's threads (task_runner.h),
    // each into a set of pixels of its own that Fill then puts into a
    // picture. False, with nothing drawn, when there is no memory for it.
    //
    // The lines the last Rasterize stroked (by their numbers, FirstNumber
    // on) are stroked first: the union is the same in any order, and the
    // lines that added pixels at the last drawing, whatever its area or its
    // points, mostly add them again, so that the coverage is nearly whole
    // before the other lines are asked about it. Every other line is still
    // asked, so the order decides the work, never the pixels.
    bool Rasterize(std::span<const TLineRun> runs, const QRect& area);

    // Sets the pixels that run number run of the last Rasterize paints to
    // colour, in an image of the area's size (RGB32 or ARGB32), the area's
    // top-left corner at its origin.
    void Fill(std::size_t run, QImage& image, QRgb colour) const;

    // The work of the last Stroke or Rasterize: the lines handed to the pen.
    std::size_t LinesStroked() const { return linesStroked_; }

private:
    TRasterTuning tuning_;
    std::unique_ptr<TLineFilter> filter_;
    std::vector<QLineF> lines_;
    std::vector<std::unique_ptr<TLayer>> layers_;
    std::vector<std::unique_ptr<TCoverage>> coverage_;
    std::size_t linesStroked_ = 0;
    // The numbers of the lines the last Rasterize stroked, ascending, and
    // each run's share of them in its own numbering.
    std::vector<std::size_t> strokedBefore_;
    std::vector<std::vector<std::uint32_t>> firstLines_;
};

// The part of the device a painter reaches, in its own coordinates, when it
// paints a raster device (an image, a window) with Qt's raster engine,
// opaquely, and maps its coordinates to device pixels by a shift of whole
// pixels: the device, or the clip the window system set for the paint event.
// There the rasterizer's pixels are the painter's. Nothing for any other
// painter, an SVG generator's among them.
std::optional<QRect> RasterReach(const QPainter& painter);
