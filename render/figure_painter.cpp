#include "render/figure_painter.h"

#include "render/overlay_painter.h"

#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "geometry/fp_checks.h"
#include "geometry/task_runner.h"
#include "raster/lone_pixels.h"
#include "view/view_fit.h"

namespace {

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

// The edges of the transformed figure before and after the current one.
std::span<const TEdge> EdgesBefore(const TPictureDescription& picture)
{
    const std::span<const TEdge> edges = picture.Transformed.Edges;
    return picture.CurrentEdge ? edges.first(picture.CurrentEdge->Index) : edges;
}

std::span<const TEdge> EdgesAfter(const TPictureDescription& picture)
{
    const std::span<const TEdge> edges = picture.Transformed.Edges;
    return picture.CurrentEdge ? edges.subspan(picture.CurrentEdge->Index + 1) : edges.last(0);
}

// How far from the surface a circle around a pixel may still paint on it: its
// radius and its pen.
constexpr std::int64_t CircleReach = 8;

}  // namespace

// Where the picture is painted: straight onto the caller's painter, or, for
// large figures and a painter of a raster device, into an image of the part of
// the surface the painter reaches, which is copied onto the painter when the
// picture ends, also when an error ends it part-way.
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
    // The area the painter reaches, when it paints a raster device (RasterReach).
    const std::optional<QRect>& Reach() const { return reach_; }

private:
    QPainter& target_;
    QImage& image_;
    std::optional<QRect> reach_;
    QPainter own_;
};

TFigurePainter::TFigurePainter(TPaintTuning tuning)
    : tuning_(tuning),
      lines_(TRasterTuning{tuning.EdgesPerTask}),
      loadedLines_(TRasterTuning{tuning.EdgesPerTask})
{
}

TFigurePainter::~TFigurePainter() = default;

void TFigurePainter::Paint(QPainter& painter, const TPictureDescription& picture)
{
    PaintWith(painter, picture, false);
}

void TFigurePainter::PaintEdgeByEdge(QPainter& painter, const TPictureDescription& picture)
{
    PaintWith(painter, picture, true);
}

void TFigurePainter::PaintWith(QPainter& target, const TPictureDescription& picture, bool edgeByEdge)
{
    linesStroked_ = 0;
    collapsed_.clear();
    const QSize size = picture.Size;
    const int width = size.width();
    const int height = size.height();

    TPicture image(target, picture_, RasterReach(target));
    const std::optional<QRect>& reach = image.Reach();
    const std::size_t edgeCount = std::max(picture.Loaded.Edges.size(), picture.Transformed.Edges.size());
    if (!edgeByEdge && reach && !reach->isEmpty() && QRect(0, 0, width, height).contains(*reach) &&
        edgeCount >= tuning_.LayeredFromEdges)
        image.UseImage();
    QPainter& painter = image.Painter();

    PainterStateGuard guard(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, height), picture.Background);
    PaintOverlays(painter, picture.Overlays);

    // The axes are the row and the column of the origin, across the whole
    // surface, even when the origin lies far outside it; an axis beyond reach
    // of the surface is never seen and is left out.
    painter.setPen(picture.AxisPen);
    if (picture.AxisRow)
        DrawLine(painter, 0, *picture.AxisRow, width, *picture.AxisRow, size);
    if (picture.AxisColumn)
        DrawLine(painter, *picture.AxisColumn, 0, *picture.AxisColumn, height, size);
    DrawTarget(painter, picture);

    if (edgeByEdge)
        DrawEdgesOneByOne(painter, picture);
    else
        DrawFigures(painter, image, picture);

    if (const std::optional<TVertexMark>& mark = picture.CurrentVertex) {
        painter.setPen(mark->Pen);
        painter.setBrush(mark->Brush);
        const double x = static_cast<double>(mark->X);
        const double y = static_cast<double>(mark->Y);
        painter.drawEllipse(QRectF(x - 3.0, y - 3.0, 6.0, 6.0));
    }
    DrawCollapsed(painter, picture);
}

