/*
 * Turns the requested overlay items into lists of pixel shapes, lines, arrows, marks and texts
 * plus a legend, and draws none of them. DescribeOverlays drives it: the helpers map plane points
 * to pixels through the scene's fit, cut or drop what lies off the surface, and append to the one
 * description passed along. The fixed point and the numbers also leave notes in TLegendFacts, so
 * the legend's wording can be asked for only after both have run. The legend comes last, because
 * its size must be known before a corner clear of the axes, the ring and the figures can be
 * searched for.
 */
#include "render/overlay_description.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/task_runner.h"
#include "render/overlay_look.h"
#include "view/overlay_layout.h"

namespace {

// The fewest edges searched for the legend's corner on one thread.
constexpr std::size_t EdgesPerSearch = 16384;

QPointF Pixel(TPixelPoint p)
{
    return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

QLineF Line(const TPixelLine& line)
{
    return {line.X1, line.Y1, line.X2, line.Y2};
}

// The margin of two pixels, inclusive on all sides, counts a point just past the border as seen,
// so an arrow ending there keeps its head.
bool Near(const QPointF& p, QSize size)
{
    return p.x() >= -2 && p.x() <= size.width() + 2 && p.y() >= -2 && p.y() <= size.height() + 2;
}

// The part of a world line over the surface.
void AddLine(TOverlayDescription& d, const TOverlayScene& scene, const TPlaneLine& line, const QPen& pen)
{
    // A line that misses the surface gives no segment and adds nothing.
    if (const auto seen = LineAcrossSurface(scene.Fit, scene.Size.width(), scene.Size.height(), line.Normal.X,
                                            line.Normal.Y, line.Offset))
        d.Lines.push_back({Line(*seen), pen});
}

// A world segment as an arrow; its head only when its end is seen.
void AddArrow(TOverlayDescription& d, const TOverlayScene& scene, TPlanePoint from, TPlanePoint to,
              const QPen& pen)
{
    const TPixelPoint a = PixelOf(scene.Fit, from.X, from.Y);
    const TPixelPoint b = PixelOf(scene.Fit, to.X, to.Y);
    const auto seen = SegmentOnSurface(a, b, scene.Size.width(), scene.Size.height());
    // No part of the segment crosses the surface, so neither a line nor a head is added.
    if (!seen)
        return;
    // The start is the clipped one, but the end is the true end, so the head sits on the point
    // itself and not where the clipping cut the segment. When the end is out of sight, the visible
    // part goes in as a plain line, since a head at the border would mark a false end.
    if (Near(Pixel(b), scene.Size))
        d.Arrows.push_back(
            {QLineF(seen->X1, seen->Y1, static_cast<double>(b.X), static_cast<double>(b.Y)), pen});
    else
        d.Lines.push_back({Line(*seen), pen});
}

// A text whose box starts at the given point, kept on the surface.
void AddText(TOverlayDescription& d, const QFontMetricsF& metrics, QPointF topLeft, const QString& text,
             const QPen& pen, QSize size)
{
    QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. On a
    // surface 100 wide, a box 30 wide starting at 90 moves to 70; a box 120 wide gets the range 0
    // to 0 and starts at the left border, running out on the right.
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, size.width() - box.width())));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, size.height() - box.height())));
    d.Texts.push_back({box, text, pen});
}

// The fixed point where it is, or an arrow at the border towards it; true
// when it is on the surface.
bool AddPoint(TOverlayDescription& d, const TOverlayScene& scene, TPlanePoint point, const QPen& pen)
{
    const TPixelPoint p = PixelOf(scene.Fit, point.X, point.Y);
    if (OnSurface(p, scene.Size.width(), scene.Size.height())) {
        d.Crosses.push_back({Pixel(p), pen});
        return true;
    }
    // Off the surface the point is replaced by an arrow of fixed length whose tip is the place
    // found at the border; the tail is the tip moved back against the direction. Without a result
    // nothing is drawn, and the answer is still false.
    if (const auto arrow = ArrowTowards(p, scene.Size.width(), scene.Size.height())) {
        const QPointF tip(arrow->TipX, arrow->TipY);
        const QPointF tail =
            tip - OverlayLook::BorderArrowLength * QPointF(arrow->DirectionX, arrow->DirectionY);
        d.Arrows.push_back({QLineF(tail, tip), pen});
    }
    return false;
}

