#pragma once

#include <QBrush>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/model.h"
#include "transforms/overlay_legend.h"
#include "view/view_fit.h"

// What the picture draws on request beneath the axes and the figures, in
// pixels: the fixed point and the invariant lines, the unit square and the
// basis with their images, the horizon, P with the line OP and the vertex
// numbers, and the legend that names them. A value like the picture's own
// description, made from it and from the items' geometry (overlay_legend.h)
// once per paint; drawing it (overlay_painter.h) changes nothing else.

// What the overlays need of the picture: its size and fit, the figures (for
// the free corner and the numbers), the axes and the marks.
struct TOverlayScene {
    QSize Size;
    TViewFit Fit;
    std::span<const TVertex> Loaded;
    std::span<const TVertex> Transformed;
    std::span<const TEdge> Edges;
    // An open task's target figure, over the same edges; empty while none is.
    std::span<const TVertex> Target;
    std::optional<std::int64_t> AxisRow;
    std::optional<std::int64_t> AxisColumn;
    std::optional<std::size_t> CurrentEdge;  // index into Edges
    std::optional<QPoint> CurrentVertex;     // the ring's centre
};

struct TOverlayShape {
    QPolygonF Polygon;
    QPen Pen;
    QBrush Brush;
};

struct TOverlayLine {
    QLineF Line;
    QPen Pen;
};

// A line with an arrowhead at its end.
struct TOverlayArrow {
    QLineF Line;
    QPen Pen;
};

struct TOverlayCross {
    QPointF At;
    QPen Pen;
};

struct TOverlayDot {
    QPointF At;
    QPen Pen;
    QBrush Brush;
};

struct TOverlayText {
    QRectF Box;  // the text's own box; drawn from its top left
    QString Text;
    QPen Pen;
};

// One line of the legend, with a sample of what it names before it: a short
// line in that line's pen, or the fixed point's cross; nothing for a line
// that names nothing drawn.
struct TLegendRow {
    QRectF TextBox;
    QString Text;
    std::optional<QLineF> Sample;
    std::optional<QPointF> SampleCross;
    QPen SamplePen;
};

struct TOverlayLegend {
    QRectF Box;
    QPen Frame;
    QBrush Fill;
    QPen TextPen;
    std::vector<TLegendRow> Rows;
};

struct TOverlayDescription {
    QFont Font;
    std::vector<TOverlayShape> Shapes;  // filled first
    std::vector<TOverlayLine> Lines;
    std::vector<TOverlayArrow> Arrows;
    std::vector<TOverlayCross> Crosses;
    std::vector<TOverlayDot> Dots;
    std::vector<TOverlayText> Texts;
    std::optional<TOverlayLegend> Legend;
    // The legend's lines, one a line, for screen readers.
    QString Spoken;

    bool Empty() const
    {
        return Shapes.empty() && Lines.empty() && Arrows.empty() && Crosses.empty() && Dots.empty() &&
               Texts.empty() && !Legend;
    }
};

// Nothing when no item is on. With a target, the legend names it last
// ("Цель") and is placed off its edges too.
TOverlayDescription DescribeOverlays(const TOverlayScene& scene, const TOverlayGeometry& geometry);
