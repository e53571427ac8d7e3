#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "app/picture_export.h"
#include "app/qt_task_runner.h"
#include "figure_builder.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "render/figure_painter.h"
#include "render/picture_description.h"
#include "thread_per_task.h"
#include "view/view_fit.h"

namespace {

constexpr int DesignWidth = 679;
constexpr int DesignHeight = 488;

const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Purple(128, 0, 128);
const QColor Green(0, 128, 0);
// A colour the view never uses: what keeps it was not painted.
const QColor Untouched(1, 2, 3);

}  // namespace

struct Figure {
    std::vector<TVertex> vertices{};
    std::vector<TEdge> edges{};
    double moveX = 0.0;
    double moveY = 0.0;
};

struct Probe {
    int x = 0;
    int y = 0;
    QColor colour;
};

Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(Probe)

namespace {

// Edges 1-2, 2-3, ..., n-1: a closed outline.
std::vector<TEdge> Outline(std::int32_t n)
{
    std::vector<TEdge> edges;
    for (std::int32_t i = 1; i <= n; ++i)
        edges.push_back({i, i % n + 1});
    return edges;
}

Figure UnitSquare(double moveX = 0.0, double moveY = 0.0)
{
    return {.vertices = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
            .edges = Outline(4),
            .moveX = moveX,
            .moveY = moveY};
}

void ShowFigure(const Figure& figure)
{
    ReplaceFigure(FigureOf(figure.vertices, figure.edges));
    CurrentMatrix = IdentityMatrix;
    CurrentMatrix(2, 0) = figure.moveX;
    CurrentMatrix(2, 1) = figure.moveY;
    UpdateAll();
}

QImage BlankImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    return image;
}

QImage Render(TFigurePainter& figurePainter, int currentVertex, int currentEdge,
              QSize size = {DesignWidth, DesignHeight})
{
    QImage image = BlankImage(size);
    QPainter painter(&image);
    figurePainter.Paint(painter, DescribePicture(size, currentVertex, currentEdge));
    return image;
}

QImage Render(int currentVertex, int currentEdge, QSize size = {DesignWidth, DesignHeight})
{
    TFigurePainter figurePainter;
    return Render(figurePainter, currentVertex, currentEdge, size);
}

qsizetype CountColour(const QImage& image, const QColor& colour)
{
    const QRgb wanted = colour.rgb();
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += line[x] == wanted ? 1 : 0;
    }
    return count;
}

QString Describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

void CheckProbes(const QImage& image, const QList<Probe>& probes)
{
    for (const Probe& probe : probes) {
        const QColor actual = image.pixelColor(probe.x, probe.y);
        QVERIFY2(actual == probe.colour, qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                                        .arg(probe.x)
                                                        .arg(probe.y)
                                                        .arg(Describe(actual), Describe(probe.colour))));
    }
}

QList<Probe> Coloured(const QColor& colour, std::initializer_list<std::pair<int, int>> pixels)
{
    QList<Probe> probes;
    for (const auto& [x, y] : pixels)
        probes.append({x, y, colour});
    return probes;
}

}  // namespace

class TestFigurePainter : public QObject {
    Q_OBJECT

private slots:
    // Qt's thread pool, as the window lends it to the core.
    void initTestCase() { SetTaskRunner(QtPoolRunner()); }
    void cleanupTestCase() { SetTaskRunner({}); }
    void init() { ResetModelToProgramStart(); }
    void cleanup() { ResetModelToProgramStart(); }

    void knownPictures_data();
    void knownPictures();
    void currentEdgeIsPurpleInItsPlace();
    void repeatedEdgesPaintAsOnce();
    void numbersThatNameNoEdgeMarkNone_data();
    void numbersThatNameNoEdgeMarkNone();
    void markerIsAGreenRingFilledWhite();
    void numbersThatNameNoVertexDrawNoMarker_data();
    void numbersThatNameNoVertexDrawNoMarker();
    void halvesRoundToEven_data();
    void halvesRoundToEven();
    void screenVerticesHoldTheTransformedFigure();
    void drawingChangesNoState();
    void aPictureOfOtherTransformedVertices();
    void edgesAndCountsBeyondTheTablesAreNotRead();
    void farAwayFigureDrawsWithoutTheFarAxes_data();
    void farAwayFigureDrawsWithoutTheFarAxes();
    void errorsEndThePictureWhereTheyArise();
    void axisBeyondThe64BitRangeIsLeftOut();
    void largeFigureStrokesFewerLinesThanEdges();
    void repaintsKeepTheLoadedFigureWhileItStays();
    void paintsAsEdgeByEdge_data();
    void paintsAsEdgeByEdge();
    void linesInsideTheAreaAreTheSameBothWays();
    void reversedEdgesAcrossTheBorder();
    void aRepeatedLongEdgeIsStrokedOnceARange();
    void hugeSurfacePaintsAsEdgeByEdge();
    void anEdgeOnOnePixelIsARedCircleAroundIt_data();
    void anEdgeOnOnePixelIsARedCircleAroundIt();
    void anEdgeOnOnePixelWhereAnotherEndsChangesNothing();
};

