// What the overlays draw, in pixels, before any window: the marks where the
// geometry says, the legend in a corner free of the figures, colours of
// their own, and the vertex numbers only while they fit.
#include <QColor>
#include <QtTest>

#include <cmath>
#include <set>
#include <vector>

#include "figure_builder.h"
#include "geometry/model.h"
#include "render/overlay_description.h"
#include "render/overlay_look.h"
#include "transforms/elementary_matrices.h"
#include "view/overlay_layout.h"
#include "view/view_fit.h"

namespace {

// The surface a Scene gets by default. The border and corner checks below calculate with the same
// two numbers, so a test that passes another size must use that size in its checks.
constexpr int Width = 679;
constexpr int Height = 488;

// A figure and its image under M, fitted as the view fits them; the tables
// live as long as the scene.
struct Scene {
    std::vector<TVertex> Loaded;
    std::vector<TVertex> Transformed;
    std::vector<TEdge> Edges;
    TOverlayScene Value;

    // Edges name their ends by vertex numbers counted from 1, while currentEdge is an index
    // counted from 0. The transformed table is calculated here and not passed in, so it cannot
    // disagree with M.
    Scene(std::vector<TVertex> loaded, std::vector<TEdge> edges, const TMatrix& M,
          std::optional<std::size_t> currentEdge = std::nullopt, QSize size = QSize(Width, Height))
        : Loaded(std::move(loaded)),
          Edges(std::move(edges))
    {
        // Points are row vectors multiplied by M from the left, so the third row is the shift. The
        // third column is not read and nothing is divided by it: for a matrix that differs from
        // identity only by 0.1 in M(0, 2), this table equals the loaded one.
        for (const TVertex& v : Loaded)
            Transformed.push_back(
                {v.X * M(0, 0) + v.Y * M(1, 0) + M(2, 0), v.X * M(0, 1) + v.Y * M(1, 1) + M(2, 1), 1.0});
        const auto count = static_cast<std::int32_t>(Loaded.size());
        Value.Size = size;
        // The fit takes both tables, so that the figure and its image share one scale. It has to
        // be set before the axis row and column, which are calculated from it.
        Value.Fit = FitView(Transformed, Loaded, count, size.width(), size.height());
        Value.Loaded = Loaded;
        Value.Transformed = Transformed;
        Value.Edges = Edges;
        Value.AxisRow = AxisRow(Value.Fit);
        Value.AxisColumn = AxisColumn(Value.Fit, size.width());
        Value.CurrentEdge = currentEdge;
    }
};

// Applies m with c in the place of the origin: shift c to the origin, apply m, shift back. With
// row vectors the factor applied first stands leftmost, hence the order. For a turn about (1, 2)
// the point (1, 2) goes to (0, 0), stays there and returns to (1, 2), so c is a fixed point.
TMatrix About(TPoint c, const TMatrix& m)
{
    TMatrix M = TranslationMatrix(-c.X, -c.Y);
    // M is a factor and also receives the product, here and in the next call, so MultMatrix has to
    // finish reading its factors before it overwrites them.
    MultMatrix(M, m, M);
    MultMatrix(M, TranslationMatrix(c.X, c.Y), M);
    return M;
}

// Half of π, in radians.
const double QuarterTurn = std::acos(-1.0) / 2;

std::vector<TVertex> House()
{
    // The order matters: edges and number labels refer to these points as 1 to 5, and point 4, (1,
    // 3), is the top of the roof.
    return Points({{0, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}});
}

std::vector<TEdge> HouseEdges()
{
    // Ends are counted from 1; the last edge returns to vertex 1 and closes the outline.
    return {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}};
}

// Without a legend the list is empty. The tests read rows with value(), which then gives an empty
// string, so a missing row fails a comparison and does not read out of range.
QStringList LegendTexts(const TOverlayDescription& d)
{
    QStringList texts;
    if (d.Legend)
        for (const TLegendRow& row : d.Legend->Rows)
            texts << row.Text;
    return texts;
}

QStringList Texts(const TOverlayDescription& d)
{
    // Only the labels drawn on the picture, in drawing order; legend rows are collected by
    // LegendTexts.
    QStringList texts;
    for (const TOverlayText& t : d.Texts)
        texts << t.Text;
    return texts;
}

