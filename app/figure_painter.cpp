#include "app/figure_painter.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <latch>
#include <optional>
#include <span>

#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "raster/line_union.h"
#include "view/view_fit.h"

namespace {

// The view's colours, as (red, green, blue).
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Purple(128, 0, 128);
const QColor Green(0, 128, 0);

// Square caps: a 1-pixel line covers both of its end pixels, so a vertex's pixel
// is always painted by the edges that meet there.
QPen MakePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The painter leaves the caller's painter as it found it, even when an error
// ends the picture part-way.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterStateGuard() { painter_.restore(); }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& painter_;
};

void DrawLine(QPainter& painter, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              QSize size)
{
    TPixelLine line;
    if (LineToDraw(x1, y1, x2, y2, size.width(), size.height(), line))
        painter.drawLine(QLineF(line.X1, line.Y1, line.X2, line.Y2));
}

// Whether both ends of the edge are among the first count vertices: an edge
// naming any other vertex is not drawn.
inline bool EdgeInFigure(const TEdge& edge, std::size_t count)
{
    return edge.A >= 1 && static_cast<std::size_t>(edge.A) <= count && edge.B >= 1 &&
           static_cast<std::size_t>(edge.B) <= count;
}

// Fills the first count entries of ScreenVertices with the pixel positions of
// the same entries of world.
void PlaceVertices(const std::vector<TVertex>& world, const TViewFit& fit, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        ScreenVertices[i].X = fit.PixelX(world[i].X);
        ScreenVertices[i].Y = fit.PixelY(world[i].Y);
    }
}

// Lends Qt's global thread pool to the core. Each task starts the next two
// before doing its own work, so the start-up of many threads overlaps instead
// of queueing behind the caller.
void RunOnQtPool(std::size_t tasks, const std::function<void(std::size_t)>& body)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    std::latch done(static_cast<std::ptrdiff_t>(tasks - 1));
    std::function<void(std::size_t)> run = [&](std::size_t task) {
        for (const std::size_t next : {2 * task + 1, 2 * task + 2})
            if (next < tasks)
                pool->start([&run, &done, next] {
                    run(next);
                    done.count_down();
                });
        body(task);
    };
    run(0);
    done.wait();
}

// x rounded to the nearest integer, halves to the even one, as RoundHalfEven
// rounds, for |x| < 2^30: adding and taking away 1.5 · 2^52 leaves no bits
// below the unit, and the sum is rounded as every sum is, to nearest, ties to
// even. Much quicker than std::nearbyint, a library call on the baseline
// instruction set.
std::int32_t RoundSmall(double x)
{
    constexpr double Shift = 6755399441055744.0;
    return static_cast<std::int32_t>((x + Shift) - Shift);
}

}  // namespace

// Where the picture is painted: straight onto the caller's painter, or, for
// large figures and a plain painter, into an image of the part of the surface
// the painter reaches, which is copied onto the painter when the picture ends,
// also when an error ends it part-way.
class TFigurePainter::TPicture {
public:
    TPicture(QPainter& target, QImage& image, std::optional<QRect> reach)
        : target_(target),
          image_(image),
          reach_(reach)
    {
    }
    ~TPicture()
    {
        if (!Layered())
            return;
        own_.end();
        target_.drawImage(reach_->topLeft(), image_);
    }
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Paints into the image from now on.
    void UseImage()
    {
        if (image_.size() != reach_->size())
            image_ = QImage(reach_->size(), QImage::Format_RGB32);
        own_.begin(&image_);
        own_.translate(-reach_->topLeft());
    }

    bool Layered() const { return own_.isActive(); }
    QPainter& Painter() { return Layered() ? own_ : target_; }
    QImage& Image() { return image_; }
    // The area the painter reaches, when it is a plain one.
    const std::optional<QRect>& Reach() const { return reach_; }

private:
    QPainter& target_;
    QImage& image_;
    std::optional<QRect> reach_;
    QPainter own_;
};

