// An open task's target figure in the picture: fitted with both figures,
// dashed in its own colour after the axes and before the black figure, named
// in the legend; and nothing of it while no task is open.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "app/picture_overlays.h"
#include "app/qt_task_runner.h"
#include "figure_builder.h"
#include "geometry/fp_checks.h"
#include "geometry/matrix.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "render/figure_painter.h"
#include "render/picture_description.h"
#include "render/target_look.h"
#include "transforms/overlay_legend.h"

Q_DECLARE_METATYPE(TMatrix)

namespace {

constexpr int DesignWidth = 679;
constexpr int DesignHeight = 488;
const QSize DesignSize(DesignWidth, DesignHeight);

const QColor Orange(204, 102, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

TMatrix Moved(double dx, double dy)
{
    TMatrix m = IdentityMatrix;
    m(2, 0) = dx;
    m(2, 1) = dy;
    return m;
}

TMatrix Scaled(double k)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = k;
    m(1, 1) = k;
    return m;
}

TMatrix Turned(double degrees, double dx, double dy)
{
    const double a = degrees * std::numbers::pi / 180.0;
    TMatrix m = Moved(dx, dy);
    m(0, 0) = std::cos(a);
    m(0, 1) = std::sin(a);
    m(1, 0) = -std::sin(a);
    m(1, 1) = std::cos(a);
    return m;
}

std::vector<TEdge> Outline(std::int32_t n)
{
    std::vector<TEdge> edges;
    for (std::int32_t i = 1; i <= n; ++i)
        edges.push_back({i, i % n + 1});
    return edges;
}

void ShowSquare(const TMatrix& current)
{
    ReplaceFigure(FigureOf(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), Outline(4)));
    CurrentMatrix = current;
    UpdateAll();
}

// A star of 40 points with its diagonals: enough edges that cross, meet and
// overlap the target for every way of painting to be tried.
void ShowStar(const TMatrix& current)
{
    std::vector<TVertex> vertices;
    vertices.reserve(40);
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * std::numbers::pi / 40;
        const double r = i % 2 == 0 ? 3.0 : 1.3;
        vertices.push_back({r * std::cos(a), r * std::sin(a), 1.0});
    }
    std::vector<TEdge> edges = Outline(40);
    for (std::int32_t i = 1; i <= 20; ++i)
        edges.push_back({i, i + 20});
    ReplaceFigure(FigureOf(std::move(vertices), std::move(edges)));
    CurrentMatrix = current;
    UpdateAll();
}

QImage Paint(TFigurePainter& figurePainter, const TPictureDescription& picture, bool edgeByEdge = false)
{
    QImage image(picture.Size, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    QPainter painter(&image);
    if (edgeByEdge)
        figurePainter.PaintEdgeByEdge(painter, picture);
    else
        figurePainter.Paint(painter, picture);
    return image;
}

QImage Paint(const TPictureDescription& picture)
{
    TFigurePainter figurePainter;
    return Paint(figurePainter, picture);
}

std::int64_t Px(const TViewFit& fit, double x)
{
    return RoundHalfEven(fit.PixelX(x));
}

std::int64_t Py(const TViewFit& fit, double y)
{
    return RoundHalfEven(fit.PixelY(y));
}

// The lengths of the runs of one colour and of the others along a row, from
// x0 to x1 inclusive: on, off, on, … starting with the colour.
std::vector<int> Runs(const QImage& image, int y, int x0, int x1, const QColor& colour)
{
    std::vector<int> runs;
    bool on = true;
    int length = 0;
    for (int x = x0; x <= x1; ++x) {
        const bool here = image.pixelColor(x, y) == colour;
        if (here != on) {
            runs.push_back(length);
            length = 0;
            on = here;
        }
        ++length;
    }
    runs.push_back(length);
    return runs;
}

int CountColour(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

}  // namespace

class TestTargetPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetTaskRunner(QtPoolRunner()); }
    void cleanupTestCase() { SetTaskRunner({}); }
    void init() { ResetModelToProgramStart(); }
    void cleanup() { ResetModelToProgramStart(); }

    void theTargetIsDashedInItsColour();
    void theFitCoversATargetFarFromTheFigure_data();
    void theFitCoversATargetFarFromTheFigure();
    void theTargetLiesOverTheAxesAndUnderTheBlackFigure();
    void everyWayOfPaintingDrawsTheSameTarget();
    void withoutATargetNoPixelChanges();
    void theLegendNamesTheTarget();
};

