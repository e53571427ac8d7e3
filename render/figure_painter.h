#pragma once

#include <QImage>
#include <QPen>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/task_runner.h"
#include "raster/line_union.h"
#include "render/picture_description.h"

class QPainter;

// How much work the painter hands out at a time, and from what size it draws
// through its layers. The window uses the defaults; the tests lower them, so
// that small figures take the paths of large ones.
struct TPaintTuning {
    std::size_t LayeredFromEdges = 4096;  // fewer edges go straight to the painter
    std::size_t EdgesPerTask = 4096;      // the fewest edges handed to a thread at once
    // the fewest vertices handed to a thread at once, as the core hands them out
    std::size_t VerticesPerTask = FewestVerticesPerRange;
};

// Draws a picture description (picture_description.h) onto any painter: the
// window, an export, a test. Drawing reads only the description and changes
// nothing but the painter's device.
//
// Drawing is aliased and every position is rounded half to even when it is
// drawn, so pictures are exact to the pixel. Edges of one colour are drawn
// with one opaque pen, so a run of them paints the union of their lines'
// pixels, whatever their order: Paint hands each run to the rasterizer of
// line unions (raster/line_union.h), straight onto the painter for small
// figures and on any device that is not a raster one (an SVG keeps every
// distinct line), and through its layers over the task runner's threads for
// large figures on a raster device, the run's colour then filled in. The
// picture is the one that stroking every edge in table order gives
// (PaintEdgeByEdge).
class TFigurePainter {
public:
    explicit TFigurePainter(TPaintTuning tuning = {});
    ~TFigurePainter();
    TFigurePainter(const TFigurePainter&) = delete;
    TFigurePainter& operator=(const TFigurePainter&) = delete;

    // Paints the whole surface: the background, the axes, an open task's
    // target figure (dashed, edge by edge), the loaded figure,
    // the transformed one with the current edge in its place, the current
    // vertex's ring, and then, around each pixel on which a transformed edge
    // has both its ends (a line there paints nothing) and no other
    // transformed edge ends, a circle of radius 6 in the transformed
    // figure's pen: a figure squeezed into one point still shows. An edge naming a vertex outside its figure
    // is not drawn. Errors of the arithmetic (FloatingPointError, a vertex that cannot be placed) end the
    // picture where they arise and propagate; what was drawn before stays drawn.
    void Paint(QPainter& painter, const TPictureDescription& picture);

    // The same picture the plain way: every edge stroked on its own, in table
    // order, straight onto the painter. The measure that Paint is held to.
    void PaintEdgeByEdge(QPainter& painter, const TPictureDescription& picture);

    // The work of the last paint: the lines of both figures handed to a pen.
    std::size_t LinesStroked() const { return linesStroked_; }

private:
    class TPicture;

    void PaintWith(QPainter& target, const TPictureDescription& picture, bool edgeByEdge);
    void DrawEdgesOneByOne(QPainter& painter, const TPictureDescription& picture);
    void DrawFigures(QPainter& painter, TPicture& target, const TPictureDescription& picture);
    void Stroke(QPainter& painter, const TLineRun& run);
    void DrawCollapsed(QPainter& painter, const TPictureDescription& picture);
    void DrawTarget(QPainter& painter, const TPictureDescription& picture);
    bool Rasterize(std::span<const TLineRun> runs, const QRect& area);

    TPaintTuning tuning_;

    // Kept between paints, so that a repaint of the same figure allocates
    // nothing. Every vertex lies on the surface, so 16 bits hold its rounded
    // pixel position, and the tables stay small in the cache.
    std::vector<TRasterPoint> loadedPixels_;
    std::vector<TRasterPoint> transformedPixels_;
    // Unrounded pixel positions for the plain way.
    struct TPlaced {
        double X = 0.0;
        double Y = 0.0;
    };
    std::vector<TPlaced> placed_;
    // The pixels where the transformed figure shows nothing but edges on one
    // pixel, each circled.
    std::vector<std::pair<std::int64_t, std::int64_t>> collapsed_;
    std::vector<std::uint8_t> lonePixelMap_;
    QImage picture_;
    TLineUnion lines_;
    // The loaded figure's pixels stay from one paint to the next while its
    // run and the area stay the same: a press or a step of a field moves
    // only the transformed figure.
    struct TKeptRun {
        bool Held = false;
        // Whether the painter's table of the loaded figure's pixel positions
        // changed since the run was kept: noted as the table is filled, so
        // that no copy of it is kept.
        bool PointsChanged = true;
        QRect Area;
        QPen Pen;
        std::vector<TEdge> Lines;

        bool Same(const TLineRun& run, const QRect& area) const;
        void Keep(const TLineRun& run, const QRect& area);
    };
    TLineUnion loadedLines_;
    TKeptRun keptLoaded_;
    std::size_t linesStroked_ = 0;
};