void TFigurePainter::DrawTarget(QPainter& painter, const TPictureDescription& picture)
{
    // Every edge on its own: a dashed pen's pattern starts afresh on each
    // line, so no union of lines gives the same pixels. The target lies in
    // the fitted box, so its positions are near the surface; one that is not
    // finite leaves its edges out.
    const TFigureStroke& target = picture.Target;
    if (target.Edges.empty())
        return;
    const TViewFit& fit = picture.Fit;
    placed_.resize(target.Vertices.size());
    for (std::size_t i = 0; i < target.Vertices.size(); ++i)
        placed_[i] = {fit.UncheckedPixelX(target.Vertices[i].X), fit.UncheckedPixelY(target.Vertices[i].Y)};
    painter.setPen(target.Pen);
    for (const TEdge& edge : target.Edges) {
        const auto ends = LineEnds(edge, placed_);
        if (!ends || !std::isfinite(ends.A->X) || !std::isfinite(ends.A->Y) || !std::isfinite(ends.B->X) ||
            !std::isfinite(ends.B->Y))
            continue;
        DrawLine(painter, RoundHalfEven(ends.A->X), RoundHalfEven(ends.A->Y), RoundHalfEven(ends.B->X),
                 RoundHalfEven(ends.B->Y), picture.Size);
    }
}

void TFigurePainter::DrawCollapsed(QPainter& painter, const TPictureDescription& picture)
{
    if (collapsed_.empty())
        return;
    constexpr double Radius = 6.0;
    painter.setPen(picture.Transformed.Pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& [px, py] : collapsed_) {
        const auto x = static_cast<double>(px);
        const auto y = static_cast<double>(py);
        painter.drawEllipse(QRectF(x - Radius, y - Radius, 2 * Radius, 2 * Radius));
    }
}

void TFigurePainter::DrawEdgesOneByOne(QPainter& painter, const TPictureDescription& picture)
{
    const TViewFit& fit = picture.Fit;
    const auto place = [&](std::span<const TVertex> world) {
        placed_.resize(world.size());
        for (std::size_t i = 0; i < world.size(); ++i)
            placed_[i] = {fit.PixelX(world[i].X), fit.PixelY(world[i].Y)};
    };
    const auto drawEdge = [&](const TEdge& edge) {
        const auto ends = LineEnds(edge, placed_);
        if (!ends)
            return;
        // Rounded in this order, so that the error of a position is always the same one.
        const std::int64_t ax = RoundHalfEven(ends.A->X);
        const std::int64_t ay = RoundHalfEven(ends.A->Y);
        const std::int64_t bx = RoundHalfEven(ends.B->X);
        const std::int64_t by = RoundHalfEven(ends.B->Y);
        DrawLine(painter, ax, ay, bx, by, picture.Size);
        ++linesStroked_;
    };

    painter.setPen(picture.Loaded.Pen);
    place(picture.Loaded.Vertices);
    for (const TEdge& edge : picture.Loaded.Edges)
        drawEdge(edge);

    place(picture.Transformed.Vertices);
    const std::span<const TEdge> edges = picture.Transformed.Edges;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const bool current = picture.CurrentEdge && picture.CurrentEdge->Index == e;
        painter.setPen(current ? picture.CurrentEdge->Pen : picture.Transformed.Pen);
        drawEdge(edges[e]);
    }
    FindLonePixels(
        edges,
        [this](const TEdge& edge) -> std::optional<TLineEndPixels> {
            const auto ends = LineEnds(edge, placed_);
            if (!ends)
                return std::nullopt;
            return TLineEndPixels{RoundHalfEven(ends.A->X), RoundHalfEven(ends.A->Y),
                                  RoundHalfEven(ends.B->X), RoundHalfEven(ends.B->Y)};
        },
        picture.Size, CircleReach, tuning_.EdgesPerTask, lonePixelMap_, collapsed_);
}