void TestFigurePainter::knownPictures_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QList<Probe>>("probes");
    QTest::addColumn<QList<QColor>>("absent");

    // The transformed square covers the loaded one; the axes run through its
    // bottom-left corner; the free strip is on the right.
    QTest::newRow("unit square")
        << UnitSquare()
        << Coloured(
               Red,
               {{41, 447}, {447, 447}, {447, 41}, {41, 41}, {244, 447}, {447, 244}, {244, 41}, {41, 244}}) +
               Coloured(Blue, {{41, 470}, {41, 10}, {10, 447}, {600, 447}, {678, 447}}) +
               Coloured(White, {{244, 244}, {244, 449}, {560, 200}, {678, 0}})
        << QList<QColor>{Black, Purple, Green};

    // One box for both: the free strip is at the top.
    QTest::newRow("unit square with its copy moved by (2, 0)")
        << UnitSquare(2, 0)
        << Coloured(Black, {{57, 431},
                            {150, 431},
                            {245, 431},
                            {57, 300},
                            {245, 300},
                            {57, 243},
                            {150, 243},
                            {245, 243}}) +
               Coloured(Red, {{434, 431},
                              {528, 431},
                              {622, 431},
                              {434, 300},
                              {622, 300},
                              {434, 243},
                              {528, 243},
                              {622, 243}}) +
               Coloured(Blue, {{57, 100}, {57, 470}, {300, 431}, {650, 431}}) +
               Coloured(White, {{150, 300}, {528, 300}, {246, 300}, {623, 300}, {300, 100}, {600, 50}})
        << QList<QColor>{Purple, Green};

    // Both axes lie outside the surface.
    QTest::newRow("single vertex") << Figure{.vertices = Points({{2, 3}})}
                                   << Coloured(White, {{244, 244}, {0, 0}, {678, 487}})
                                   << QList<QColor>{Blue, Black, Red, Purple, Green};

    QTest::newRow("segment along the X axis")
        << Figure{.vertices = Points({{0, 0}, {10, 0}}), .edges = {{1, 2}}}
        << Coloured(Red, {{57, 431}, {300, 431}, {622, 431}}) +
               Coloured(Blue, {{623, 431}, {650, 431}, {57, 100}, {57, 470}}) +
               Coloured(White, {{300, 200}, {300, 100}, {300, 433}})
        << QList<QColor>{Purple, Green};
}

void TestFigurePainter::knownPictures()
{
    QFETCH(Figure, figure);
    QFETCH(QList<Probe>, probes);
    QFETCH(QList<QColor>, absent);

    ShowFigure(figure);
    const QImage image = Render(0, 0);
    QCOMPARE(CountColour(image, Untouched), 0);
    CheckProbes(image, probes);
    for (const QColor& colour : absent)
        QVERIFY2(CountColour(image, colour) == 0, qPrintable(Describe(colour)));
}

void TestFigurePainter::currentEdgeIsPurpleInItsPlace()
{
    // Edge 2 is the right side. Edge 1 was drawn before it and edge 3 after it,
    // so the corner it shares with edge 1 is purple and the one with edge 3 red.
    ShowFigure(UnitSquare());
    QImage image = Render(0, 2);
    CheckProbes(image, Coloured(Purple, {{447, 244}, {447, 447}}) +
                           Coloured(Red, {{447, 41}, {244, 447}, {41, 244}, {244, 41}}));

    // Only the transformed figure shows the current edge.
    ShowFigure(UnitSquare(2, 0));
    image = Render(0, 4);
    CheckProbes(image,
                Coloured(Purple, {{434, 300}}) + Coloured(Black, {{57, 300}}) + Coloured(Red, {{622, 300}}));
}

void TestFigurePainter::repeatedEdgesPaintAsOnce()
{
    // Each side listed twice paints the plain outline's picture, and a repeat
    // that is the current edge still shows in purple.
    Figure square = UnitSquare();
    ShowFigure(square);
    const QImage plain = Render(0, 0);
    std::vector<TEdge> doubled;
    for (const TEdge& edge : square.edges)
        doubled.insert(doubled.end(), {edge, edge});
    square.edges = doubled;
    ShowFigure(square);
    QCOMPARE(Render(0, 0), plain);
    CheckProbes(Render(0, 4), Coloured(Purple, {{447, 244}}) + Coloured(Red, {{244, 447}, {41, 244}}));
}

void TestFigurePainter::numbersThatNameNoEdgeMarkNone_data()
{
    QTest::addColumn<int>("currentEdge");
    QTest::newRow("zero, as during start-up") << 0;
    QTest::newRow("one above the count") << 5;
    QTest::newRow("negative") << -1;
    QTest::newRow("largest") << INT_MAX;
}

void TestFigurePainter::numbersThatNameNoEdgeMarkNone()
{
    QFETCH(int, currentEdge);
    ShowFigure(UnitSquare());
    const QImage image = Render(0, currentEdge);
    QCOMPARE(CountColour(image, Purple), 0);
    CheckProbes(image, Coloured(Red, {{244, 447}, {447, 244}, {244, 41}, {41, 244}}));
}

void TestFigurePainter::markerIsAGreenRingFilledWhite()
{
    // Vertex 3 is the top-right corner (447, 41); the marker covers the red
    // corner with white.
    ShowFigure(UnitSquare());
    const QImage image = Render(3, 0);
    CheckProbes(image, Coloured(Green, {{443, 41}, {450, 41}, {447, 37}, {447, 44}}) +
                           Coloured(White, {{447, 41}, {446, 40}, {448, 41}, {447, 42}}) +
                           Coloured(Red, {{447, 60}, {420, 41}}));
    // A ring of diameter 6 and pen 2: nothing green further out.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Green)
                QVERIFY2(std::abs(x - 447) <= 5 && std::abs(y - 41) <= 5,
                         qPrintable(QStringLiteral("green at (%1, %2)").arg(x).arg(y)));
}

void TestFigurePainter::numbersThatNameNoVertexDrawNoMarker_data()
{
    QTest::addColumn<int>("currentVertex");
    QTest::newRow("zero, as during start-up") << 0;
    QTest::newRow("one above the count") << 5;
    QTest::newRow("negative") << -3;
    QTest::newRow("largest") << INT_MAX;
}