void TestTargetPicture::theTargetIsDashedInItsColour()
{
    ShowSquare(IdentityMatrix);
    const TPictureDescription picture = DescribePicture(DesignSize, 0, 0, Moved(2, 2));
    const QImage image = Paint(picture);
    const TViewFit& fit = picture.Fit;
    const int left = static_cast<int>(Px(fit, 2));
    const int right = static_cast<int>(Px(fit, 3));
    const int row = static_cast<int>(Py(fit, 2));
    QVERIFY(right - left > 60);

    // The target's bottom edge: 2 pixels thick, one row either side of its
    // rounded position, never three.
    const int middle = left + 2;  // inside the first dash, clear of the corner's vertical edge
    int thick = 0;
    for (int y = row - 3; y <= row + 3; ++y)
        thick += image.pixelColor(middle, y) == Orange ? 1 : 0;
    QCOMPARE(thick, 2);
    int dashedRow = row;
    if (image.pixelColor(middle, row) != Orange)
        dashedRow = row - 1;
    QCOMPARE(image.pixelColor(middle, dashedRow), Orange);

    // Along it, clear of the corners, dashes of 6 pixels and gaps of 4 on
    // the white background; the first and the last run may be cut.
    const std::vector<int> runs = Runs(image, dashedRow, left + 3, right - 3, Orange);
    QVERIFY2(runs.size() > 10, qPrintable(QString::number(runs.size())));
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        QVERIFY2(runs[i] == (i % 2 == 0 ? 6 : 4),
                 qPrintable(QStringLiteral("run %1 is %2 pixels").arg(i).arg(runs[i])));
    for (int x = left + 3; x <= right - 3; ++x) {
        const QColor c = image.pixelColor(x, dashedRow);
        QVERIFY2(c == Orange || c == White,
                 qPrintable(QStringLiteral("pixel %1 is %2").arg(x).arg(c.name())));
    }
    // The pen is the one the legend shows.
    QCOMPARE(picture.Target.Pen, TargetLook::Pen());
    QCOMPARE(TargetLook::Colour(), Orange);
}

void TestTargetPicture::theFitCoversATargetFarFromTheFigure_data()
{
    QTest::addColumn<TMatrix>("target");
    QTest::addColumn<bool>("ownVertices");
    QTest::newRow("far to the right and below") << Moved(100, -60) << false;
    QTest::newRow("far, a frame of motion") << Moved(100, -60) << true;
    QTest::newRow("a hundred times larger") << Scaled(100) << false;
    QTest::newRow("turned and far to the left") << Turned(30, -250, 40) << true;
}

void TestTargetPicture::theFitCoversATargetFarFromTheFigure()
{
    QFETCH(TMatrix, target);
    QFETCH(bool, ownVertices);
    ShowSquare(Moved(0.5, 0.5));
    const std::vector<TVertex> frame = CurrentVertices;
    const TPictureDescription picture = ownVertices ? DescribePicture(DesignSize, 0, 0, frame, target)
                                                    : DescribePicture(DesignSize, 0, 0, target);
    const TPictureDescription plain =
        ownVertices ? DescribePicture(DesignSize, 0, 0, frame) : DescribePicture(DesignSize, 0, 0);
    const TViewFit& fit = picture.Fit;
    // The fit without the target sees the two squares alone, larger.
    QVERIFY(fit.K < plain.Fit.K);

    std::vector<TVertex> expected;
    QVERIFY(TransformVertices(SourceVertices, target, expected));
    QCOMPARE(picture.Target.Vertices.size(), std::size_t{4});
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(picture.Target.Vertices[i], expected[i]);
        // Every vertex of all three figures is on the surface.
        for (const TVertex& v : {expected[i], SourceVertices[i], CurrentVertices[i]}) {
            QVERIFY(fit.PixelX(v.X) >= 0 && fit.PixelX(v.X) <= DesignWidth);
            QVERIFY(fit.PixelY(v.Y) >= 0 && fit.PixelY(v.Y) <= DesignHeight);
        }
    }
    // And the target is drawn there.
    const QImage image = Paint(picture);
    int near = 0;
    for (const TVertex& v : expected) {
        const int x = static_cast<int>(Px(fit, v.X));
        const int y = static_cast<int>(Py(fit, v.Y));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.rect().contains(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == Orange) {
                    ++near;
                    dy = dx = 3;
                }
    }
    QCOMPARE(near, 4);
}

void TestTargetPicture::theTargetLiesOverTheAxesAndUnderTheBlackFigure()
{
    // The black square's left edge and the Y axis share a column; the target,
    // twice the square, runs up that column from 0 to 2, and along the X axis
    // from 0 to 2. The red square is out of the way.
    ShowSquare(Moved(4, 3));
    const TPictureDescription picture = DescribePicture(DesignSize, 0, 0, Scaled(2));
    const QImage image = Paint(picture);
    const TViewFit& fit = picture.Fit;
    const int column = static_cast<int>(Px(fit, 0));
    QCOMPARE(picture.AxisColumn.value_or(-1), std::int64_t{column});

    // Where the black edge runs (y from 0 to 1, clear of the corners), the
    // column is black: the black figure is drawn after the target.
    for (int y = static_cast<int>(Py(fit, 0.9)); y <= Py(fit, 0.1); ++y)
        QVERIFY2(image.pixelColor(column, y) == Black, qPrintable(QString::number(y)));
    // Above it, to y = 2, the target's dashes hide the axis, and its gaps
    // show it.
    int orange = 0;
    int blue = 0;
    for (int y = static_cast<int>(Py(fit, 1.9)); y <= Py(fit, 1.1); ++y) {
        const QColor c = image.pixelColor(column, y);
        orange += c == Orange ? 1 : 0;
        blue += c == Blue ? 1 : 0;
        QVERIFY(c == Orange || c == Blue);
    }
    QVERIFY(orange > 0 && blue > 0);
    QVERIFY(orange > blue);
}

