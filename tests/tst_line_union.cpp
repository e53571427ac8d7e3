// The rasterizer of line unions against the plain truth: every way it draws a
// run gives, to the pixel, the picture of QPainter::drawLine stroking each
// line in turn with the same pen on an image of the same size.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "raster/coverage.h"
#include "raster/line_union.h"
#include "thread_per_task.h"
#include "view/view_fit.h"

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

QPen MakePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Every position within this many pixels of the image may be an end.
constexpr int Near = 16384;

// A random set of lines for one pen, on a surface of the given size.
struct TLineSet {
    QSize Surface;
    std::vector<TRasterPoint> Points;
    std::vector<TEdge> Lines;
};

class TLineSetMaker {
public:
    explicit TLineSetMaker(std::uint32_t seed) : rng_(seed) {}

    int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

    // Short, long, repeated, reversed, partly outside, through the corners,
    // degenerate, far away, across the border both ways, spokes sharing an
    // end and naming no point, mixed in random shares.
    TLineSet Make()
    {
        TLineSet set;
        const bool tiny = Below(6) == 0;
        set.Surface = tiny ? QSize(Between(1, 9), Between(1, 9)) : QSize(Between(10, 300), Between(10, 300));
        const int w = set.Surface.width();
        const int h = set.Surface.height();
        // Sets of many long lines cover most of the surface, so that lines
        // are left out because their pixels are painted already.
        const int count = Below(4) == 0 ? Between(500, 3000) : Between(1, 200);
        int shares[11];
        for (int& share : shares)
            share = Below(4);
        int total = 0;
        for (const int share : shares)
            total += share;
        if (total == 0)
            shares[1] = total = 1;

        const auto point = [&](int x, int y) {
            set.Points.push_back({Clamp16(x), Clamp16(y)});
            return static_cast<std::int32_t>(set.Points.size());
        };
        const auto inside = [&] { return point(Between(-2, w + 1), Between(-2, h + 1)); };
        const auto nearby = [&] { return point(Between(-Near, w + Near), Between(-Near, h + Near)); };
        // Beyond Near of the surface in one direction at least, as far as 16 bits go.
        const auto far = [&] {
            const auto beyond = [&] {
                return Below(2) == 0 ? Between(-32767, -Near - 1) : Between(w + Near + 1, 32767);
            };
            const bool xFar = Below(2) == 0;
            const int x = xFar ? beyond() : Between(-Near, w + Near);
            const int y = xFar ? Between(-32767, 32767) : Between(-32767, -Near - 1);
            return point(x, y);
        };
        for (int i = 0; i < count; ++i) {
            int roll = Below(total);
            int kind = 0;
            while (roll >= shares[kind])
                roll -= shares[kind++];
            TEdge line;
            switch (kind) {
            case 0: {  // short
                const std::int32_t a = inside();
                const TRasterPoint& p = set.Points.back();
                line = {a, point(p.X + Between(-4, 4), p.Y + Between(-4, 4))};
                break;
            }
            case 1:  // long, across the surface
                line = {inside(), inside()};
                break;
            case 2:  // repeated, as it was or reversed
            case 3:
                if (set.Lines.empty()) {
                    line = {inside(), inside()};
                } else {
                    line = set.Lines[static_cast<std::size_t>(Below(static_cast<int>(set.Lines.size())))];
                    if (kind == 3)
                        std::swap(line.A, line.B);
                }
                break;
            case 4:  // partly outside
                line = Below(2) == 0 ? TEdge{inside(), nearby()} : TEdge{nearby(), inside()};
                break;
            case 5: {  // through a corner of the surface, give or take a pixel
                const int cx = (Below(2) == 0 ? 0 : w) + Between(-1, 1);
                const int cy = (Below(2) == 0 ? 0 : h) + Between(-1, 1);
                const int dx = Between(-40, 40);
                const int dy = Between(-40, 40);
                const int before = Between(0, 30);
                const int after = Between(0, 30);
                line = {point(cx - before * dx / 10, cy - before * dy / 10),
                        point(cx + after * dx / 10, cy + after * dy / 10)};
                break;
            }
            case 6: {  // degenerate: one point, or two at the same place
                const std::int32_t a = Below(3) == 0 ? nearby() : inside();
                const TRasterPoint p = set.Points.back();
                line = Below(2) == 0 ? TEdge{a, a} : TEdge{a, point(p.X, p.Y)};
                break;
            }
            case 7:  // beyond the near ring, up to the edge of 16 bits
                line = {Below(2) == 0 ? inside() : nearby(), far()};
                break;
            case 8: {  // nearly level or upright across the whole surface, then back
                const int across = Between(-12, 12);
                const bool level = Below(2) == 0;
                const int at = level ? Between(0, h) : Between(0, w);
                const int from = -Between(1, 300);
                const int to = (level ? w : h) + Between(1, 300);
                line = level ? TEdge{point(from, at), point(to, at + across)}
                             : TEdge{point(at, from), point(at + across, to)};
                set.Lines.push_back(line);
                std::swap(line.A, line.B);
                break;
            }
            case 9: {  // from a point of an earlier line, as the spokes of a star
                const std::int32_t a =
                    set.Points.empty() ? inside() : 1 + Below(static_cast<int>(set.Points.size()));
                const TRasterPoint p = set.Points[static_cast<std::size_t>(a) - 1];
                // Now and then in the same column or row as the line before.
                const int x = Below(3) == 0 ? p.X : Between(-2, w + 1);
                const int y = Below(3) == 0 ? p.Y : Between(-2, h + 1);
                line = Below(2) == 0 ? TEdge{a, point(x, y)} : TEdge{point(x, y), a};
                break;
            }
            default:  // naming no point
                line = {Below(2) == 0 ? 0 : static_cast<std::int32_t>(set.Points.size()) + 1 + Below(3),
                        inside()};
                if (Below(2) == 0)
                    std::swap(line.A, line.B);
                break;
            }
            set.Lines.push_back(line);
        }
        return set;
    }

private:
    static std::int16_t Clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32767, 32767)); }

    std::mt19937 rng_;
};

