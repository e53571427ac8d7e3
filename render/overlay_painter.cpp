/*
 * Turns a finished overlay description into painter calls. Positions, pens, brushes and texts come
 * from the description as they are; only the sizes of arrow heads, crosses and dots are taken from
 * OverlayLook. Each loop sets the pen its items need before drawing, so no item relies on what the
 * one before it left. Later items cover earlier ones, which makes the order of the loops part of
 * the picture.
 */
#include "render/overlay_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "render/overlay_description.h"
#include "render/overlay_look.h"

namespace {

void DrawArrow(QPainter& painter, const TOverlayArrow& arrow)
{
    painter.setPen(arrow.Pen);
    painter.drawLine(arrow.Line);
    const double length = arrow.Line.length();
    // The division below needs a length that is not zero; a shorter arrow keeps its line but gets
    // no head.
    if (length < 1.0)
        return;
    // The head: a filled triangle at the end, pointing along the line.
    const QPointF tip = arrow.Line.p2();
    const QPointF along = (arrow.Line.p2() - arrow.Line.p1()) / length;
    // The unit direction turned by a quarter. For a line from (0, 0) to (16, 0) and a head of 7,
    // the base is (9, 0) and the corners are (9, 3.15) and (9, -3.15).
    const QPointF across(-along.y(), along.x());
    const double head = OverlayLook::ArrowHead;
    const QPointF base = tip - head * along;
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(base + 0.45 * head * across);
    path.lineTo(base - 0.45 * head * across);
    path.closeSubpath();
    // Filled without an outline, so a dashed pen leaves the head whole.
    painter.fillPath(path, arrow.Pen.color());
}

void DrawCross(QPainter& painter, const TOverlayCross& cross)
{
    const double h = OverlayLook::CrossHalf;
    painter.setPen(cross.Pen);
    painter.drawLine(cross.At + QPointF(-h, -h), cross.At + QPointF(h, h));
    painter.drawLine(cross.At + QPointF(-h, h), cross.At + QPointF(h, -h));
}

}  // namespace

void PaintOverlays(QPainter& painter, const TOverlayDescription& overlays)
{
    if (overlays.Empty())
        return;
    // Paired with the restore at the end: a return added between them would leave the caller's
    // painter changed.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(overlays.Font);
    for (const TOverlayShape& shape : overlays.Shapes) {
        painter.setPen(shape.Pen);
        painter.setBrush(shape.Brush);
        painter.drawPolygon(shape.Polygon);
    }
    painter.setBrush(Qt::NoBrush);
    for (const TOverlayLine& line : overlays.Lines) {
        painter.setPen(line.Pen);
        painter.drawLine(line.Line);
    }
    for (const TOverlayArrow& arrow : overlays.Arrows)
        DrawArrow(painter, arrow);
    for (const TOverlayCross& cross : overlays.Crosses)
        DrawCross(painter, cross);
    for (const TOverlayDot& dot : overlays.Dots) {
        painter.setPen(dot.Pen);
        painter.setBrush(dot.Brush);
        painter.drawEllipse(dot.At, OverlayLook::DotRadius, OverlayLook::DotRadius);
    }
    painter.setBrush(Qt::NoBrush);
    for (const TOverlayText& text : overlays.Texts) {
        painter.setPen(text.Pen);
        // Text longer than its box runs on past it instead of being cut.
        painter.drawText(text.Box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text.Text);
    }
    if (const auto& legend = overlays.Legend) {
        // The box goes first, so that its fill lies beneath the rows.
        painter.setPen(legend->Frame);
        painter.setBrush(legend->Fill);
        painter.drawRect(legend->Box);
        painter.setBrush(Qt::NoBrush);
        for (const TLegendRow& row : legend->Rows) {
            if (row.Sample) {
                painter.setPen(row.SamplePen);
                painter.drawLine(*row.Sample);
            }
            if (row.SampleCross)
                DrawCross(painter, {*row.SampleCross, row.SamplePen});
            // The sample may have left its own pen set.
            painter.setPen(legend->TextPen);
            painter.drawText(row.TextBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.Text);
        }
    }
    painter.restore();
}