TFigurePainter::TFigurePainter(TPaintTuning tuning)
    : tuning_(tuning),
      axisPen_(MakePen(Blue, 1)),
      loadedPen_(MakePen(Black, 1)),
      transformedPen_(MakePen(Red, 2)),
      currentEdgePen_(MakePen(Purple, 2)),
      markerPen_(MakePen(Green, 2)),
      markerBrush_(White, Qt::SolidPattern),
      lines_(TRasterTuning{tuning.EdgesPerTask})
{
    // The window's painter lends Qt's thread pool to the core as well, for
    // ApplyMatrix.
    SetTaskRunner({static_cast<std::size_t>(std::max(1, QThreadPool::globalInstance()->maxThreadCount())),
                   RunOnQtPool});
}

TFigurePainter::~TFigurePainter() = default;

void TFigurePainter::Paint(QPainter& painter, QSize size, int currentVertex, int currentEdge)
{
    PaintWith(painter, size, currentVertex, currentEdge, false);
}

void TFigurePainter::PaintEdgeByEdge(QPainter& painter, QSize size, int currentVertex, int currentEdge)
{
    PaintWith(painter, size, currentVertex, currentEdge, true);
}

void TFigurePainter::PaintWith(QPainter& target, QSize size, int currentVertex, int currentEdge,
                               bool edgeByEdge)
{
    const int width = size.width();
    const int height = size.height();
    // Never read past any vertex table, whatever the count says.
    const std::size_t vertexCount = UsedEntries(VertexCount, SourceVertices, CurrentVertices, ScreenVertices);
    const std::size_t edgeCount = UsedEntries(EdgeCount, Edges);

    TPicture picture(target, picture_, RasterReach(target));
    const std::optional<QRect>& reach = picture.Reach();
    if (!edgeByEdge && reach && !reach->isEmpty() && QRect(0, 0, width, height).contains(*reach) &&
        edgeCount >= tuning_.LayeredFromEdges)
        picture.UseImage();
    QPainter& painter = picture.Painter();

    // The background first: a figure that cannot be fitted leaves the surface
    // white, never with the pixels of an earlier picture.
    PainterStateGuard guard(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, height), White);

    const TViewFit fit = edgeByEdge ? FitView(CurrentVertices, SourceVertices, VertexCount, width, height)
                                    : Fit(width, height);

    // The axes are the row and the column of the origin, across the whole
    // surface, even when the origin lies far outside it; an axis beyond reach
    // of the surface is never seen and is left out.
    painter.setPen(axisPen_);
    if (const std::optional<std::int64_t> row = AxisRow(fit))
        DrawLine(painter, 0, *row, width, *row, size);
    if (const std::optional<std::int64_t> column = AxisColumn(fit, width))
        DrawLine(painter, *column, 0, *column, height, size);

    if (edgeByEdge)
        DrawEdgesOneByOne(painter, fit, vertexCount, edgeCount, currentEdge, size);
    else
        DrawFigures(painter, picture, fit, vertexCount, edgeCount, currentEdge, size);

    if (currentVertex >= 1 && static_cast<std::size_t>(currentVertex) <= vertexCount) {
        const TVertex& vertex = ScreenVertices[static_cast<std::size_t>(currentVertex) - 1];
        const std::int64_t cx = RoundHalfEven(vertex.X);
        const std::int64_t cy = RoundHalfEven(vertex.Y);
        if (WithinReach(static_cast<double>(cx), static_cast<double>(cy), width, height)) {
            painter.setPen(markerPen_);
            painter.setBrush(markerBrush_);
            const double x = static_cast<double>(cx);
            const double y = static_cast<double>(cy);
            painter.drawEllipse(QRectF(x - 3.0, y - 3.0, 6.0, 6.0));
        }
    }
}