bool NamesPoints(const TEdge& line, std::size_t points)
{
    return line.A >= 1 && static_cast<std::size_t>(line.A) <= points && line.B >= 1 &&
           static_cast<std::size_t>(line.B) <= points;
}

// The plain truth: each line in turn, cut as the view cuts far lines.
QImage EachInTurn(const TLineSet& set, const QPen& pen, const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-area.topLeft());
    painter.setPen(pen);
    for (const TEdge& line : set.Lines) {
        if (!NamesPoints(line, set.Points.size()))
            continue;
        const TRasterPoint& a = set.Points[static_cast<std::size_t>(line.A) - 1];
        const TRasterPoint& b = set.Points[static_cast<std::size_t>(line.B) - 1];
        TPixelLine cut;
        if (LineToDraw(a.X, a.Y, b.X, b.Y, set.Surface.width(), set.Surface.height(), cut))
            painter.drawLine(QLineF(cut.X1, cut.Y1, cut.X2, cut.Y2));
    }
    return image;
}

TLineRun RunOf(const TLineSet& set, const QPen& pen)
{
    return {&pen, set.Points, set.Lines};
}

QImage Stroked(TLineUnion& lines, const TLineSet& set, const QPen& pen, const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-area.topLeft());
    lines.Stroke(painter, RunOf(set, pen));
    return image;
}

QImage Filled(const TLineUnion& lines, std::size_t run, const QColor& colour, const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(White);
    lines.Fill(run, image, colour.rgb());
    return image;
}

QString Differences(const QImage& actual, const QImage& expected)
{
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
        .arg(differing)
        .arg(first.x())
        .arg(first.y());
}

// The part of the surface an image shows: all of it, or a random part, so
// that lines cross the image's border.
QRect AreaOf(TLineSetMaker& maker, QSize surface, bool part)
{
    if (!part)
        return QRect(QPoint(0, 0), surface);
    const int w = maker.Between(1, surface.width());
    const int h = maker.Between(1, surface.height());
    return QRect(maker.Between(0, surface.width() - w), maker.Between(0, surface.height() - h), w, h);
}

}  // namespace

class TestLineUnion : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTaskRunner({}); }
    void cleanup() { SetTaskRunner({}); }

    void eachWayPaintsAsEachLineInTurn_data();
    void eachWayPaintsAsEachLineInTurn();
    void runsRasterizedTogetherStayApart();
    void aRepeatedLineIsStrokedOnce();
    void coveredLinesAreNotStroked();
    void drawingAgainElsewhereKeepsNoPixels_data();
    void drawingAgainElsewhereKeepsNoPixels();
    void distancesAnswerAsThePixelsDo();
    void convexCoverHoldsOnlyCoveredLines();
    void rasterReachIsThatOfAPlainRasterPainter();
};