void TFigurePainter::DrawFigures(QPainter& painter, TPicture& target, const TPictureDescription& picture)
{
    const TViewFit& fit = picture.Fit;
    const std::span<const TVertex> loadedWorld = picture.Loaded.Vertices;
    const std::span<const TVertex> transformedWorld = picture.Transformed.Vertices;
    // Every vertex lies in the fitted box, so its pixel position lies on the
    // surface (give or take rounding): the positions are rounded once, for
    // all the edges that meet there, and fit in 16 bits on any surface of
    // fewer than 32,000 pixels across.
    if (loadedPixels_.size() != loadedWorld.size())
        keptLoaded_.PointsChanged = true;
    loadedPixels_.resize(loadedWorld.size());
    transformedPixels_.resize(transformedWorld.size());
    constexpr double Far = 32000.0;
    std::atomic<std::size_t> loadedFailure{loadedWorld.size()};
    std::atomic<std::size_t> transformedFailure{transformedWorld.size()};
    std::atomic<bool> far{false};
    // The pixel positions unchecked, rounded. A coordinate that is not
    // finite is where one of the checked steps would have failed (an infinity
    // or a NaN on the way reaches the result): the range stops there, and
    // fit.PixelX and fit.PixelY raise that vertex's error below.
    std::atomic<bool> loadedChanged{false};
    const auto placeAll = [&](std::span<const TVertex> world, std::vector<TRasterPoint>& pixels,
                              std::atomic<std::size_t>& failure, std::atomic<bool>* changed,
                              std::size_t begin, std::size_t end) {
        // Copies, so that nothing is read again after every position written.
        const TViewFit f = fit;
        const TVertex* from = world.data();
        TRasterPoint* to = pixels.data();
        bool anyFar = false;
        bool anyChanged = false;
        const std::size_t stop = std::min(end, world.size());
        for (std::size_t i = begin; i < stop; ++i) {
            const double x = f.UncheckedPixelX(from[i].X);
            const double y = f.UncheckedPixelY(from[i].Y);
            TRasterPoint placed;
            if (std::abs(x) < Far && std::abs(y) < Far) {
                placed = {static_cast<std::int16_t>(RoundSmall(x)), static_cast<std::int16_t>(RoundSmall(y))};
            } else if (std::isfinite(x) && std::isfinite(y)) {
                anyFar = true;
            } else {
                NoteLowest(failure, i);
                break;
            }
            anyChanged = anyChanged || !(to[i] == placed);
            to[i] = placed;
        }
        if (anyFar)
            far.store(true, std::memory_order_relaxed);
        if (anyChanged && changed != nullptr)
            changed->store(true, std::memory_order_relaxed);
    };
    // Ranges of vertices on several threads; an error is the lowest vertex's,
    // raised again below in the order of the plain painter.
    RunInRanges(std::max(loadedWorld.size(), transformedWorld.size()), tuning_.VerticesPerTask,
                [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
                    placeAll(loadedWorld, loadedPixels_, loadedFailure, &loadedChanged, begin, end);
                    placeAll(transformedWorld, transformedPixels_, transformedFailure, nullptr, begin, end);
                });
    if (loadedChanged.load())
        keptLoaded_.PointsChanged = true;
    if (far.load()) {
        // A surface of 32,000 pixels or more: the plain painter draws any
        // position.
        DrawEdgesOneByOne(painter, picture);
        return;
    }
    const auto raiseFailure = [&](std::span<const TVertex> world, std::size_t i) {
        fit.PixelX(world[i].X);
        fit.PixelY(world[i].Y);
    };
    if (const std::size_t i = loadedFailure.load(); i < loadedWorld.size())
        raiseFailure(loadedWorld, i);

    const TLineRun loaded{&picture.Loaded.Pen, loadedPixels_, picture.Loaded.Edges};
    // The current edge is drawn in its place in the sequence, so the edges
    // after it may cross it.
    const TLineRun before{&picture.Transformed.Pen, transformedPixels_, EdgesBefore(picture)};
    const std::span<const TEdge> edgesAfter = EdgesAfter(picture);
    const TLineRun after{&picture.Transformed.Pen, transformedPixels_, edgesAfter,
                         picture.Transformed.Edges.size() - edgesAfter.size()};
    const std::size_t transformedFailed = transformedFailure.load();
    const bool transformedFails = transformedFailed < transformedWorld.size();
    if (!transformedFails) {
        FindLonePixels(
            picture.Transformed.Edges,
            [this](const TEdge& edge) -> std::optional<TLineEndPixels> {
                const auto ends = LineEnds(edge, transformedPixels_);
                if (!ends)
                    return std::nullopt;
                return TLineEndPixels{ends.A->X, ends.A->Y, ends.B->X, ends.B->Y};
            },
            picture.Size, CircleReach, tuning_.EdgesPerTask, lonePixelMap_, collapsed_);
    }
    const auto drawCurrentEdge = [&] {
        if (!picture.CurrentEdge)
            return;
        const auto ends = LineEnds(picture.Transformed.Edges[picture.CurrentEdge->Index], transformedPixels_);
        if (!ends)
            return;
        painter.setPen(picture.CurrentEdge->Pen);
        DrawLine(painter, ends.A->X, ends.A->Y, ends.B->X, ends.B->Y, picture.Size);
        ++linesStroked_;
    };
    const auto drawStraight = [&] {
        Stroke(painter, loaded);
        if (transformedFails)
            raiseFailure(transformedWorld, transformedFailed);
        Stroke(painter, before);
        drawCurrentEdge();
        Stroke(painter, after);
    };

    if (!target.Layered()) {
        drawStraight();
        return;
    }

    // The runs are drawn at once, each into its own set of pixels, and then
    // filled in, in their order, with the current edge between the two red
    // ones. Without memory for the layers the lines go straight into the
    // picture.
    const QRect reach = *target.Reach();
    QImage& image = target.Image();
    const QRgb black = picture.Loaded.Pen.color().rgb();
    const QRgb red = picture.Transformed.Pen.color().rgb();
    if (transformedFails) {
        if (Rasterize({&loaded, 1}, reach))
            lines_.Fill(0, image, black);
        else
            Stroke(painter, loaded);
        raiseFailure(transformedWorld, transformedFailed);
    }
    if (!keptLoaded_.Same(loaded, reach)) {
        keptLoaded_.Held = false;
        const bool done = loadedLines_.Rasterize({&loaded, 1}, reach);
        linesStroked_ += loadedLines_.LinesStroked();
        if (!done) {
            drawStraight();
            return;
        }
        keptLoaded_.Keep(loaded, reach);
    }
    const TLineRun runs[] = {before, after};
    if (!Rasterize(runs, reach)) {
        drawStraight();
        return;
    }
    loadedLines_.Fill(0, image, black);
    lines_.Fill(0, image, red);
    drawCurrentEdge();
    lines_.Fill(1, image, red);
}

bool TFigurePainter::TKeptRun::Same(const TLineRun& run, const QRect& area) const
{
    return Held && !PointsChanged && Area == area && Pen == *run.Pen && std::ranges::equal(Lines, run.Lines);
}

void TFigurePainter::TKeptRun::Keep(const TLineRun& run, const QRect& area)
{
    Area = area;
    Pen = *run.Pen;
    Lines.assign(run.Lines.begin(), run.Lines.end());
    PointsChanged = false;
    Held = true;
}

void TFigurePainter::Stroke(QPainter& painter, const TLineRun& run)
{
    lines_.Stroke(painter, run);
    linesStroked_ += lines_.LinesStroked();
}

bool TFigurePainter::Rasterize(std::span<const TLineRun> runs, const QRect& area)
{
    const bool done = lines_.Rasterize(runs, area);
    linesStroked_ += lines_.LinesStroked();
    return done;
}