TViewFit TFigurePainter::Fit(int width, int height)
{
    const std::size_t count = UsedEntries(VertexCount, CurrentVertices, SourceVertices);
    const std::size_t ranges = RangeCount(count, tuning_.VerticesPerTask);
    if (ranges <= 1)
        return FitView(CurrentVertices, SourceVertices, VertexCount, width, height);

    // Each range's box, as FitView builds it: the current entry, then the
    // loaded one. Joined in order after the first current entry, the ranges
    // give the box of one pass over the tables, so the fit is FitView's.
    std::vector<TBox> boxes(ranges, TBox::Empty());
    RunInRanges(count, tuning_.VerticesPerTask,
                [&](std::size_t, std::size_t range, std::size_t begin, std::size_t end) {
                    TBox box = TBox::Empty();
                    for (std::size_t i = begin; i < end; ++i) {
                        box.Take(CurrentVertices[i]);
                        box.Take(SourceVertices[i]);
                    }
                    boxes[range] = box;
                });
    TBox whole = TBox::Around(CurrentVertices.front());
    for (const TBox& box : boxes)
        whole.Take(box);
    return FitBox(whole, width, height);
}

void TFigurePainter::DrawEdgesOneByOne(QPainter& painter, const TViewFit& fit, std::size_t vertexCount,
                                       std::size_t edgeCount, int currentEdge, QSize size)
{
    const auto drawEdge = [&](std::size_t e) {
        const TEdge& edge = Edges[e];
        if (!EdgeInFigure(edge, vertexCount))
            return;
        const TVertex& a = ScreenVertices[static_cast<std::size_t>(edge.A) - 1];
        const TVertex& b = ScreenVertices[static_cast<std::size_t>(edge.B) - 1];
        // Rounded in this order, so that the error of a position is always the same one.
        const std::int64_t ax = RoundHalfEven(a.X);
        const std::int64_t ay = RoundHalfEven(a.Y);
        const std::int64_t bx = RoundHalfEven(b.X);
        const std::int64_t by = RoundHalfEven(b.Y);
        DrawLine(painter, ax, ay, bx, by, size);
    };

    painter.setPen(loadedPen_);
    PlaceVertices(SourceVertices, fit, vertexCount);
    for (std::size_t e = 0; e < edgeCount; ++e)
        drawEdge(e);

    PlaceVertices(CurrentVertices, fit, vertexCount);
    for (std::size_t e = 0; e < edgeCount; ++e) {
        painter.setPen(e + 1 == static_cast<std::size_t>(currentEdge) ? currentEdgePen_ : transformedPen_);
        drawEdge(e);
    }
}