void TestLineUnion::eachWayPaintsAsEachLineInTurn_data()
{
    QTest::addColumn<bool>("rasterize");
    QTest::addColumn<bool>("part");
    QTest::addColumn<std::size_t>("threads");
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("stroked onto the painter") << false << false << std::size_t{1} << 1u;
    QTest::newRow("stroked onto part of the surface") << false << true << std::size_t{1} << 2u;
    QTest::newRow("rasterized on one thread") << true << false << std::size_t{1} << 3u;
    QTest::newRow("rasterized on many threads") << true << false << std::size_t{6} << 4u;
    QTest::newRow("rasterized, part of the surface, many threads") << true << true << std::size_t{6} << 5u;
}

void TestLineUnion::eachWayPaintsAsEachLineInTurn()
{
    QFETCH(bool, rasterize);
    QFETCH(bool, part);
    QFETCH(std::size_t, threads);
    QFETCH(std::uint32_t, seed);
    SetTaskRunner(ThreadPerTask(threads));
    TLineSetMaker maker(seed);
    // One rasterizer for every set: nothing of one set may stay behind in the next.
    TLineUnion lines(TRasterTuning{8});
    for (int round = 0; round < 150; ++round) {
        const TLineSet set = maker.Make();
        const QPen pen = MakePen(round % 2 == 0 ? Black : Red, 1 + round % 2);
        const QRect area = AreaOf(maker, set.Surface, part);
        const QImage expected = EachInTurn(set, pen, area);
        QImage actual;
        if (rasterize) {
            const TLineRun run = RunOf(set, pen);
            QVERIFY(lines.Rasterize({&run, 1}, area));
            actual = Filled(lines, 0, pen.color(), area);
        } else {
            actual = Stroked(lines, set, pen, area);
        }
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("set %1 (%2 lines, surface %3 × %4): %5")
                                                    .arg(round)
                                                    .arg(set.Lines.size())
                                                    .arg(set.Surface.width())
                                                    .arg(set.Surface.height())
                                                    .arg(Differences(actual, expected))));
    }
}

void TestLineUnion::runsRasterizedTogetherStayApart()
{
    // Three runs of two pens at once, as the view draws its figures: each
    // run's pixels are its own lines' only.
    SetTaskRunner(ThreadPerTask(5));
    TLineSetMaker maker(6u);
    TLineUnion lines(TRasterTuning{16});
    const QPen thin = MakePen(Black, 1);
    const QPen wide = MakePen(Red, 2);
    for (int round = 0; round < 60; ++round) {
        TLineSet set = maker.Make();
        std::vector<TEdge> all = set.Lines;
        for (int more = 0; more < 2; ++more) {
            const TLineSet next = maker.Make();
            all.insert(all.end(), next.Lines.begin(), next.Lines.end());
        }
        set.Lines = all;
        const std::span<const TEdge> spans[] = {
            std::span<const TEdge>(all).first(all.size() / 3),
            std::span<const TEdge>(all).subspan(all.size() / 3, all.size() / 3),
            std::span<const TEdge>(all).subspan(2 * (all.size() / 3))};
        const QPen* pens[] = {&thin, &wide, &wide};
        const TLineRun runs[] = {{pens[0], set.Points, spans[0]},
                                 {pens[1], set.Points, spans[1]},
                                 {pens[2], set.Points, spans[2]}};
        const QRect area = AreaOf(maker, set.Surface, round % 2 == 1);
        QVERIFY(lines.Rasterize(runs, area));
        for (std::size_t run = 0; run < 3; ++run) {
            TLineSet alone = set;
            alone.Lines.assign(spans[run].begin(), spans[run].end());
            const QImage expected = EachInTurn(alone, *pens[run], area);
            const QImage actual = Filled(lines, run, pens[run]->color(), area);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("set %1, run %2: %3")
                                                        .arg(round)
                                                        .arg(run)
                                                        .arg(Differences(actual, expected))));
        }
    }
}