void TestFigurePainter::numbersThatNameNoVertexDrawNoMarker()
{
    QFETCH(int, currentVertex);
    ShowFigure(UnitSquare());
    const QImage image = Render(currentVertex, 0);
    QCOMPARE(CountColour(image, Green), 0);
    CheckProbes(image, Coloured(Red, {{41, 447}, {447, 447}, {447, 41}, {41, 41}}));
}

void TestFigurePainter::halvesRoundToEven_data()
{
    // A vertex at the origin in an n × n surface: the axes and the marker fall
    // at n / 2.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("centre");
    QTest::newRow("12.5 gives 12") << 25 << 12;
    QTest::newRow("13.5 gives 14") << 27 << 14;
    QTest::newRow("14.5 gives 14") << 29 << 14;
    QTest::newRow("15.5 gives 16") << 31 << 16;
}

void TestFigurePainter::halvesRoundToEven()
{
    QFETCH(int, size);
    QFETCH(int, centre);
    ShowFigure(Figure{.vertices = Points({{0, 0}})});
    const QImage image = Render(1, 0, QSize(size, size));
    CheckProbes(
        image,
        Coloured(Blue, {{centre, 0}, {0, centre}}) +
            Coloured(White,
                     {{centre - 1, 0}, {centre + 1, 0}, {0, centre - 1}, {0, centre + 1}, {centre, centre}}) +
            Coloured(
                Green,
                {{centre - 4, centre}, {centre + 3, centre}, {centre, centre - 4}, {centre, centre + 3}}));

    // An edge from the vertex to itself is the 2 × 2 square before the
    // rounded centre, drawn straight and through the layers alike.
    ShowFigure(Figure{.vertices = Points({{0, 0}}), .edges = {{1, 1}}});
    TFigurePainter layered(TPaintTuning{1, 1, 1});
    for (TFigurePainter* figurePainter : {static_cast<TFigurePainter*>(nullptr), &layered}) {
        const QImage edge =
            figurePainter ? Render(*figurePainter, 0, 0, QSize(size, size)) : Render(0, 0, QSize(size, size));
        CheckProbes(edge, Coloured(Red, {{centre - 1, centre - 1}, {centre, centre}}) +
                              Coloured(White, {{centre + 1, centre + 1}, {centre - 2, centre - 2}}));
    }
}

void TestFigurePainter::screenVerticesHoldTheTransformedFigure()
{
    ShowFigure(UnitSquare(2, 0));
    for (TVertex& v : ScreenVertices)
        v.W = 42.0;
    Render(0, 0);

    const TViewFit fit = FitView(CurrentVertices, SourceVertices, VertexCount, DesignWidth, DesignHeight);
    QCOMPARE(ScreenVertices.size(), std::size_t{4});
    for (std::size_t i = 0; i < 4; ++i) {
        // Unrounded pixel positions, bit for bit; W is not the view's.
        QVERIFY(ScreenVertices[i].X == fit.PixelX(CurrentVertices[i].X));
        QVERIFY(ScreenVertices[i].Y == fit.PixelY(CurrentVertices[i].Y));
        QVERIFY(ScreenVertices[i].W == 42.0);
    }
    QVERIFY(std::abs(ScreenVertices[0].X - 433.81) < 0.01);
}

void TestFigurePainter::drawingChangesNoState()
{
    // Painting a description, however often and by whichever way, leaves
    // every table of the model as it was.
    ShowFigure(UnitSquare(2, 0));
    const TPictureDescription picture = DescribePicture({DesignWidth, DesignHeight}, 2, 3);
    const std::vector<TVertex> source = SourceVertices;
    const std::vector<TVertex> current = CurrentVertices;
    const std::vector<TVertex> screen = ScreenVertices;
    const std::vector<TEdge> edges = Edges;
    const TMatrix matrix = CurrentMatrix;
    TFigurePainter plain;
    TFigurePainter layered(TPaintTuning{1, 1, 1});
    QImage first;
    for (int round = 0; round < 2; ++round)
        for (TFigurePainter* figurePainter : {&plain, &layered}) {
            QImage image = BlankImage({DesignWidth, DesignHeight});
            QPainter painter(&image);
            if (round == 0)
                figurePainter->Paint(painter, picture);
            else
                figurePainter->PaintEdgeByEdge(painter, picture);
            painter.end();
            if (first.isNull())
                first = image;
            QCOMPARE(image, first);
        }
    QVERIFY(SourceVertices == source);
    QVERIFY(CurrentVertices == current);
    QVERIFY(ScreenVertices == screen);
    QVERIFY(Edges == edges);
    QVERIFY(CurrentMatrix == matrix);
}

void TestFigurePainter::aPictureOfOtherTransformedVertices()
{
    // A picture of the loaded figure under a matrix that is not
    // CurrentMatrix is the picture the model shows once CurrentMatrix is
    // that matrix; describing it touches no table of the model.
    ShowFigure(Figure{.vertices = Points({{0, 0}, {4, 0}, {4, 3}, {1, 5}}), .edges = Outline(4)});
    TMatrix turn = IdentityMatrix;
    turn(0, 0) = 0.6;
    turn(0, 1) = 0.8;
    turn(1, 0) = -0.8;
    turn(1, 1) = 0.6;
    turn(2, 0) = 3.0;
    std::vector<TVertex> turned = SourceVertices;
    ApplyMatrix(SourceVertices, turn, turned);
    const std::vector<TVertex> current = CurrentVertices;
    const std::vector<TVertex> screen = ScreenVertices;
    const TPictureDescription frame = DescribePicture({DesignWidth, DesignHeight}, 3, 2, turned);
    QVERIFY(CurrentVertices == current);
    QVERIFY(ScreenVertices == screen);
    TFigurePainter figurePainter;
    QImage image = BlankImage({DesignWidth, DesignHeight});
    {
        QPainter painter(&image);
        figurePainter.Paint(painter, frame);
    }

    CurrentMatrix = turn;
    UpdateAll();
    QCOMPARE(image, Render(3, 2));
    QVERIFY(CountColour(image, Red) > 0 && CountColour(image, Purple) > 0 && CountColour(image, Green) > 0);
}

