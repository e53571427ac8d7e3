#include "app/figure_painter.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cstdint>

#include "geometry/fp_checks.h"
#include "geometry/model.h"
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

// Fills the first count entries of ScreenVertices with the pixel positions of
// the same entries of world.
void PlaceVertices(const std::vector<TVertex>& world, const TViewFit& fit, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        ScreenVertices[i].X = fit.PixelX(world[i].X);
        ScreenVertices[i].Y = fit.PixelY(world[i].Y);
    }
}

}  // namespace

TFigurePainter::TFigurePainter()
    : axisPen_(MakePen(Blue, 1)),
      loadedPen_(MakePen(Black, 1)),
      transformedPen_(MakePen(Red, 2)),
      currentEdgePen_(MakePen(Purple, 2)),
      markerPen_(MakePen(Green, 2)),
      markerBrush_(White, Qt::SolidPattern)
{
}

void TFigurePainter::Paint(QPainter& painter, QSize size, int currentVertex, int currentEdge)
{
    const int width = size.width();
    const int height = size.height();
    // The background first: a figure that cannot be fitted leaves the surface
    // white, never with the pixels of an earlier picture.
    PainterStateGuard guard(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, height), White);

    const TViewFit fit = FitView(CurrentVertices, SourceVertices, VertexCount, width, height);

    // The axes are the row and the column of the origin, across the whole
    // surface, even when the origin lies far outside it; an axis beyond reach
    // of the surface is never seen and is left out.
    painter.setPen(axisPen_);
    if (const std::optional<std::int64_t> row = AxisRow(fit))
        DrawLine(painter, 0, *row, width, *row, size);
    if (const std::optional<std::int64_t> column = AxisColumn(fit, width))
        DrawLine(painter, *column, 0, *column, height, size);

    // Never read past any vertex table, whatever the count says.
    const std::size_t vertexCount =
        std::min({static_cast<std::size_t>(UsedCount(VertexCount)), SourceVertices.size(),
                  CurrentVertices.size(), ScreenVertices.size()});
    const std::size_t edgeCount = std::min(static_cast<std::size_t>(UsedCount(EdgeCount)), Edges.size());

    PlaceVertices(SourceVertices, fit, vertexCount);
    DrawEdges(painter, loadedPen_, 0, edgeCount, vertexCount, size);

    // The current edge is drawn in its place in the sequence, so the edges
    // after it may cross it.
    PlaceVertices(CurrentVertices, fit, vertexCount);
    if (currentEdge >= 1 && static_cast<std::size_t>(currentEdge) <= edgeCount) {
        const std::size_t current = static_cast<std::size_t>(currentEdge) - 1;
        DrawEdges(painter, transformedPen_, 0, current, vertexCount, size);
        DrawEdges(painter, currentEdgePen_, current, current + 1, vertexCount, size);
        DrawEdges(painter, transformedPen_, current + 1, edgeCount, vertexCount, size);
    } else {
        DrawEdges(painter, transformedPen_, 0, edgeCount, vertexCount, size);
    }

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

void TFigurePainter::DrawEdges(QPainter& painter, const QPen& pen, std::size_t begin, std::size_t end,
                               std::size_t vertexCount, QSize size)
{
    painter.setPen(pen);
    lines_.clear();
    const auto inFigure = [vertexCount](std::int32_t number) {
        return number >= 1 && static_cast<std::size_t>(number) <= vertexCount;
    };
    // All edges of one run share one opaque, aliased pen, so the run paints the
    // union of its lines' pixels whatever their order: a line with the same
    // pixel ends as the edge before it adds nothing and is not drawn again.
    // Large figures have many such edges, all within one pixel.
    bool havePrevious = false;
    std::int64_t previous[4] = {};
    try {
        for (std::size_t e = begin; e < end; ++e) {
            const TEdge& edge = Edges[e];
            if (!inFigure(edge.A) || !inFigure(edge.B))
                continue;
            const TVertex& a = ScreenVertices[static_cast<std::size_t>(edge.A) - 1];
            const TVertex& b = ScreenVertices[static_cast<std::size_t>(edge.B) - 1];
            const std::int64_t ax = RoundHalfEven(a.X);
            const std::int64_t ay = RoundHalfEven(a.Y);
            const std::int64_t bx = RoundHalfEven(b.X);
            const std::int64_t by = RoundHalfEven(b.Y);
            if (havePrevious && ax == previous[0] && ay == previous[1] && bx == previous[2] &&
                by == previous[3])
                continue;
            havePrevious = true;
            previous[0] = ax;
            previous[1] = ay;
            previous[2] = bx;
            previous[3] = by;
            TPixelLine line;
            if (LineToDraw(ax, ay, bx, by, size.width(), size.height(), line))
                lines_.emplace_back(line.X1, line.Y1, line.X2, line.Y2);
        }
    } catch (...) {
        // The edges before the one that failed are on the surface, as if each
        // had been drawn on its own.
        FlushLines(painter);
        throw;
    }
    FlushLines(painter);
}

void TFigurePainter::FlushLines(QPainter& painter)
{
    if (!lines_.empty())
        painter.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    lines_.clear();
}