void TestLineUnion::aRepeatedLineIsStrokedOnce()
{
    // The diagonal of the surface 10,000 times, alternately in both
    // directions, both ends inside: one line for the pen, either way.
    const QSize surface(200, 150);
    TLineSet set{surface, {{10, 10}, {190, 140}}, std::vector<TEdge>(10'000, TEdge{1, 2})};
    for (std::size_t i = 1; i < set.Lines.size(); i += 2)
        set.Lines[i] = {2, 1};
    const QPen pen = MakePen(Red, 2);
    const QRect area(QPoint(0, 0), surface);
    TLineUnion lines;
    QCOMPARE(Stroked(lines, set, pen, area), EachInTurn(set, pen, area));
    QCOMPARE(lines.LinesStroked(), std::size_t{1});
    const TLineRun run = RunOf(set, pen);
    QVERIFY(lines.Rasterize({&run, 1}, area));
    QCOMPARE(lines.LinesStroked(), std::size_t{1});
    QCOMPARE(Filled(lines, 0, Red, area), EachInTurn(set, pen, area));
}

void TestLineUnion::coveredLinesAreNotStroked()
{
    // A filled band of horizontal lines, then long lines that lie wholly
    // inside it: the later ones paint nothing new and are left out.
    const QSize surface(256, 64);
    TLineSet set{surface, {}, {}};
    for (std::int16_t y = 0; y < 64; ++y) {
        set.Points.push_back({0, y});
        set.Points.push_back({255, y});
        const auto last = static_cast<std::int32_t>(set.Points.size());
        set.Lines.push_back({last - 1, last});
    }
    for (std::int16_t y = 8; y < 56; ++y) {
        set.Points.push_back({4, y});
        set.Points.push_back({250, static_cast<std::int16_t>(y + 1)});
        const auto last = static_cast<std::int32_t>(set.Points.size());
        set.Lines.push_back({last - 1, last});
    }
    const QPen pen = MakePen(Red, 2);
    const QRect area(QPoint(0, 0), surface);
    TLineUnion lines;
    const TLineRun run = RunOf(set, pen);
    QVERIFY(lines.Rasterize({&run, 1}, area));
    QCOMPARE(Filled(lines, 0, Red, area), EachInTurn(set, pen, area));
    QCOMPARE(lines.LinesStroked(), std::size_t{64});
}

void TestLineUnion::drawingAgainElsewhereKeepsNoPixels_data()
{
    QTest::addColumn<std::size_t>("threads");
    QTest::newRow("one thread") << std::size_t{1};
    QTest::newRow("many threads") << std::size_t{6};
}

void TestLineUnion::drawingAgainElsewhereKeepsNoPixels()
{
    // The same long lines over a square turned a little, drawn again and
    // again as a figure is when the window is resized or the figure turns:
    // the area, the points and the cut into runs change each time, and the
    // lines stroked at the last drawing go first. Each drawing is the one of
    // its own lines, to the pixel.
    QFETCH(std::size_t, threads);
    SetTaskRunner(ThreadPerTask(threads));
    std::mt19937 rng(2718);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<std::pair<double, double>> world(1500);
    for (auto& [x, y] : world)
        y = unit(rng), x = unit(rng);
    std::vector<TEdge> lines(2500);
    for (TEdge& line : lines)
        line = {static_cast<std::int32_t>(1 + rng() % world.size()),
                static_cast<std::int32_t>(1 + rng() % world.size())};
    TLineUnion union2(TRasterTuning{64});
    const QPen pen = MakePen(Red, 2);
    for (int round = 0; round < 12; ++round) {
        const QSize surface(150 + 7 * round, 120 + 5 * (round % 4));
        const double turn = 0.05 * (round % 5);
        const double scale = 0.45 * surface.height() - round;
        TLineSet set{surface, {}, lines};
        for (const auto& [x, y] : world)
            set.Points.push_back(
                {static_cast<std::int16_t>(
                     std::lround(surface.width() / 2.0 + scale * (x * std::cos(turn) - y * std::sin(turn)))),
                 static_cast<std::int16_t>(std::lround(surface.height() / 2.0 +
                                                       scale * (x * std::sin(turn) + y * std::cos(turn))))});
        // Cut into two runs around a line that moves, as the current edge does.
        const std::size_t cut = 100 * static_cast<std::size_t>(round);
        const std::span<const TEdge> all(set.Lines);
        const TLineRun runs[] = {{&pen, set.Points, all.first(cut)},
                                 {&pen, set.Points, all.subspan(cut + 1), cut + 1}};
        const QRect area = round % 3 == 2 ? QRect(5, 3, surface.width() - 20, surface.height() - 9)
                                          : QRect(QPoint(0, 0), surface);
        QVERIFY(union2.Rasterize(runs, area));
        for (std::size_t run = 0; run < 2; ++run) {
            TLineSet alone = set;
            alone.Lines.assign(runs[run].Lines.begin(), runs[run].Lines.end());
            QVERIFY2(Filled(union2, run, Red, area) == EachInTurn(alone, pen, area),
                     qPrintable(QStringLiteral("drawing %1, run %2: %3")
                                    .arg(round)
                                    .arg(run)
                                    .arg(Differences(Filled(union2, run, Red, area),
                                                     EachInTurn(alone, pen, area)))));
        }
        // Most lines lie inside what the others cover: they are not stroked.
        QVERIFY2(union2.LinesStroked() < lines.size() / 2,
                 qPrintable(QString::number(union2.LinesStroked())));
    }
}

// A coverage of random tiles, mostly full, some with holes, some empty.
void AddRandomTiles(TCoverage& coverage, std::mt19937& rng, int tilesY)
{
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < coverage.TilesX(); ++tx) {
            const unsigned kind = rng() % 8;
            if (kind == 0)
                continue;
            std::uint64_t bits = AllBits;
            if (kind == 1)
                bits &= ~(std::uint64_t{1} << (rng() % 64));
            else if (kind == 2)
                bits = (std::uint64_t{rng()} << 32) | rng();
            coverage.Add(tx, ty, bits);
        }
}

void TestLineUnion::distancesAnswerAsThePixelsDo()
{
    // A tile counts as full exactly when its pixels are; each distance is
    // the least Chebyshev distance to a pixel or tile not covered; and a
    // line is covered with the distances' help exactly when it is without,
    // also when the coverage has grown since they were built.
    std::mt19937 rng(1729);
    for (int round = 0; round < 40; ++round) {
        const int width = 1 + static_cast<int>(rng() % 150);
        const int height = 1 + static_cast<int>(rng() % 150);
        TCoverage coverage;
        coverage.Reset(width, height);
        const int tilesY = (height + Tile - 1) / Tile;
        AddRandomTiles(coverage, rng, tilesY);
        for (int ty = 0; ty < tilesY; ++ty)
            for (int tx = 0; tx < coverage.TilesX(); ++tx) {
                bool all = true;
                for (int y = ty * Tile; y < std::min(height, ty * Tile + Tile); ++y)
                    for (int x = tx * Tile; x < std::min(width, tx * Tile + Tile); ++x)
                        all = all && coverage.Covered(x, y);
                QCOMPARE(coverage.TileFull(tx, ty), all);
            }
        TTileDistances tiles;
        tiles.Build(coverage);
        TPixelDistances pixels;
        pixels.Build(coverage);
        const auto nearest = [](int columns, int rows, int x, int y, auto&& set) {
            int best = 255;
            for (int v = 0; v < rows; ++v)
                for (int u = 0; u < columns; ++u)
                    if (!set(u, v))
                        best = std::min(best, std::max(std::abs(u - x), std::abs(v - y)));
            return best;
        };
        for (int ty = 0; ty < tilesY; ++ty)
            for (int tx = 0; tx < coverage.TilesX(); ++tx)
                QCOMPARE(tiles.At(tx, ty), nearest(coverage.TilesX(), tilesY, tx, ty,
                                                   [&](int u, int v) { return coverage.TileFull(u, v); }));
        for (int y = 0; y < height; y += 7)
            for (int x = 0; x < width; x += 5)
                QCOMPARE(pixels.At(x, y),
                         nearest(width, height, x, y, [&](int u, int v) { return coverage.Covered(u, v); }));
        const TTileDistances::TFullRectangle& r = tiles.LargestFull();
        for (int y = r.Top; y < std::min(r.Bottom, height); ++y)
            for (int x = r.Left; x < std::min(r.Right, width); ++x)
                QVERIFY(coverage.Covered(x, y));
        for (int grown = 0; grown < 2; ++grown) {
            for (int i = 0; i < 400; ++i) {
                const auto end = [&](int size) {
                    return static_cast<std::int32_t>(rng() % (size + 40)) - 20;
                };
                const TSegment line{end(width), end(height), end(width), end(height)};
                for (const double reach : {1.25, 1.45})
                    QCOMPARE(coverage.Covers(line, reach, tiles, pixels), coverage.Covers(line, reach));
            }
            AddRandomTiles(coverage, rng, tilesY);
        }
    }
}

void TestLineUnion::convexCoverHoldsOnlyCoveredLines()
{
    // A filled disc or a turned square with holes near its rim, and in half
    // the rounds a few inside: lines the convex part holds are covered; and
    // without holes inside it holds most of the lines between points well
    // inside.
    std::mt19937 rng(4242);
    int held = 0;
    int inside = 0;
    for (int round = 0; round < 30; ++round) {
        const int width = 40 + static_cast<int>(rng() % 200);
        const int height = 40 + static_cast<int>(rng() % 200);
        const double cx = width / 2.0 + static_cast<double>(rng() % 9) - 4.0;
        const double cy = height / 2.0 + static_cast<double>(rng() % 9) - 4.0;
        const double size = 0.4 * std::min(width, height);
        const double turn = 0.1 * (rng() % 16);
        const bool disc = round % 2 == 0;
        const bool holesInside = round % 4 >= 2;
        const auto within = [&](double x, double y, double r) {
            const double u = std::cos(turn) * (x - cx) + std::sin(turn) * (y - cy);
            const double v = -std::sin(turn) * (x - cx) + std::cos(turn) * (y - cy);
            return disc ? u * u + v * v <= r * r : std::max(std::abs(u), std::abs(v)) <= r;
        };
        TCoverage coverage;
        coverage.Reset(width, height);
        for (int ty = 0; ty < coverage.TilesY(); ++ty)
            for (int tx = 0; tx < coverage.TilesX(); ++tx) {
                std::uint64_t bits = 0;
                for (int bit = 0; bit < 64; ++bit) {
                    const int row = bit / Tile;
                    const double x = tx * Tile + bit % Tile + 0.5;
                    const double y = ty * Tile + row + 0.5;
                    const bool deep = within(x, y, size - 4.0);
                    const bool hole = deep ? holesInside && rng() % 4000 == 0 : rng() % 30 == 0;
                    if (within(x, y, size) && !hole)
                        bits |= std::uint64_t{1} << bit;
                }
                coverage.Add(tx, ty, bits);
            }
        TTileDistances tiles;
        tiles.Build(coverage);
        TPixelDistances pixels;
        pixels.Build(coverage);
        for (int i = 0; i < 600; ++i) {
            const auto end = [&](int limit) { return static_cast<std::int32_t>(rng() % (limit + 10)) - 5; };
            const TSegment line{end(width), end(height), end(width), end(height)};
            const bool holds = tiles.Convex().Holds(line);
            if (holds)
                QVERIFY(coverage.Covers(line, 1.45));
            for (const double reach : {1.25, 1.45})
                QCOMPARE(coverage.Covers(line, reach, tiles, pixels), coverage.Covers(line, reach));
            if (!holesInside && within(line.X1, line.Y1, size - 8.0) &&
                within(line.X2, line.Y2, size - 8.0)) {
                ++inside;
                held += holds ? 1 : 0;
            }
        }
    }
    QVERIFY2(held > inside / 2, qPrintable(QStringLiteral("%1 of %2").arg(held).arg(inside)));
}

void TestLineUnion::rasterReachIsThatOfAPlainRasterPainter()
{
    QImage image(120, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    QCOMPARE(RasterReach(painter), std::optional<QRect>(QRect(0, 0, 120, 80)));
    // Shifted by whole pixels: the same pixels, in the painter's coordinates.
    painter.translate(-30, 20);
    QCOMPARE(RasterReach(painter), std::optional<QRect>(QRect(30, -20, 120, 80)));
    // A shift by part of a pixel, a scale, translucency or a clip: none.
    painter.translate(0.5, 0);
    QCOMPARE(RasterReach(painter), std::nullopt);
    painter.resetTransform();
    painter.scale(2, 2);
    QCOMPARE(RasterReach(painter), std::nullopt);
    painter.resetTransform();
    painter.setOpacity(0.5);
    QCOMPARE(RasterReach(painter), std::nullopt);
    painter.setOpacity(1.0);
    painter.setClipRect(QRect(0, 0, 10, 10));
    QCOMPARE(RasterReach(painter), std::nullopt);
    painter.end();

    // An SVG generator records lines: none either.
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(120, 80));
    QPainter svgPainter(&svg);
    QCOMPARE(RasterReach(svgPainter), std::nullopt);
}

QTEST_GUILESS_MAIN(TestLineUnion)
#include "tst_line_union.moc"