void TestFigurePainter::edgesAndCountsBeyondTheTablesAreNotRead()
{
    // Edges 2-7, 0-3 and -5-2 name no vertex, 2-5 one that the count claims
    // but the loaded table lacks; the counts claim more than the tables hold.
    const std::vector<TVertex> square = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const std::vector<TEdge> edges = {{1, 2}, {2, 7}, {0, 3}, {3, 4}, {4, 1}, {-5, 2}, {2, 5}};
    ReplaceFigure({6, square, 10, edges});
    CurrentMatrix = IdentityMatrix;
    UpdateAll();

    for (int currentEdge : {2, 7}) {
        const QImage image = Render(5, currentEdge);
        CheckProbes(image, Coloured(Red, {{244, 447}, {244, 41}, {41, 244}}) + Coloured(White, {{447, 244}}));
        QCOMPARE(CountColour(image, Purple), 0);
        QCOMPARE(CountColour(image, Green), 0);
    }
}

void TestFigurePainter::farAwayFigureDrawsWithoutTheFarAxes_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QList<Probe>>("probes");
    QTest::addColumn<qsizetype>("bluePixels");

    // The axes lie about 4E8 pixels away.
    const std::vector<TEdge> outline = Outline(4);
    QTest::newRow("far in both directions")
        << Figure{.vertices = Points({{1e6, 1e6}, {1e6 + 1, 1e6}, {1e6 + 1, 1e6 + 1}, {1e6, 1e6 + 1}}),
                  .edges = outline}
        << Coloured(Red, {{41, 447}, {447, 447}, {447, 41}, {41, 41}}) << qsizetype{0};
    // The X axis still crosses the whole surface.
    QTest::newRow("far along X only")
        << Figure{.vertices = Points({{1e6, 0}, {1e6 + 1, 0}, {1e6 + 1, 1}, {1e6, 1}}), .edges = outline}
        << Coloured(Red, {{41, 447}, {447, 41}}) + Coloured(Blue, {{10, 447}, {600, 447}}) +
               Coloured(White, {{41, 470}, {41, 10}})
        << qsizetype{-1};
    QTest::newRow("axes at 1E17 pixels")
        << Figure{.vertices = Points({{-4e14, -3e14}, {-4e14 + 1, -3e14 + 1}}), .edges = {{1, 2}}}
        << Coloured(Red, {{244, 244}}) << qsizetype{0};
}

void TestFigurePainter::farAwayFigureDrawsWithoutTheFarAxes()
{
    QFETCH(Figure, figure);
    QFETCH(QList<Probe>, probes);
    QFETCH(qsizetype, bluePixels);

    ShowFigure(figure);
    const QImage image = Render(0, 0);
    CheckProbes(image, probes);
    if (bluePixels >= 0)
        QCOMPARE(CountColour(image, Blue), bluePixels);
}

void TestFigurePainter::errorsEndThePictureWhereTheyArise()
{
    // A vertex that is not finite cannot be fitted: the picture cannot be
    // described, so nothing of it is painted (the window then shows its white
    // background only, never an earlier picture). No road of the program puts
    // one into the model (the fit of any finite figure succeeds), so it is put
    // into the table here.
    ShowFigure(Figure{.vertices = Points({{0, 0}, {1, 0}}), .edges = {{1, 2}}});
    CurrentVertices[1].X = std::numeric_limits<double>::infinity();
    try {
        DescribePicture({DesignWidth, DesignHeight}, 1, 1);
        QFAIL("no error");
    } catch (const FloatingPointError& error) {
        QCOMPARE(error.Kind(), FpErrorKind::Overflow);
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("Floating point overflow"));
    }

    // A vertex that cannot be placed ends the picture at its figure: the
    // background, the axes and the loaded figure stay drawn.
    std::vector<TVertex> transformed = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ShowFigure(UnitSquare());
    transformed[2].X = std::numeric_limits<double>::quiet_NaN();
    for (const TPaintTuning tuning : {TPaintTuning{}, TPaintTuning{1, 1, 1}}) {
        // The box never takes a NaN, so the fit is the unit square's.
        const TPictureDescription picture = DescribePicture({DesignWidth, DesignHeight}, 1, 1, transformed);
        QImage image = BlankImage({DesignWidth, DesignHeight});
        QPainter painter(&image);
        TFigurePainter figurePainter(tuning);
        try {
            figurePainter.Paint(painter, picture);
            QFAIL("no error");
        } catch (const FloatingPointError& error) {
            QCOMPARE(error.Kind(), FpErrorKind::InvalidOperation);
        }
        painter.end();
        CheckProbes(image, Coloured(Black, {{244, 447}, {447, 244}}) +
                               Coloured(Blue, {{41, 470}, {600, 447}}) + Coloured(White, {{244, 244}}));
        QCOMPARE(CountColour(image, Red), 0);
        QCOMPARE(CountColour(image, Untouched), 0);
    }
}