// Every pen and brush colour the description uses.
std::vector<QColor> ColoursOf(const TOverlayDescription& d)
{
    std::vector<QColor> colours;
    for (const auto& s : d.Shapes) {
        colours.push_back(s.Pen.color());
        // A brush of style NoBrush still carries a colour, but it paints nothing, so that colour
        // must not count as used.
        if (s.Brush.style() != Qt::NoBrush)
            colours.push_back(s.Brush.color());
    }
    for (const auto& l : d.Lines)
        colours.push_back(l.Pen.color());
    for (const auto& a : d.Arrows)
        colours.push_back(a.Pen.color());
    for (const auto& c : d.Crosses)
        colours.push_back(c.Pen.color());
    for (const auto& t : d.Texts)
        colours.push_back(t.Pen.color());
    // A legend row may be text alone. Its sample pen counts only if the row draws a line sample or
    // a cross.
    if (d.Legend)
        for (const auto& r : d.Legend->Rows)
            if (r.Sample || r.SampleCross)
                colours.push_back(r.SamplePen.color());
    return colours;
}

// All four switches on. Tests that need a single item name it with a designated initializer and
// leave the others off.
const TOverlayItems All{true, true, true, true};

}  // namespace

class TestOverlayDescription : public QObject {
    Q_OBJECT

private slots:
    void nothingOnDrawsNothing()
    {
        // P is passed here as in the other tests, so an empty result comes from the switches being
        // off and not from a missing point.
        const Scene scene(House(), HouseEdges(), IdentityMatrix);
        const TOverlayDescription d =
            DescribeOverlays(scene.Value, OverlayGeometry(IdentityMatrix, {}, TPoint{1, 2}));
        QVERIFY(d.Empty());
        QVERIFY(d.Spoken.isEmpty());
    }