void AddInvariants(TOverlayDescription& d, const TOverlayScene& scene, const TMatrixInvariants& inv,
                   TLegendFacts& facts)
{
    for (const TInvariantLine& line : inv.Lines)
        AddLine(d, scene, line.Line, OverlayLook::LinePen(line.Role));
    if (inv.Point) {
        const bool inside = AddPoint(d, scene, *inv.Point, OverlayLook::PointPen());
        // Only a single fixed point is reported to the legend. For any other kind the point may
        // still be drawn, but the fact stays unset.
        if (inv.Kind == TInvariantsKind::OneFixedPoint)
            facts.FixedPointInside = inside;
    }
}

void AddUnitSquare(TOverlayDescription& d, const TOverlayScene& scene, const TUnitSquareImage& square,
                   const QFontMetricsF& metrics)
{
    const QSize size = scene.Size;
    // Maps the corners to pixels and clips the polygon before storing it. A polygon wholly off the
    // surface comes back empty and is skipped, so no empty shape reaches the description.
    const auto shape = [&](std::span<const TPlanePoint> corners, const QPen& pen, const QBrush& brush) {
        std::vector<TPixelPoint> pixels;
        for (const TPlanePoint& c : corners)
            pixels.push_back(PixelOf(scene.Fit, c.X, c.Y));
        QPolygonF polygon;
        for (const TPixelPoint& p : PolygonOnSurface(pixels, size.width(), size.height()))
            polygon << Pixel(p);
        if (!polygon.isEmpty())
            d.Shapes.push_back({polygon, pen, brush});
    };
    // The square and the basis as they are.
    const std::array<TPlanePoint, 4> unit{TPlanePoint{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The corners run around the square from the origin, so index 1 is the end of the first basis
    // vector and index 3 the end of the second. The image's corners are read by the same indices
    // below.
    shape(unit, OverlayLook::UnitSquarePen(), Qt::NoBrush);
    AddArrow(d, scene, unit[0], unit[1], OverlayLook::BasisPen());
    AddArrow(d, scene, unit[0], unit[3], OverlayLook::BasisPen());
    const QPen basisText(OverlayLook::BasisPen().color());
    // A label appears only if its own point is on the surface. It starts 4 pixels to the right and
    // its box ends 2 pixels above the point; AddText then moves it inwards if it would cross the
    // border.
    const auto label = [&](TPlanePoint at, const QString& text, const QPen& pen) {
        const TPixelPoint p = PixelOf(scene.Fit, at.X, at.Y);
        if (OnSurface(p, size.width(), size.height()))
            AddText(d, metrics, Pixel(p) + QPointF(4, -metrics.height() - 2), text, pen, size);
    };
    label(unit[1], QStringLiteral("e₁"), basisText);
    label(unit[3], QStringLiteral("e₂"), basisText);
    // Without a drawable image the unit square and its basis, already added, remain.
    if (!square.Drawable)
        return;

    // The image, shaded by the sign of its area.
    const QPen pen = OverlayLook::ImagePen(square);
    shape(square.Corners, pen, OverlayLook::ImageBrush(square));
    // Takes the image's colour but a solid stroke of its own, so the arrows stay readable over an
    // outline that is dashed or dotted.
    const QPen arrow(pen.color(), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    AddArrow(d, scene, square.Corners[0], square.Corners[1], arrow);
    AddArrow(d, scene, square.Corners[0], square.Corners[3], arrow);
    const QPen imageText(pen.color());
    label(square.Corners[1], QStringLiteral("e₁′"), imageText);
    label(square.Corners[3], QStringLiteral("e₂′"), imageText);
    if (square.AreaText.empty())
        return;
    // Beside the image: right of its rightmost corner that is seen.
    std::optional<QPointF> right;
    // Corners off the surface are passed over, and the strict comparison keeps the earlier of two
    // corners in the same column. If none is seen, the area text is left out.
    for (const TPlanePoint& c : square.Corners) {
        const TPixelPoint p = PixelOf(scene.Fit, c.X, c.Y);
        if (OnSurface(p, size.width(), size.height()) && (!right || p.X > right->x()))
            right = Pixel(p);
    }
    if (right)
        AddText(d, metrics, *right + QPointF(6, -metrics.height() / 2),
                QString::fromStdString(square.AreaText), imageText, size);
}

// P and its line go straight into the description, so they stay whatever becomes of the numbers.
// The numbers are gathered in a list of their own and copied over only at the end, which lets
// either early return drop them all at once.
void AddLabels(TOverlayDescription& d, const TOverlayScene& scene, const std::optional<TPointP>& P,
               const QFontMetricsF& metrics, TLegendFacts& facts)
{
    const QSize size = scene.Size;
    const QPen text(OverlayLook::LabelColour());
    if (P) {
        AddLine(d, scene, P->LineOP, OverlayLook::LineOPPen());
        const TPixelPoint p = PixelOf(scene.Fit, P->Point.X, P->Point.Y);
        if (OnSurface(p, size.width(), size.height())) {
            d.Dots.push_back({Pixel(p), OverlayLook::PointPPen(), OverlayLook::LabelColour()});
            AddText(d, metrics, Pixel(p) + QPointF(5, -metrics.height() - 3),
                    QString::fromStdString(P->Label), text, size);
        }
    }

    // The numbers of the red figure's vertices on the surface, beside them,
    // and the current edge's beside its middle; none at all when there are
    // too many or two would overlap.
    std::vector<TOverlayText> numbers;
    const TViewFit& fit = scene.Fit;
    const auto boxAt = [&](QPointF topLeft, const QString& number) {
        return TOverlayText{QRectF(topLeft, QSizeF(metrics.horizontalAdvance(number), metrics.height())),
                            number, text};
    };
    for (std::size_t i = 0; i < scene.Transformed.size(); ++i) {
        const TVertex& v = scene.Transformed[i];
        const TPixelPoint p = PixelOf(fit, v.X, v.Y);
        if (!OnSurface(p, size.width(), size.height()))
            continue;
        // Tested before adding, so exactly the limit is still allowed and the next visible vertex
        // gives up. Vertices off the surface have been skipped and do not count. Returning here
        // also leaves the current edge without a number.
        if (numbers.size() == static_cast<std::size_t>(MostNumberedVertices)) {
            facts.Numbers = TVertexNumbers::TooMany;
            return;
        }
        // The number is the place in the whole table counted from 1, not among the visible ones:
        // the vertex at index 4 shows as 5 even if the first four are off the surface.
        numbers.push_back(boxAt(Pixel(p) + QPointF(4, 2), QString::number(i + 1)));
    }
    if (scene.CurrentEdge && *scene.CurrentEdge < scene.Edges.size()) {
        const TEdge& e = scene.Edges[*scene.CurrentEdge];
        const std::size_t n = scene.Transformed.size();
        // Edges name vertices from 1, so 0 has to be refused before 1 is subtracted, or the index
        // would wrap around. An edge naming a vertex beyond the table gets no number.
        if (e.A >= 1 && e.B >= 1 && static_cast<std::size_t>(e.A) <= n &&
            static_cast<std::size_t>(e.B) <= n) {
            const TVertex& a = scene.Transformed[static_cast<std::size_t>(e.A) - 1];
            const TVertex& b = scene.Transformed[static_cast<std::size_t>(e.B) - 1];
            const TPixelPoint pa = PixelOf(fit, a.X, a.Y);
            const TPixelPoint pb = PixelOf(fit, b.X, b.Y);
            const TPixelPoint middle{(pa.X + pb.X) / 2, (pa.Y + pb.Y) / 2};
            // Only the middle has to be on the surface; the edge's ends may both lie outside.
            if (OnSurface(middle, size.width(), size.height())) {
                const QString number = QStringLiteral("[%1]").arg(*scene.CurrentEdge + 1);
                numbers.push_back(boxAt(Pixel(middle) + QPointF(4, -metrics.height() - 2), number));
                facts.CurrentEdge = static_cast<int>(*scene.CurrentEdge + 1);
            }
        }
    }
    std::vector<TPixelBox> boxes;
    boxes.reserve(numbers.size());
    for (const TOverlayText& t : numbers)
        boxes.push_back({t.Box.left(), t.Box.top(), t.Box.right(), t.Box.bottom()});
    // One overlapping pair drops every number, the current edge's included, so its fact is taken
    // back as well. P's label is not among these boxes and takes no part in the test.
    if (AnyOverlap(boxes)) {
        facts.Numbers = TVertexNumbers::Overlapping;
        facts.CurrentEdge.reset();
        return;
    }
    d.Texts.insert(d.Texts.end(), numbers.begin(), numbers.end());
}

// Marks every corner that an axis, an edge of either figure or the ring
// covers. The edges of a large figure are searched over the task runner's
// threads, each range with a search of its own, joined at the end.
void TakeFigures(TCornerSearch& search, const TOverlayScene& scene)
{
    const double width = scene.Size.width();
    const double height = scene.Size.height();
    if (scene.AxisRow)
        search.TakeLine(0, static_cast<double>(*scene.AxisRow), width, static_cast<double>(*scene.AxisRow));
    if (scene.AxisColumn)
        search.TakeLine(static_cast<double>(*scene.AxisColumn), 0, static_cast<double>(*scene.AxisColumn),
                        height);
    // The ring is taken as a square of 8 by 8 pixels around its centre.
    if (scene.CurrentVertex) {
        const QPoint c = *scene.CurrentVertex;
        search.TakeBox({c.x() - 4.0, c.y() - 4.0, c.x() + 4.0, c.y() + 4.0});
    }
    const std::size_t edges = scene.Edges.size();
    // The target, whose edges are drawn only while a task is open, on this thread.
    if (!scene.Target.empty())
        search.TakeEdges(scene.Target, scene.Edges, scene.Fit, 0, edges);
    // Both figures: the loaded one's edges first, then the transformed one's.
    const auto take = [&](TCornerSearch& part, std::size_t begin, std::size_t end) {
        if (begin < edges)
            part.TakeEdges(scene.Loaded, scene.Edges, scene.Fit, begin, std::min(end, edges));
        if (end > edges)
            part.TakeEdges(scene.Transformed, scene.Edges, scene.Fit, std::max(begin, edges) - edges,
                           end - edges);
    };
    const std::size_t count = 2 * edges;
    const std::size_t ranges = RangeCount(count, EdgesPerSearch);
    // Once every corner is taken, more edges cannot change the result, so no threads are started.
    if (ranges <= 1 || search.AllTaken()) {
        take(search, 0, count);
        return;
    }
    // Each range starts from a copy of the search, with the corners marked so far, and writes only
    // to its own copy, so the threads need no lock. The count and grain must be the same here and
    // in RunInRanges, as the range number indexes this table.
    std::vector<TCornerSearch> parts(ranges, search);
    RunInRanges(count, EdgesPerSearch,
                [&](std::size_t, std::size_t range, std::size_t begin, std::size_t end) {
                    take(parts[range], begin, end);
                });
    for (const TCornerSearch& part : parts)
        search.Join(part);
}

// Lays the rows out from the origin, sizes the box around them, picks a corner for that size and
// then moves everything there.
std::optional<TOverlayLegend> Legend(const TOverlayScene& scene, const TOverlayGeometry& geometry,
                                     const std::vector<TLegendLine>& lines, const QFontMetricsF& metrics)
{
    if (lines.empty())
        return std::nullopt;
    const double pad = OverlayLook::LegendPadding;
    const double sample = OverlayLook::LegendSampleWidth;
    const double widest =
        std::clamp(scene.Size.width() * 0.45, OverlayLook::LegendNarrowest, OverlayLook::LegendWidest);
    // Across, a row is padding, sample, padding, text, padding: hence three paddings. The floor of
    // 40 keeps the wrapping width positive.
    const double textWidth = std::max(40.0, widest - 3 * pad - sample);
    TOverlayLegend legend;
    double y = pad;
    double usedWidth = 0;
    for (const TLegendLine& line : lines) {
        const QString text = QString::fromStdString(line.Text);
        // The huge height leaves wrapping bounded by the width alone.
        const QRectF box = metrics.boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, text);
        TLegendRow row;
        row.Text = text;
        row.TextBox = QRectF(2 * pad + sample, y, box.width(), box.height());
        // Half of one line's height, not of the box, so the sample of a wrapped text stands beside
        // its first line.
        const double middle = y + metrics.height() / 2;
        if (line.Sample == TLegendSample::Point)
            row.SampleCross = QPointF(pad + sample / 2, middle);
        else if (line.Sample != TLegendSample::None)
            row.Sample = QLineF(pad, middle, pad + sample, middle);
        row.SamplePen = OverlayLook::SamplePen(line.Sample, geometry.Square);
        legend.Rows.push_back(row);
        usedWidth = std::max(usedWidth, box.width());
        y += box.height() + OverlayLook::LegendRowGap;
    }
    // The loop leaves y one gap past the last row; that gap is exchanged for the bottom padding.
    // The width follows the widest text actually met, so short texts give a narrower box.
    const QSizeF size(3 * pad + sample + usedWidth, y - OverlayLook::LegendRowGap + pad);
    TCornerSearch search(scene.Size.width(), scene.Size.height(), size.width(), size.height());
    TakeFigures(search, scene);
    // With no corner free, the first one is used, and the legend then covers part of the picture.
    const TPixelBox corner = search.Corners()[static_cast<std::size_t>(search.Free().value_or(0))];
    const QPointF at(corner.X0, corner.Y0);
    legend.Box = QRectF(at, size);
    for (TLegendRow& row : legend.Rows) {
        row.TextBox.translate(at);
        if (row.Sample)
            row.Sample->translate(at);
        if (row.SampleCross)
            *row.SampleCross += at;
    }
    legend.Frame = OverlayLook::LegendFrame();
    legend.Fill = OverlayLook::LegendFill();
    legend.TextPen = QPen(OverlayLook::LegendTextColour());
    return legend;
}

}  // namespace

TOverlayDescription DescribeOverlays(const TOverlayScene& scene, const TOverlayGeometry& geometry)
{
    TOverlayDescription d;
    const TOverlayItems& items = geometry.Items;
    // A target alone does not bring up a legend: with all items off the description stays empty.
    if (!items.Any())
        return d;
    d.Font = OverlayLook::Font();
    // Every text box is measured with the font stored in the description, so drawing has to use
    // that same font for the boxes to fit.
    const QFontMetricsF metrics(d.Font);
    TLegendFacts facts;
    if (items.Invariants)
        AddInvariants(d, scene, geometry.Invariants, facts);
    if (items.UnitSquare)
        AddUnitSquare(d, scene, geometry.Square, metrics);
    if (items.Horizon && geometry.Horizon.Line)
        AddLine(d, scene, *geometry.Horizon.Line, OverlayLook::HorizonPen());
    if (items.Labels)
        AddLabels(d, scene, geometry.P, metrics, facts);
    // Reads the facts, so it must follow AddInvariants and AddLabels; asked earlier, it would see
    // them unset.
    std::vector<TLegendLine> lines = OverlayLegend(geometry, facts);
    if (!scene.Target.empty())
        lines.push_back(TargetLegendLine());
    // The line break goes before every line but the first, so the spoken text neither starts nor
    // ends with one.
    for (const TLegendLine& line : lines)
        d.Spoken +=
            (d.Spoken.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(line.Text);
    d.Legend = Legend(scene, geometry, lines, metrics);
    return d;
}