void TestTargetPicture::everyWayOfPaintingDrawsTheSameTarget()
{
    ShowStar(Turned(20, 0.5, 0.2));
    const TPictureDescription picture = DescribePicture(DesignSize, 3, 7, Turned(-35, 1.5, -1));
    TFigurePainter straight;
    // Through the layers and the threads, as the largest figures are.
    TFigurePainter layered(TPaintTuning{.LayeredFromEdges = 1, .EdgesPerTask = 8, .VerticesPerTask = 8});
    TFigurePainter plain;
    const QImage expected = Paint(plain, picture, true);
    QVERIFY(CountColour(expected, Orange) > 500);
    QCOMPARE(Paint(straight, picture), expected);
    QCOMPARE(Paint(layered, picture), expected);
    // Again, the layered painter keeping the black figure from the paint before.
    QCOMPARE(Paint(layered, picture), expected);
}

void TestTargetPicture::withoutATargetNoPixelChanges()
{
    struct TScene {
        const char* Name;
        bool Star;
        TMatrix Current;
        int Vertex;
        int Edge;
    };
    const TScene scenes[] = {
        {"square moved", false, Moved(0.3, 0.2), 2, 3},
        {"star turned", true, Turned(40, 1, -1), 5, 12},
        {"star squeezed", true, Scaled(0.01), 0, 0},
    };
    for (const TScene& scene : scenes) {
        if (scene.Star)
            ShowStar(scene.Current);
        else
            ShowSquare(scene.Current);
        const TPictureDescription plain = DescribePicture(DesignSize, scene.Vertex, scene.Edge);
        QVERIFY(plain.Target.Edges.empty());
        QVERIFY(plain.OwnTarget.empty());
        const QImage fresh = Paint(plain);
        QCOMPARE(CountColour(fresh, Orange), 0);

        // Painters that drew a target before draw nothing of it after: a task
        // closed leaves the picture as it was before the task.
        for (const TPaintTuning& tuning :
             {TPaintTuning{}, TPaintTuning{.LayeredFromEdges = 1, .EdgesPerTask = 8, .VerticesPerTask = 8}}) {
            TFigurePainter used(tuning);
            const QImage withTarget =
                Paint(used, DescribePicture(DesignSize, scene.Vertex, scene.Edge, Moved(5, 5)));
            QVERIFY2(CountColour(withTarget, Orange) > 0, scene.Name);
            QVERIFY2(Paint(used, DescribePicture(DesignSize, scene.Vertex, scene.Edge)) == fresh, scene.Name);
            QVERIFY2(Paint(used, DescribePicture(DesignSize, scene.Vertex, scene.Edge, std::nullopt)) ==
                         fresh,
                     scene.Name);
        }
    }
}

void TestTargetPicture::theLegendNamesTheTarget()
{
    ShowSquare(Turned(90, 0, 0));
    const TOverlayItems items{.Invariants = true};
    const TPictureDescription picture =
        WithOverlays(DescribePicture(DesignSize, 0, 0, Moved(3, 0)), CurrentMatrix, items, std::nullopt);
    QVERIFY(picture.Overlays.Legend);
    const TLegendRow& last = picture.Overlays.Legend->Rows.back();
    QCOMPARE(last.Text, QStringLiteral("Цель"));
    QVERIFY(last.Sample);
    QCOMPARE(last.SamplePen, TargetLook::Pen());
    QVERIFY(picture.Overlays.Spoken.endsWith(QStringLiteral("\nЦель")));

    // Without a target, the legend is the items' alone; with no item on,
    // there is no legend, target or not.
    const TPictureDescription plain =
        WithOverlays(DescribePicture(DesignSize, 0, 0), CurrentMatrix, items, std::nullopt);
    QVERIFY(plain.Overlays.Legend);
    QCOMPARE(plain.Overlays.Legend->Rows.size() + 1, picture.Overlays.Legend->Rows.size());
    QVERIFY(!plain.Overlays.Spoken.contains(QStringLiteral("Цель")));
    const TPictureDescription none =
        WithOverlays(DescribePicture(DesignSize, 0, 0, Moved(3, 0)), CurrentMatrix, {}, std::nullopt);
    QVERIFY(!none.Overlays.Legend);
}

QTEST_MAIN(TestTargetPicture)
#include "tst_target_picture.moc"