    void aTurnAboutPMarksPAndNamesIt()
    {
        const TMatrix M = About({1, 2}, RotationMatrix(QuarterTurn));
        const Scene scene(House(), HouseEdges(), M);
        const TOverlayDescription d = DescribeOverlays(scene.Value, OverlayGeometry(M, All, TPoint{1, 2}));
        // The fixed point's cross and P's dot both at P's pixel.
        const TPixelPoint p = PixelOf(scene.Value.Fit, 1, 2);
        QCOMPARE(d.Crosses.size(), std::size_t{1});
        // The cross is expected exactly on the whole pixel PixelOf gives, not on the unrounded
        // position, so the two conversions have to round alike.
        QCOMPARE(d.Crosses[0].At, QPointF(static_cast<double>(p.X), static_cast<double>(p.Y)));
        QCOMPARE(d.Dots.size(), std::size_t{1});
        QCOMPARE(d.Dots[0].At, d.Crosses[0].At);
        // A turn keeps no line: only the line OP is drawn.
        QCOMPARE(d.Lines.size(), std::size_t{1});
        QCOMPARE(d.Lines[0].Pen.style(), Qt::DotLine);
        const QStringList legend = LegendTexts(d);
        QCOMPARE(legend.value(0), QStringLiteral("Неподвижная точка (1, 2)"));
        QVERIFY(legend.value(1).startsWith(QStringLiteral("Инвариантных прямых нет")));
        // A turn has determinant 1, so the signed area of the unit square's image is 1 as well.
        QVERIFY(legend.value(2).startsWith(QStringLiteral("Образ единичного квадрата: площадь со знаком 1")));
        // The line through the origin and P = (1, 2) has slope 2 / 1, which gives y = 2·x.
        QCOMPARE(legend.value(3), QStringLiteral("P = (1, 2), прямая ОP: y = 2·x"));
        // The spoken text is the legend's rows joined by line breaks, so whatever is added to the
        // legend is spoken too.
        QCOMPARE(d.Spoken, legend.join(u'\n'));
        // P's label, the square's determinant, the basis and the numbers 1 to 5.
        const QStringList texts = Texts(d);
        // The loop looks for each label on its own, and a failure names the missing one. Order and
        // extra labels are not checked here.
        for (const char* t : {"P", "Определитель 1", "e₁", "e₂", "e₁′", "e₂′", "1", "2", "3", "4", "5"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
    }

    void theLegendStandsInACornerNoFigureCrosses()
    {
        // A wide surface: the fit leaves a free strip on the right.
        const QSize size(1200, 500);
        const TMatrix M = About({1, 2}, RotationMatrix(QuarterTurn));
        const Scene scene(House(), HouseEdges(), M, std::nullopt, size);
        const TOverlayDescription d = DescribeOverlays(scene.Value, OverlayGeometry(M, All, TPoint{1, 2}));
        QVERIFY(d.Legend);
        const QRectF box = d.Legend->Box;
        QVERIFY(QRectF(QPointF(0, 0), size).contains(box));
        // The box stands Gap pixels from the right and top edges, which is the top right corner of
        // the 1200 pixel wide surface.
        QCOMPARE(box.right(), size.width() - TCornerSearch::Gap);
        QCOMPARE(box.top(), TCornerSearch::Gap);
        const TPixelBox pixels{box.left(), box.top(), box.right(), box.bottom()};
        const TViewFit& fit = scene.Value.Fit;
        // Both figures use the same edge list, so each edge is tested twice, once with loaded and
        // once with transformed ends. Subtracting 1 turns a vertex number into a table index.
        for (const auto* figure : {&scene.Loaded, &scene.Transformed})
            for (const TEdge& e : scene.Edges) {
                const TVertex& a = (*figure)[static_cast<std::size_t>(e.A) - 1];
                const TVertex& b = (*figure)[static_cast<std::size_t>(e.B) - 1];
                QVERIFY(!SegmentMeetsBox(fit.UncheckedPixelX(a.X), fit.UncheckedPixelY(a.Y),
                                         fit.UncheckedPixelX(b.X), fit.UncheckedPixelY(b.Y), pixels));
            }
        // The axis positions are optional. An axis without a position needs no check; one that has
        // a position must pass wholly above or below the box, or for the column wholly to its left
        // or right.
        if (scene.Value.AxisRow)
            QVERIFY(*scene.Value.AxisRow < box.top() || *scene.Value.AxisRow > box.bottom());
        if (scene.Value.AxisColumn)
            QVERIFY(*scene.Value.AxisColumn < box.left() || *scene.Value.AxisColumn > box.right());
        // Every row of text inside the box.
        for (const TLegendRow& row : d.Legend->Rows)
            QVERIFY(box.contains(row.TextBox));

        // A frame through every corner of the designed surface leaves none
        // free: the legend stands in the first, beneath the figures as
        // everything else.
        const Scene crowded(Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
                            M);
        const TOverlayDescription under =
            DescribeOverlays(crowded.Value, OverlayGeometry(M, All, TPoint{1, 2}));
        QVERIFY(under.Legend);
        // The search is given the size of the legend actually drawn, because whether a corner is
        // free depends on how large a box must fit there.
        TCornerSearch search(Width, Height, under.Legend->Box.width(), under.Legend->Box.height());
        const TViewFit& crowdedFit = crowded.Value.Fit;
        for (const TEdge& e : crowded.Edges) {
            const TVertex& a = crowded.Loaded[static_cast<std::size_t>(e.A) - 1];
            const TVertex& b = crowded.Loaded[static_cast<std::size_t>(e.B) - 1];
            search.TakeLine(crowdedFit.UncheckedPixelX(a.X), crowdedFit.UncheckedPixelY(a.Y),
                            crowdedFit.UncheckedPixelX(b.X), crowdedFit.UncheckedPixelY(b.Y));
        }
        // Shows that the setup does what the case needs: the loaded square's edges alone already
        // take every corner. Without this check, the comparison below could pass with the top
        // right corner simply free.
        QVERIFY(!search.Free());
        QCOMPARE(under.Legend->Box.topRight(), QPointF(Width - TCornerSearch::Gap, TCornerSearch::Gap));
    }

    void aLargeFigureFindsTheSameCornerInParts()
    {
        // 60,000 edges low on the left, and a last one across the top right,
        // far from the axes: the search splits them into ranges, and the
        // corner is the one a single pass in order finds.
        std::vector<TVertex> vertices = Points({{100, 100}, {110, 110}, {109.5, 110}, {110, 109.5}});
        // Vertex 1 is (100, 100) and the loop joins it to each new vertex. The new ones reach at
        // most x = 100 + 96·0.03 = 102.88 and y = 100 + 88·0.03 = 102.64, while the figure extends
        // to 110, so these edges stay near the lower left corner.
        std::vector<TEdge> edges;
        for (int i = 0; i < 60000; ++i) {
            vertices.push_back({100 + (i % 97) * 0.03, 100 + (i % 89) * 0.03, 1});
            // After push_back the table's size is the new vertex's number counted from 1: the
            // first vertex added here is number 5.
            edges.push_back({1, static_cast<std::int32_t>(vertices.size())});
        }
        // Joins (109.5, 110) and (110, 109.5), a short cut across the top right. It comes last on
        // purpose: a search that lost the end of the list would wrongly find that corner free.
        edges.push_back({3, 4});
        const Scene scene(vertices, edges, IdentityMatrix);
        const TOverlayDescription d = DescribeOverlays(
            scene.Value, OverlayGeometry(IdentityMatrix, {.Invariants = true}, std::nullopt));
        QVERIFY(d.Legend);
        // The reference is made by one search fed in list order. Under the identity both figures
        // coincide, so feeding the edges once is enough.
        TCornerSearch search(Width, Height, d.Legend->Box.width(), d.Legend->Box.height());
        const TViewFit& fit = scene.Value.Fit;
        // The axes lie beyond the surface.
        QVERIFY(!scene.Value.AxisRow || *scene.Value.AxisRow > Height);
        // The reference search is given no axes. If one crossed the surface, the two searches
        // could differ for a reason that has nothing to do with splitting.
        QVERIFY(!scene.Value.AxisColumn || *scene.Value.AxisColumn < 0);
        for (const TEdge& e : edges) {
            const TVertex& a = vertices[static_cast<std::size_t>(e.A) - 1];
            const TVertex& b = vertices[static_cast<std::size_t>(e.B) - 1];
            search.TakeLine(fit.UncheckedPixelX(a.X), fit.UncheckedPixelY(a.Y), fit.UncheckedPixelX(b.X),
                            fit.UncheckedPixelY(b.Y));
        }
        const auto corner = search.Free();
        QVERIFY(corner);
        QCOMPARE(*corner, 1);  // the last edge took the top right
        const TPixelBox expected = search.Corners()[static_cast<std::size_t>(*corner)];
        QCOMPARE(d.Legend->Box.topLeft(), QPointF(expected.X0, expected.Y0));
    }

    void aFixedPointBeyondTheAreaIsAnArrowAtItsBorder()
    {
        // A turn by 0.01 radians about a centre some 100 units away moves the house by only about
        // one unit. The figure and its image therefore stay together, and the fit leaves the
        // centre far outside the surface.
        const TMatrix M = About({100, 1}, RotationMatrix(0.01));
        const Scene scene(House(), HouseEdges(), M);
        const TOverlayDescription d =
            DescribeOverlays(scene.Value, OverlayGeometry(M, {.Invariants = true}, std::nullopt));
        QVERIFY(d.Crosses.empty());
        QCOMPARE(d.Arrows.size(), std::size_t{1});
        // At the right border, pointing right.
        const QLineF arrow = d.Arrows[0].Line;
        // The tip is the line's second point and must lie within 10 pixels of the right edge, or
        // beyond it.
        QVERIFY(arrow.p2().x() > Width - 10);
        QVERIFY(arrow.p2().x() > arrow.p1().x());
        QCOMPARE(LegendTexts(d).value(0),
                 QStringLiteral("Неподвижная точка (100, 1) вне рисунка: стрелка у края указывает на неё"));
    }

    void linesAcrossTheWholeArea()
    {
        // A mirror in y = x + 1: a solid line of fixed points from border to border.
        TMatrix M = Rows3({0, 1, 0}, {1, 0, 0}, {-1, 1, 1});
        // M sends (x, y) to (y − 1, x + 1). A point is fixed exactly when y = x + 1; for example
        // (1, 2) goes to (1, 2).
        const Scene scene(House(), HouseEdges(), M);
        const TOverlayDescription d =
            DescribeOverlays(scene.Value, OverlayGeometry(M, {.Invariants = true}, std::nullopt));
        QCOMPARE(d.Lines.size(), std::size_t{1});
        QCOMPARE(d.Lines[0].Pen.style(), Qt::SolidLine);
        const QLineF line = d.Lines[0].Line;
        // The ends lie 2 pixels outside the surface, at −2 or at Width + 2 = 681 across, and at −2
        // or at Height + 2 = 490 down, so the line visibly runs off the edge. One matching
        // coordinate is enough.
        const auto onBorder = [](QPointF p) {
            return std::abs(p.x() + 2) < 1e-6 || std::abs(p.x() - Width - 2) < 1e-6 ||
                   std::abs(p.y() + 2) < 1e-6 || std::abs(p.y() - Height - 2) < 1e-6;
        };
        QVERIFY(onBorder(line.p1()));
        QVERIFY(onBorder(line.p2()));
        QCOMPARE(LegendTexts(d).value(0), QStringLiteral("Прямая неподвижных точек: y = x + 1"));
    }

    void coloursOfTheirOwnReadableInGrey()
    {
        // The colours an overlay may not share, so that its marks are not mistaken for the figures
        // or lost on the white ground.
        const std::set<QRgb> figures{qRgb(0, 0, 255),   qRgb(0, 0, 0),   qRgb(255, 0, 0),
                                     qRgb(128, 0, 128), qRgb(0, 128, 0), qRgb(255, 255, 255)};
        for (const QColor& c : OverlayLook::Colours()) {
            QVERIFY2(!figures.count(c.rgb()), qPrintable(c.name()));
            // Dark enough on white, also in grey.
            QVERIFY2(qGray(c.rgb()) <= 160, qPrintable(c.name()));
        }
        // Each description uses only them.
        for (const TMatrix& M :
             {About({1, 2}, RotationMatrix(QuarterTurn)), Rows3({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}),
              Rows3({1, 0, 0.1}, {0, 1, 0}, {0, 0, 1}), Rows3({0.1, 0.2, 0}, {0.3, 0.6, 0}, {0, 0, 1})}) {
            // The four matrices are a turn, a mirror, a projective matrix and a singular one
            // (0.1·0.6 − 0.2·0.3 = 0), so that the different kinds of lines and squares all show
            // their colours.
            const Scene scene(House(), HouseEdges(), M);
            const TOverlayDescription d =
                DescribeOverlays(scene.Value, OverlayGeometry(M, All, TPoint{1, 2}));
            const std::vector<QColor> own = OverlayLook::Colours();
            for (const QColor& c : ColoursOf(d)) {
                // rgb() drops the alpha, so a half-transparent fill counts as the same colour as
                // its opaque entry in the list.
                const bool known =
                    std::any_of(own.begin(), own.end(), [&](const QColor& o) { return o.rgb() == c.rgb(); });
                QVERIFY2(known, qPrintable(c.name()));
            }
        }
        // In grey the items differ by their line styles too.
        const std::set<Qt::PenStyle> styles{OverlayLook::LinePen(TLineRole::Invariant).style(),
                                            OverlayLook::LinePen(TLineRole::FixedPoints).style(),
                                            OverlayLook::LinePen(TLineRole::Image).style(),
                                            OverlayLook::HorizonPen().style(),
                                            OverlayLook::LineOPPen().style()};
        // A set keeps equal styles once, so a size of five proves that no two of these pens share
        // a style.
        QCOMPARE(styles.size(), std::size_t{5});
    }

    void theSquaresLookFollowsTheDeterminant()
    {
        // One case: the matrix, the fill and outline expected for the square's image, and the
        // label with its determinant.
        struct Row {
            TMatrix M;
            Qt::BrushStyle Brush;
            Qt::PenStyle Pen;
            QString Area;
        };
        // The sign decides the look: 2·1 = 2 is filled and solid, −1·1 = −1 is hatched and dashed,
        // and 0.1·0.6 − 0.2·0.3 = 0 has no fill and a dotted outline. The label writes the sign as
        // a true minus, not a hyphen.
        const Row rows[] = {
            {Rows3({2, 0, 0}, {0, 1, 0}, {0, 0, 1}), Qt::SolidPattern, Qt::SolidLine,
             QStringLiteral("Определитель 2")},
            {Rows3({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}), Qt::BDiagPattern, Qt::DashLine,
             QStringLiteral("Определитель −1")},
            {Rows3({0.1, 0.2, 0}, {0.3, 0.6, 0}, {0, 0, 1}), Qt::NoBrush, Qt::DotLine,
             QStringLiteral("Определитель 0")},
        };
        for (const Row& row : rows) {
            const Scene scene(House(), HouseEdges(), row.M);
            const TOverlayDescription d =
                DescribeOverlays(scene.Value, OverlayGeometry(row.M, {.UnitSquare = true}, std::nullopt));
            // The square itself, then its image.
            QCOMPARE(d.Shapes.size(), std::size_t{2});
            QCOMPARE(d.Shapes[1].Brush.style(), row.Brush);
            QCOMPARE(d.Shapes[1].Pen.style(), row.Pen);
            QVERIFY2(Texts(d).contains(row.Area), qPrintable(Texts(d).join(u',')));
        }
        // A projective image claims no area.
        const TMatrix projective = Rows3({1, 0, 0.1}, {0, 1, 0}, {0, 0, 1});
        // Here the third coordinate is 1 + 0.1·x, which runs from 1 to 1.1 across the unit square.
        // The scale differs from point to point, so no single determinant describes the area.
        const Scene scene(House(), HouseEdges(), projective);
        const TOverlayDescription d =
            DescribeOverlays(scene.Value, OverlayGeometry(projective, {.UnitSquare = true}, std::nullopt));
        QCOMPARE(d.Shapes.size(), std::size_t{2});
        QCOMPARE(d.Shapes[1].Brush.style(), Qt::NoBrush);
        for (const QString& t : Texts(d))
            QVERIFY(!t.startsWith(QStringLiteral("Определитель")));
    }

    void numbersOnlyWhileTheyFit()
    {
        // 300 vertices on a circle: numbered; 301: too many.
        for (const int count : {300, 301}) {
            std::vector<TVertex> ring;
            ring.reserve(static_cast<std::size_t>(count));
            // The angle grows by 0.0209, and even the 301st vertex stands at 300·0.0209 = 6.27,
            // just short of 2π, so no vertex falls on the first. Neighbours are about 2.09 units
            // apart on a ring 200 units across.
            for (int i = 0; i < count; ++i)
                ring.push_back({100 * std::cos(i * 0.0209), 100 * std::sin(i * 0.0209), 1});
            const Scene scene(ring, {}, IdentityMatrix);
            const TOverlayDescription d = DescribeOverlays(
                scene.Value, OverlayGeometry(IdentityMatrix, {.Labels = true}, std::nullopt));
            const QStringList legend = LegendTexts(d);
            // No P is passed, so the first legend row reports that and the message about the
            // numbers is always the second.
            QCOMPARE(legend.value(0), QStringLiteral("Точка P не показана: её координаты не число"));
            // The two counts stand on either side of the limit and give different reasons: 301
            // vertices are refused for their number, while 300 pass that test and are refused
            // because the labels would overlap.
            if (count == 301) {
                QCOMPARE(legend.value(1),
                         QStringLiteral("Номера вершин не показаны: в рисунке больше 300 вершин"));
                QVERIFY(d.Texts.empty());
            } else {
                QCOMPARE(legend.value(1),
                         QStringLiteral("Номера вершин не показаны: подписи налегают друг на друга"));
            }
        }
        // Two vertices in one place: their numbers would overlap.
        const Scene twins(Points({{0, 0}, {0, 0}, {3, 1}}), {{1, 3}}, IdentityMatrix);
        const TOverlayDescription d =
            DescribeOverlays(twins.Value, OverlayGeometry(IdentityMatrix, {.Labels = true}, TPoint{1, 2}));
        QCOMPARE(LegendTexts(d).value(1),
                 QStringLiteral("Номера вершин не показаны: подписи налегают друг на друга"));
        // One clash removes all the numbers, also that of vertex 3, which stands apart. P's label
        // does not depend on them and stays.
        QCOMPARE(Texts(d), QStringList{QStringLiteral("P")});
        // The house: each vertex's number beside it, and the current edge's.
        const Scene house(House(), HouseEdges(), IdentityMatrix, 1);
        const TOverlayDescription numbered =
            DescribeOverlays(house.Value, OverlayGeometry(IdentityMatrix, {.Labels = true}, TPoint{1, 2}));
        // The current edge was given as index 1 and is labelled [2], since labels count from 1.
        // The order is fixed too: P, the vertices, then the edge.
        QCOMPARE(Texts(numbered),
                 (QStringList{QStringLiteral("P"), "1", "2", "3", "4", "5", QStringLiteral("[2]")}));
        QCOMPARE(LegendTexts(numbered).value(1),
                 QStringLiteral("Номера вершин красной фигуры; номер текущего ребра в скобках: [2]"));
    }

private:
    // Takes the matrix row by row, as it acts on row vectors: the third row holds the shift, and
    // the third number of each row goes into the projective coordinate.
    static TMatrix Rows3(std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> c)
    {
        return TMatrix{{{a[0], a[1], a[2]}, {b[0], b[1], b[2]}, {c[0], c[1], c[2]}}};
    }
};

QTEST_MAIN(TestOverlayDescription)
#include "tst_overlay_description.moc"