void TestFigurePainter::axisBeyondThe64BitRangeIsLeftOut()
{
    // A vertex just below 2^53 with a box 2 wide and 12 high: on a surface of
    // 4000 × 20000 the Y axis column lies beyond the 64-bit range. The picture
    // is painted without it; a strip of rows 18300 to 18399 shows the X axis at
    // row 18333 and the current edge in column 1667.
    const double x = 9007199254740991.0;
    ShowFigure(Figure{.vertices = Points({{x, 0}, {x, 10}}), .edges = {{1, 2}}});
    const int top = 18300;
    QImage image = BlankImage({4000, 100});
    {
        QPainter painter(&image);
        painter.translate(0, -top);
        TFigurePainter figurePainter;
        figurePainter.Paint(painter, DescribePicture(QSize(4000, 20000), 1, 1));
        // The caller's painter is left as it was given.
        QCOMPARE(painter.pen(), QPen());
        QCOMPARE(painter.brush(), QBrush());
    }
    CheckProbes(image, Coloured(Blue, {{0, 33}, {1000, 33}, {3999, 33}}) + Coloured(Purple, {{1667, 10}}) +
                           Coloured(White, {{1000, 10}, {3000, 90}}));
    // No column of the axis anywhere: every blue pixel lies on its row.
    QCOMPARE(CountColour(image.copy(0, 0, 4000, 33), Blue), 0);
    QCOMPARE(CountColour(image.copy(0, 34, 4000, 66), Blue), 0);
}