void TFigurePainter::DrawFigures(QPainter& painter, TPicture& picture, const TViewFit& fit,
                                 std::size_t vertexCount, std::size_t edgeCount, int currentEdge, QSize size)
{
    // Every vertex lies in the fitted box, so its pixel position lies on the
    // surface (give or take rounding): the positions are rounded once, for
    // all the edges that meet there, and fit in 16 bits on any surface of
    // fewer than 32,000 pixels across.
    loadedPixels_.resize(vertexCount);
    transformedPixels_.resize(vertexCount);
    constexpr double Far = 32000.0;
    std::atomic<std::size_t> loadedFailure{vertexCount};
    std::atomic<std::size_t> transformedFailure{vertexCount};
    std::atomic<bool> far{false};
    const auto round = [&far](double x, double y) {
        if (!(std::abs(x) < Far && std::abs(y) < Far)) {
            far.store(true, std::memory_order_relaxed);
            return TRasterPoint{};
        }
        return TRasterPoint{static_cast<std::int16_t>(RoundSmall(x)),
                            static_cast<std::int16_t>(RoundSmall(y))};
    };
    // The pixel position unchecked: true when both coordinates are finite,
    // which is when none of the checked steps would have failed (an infinity
    // or a NaN on the way reaches the result). fit.PixelX and fit.PixelY then
    // raise the error of a vertex that failed.
    const auto place = [&fit](const TVertex& world, double& x, double& y) {
        x = fit.UncheckedPixelX(world.X);
        y = fit.UncheckedPixelY(world.Y);
        return std::isfinite(x) && std::isfinite(y);
    };
    // Ranges of vertices on several threads; an error is the lowest vertex's,
    // raised again below in the order of the plain painter.
    RunInRanges(vertexCount, tuning_.VerticesPerTask,
                [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) {
                        double x = 0.0;
                        double y = 0.0;
                        if (!place(SourceVertices[i], x, y)) {
                            NoteLowest(loadedFailure, i);
                            break;
                        }
                        loadedPixels_[i] = round(x, y);
                    }
                    for (std::size_t i = begin; i < end; ++i) {
                        TVertex& screen = ScreenVertices[i];
                        if (!place(CurrentVertices[i], screen.X, screen.Y)) {
                            NoteLowest(transformedFailure, i);
                            break;
                        }
                        transformedPixels_[i] = round(screen.X, screen.Y);
                    }
                });
    if (far.load()) {
        // A surface of 32,000 pixels or more: the plain painter draws any
        // position.
        DrawEdgesOneByOne(painter, fit, vertexCount, edgeCount, currentEdge, size);
        return;
    }
    const auto raiseFailure = [&](const std::vector<TVertex>& world, std::size_t i) {
        fit.PixelX(world[i].X);
        fit.PixelY(world[i].Y);
    };
    if (const std::size_t i = loadedFailure.load(); i < vertexCount)
        raiseFailure(SourceVertices, i);

    const std::span<const TEdge> edges(Edges.data(), edgeCount);
    const TLineRun loaded{&loadedPen_, loadedPixels_, edges};
    const bool hasCurrent = currentEdge >= 1 && static_cast<std::size_t>(currentEdge) <= edgeCount;
    const std::size_t current = hasCurrent ? static_cast<std::size_t>(currentEdge) - 1 : edgeCount;
    // The current edge is drawn in its place in the sequence, so the edges
    // after it may cross it.
    const TLineRun before{&transformedPen_, transformedPixels_, edges.first(current)};
    const TLineRun after{&transformedPen_, transformedPixels_,
                         edges.subspan(std::min(current + 1, edgeCount))};
    const std::size_t transformedFailed = transformedFailure.load();
    const auto drawCurrentEdge = [&] {
        if (!hasCurrent)
            return;
        const TEdge& edge = Edges[current];
        if (!EdgeInFigure(edge, vertexCount))
            return;
        const TRasterPoint& a = transformedPixels_[static_cast<std::size_t>(edge.A) - 1];
        const TRasterPoint& b = transformedPixels_[static_cast<std::size_t>(edge.B) - 1];
        painter.setPen(currentEdgePen_);
        DrawLine(painter, a.X, a.Y, b.X, b.Y, size);
    };
    const auto drawStraight = [&] {
        lines_.Stroke(painter, loaded);
        if (transformedFailed < vertexCount)
            raiseFailure(CurrentVertices, transformedFailed);
        lines_.Stroke(painter, before);
        drawCurrentEdge();
        lines_.Stroke(painter, after);
    };

    if (!picture.Layered()) {
        drawStraight();
        return;
    }

    // The runs are drawn at once, each into its own set of pixels, and then
    // filled in, in their order, with the current edge between the two red
    // ones. Without memory for the layers the lines go straight into the
    // picture.
    const QRect reach = *picture.Reach();
    QImage& image = picture.Image();
    if (transformedFailed < vertexCount) {
        if (lines_.Rasterize({&loaded, 1}, reach))
            lines_.Fill(0, image, Black.rgb());
        else
            lines_.Stroke(painter, loaded);
        raiseFailure(CurrentVertices, transformedFailed);
    }
    const TLineRun runs[] = {loaded, before, after};
    if (!lines_.Rasterize(runs, reach)) {
        drawStraight();
        return;
    }
    lines_.Fill(0, image, Black.rgb());
    lines_.Fill(1, image, Red.rgb());
    drawCurrentEdge();
    lines_.Fill(2, image, Red.rgb());
}