void TestFigurePainter::largeFigureStrokesFewerLinesThanEdges()
{
    // A dense mesh: a 100 × 100 grid of vertices, each joined to its near
    // neighbours, 100,000 edges in all, moved so that both figures show; the
    // current edge is in the middle (hidden by the edges drawn after it), so the
    // red edges go in three runs.
    constexpr int side = 100;
    constexpr std::size_t edgeCount = 100'000;
    std::vector<TVertex> vertices;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            vertices.push_back({double(i), double(j), 1.0});
    const int steps[][2] = {{1, 0},  {0, 1},  {1, 1}, {1, -1}, {2, 1},  {1, 2},
                            {2, -1}, {1, -2}, {3, 1}, {1, 3},  {3, -1}, {1, -3}};
    std::vector<TEdge> edges;
    for (const auto& step : steps)
        for (int i = 0; i < side && edges.size() < edgeCount; ++i)
            for (int j = 0; j < side && edges.size() < edgeCount; ++j) {
                const int k = i + step[0];
                const int l = j + step[1];
                if (k < side && l >= 0 && l < side)
                    edges.push_back({i * side + j + 1, k * side + l + 1});
            }
    QCOMPARE(edges.size(), edgeCount);
    ShowFigure(Figure{.vertices = vertices, .edges = edges, .moveX = 20, .moveY = 10});

    // On four threads, as a small machine runs it: the layered path strokes
    // far fewer lines than the 200,000 edges of both figures, since short
    // lines whose pixels are painted already are left out, and paints what
    // stroking every edge gives.
    SetTaskRunner(ThreadPerTask(4));
    TFigurePainter figurePainter;
    TFigurePainter plain;
    const TPictureDescription picture = DescribePicture({DesignWidth, DesignHeight}, 1, int(edgeCount / 2));
    QImage image = BlankImage({DesignWidth, DesignHeight});
    QImage expected = image;
    {
        QPainter painter(&image);
        figurePainter.Paint(painter, picture);
        QPainter plainPainter(&expected);
        plain.PaintEdgeByEdge(plainPainter, picture);
    }
    SetTaskRunner(QtPoolRunner());
    QCOMPARE(plain.LinesStroked(), 2 * edgeCount);
    QVERIFY2(figurePainter.LinesStroked() < 2 * edgeCount * 3 / 4,
             qPrintable(QString::number(figurePainter.LinesStroked())));
    QCOMPARE(image, expected);
    QVERIFY(CountColour(image, Red) > 10'000);
    QVERIFY(CountColour(image, Black) > 10'000);
    QVERIFY(CountColour(image, Green) > 0);
}

void TestFigurePainter::repaintsKeepTheLoadedFigureWhileItStays()
{
    // One painter through a step of the edge field, a press, another figure
    // of the same size and another surface: each picture is the one
    // stroking every edge gives, and a repaint that moves only the
    // transformed figure strokes none of the loaded one's lines again.
    const auto randomFigure = [](std::uint32_t seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
        std::vector<TVertex> vertices(300);
        for (TVertex& v : vertices)
            v = {coordinate(rng), coordinate(rng)};
        std::vector<TEdge> edges(2000);
        for (TEdge& e : edges)
            e = {static_cast<std::int32_t>(rng() % 300) + 1, static_cast<std::int32_t>(rng() % 300) + 1};
        return Figure{.vertices = vertices, .edges = edges};
    };
    ShowFigure(randomFigure(7));
    TFigurePainter figurePainter(TPaintTuning{1, 1, 1});
    // The picture painted, and the one stroking every edge gives.
    const auto paintBoth = [&](QSize size, int currentEdge) {
        const TPictureDescription picture = DescribePicture(size, 5, currentEdge);
        QImage image = BlankImage(size);
        QImage expected = image;
        QPainter painter(&image);
        figurePainter.Paint(painter, picture);
        QPainter plainPainter(&expected);
        TFigurePainter plain;
        plain.PaintEdgeByEdge(plainPainter, picture);
        painter.end();
        plainPainter.end();
        return std::pair{image, expected};
    };
    const auto check = [&](QSize size, int currentEdge) {
        const auto [image, expected] = paintBoth(size, currentEdge);
        QCOMPARE(image, expected);
    };
    const QSize design(DesignWidth, DesignHeight);
    check(design, 10);
    const std::size_t fresh = figurePainter.LinesStroked();
    check(design, 11);
    const std::size_t stepped = figurePainter.LinesStroked();
    QVERIFY2(stepped < fresh, qPrintable(QStringLiteral("%1 of %2").arg(stepped).arg(fresh)));
    CurrentMatrix(0, 0) = 0.5;
    CurrentMatrix(1, 0) = 0.3;
    UpdateAll();
    check(design, 11);
    ShowFigure(randomFigure(8));
    check(design, 11);
    check(design + QSize(24, 16), 11);
    // The last edge, drawn over nothing later: purple shows.
    const auto [last, lastExpected] = paintBoth(design + QSize(24, 16), 1999);
    QCOMPARE(last, lastExpected);
    QVERIFY(CountColour(last, Purple) > 0);
}

namespace {

// A random figure for the comparison with the plain painter: scattered
// points, a star, a fine outline of tiny edges, coinciding points, or so many
// long edges that they cover most of the picture, with edges repeated as they
// were or reversed, and a few that name no vertex.
struct RandomScene {
    std::vector<TVertex> vertices;
    std::vector<TEdge> edges;
    TMatrix matrix = IdentityMatrix;
    QSize surface;
    QSize image;
    QPoint shift;  // the painter shows the surface from this point on
    int currentVertex = 0;
    int currentEdge = 0;
};

RandomScene MakeRandomScene(std::mt19937& rng)
{
    const auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto real = [&rng](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng);
    };
    RandomScene scene;
    const int kind = below(5);
    const int n = kind == 2 ? 200 + below(1800) : kind == 4 ? 100 + below(400) : 1 + below(80);
    for (int i = 0; i < n; ++i) {
        double x = 0.0;
        double y = 0.0;
        if (kind == 0 || kind == 4) {
            // On a coarse grid now and then, so that some points coincide.
            x = below(3) == 0 ? below(5) : real(-10, 10);
            y = below(3) == 0 ? below(5) : real(-10, 10);
        } else if (kind == 1 || kind == 2) {
            const double angle = 2.0 * std::numbers::pi * i / n;
            const double radius = i == 0 && kind == 1 ? 0.0 : 5.0;
            x = radius * std::cos(angle);
            y = radius * std::sin(angle);
        } else {
            x = below(2) == 0 ? 1.0 : real(0.999, 1.001);
            y = x * 0.5;
        }
        scene.vertices.push_back({x, y, 1.0});
    }
    const int edgeCount = kind == 2 ? n : kind == 4 ? 1000 + below(3000) : 1 + below(600);
    for (int e = 0; e < edgeCount; ++e) {
        const int roll = below(20);
        TEdge edge;
        if (kind == 2)
            edge = {e + 1, (e + 1) % n + 1};
        else if (kind == 1)
            edge = below(2) == 0 ? TEdge{1, 1 + below(n)} : TEdge{1 + below(n), 1};
        else
            edge = {1 + below(n), 1 + below(n)};
        if (roll < 5 && !scene.edges.empty()) {
            edge = scene.edges[static_cast<std::size_t>(below(static_cast<int>(scene.edges.size())))];
            if (roll < 2)
                std::swap(edge.A, edge.B);
        } else if (roll == 5) {
            edge.B = below(2) == 0 ? 0 : n + 1 + below(3);
        }
        scene.edges.push_back(edge);
    }

    switch (below(4)) {
    case 0:
        break;
    case 1:
        scene.matrix(2, 0) = real(-8, 8);
        scene.matrix(2, 1) = real(-8, 8);
        break;
    case 2: {
        const double angle = real(0, 2 * std::numbers::pi);
        const double scale = real(0.3, 2.0);
        scene.matrix(0, 0) = scale * std::cos(angle);
        scene.matrix(0, 1) = scale * std::sin(angle);
        scene.matrix(1, 0) = -scale * std::sin(angle);
        scene.matrix(1, 1) = scale * std::cos(angle);
        scene.matrix(2, 0) = real(-3, 3);
        break;
    }
    default:
        scene.matrix(0, 2) = real(-0.05, 0.05);
        scene.matrix(1, 2) = real(-0.05, 0.05);
        scene.matrix(1, 0) = real(-1, 1);
        break;
    }

    scene.surface = QSize(20 + below(680), 20 + below(480));
    scene.image = scene.surface;
    const int view = below(4);
    if (view >= 2) {
        // Only part of the surface reaches the image, so lines cross its border.
        scene.image = QSize(1 + below(scene.surface.width()), 1 + below(scene.surface.height()));
        if (view == 3)
            scene.shift = QPoint(below(scene.surface.width() - scene.image.width() + 1),
                                 below(scene.surface.height() - scene.image.height() + 1));
    }
    scene.currentVertex = below(n + 2);
    scene.currentEdge = below(edgeCount + 2);
    return scene;
}

QImage RenderScene(const RandomScene& scene, TFigurePainter& figurePainter, bool edgeByEdge,
                   std::size_t verticesPerTask = FitVerticesPerTask)
{
    QImage image = BlankImage(scene.image);
    QPainter painter(&image);
    painter.translate(-scene.shift);
    const TPictureDescription picture =
        DescribePicture(scene.surface, scene.currentVertex, scene.currentEdge, verticesPerTask);
    if (edgeByEdge)
        figurePainter.PaintEdgeByEdge(painter, picture);
    else
        figurePainter.Paint(painter, picture);
    return image;
}

}  // namespace

void TestFigurePainter::paintsAsEdgeByEdge_data()
{
    QTest::addColumn<bool>("layered");
    // Small figures go straight to the painter; with the thresholds lowered
    // they take the layered path of large ones, split over many threads.
    QTest::newRow("straight") << false;
    QTest::newRow("layered, many threads") << true;
}

void TestFigurePainter::paintsAsEdgeByEdge()
{
    QFETCH(bool, layered);
    TFigurePainter plain;
    // One painter for every scene: nothing of one picture may stay behind in
    // the next.
    TFigurePainter fast(layered ? TPaintTuning{1, 8, 4} : TPaintTuning{});
    std::mt19937 rng(layered ? 20240611u : 19700101u);
    for (int round = 0; round < 300; ++round) {
        const RandomScene scene = MakeRandomScene(rng);
        ReplaceFigure(FigureOf(scene.vertices, scene.edges));
        CurrentMatrix = scene.matrix;
        UpdateAll();

        const QImage expected = RenderScene(scene, plain, true);
        const std::vector<TVertex> expectedScreen = ScreenVertices;
        const QImage actual = RenderScene(scene, fast, false, layered ? 4 : FitVerticesPerTask);
        if (actual != expected) {
            int differing = 0;
            QPoint first(-1, -1);
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                    if (actual.pixel(x, y) != expected.pixel(x, y)) {
                        if (differing++ == 0)
                            first = QPoint(x, y);
                    }
            // Both pictures are kept, in a folder of the test's own, to be looked at.
            QTemporaryDir folder;
            folder.setAutoRemove(false);
            expected.save(folder.filePath(QStringLiteral("expected.png")));
            actual.save(folder.filePath(QStringLiteral("actual.png")));
            QFAIL(qPrintable(
                QStringLiteral("scene %1: %2 pixels differ, the first at (%3, %4); both pictures in %5")
                    .arg(round)
                    .arg(differing)
                    .arg(first.x())
                    .arg(first.y())
                    .arg(folder.path())));
        }
        QVERIFY2(ScreenVertices == expectedScreen, qPrintable(QStringLiteral("scene %1").arg(round)));
    }
}

void TestFigurePainter::linesInsideTheAreaAreTheSameBothWays()
{
    // What the painter relies on when it strokes a line and its reverse once:
    // Qt's aliased lines, of both pens, with both ends at least two pixels
    // inside the image, cover the same pixels whichever end they start from.
    std::mt19937 rng(11u);
    constexpr int Side = 64;
    std::uniform_int_distribution<int> end(2, Side - 3);
    const auto stroke = [](int width, int x1, int y1, int x2, int y2) {
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(White);
        QPainter painter(&image);
        painter.setPen(QPen(QBrush(Red), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(QLineF(x1, y1, x2, y2));
        return image;
    };
    for (int round = 0; round < 2000; ++round) {
        const int width = 1 + round % 2;
        const int x1 = end(rng);
        const int y1 = end(rng);
        const int x2 = end(rng);
        const int y2 = end(rng);
        QVERIFY2(
            stroke(width, x1, y1, x2, y2) == stroke(width, x2, y2, x1, y1),
            qPrintable(
                QStringLiteral("width %1: (%2, %3)-(%4, %5)").arg(width).arg(x1).arg(y1).arg(x2).arg(y2)));
    }
}

void TestFigurePainter::reversedEdgesAcrossTheBorder()
{
    // Where the painter cuts a line at the border of the area it paints, the
    // line's two directions need not give the same pixels. Nearly parallel
    // long lines, each listed in both directions, are painted onto an image
    // that shows the middle of the surface only, so that they cross its border.
    std::mt19937 rng(7u);
    const auto real = [&rng](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng);
    };
    TFigurePainter plain;
    TFigurePainter layered(TPaintTuning{1, 8, 8});
    TFigurePainter straight;
    for (int round = 0; round < 200; ++round) {
        // The two corners fix the box to -10 … 110 in both directions.
        std::vector<TVertex> vertices = {{0, 0, 1}, {100, 100, 1}};
        std::vector<TEdge> edges;
        for (int line = 0; line < 20; ++line) {
            const double y = 40.0 + line + real(0.0, 0.3);
            vertices.push_back({real(0, 5), y, 1.0});
            vertices.push_back({real(95, 100), y + real(-2, 2), 1.0});
            const auto last = static_cast<std::int32_t>(vertices.size());
            edges.insert(edges.end(), {{last - 1, last}, {last, last - 1}});
        }
        ShowFigure(Figure{.vertices = vertices, .edges = edges});
        const RandomScene scene{.vertices = vertices,
                                .edges = edges,
                                .matrix = CurrentMatrix,
                                .surface = QSize(DesignWidth, DesignHeight),
                                .image = QSize(120, 90),
                                .shift = QPoint(280, 200)};
        const QImage expected = RenderScene(scene, plain, true);
        QVERIFY2(RenderScene(scene, layered, false, 8) == expected, qPrintable(QString::number(round)));
        QVERIFY2(RenderScene(scene, straight, false) == expected, qPrintable(QString::number(round)));
    }
}

void TestFigurePainter::aRepeatedLongEdgeIsStrokedOnceARange()
{
    // The diagonal of the box, 100,000 times, alternately in both directions.
    std::vector<TEdge> edges(100'000, TEdge{1, 2});
    for (std::size_t e = 1; e < edges.size(); e += 2)
        edges[e] = {2, 1};
    ShowFigure(Figure{.vertices = Points({{0, 0}, {1, 1}}), .edges = edges});
    TFigurePainter figurePainter;
    QImage image = BlankImage({DesignWidth, DesignHeight});
    QPainter painter(&image);
    figurePainter.Paint(painter, DescribePicture(image.size(), 1, 100'000));
    painter.end();
    // The line is stroked at most once in each range of edges a thread
    // takes, of each of the two runs, and the current edge once: never once
    // an edge.
    const std::size_t ranges = RangeCount(2 * edges.size(), TPaintTuning{}.EdgesPerTask);
    QVERIFY2(figurePainter.LinesStroked() <= 2 * ranges + 1,
             qPrintable(QString::number(figurePainter.LinesStroked())));
    CheckProbes(image, Coloured(Purple, {{100, 388}, {300, 188}}) + Coloured(White, {{300, 300}}));
}

void TestFigurePainter::hugeSurfacePaintsAsEdgeByEdge()
{
    // Positions beyond 32,000 pixels go to the plain painter. The unit square
    // on a surface 40,000 pixels square: its top-right corner, vertex 3, lies
    // near (36667, 3333), and the image shows it.
    std::vector<TEdge> edges = Outline(4);
    edges.insert(edges.end(), 50, TEdge{2, 3});
    ShowFigure(Figure{.vertices = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), .edges = edges});
    const RandomScene scene{.vertices = SourceVertices,
                            .edges = Edges,
                            .matrix = CurrentMatrix,
                            .surface = QSize(40'000, 40'000),
                            .image = QSize(300, 300),
                            .shift = QPoint(36'500, 3'200),
                            .currentVertex = 3,
                            .currentEdge = 2};
    TFigurePainter plain;
    TFigurePainter layered(TPaintTuning{1, 8, 8});
    const QImage expected = RenderScene(scene, plain, true);
    QCOMPARE(RenderScene(scene, layered, false, 8), expected);
    QVERIFY(CountColour(expected, Red) > 0);
}

void TestFigurePainter::anEdgeOnOnePixelIsARedCircleAroundIt_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<bool>("squeezed");  // the matrix (0 0 0), (0 0 0), (1 2 1)
    QTest::addColumn<int>("collapsed");  // the vertex at the pixel of the collapsed edges
    QTest::newRow("the plane squeezed into one point") << UnitSquare() << true << 1;
    QTest::newRow("an edge of 1E-300 apart from the others")
        << Figure{.vertices = Points({{0, 0}, {1e-300, 0}, {1, 1}, {2, 1}}), .edges = {{1, 2}, {3, 4}}}
        << false << 1;
    QTest::newRow("an edge from a vertex of its own to itself")
        << Figure{.vertices = Points({{0, 0}, {1, 1}, {2, 0}}), .edges = {{2, 3}, {1, 1}}} << false << 1;
}

// A transformed edge whose ends fall on one pixel draws no pixel of its own:
// where no other edge ends, it is shown as a red circle of radius 6 around
// that pixel, over the ring of the current vertex, the same on every road of
// the painter.
void TestFigurePainter::anEdgeOnOnePixelIsARedCircleAroundIt()
{
    QFETCH(Figure, figure);
    QFETCH(bool, squeezed);
    QFETCH(int, collapsed);
    ShowFigure(figure);
    if (squeezed) {
        CurrentMatrix = TMatrix{};
        CurrentMatrix(2, 0) = 1.0;
        CurrentMatrix(2, 1) = 2.0;
        CurrentMatrix(2, 2) = 1.0;
        UpdateAll();
    }
    const QSize size(DesignWidth, DesignHeight);
    const std::size_t at = static_cast<std::size_t>(collapsed) - 1;
    const TPictureDescription picture = DescribePicture(size, collapsed, 1);
    const auto cx = static_cast<int>(RoundHalfEven(picture.Fit.PixelX(CurrentVertices[at].X)));
    const auto cy = static_cast<int>(RoundHalfEven(picture.Fit.PixelY(CurrentVertices[at].Y)));

    // The circle's pixels, as the red pen draws it, on nothing else.
    QImage circle = BlankImage(size);
    {
        QPainter painter(&circle);
        painter.setPen(picture.Transformed.Pen);
        painter.drawEllipse(QRectF(cx - 6.0, cy - 6.0, 12.0, 12.0));
    }
    TFigurePainter plain;
    TFigurePainter layered(TPaintTuning{1, 1, 1});
    QImage expected = BlankImage(size);
    {
        QPainter painter(&expected);
        plain.PaintEdgeByEdge(painter, picture);
    }
    int circlePixels = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (circle.pixelColor(x, y) == Untouched)
                continue;
            ++circlePixels;
            QVERIFY2(expected.pixelColor(x, y) == Red, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    QVERIFY(circlePixels > 30);
    // The ring stays inside it, and its centre white.
    CheckProbes(expected, Coloured(Green, {{cx + 3, cy}, {cx - 4, cy}}) + Coloured(White, {{cx, cy}}));
    QCOMPARE(Render(plain, collapsed, 1), expected);
    QCOMPARE(Render(layered, collapsed, 1), expected);
    if (squeezed) {
        // Nothing red but the circle.
        QCOMPARE(CountColour(expected, Red), circlePixels);
    }
    // The SVG holds it too, beside the ring.
    QBuffer svg;
    QVERIFY(svg.open(QIODevice::WriteOnly));
    TFigurePainter vector;
    WriteSvgPicture(svg, vector, picture);
    const QByteArray centre = QStringLiteral("cx=\"%1\" cy=\"%2\"").arg(cx).arg(cy).toUtf8();
    const QByteArray ring = "<circle " + centre + " r=\"3\"/>";
    const QByteArray around = "<circle " + centre + " r=\"6\"/>";
    QVERIFY2(svg.data().count(ring) == 1 && svg.data().count(around) == 1, svg.data().constData());
}

// Where another red edge ends on the pixel, the figure shows there: an edge
// on one pixel changes nothing, on any road of the painter, as in a fine
// outline whose short edges meet longer ones.
void TestFigurePainter::anEdgeOnOnePixelWhereAnotherEndsChangesNothing()
{
    const auto points = Points({{0, 0}, {1e-300, 0}, {1, 1}, {1, 0}});
    ShowFigure({.vertices = points, .edges = {{2, 3}, {3, 4}}});
    const QImage without = Render(0, 0);
    ShowFigure({.vertices = points, .edges = {{1, 2}, {2, 3}, {3, 3}, {3, 4}}});
    TFigurePainter plain;
    TFigurePainter layered(TPaintTuning{1, 1, 1});
    QImage edgeByEdge = BlankImage({DesignWidth, DesignHeight});
    {
        QPainter painter(&edgeByEdge);
        plain.PaintEdgeByEdge(painter, DescribePicture(edgeByEdge.size(), 0, 0));
    }
    QCOMPARE(edgeByEdge, without);
    QCOMPARE(Render(plain, 0, 0), without);
    QCOMPARE(Render(layered, 0, 0), without);
}

QTEST_MAIN(TestFigurePainter)
#include "tst_figure_painter.moc"
