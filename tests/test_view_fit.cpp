#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "figure_builder.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "view/view_fit.h"

namespace {

// The drawing surface as designed.
constexpr int DesignWidth = 679;
constexpr int DesignHeight = 488;

using Pixel = std::pair<std::int64_t, std::int64_t>;

// Loads the figure and shows it moved by (moveX, moveY).
void ShowFigure(const std::vector<TVertex>& vertices, double moveX, double moveY)
{
    ReplaceFigure(FigureOf(vertices));
    CurrentMatrix = IdentityMatrix;
    CurrentMatrix(2, 0) = moveX;
    CurrentMatrix(2, 1) = moveY;
    UpdateAll();
}

TViewFit FitModel(int width = DesignWidth, int height = DesignHeight)
{
    return FitView(CurrentVertices, SourceVertices, VertexCount, width, height);
}

Pixel Rounded(const TViewFit& fit, const TVertex& v)
{
    return {RoundHalfEven(fit.PixelX(v.X)), RoundHalfEven(fit.PixelY(v.Y))};
}

class ViewFitTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModelToProgramStart(); }
    void TearDown() override { ResetModelToProgramStart(); }
};

struct KnownFigure {
    const char* name;
    std::vector<TVertex> vertices;
    double moveX;
    double moveY;
    // Expected box, each side written as the vertices' extreme widened by the margin.
    double margin;
    double x0, x1, y0, y1;
    bool scaleFromWidth;  // K is Sx, else Sy
    double approximateK;
    std::vector<Pixel> loaded;       // pixel of each loaded vertex
    std::vector<Pixel> transformed;  // pixel of each transformed vertex
    Pixel origin;                    // the Y axis column and the X axis row
};

TEST_F(ViewFitTest, KnownFiguresOnTheDesignedSurface)
{
    const std::vector<Pixel> squareCorners = {{41, 447}, {447, 447}, {447, 41}, {41, 41}};
    const KnownFigure examples[] = {
        {"unit square",
         Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
         0,
         0,
         0.1,
         0.0 - 0.1,
         1.0 + 0.1,
         0.0 - 0.1,
         1.0 + 0.1,
         false,
         488.0 / 1.2,
         squareCorners,
         squareCorners,
         {41, 447}},
        {"unit square with its copy moved by (2, 0)",
         Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
         2,
         0,
         0.3,
         0.0 - 0.3,
         3.0 + 0.3,
         0.0 - 0.3,
         1.0 + 0.3,
         true,
         679.0 / 3.6,
         {{57, 431}, {245, 431}, {245, 243}, {57, 243}},
         {{434, 431}, {622, 431}, {622, 243}, {434, 243}},
         {57, 431}},
        {"single vertex",
         Points({{2, 3}}),
         0,
         0,
         1.0,
         1.0,
         3.0,
         2.0,
         4.0,
         false,
         244.0,
         {{244, 244}},
         {{244, 244}},
         {-244, 976}},
        {"segment along the X axis",
         Points({{0, 0}, {10, 0}}),
         0,
         0,
         1.0,
         -1.0,
         11.0,
         -1.0,
         1.0,
         true,
         679.0 / 12.0,
         {{57, 431}, {622, 431}},
         {{57, 431}, {622, 431}},
         {57, 431}},
    };
    for (const KnownFigure& example : examples) {
        SCOPED_TRACE(example.name);
        ShowFigure(example.vertices, example.moveX, example.moveY);
        const TViewFit fit = FitModel();

        EXPECT_EQ(fit.Margin, example.margin);
        EXPECT_EQ(fit.X0, example.x0);
        EXPECT_EQ(fit.X1, example.x1);
        EXPECT_EQ(fit.Y0, example.y0);
        EXPECT_EQ(fit.Y1, example.y1);
        EXPECT_EQ(fit.Sx, DesignWidth / (example.x1 - example.x0));
        EXPECT_EQ(fit.Sy, DesignHeight / (example.y1 - example.y0));
        EXPECT_EQ(fit.K, example.scaleFromWidth ? fit.Sx : fit.Sy);
        EXPECT_NEAR(fit.K, example.approximateK, 1e-9);
        EXPECT_EQ(fit.H, DesignHeight);

        for (std::size_t i = 0; i < example.vertices.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(Rounded(fit, SourceVertices[i]), example.loaded[i]);
            EXPECT_EQ(Rounded(fit, CurrentVertices[i]), example.transformed[i]);
        }
        EXPECT_EQ(Rounded(fit, TVertex{0, 0, 1}), example.origin);
        EXPECT_EQ(AxisColumn(fit, DesignWidth), example.origin.first);
        EXPECT_EQ(AxisRow(fit), example.origin.second);
    }
}

TEST_F(ViewFitTest, MappingSubtractsTheCornerThenScales)
{
    ShowFigure(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2, 0);
    const TViewFit fit = FitModel();
    // Points at which other orders of the same arithmetic give other bits.
    const double x = 0.03;
    const double y = 0.02;
    EXPECT_EQ(fit.PixelX(x), (x - fit.X0) * fit.K);
    EXPECT_EQ(fit.PixelY(y), DesignHeight - (y - fit.Y0) * fit.K);
    // The box's bottom-left corner is the surface's bottom-left corner.
    EXPECT_EQ(fit.PixelX(fit.X0), 0.0);
    EXPECT_EQ(fit.PixelY(fit.Y0), DesignHeight);
}

TEST_F(ViewFitTest, BothFiguresShareTheBoxWhereverTheyAre)
{
    // The transformed copy far away: both shrink into one box, its far corner
    // at the surface's top or right edge.
    ShowFigure(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1000, 1000);
    const TViewFit fit = FitModel();
    EXPECT_EQ(fit.Margin, 1001.0 / 10);
    EXPECT_EQ(fit.X0, 0.0 - 100.1);
    EXPECT_EQ(fit.Y1, 1001.0 + 100.1);
    // The same proportions as the unit square alone, so the same corners.
    EXPECT_EQ(Rounded(fit, SourceVertices[0]), Pixel(41, 447));
    EXPECT_EQ(Rounded(fit, CurrentVertices[2]), Pixel(447, 41));
}

TEST_F(ViewFitTest, WithNoVerticesTheBoxSurroundsTheFirstTransformedEntry)
{
    const TViewFit atStart = FitModel();
    EXPECT_EQ(atStart.Margin, 1.0);
    EXPECT_EQ(atStart.X0, -1.0);
    EXPECT_EQ(atStart.Y1, 1.0);
    EXPECT_EQ(atStart.K, 244.0);

    // Whatever the first entry holds, the loaded table is not looked at.
    ShowFigure(Points({{5, 7}, {100, 100}}), 0, 0);
    ReplaceFigure({});
    const TViewFit empty = FitModel();
    EXPECT_EQ(empty.X0, 4.0);
    EXPECT_EQ(empty.X1, 6.0);
    EXPECT_EQ(empty.Y0, 6.0);
    EXPECT_EQ(empty.Y1, 8.0);
}

TEST_F(ViewFitTest, NeverReadsPastATableWhateverTheCountSays)
{
    const std::vector<TVertex> current = Points({{0, 0}, {50, 50}});
    const std::vector<TVertex> source = Points({{0, 0}});
    const TViewFit fit = FitView(current, source, 1000, DesignWidth, DesignHeight);
    // Only the entry both tables hold is a vertex of the figure.
    EXPECT_EQ(fit.Margin, 1.0);
    EXPECT_EQ(fit.X1, 1.0);

    const TViewFit none = FitView({}, {}, 3, DesignWidth, DesignHeight);
    EXPECT_EQ(none.X0, -1.0);
    EXPECT_EQ(none.X1, 1.0);
}

TEST_F(ViewFitTest, AnEmptySurfaceSendsEveryPointToTheBottomLeftCorner)
{
    ShowFigure(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2, 0);
    const std::pair<int, int> sizes[] = {{0, 0}, {0, DesignHeight}, {DesignWidth, 0}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const TViewFit fit = FitModel(width, height);
        EXPECT_EQ(fit.K, 0.0);
        for (const TVertex& v : CurrentVertices) {
            EXPECT_EQ(fit.PixelX(v.X), 0.0);
            EXPECT_EQ(fit.PixelY(v.Y), height);
        }
        EXPECT_EQ(fit.PixelX(0.0), 0.0);
        EXPECT_EQ(fit.PixelY(0.0), height);
    }
}

// Figures whose box or scale lies beyond the doubles in world units. Each of
// them is fitted on coordinates scaled by a power of two, and so lies where a
// figure of the same proportions near the origin lies (the Part's examples:
// the unit square, the segment from 0 to 10, a single vertex).
TEST_F(ViewFitTest, ExtremeFiguresFitTheSurface)
{
    const double huge = std::numeric_limits<double>::max();
    const std::vector<Pixel> squareCorners = {{41, 447}, {447, 447}, {447, 41}, {41, 41}};
    const std::vector<Pixel> segmentEnds = {{57, 431}, {622, 431}};
    struct Case {
        const char* name;
        std::vector<TVertex> vertices;
        std::vector<Pixel> pixels;
        bool halved;  // the unit is a power of two below 1, else above
    };
    const Case cases[] = {
        {"a segment from the lowest to the largest double", Points({{-huge, 0}, {huge, 0}}), segmentEnds,
         true},
        {"the square of the whole double range",
         Points({{-huge, -huge}, {huge, -huge}, {huge, huge}, {-huge, huge}}), squareCorners, true},
        {"width of the box", Points({{-1.7e308, 0}, {1.7e308, 0}}), segmentEnds, true},
        {"height of the box", Points({{0, -1.7e308}, {0, 1.7e308}}), {{41, 447}, {41, 41}}, true},
        {"widening past the largest double", Points({{1e308, 0}, {1.79e308, 0}}), segmentEnds, true},
        // The margin grows to the gap above the largest double.
        {"a vertex at the largest double", Points({{huge, 0}}), {{244, 244}}, true},
        {"a vertex at the lowest double", Points({{-huge, -huge}}), {{244, 244}}, true},
        // A box a few subnormals wide needs more pixels per unit than a double holds.
        {"a scale beyond the largest double", Points({{0, 0}, {1e-322, 0}}), segmentEnds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaceFigure(FigureOf(c.vertices));
        CurrentMatrix = IdentityMatrix;
        UpdateAll();
        const TViewFit fit = FitModel();
        EXPECT_EQ(fit.Unit < 1.0, c.halved) << fit.Unit;
        EXPECT_NE(fit.Unit, 1.0);
        EXPECT_TRUE(std::isfinite(fit.K) && fit.K > 0.0) << fit.K;
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(Rounded(fit, CurrentVertices[i]), c.pixels[i]);
        }
        // The axes are placed or left out, never an error.
        EXPECT_NO_THROW(AxisRow(fit));
        EXPECT_NO_THROW(AxisColumn(fit, DesignWidth));
    }
}

TEST_F(ViewFitTest, TheWholeDoubleRangeShowsTheAxesThroughItsCentre)
{
    const double huge = std::numeric_limits<double>::max();
    ShowFigure(Points({{-huge, -huge}, {huge, huge}}), 0, 0);
    const TViewFit fit = FitModel();
    // The box is 2.4 times the largest double high, 488 pixels: the origin in
    // the middle of it.
    EXPECT_EQ(AxisRow(fit), 244);
    EXPECT_EQ(AxisColumn(fit, DesignWidth), 244);
}

TEST_F(ViewFitTest, OnlyCoordinatesThatAreNotFiniteCannotBeFitted)
{
    // The model never holds such a vertex; the fit says so rather than loop.
    const std::vector<TVertex> vertices = Points({{0, 0}, {std::numeric_limits<double>::infinity(), 0}});
    try {
        FitView(vertices, vertices, 2, DesignWidth, DesignHeight);
        ADD_FAILURE() << "no error";
    } catch (const FloatingPointError& error) {
        EXPECT_EQ(error.Kind(), FpErrorKind::Overflow);
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

// Figures so far from the origin that the margin vanishes in rounding against
// their coordinates. Each once divided by a box side of no length.
TEST_F(ViewFitTest, FarFiguresKeepBothSidesOfTheBox)
{
    struct Case {
        const char* name;
        std::vector<TVertex> vertices;
        int width;
        double margin;  // the gap between the doubles above the largest coordinate
        double x0, x1, y0, y1;
        double k;
        std::vector<Pixel> pixels;
        std::optional<std::int64_t> column;  // of the Y axis, if within reach
        std::optional<std::int64_t> row;     // of the X axis
    };
    const double far = 1e16;  // the doubles there lie 2 apart
    const double power = 0x1p60;
    const Case cases[] = {
        {"a single vertex",
         Points({{far, far}}),
         DesignWidth,
         2.0,
         far - 2,
         far + 2,
         far - 2,
         far + 2,
         122.0,
         {{244, 244}},
         std::nullopt,
         std::nullopt},
        {"a vertical segment",
         Points({{far, 0}, {far, 10}}),
         DesignWidth,
         2.0,
         far - 2,
         far + 2,
         -2.0,
         12.0,
         DesignHeight / 14.0,
         {{70, 418}, {70, 70}},
         std::nullopt,
         418},
        {"a segment whose tenth is far below the gap",
         Points({{1e22, 0}, {1e22, 1e5}}),
         DesignWidth,
         0x1p21,
         1e22 - 0x1p21,
         1e22 + 0x1p21,
         -0x1p21,
         1e5 + 0x1p21,
         DesignHeight / (1e5 + 0x1p22),
         {{238, 250}, {238, 238}},
         std::nullopt,
         250},
        {"left of the origin",
         Points({{-far, 3}}),
         DesignWidth,
         2.0,
         -far - 2,
         -far + 2,
         1.0,
         5.0,
         122.0,
         {{244, 244}},
         std::nullopt,
         610},
        // Below a power of two the doubles lie closer than above it.
        {"at a power of two",
         Points({{power, 0}}),
         DesignWidth,
         256.0,
         power - 256,
         power + 256,
         -256.0,
         256.0,
         DesignHeight / 512.0,
         {{244, 244}},
         std::nullopt,
         244},
        {"on a surface of no width",
         Points({{far, far}}),
         0,
         2.0,
         far - 2,
         far + 2,
         far - 2,
         far + 2,
         0.0,
         {{0, DesignHeight}},
         0,
         DesignHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowFigure(c.vertices, 0, 0);
        const TViewFit fit = FitModel(c.width, DesignHeight);
        EXPECT_EQ(fit.Margin, c.margin);
        EXPECT_EQ(fit.X0, c.x0);
        EXPECT_EQ(fit.X1, c.x1);
        EXPECT_EQ(fit.Y0, c.y0);
        EXPECT_EQ(fit.Y1, c.y1);
        EXPECT_EQ(fit.K, c.k);
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(Rounded(fit, CurrentVertices[i]), c.pixels[i]);
        }
        EXPECT_EQ(AxisColumn(fit, c.width), c.column);
        EXPECT_EQ(AxisRow(fit), c.row);
    }
}

// The fit as it stands without the growth of the margin: the box widened by a
// tenth of its longer side (1.0 for coinciding vertices) and the smaller scale.
// Empty when a side of the widened box has no length.
std::optional<TViewFit> PlainFit(const std::vector<TVertex>& vertices, int width, int height)
{
    double x0 = vertices[0].X;
    double x1 = x0;
    double y0 = vertices[0].Y;
    double y1 = y0;
    for (const TVertex& v : vertices) {
        x0 = std::min(x0, v.X);
        x1 = std::max(x1, v.X);
        y0 = std::min(y0, v.Y);
        y1 = std::max(y1, v.Y);
    }
    const double dx = (x1 - x0) / 10;
    const double dy = (y1 - y0) / 10;
    TViewFit fit;
    fit.Margin = dx == 0.0 && dy == 0.0 ? 1.0 : dx > dy ? dx : dy;
    fit.X0 = x0 - fit.Margin;
    fit.X1 = x1 + fit.Margin;
    fit.Y0 = y0 - fit.Margin;
    fit.Y1 = y1 + fit.Margin;
    if (fit.X1 - fit.X0 == 0.0 || fit.Y1 - fit.Y0 == 0.0)
        return std::nullopt;
    fit.Sx = width / (fit.X1 - fit.X0);
    fit.Sy = height / (fit.Y1 - fit.Y0);
    fit.K = fit.Sx >= fit.Sy ? fit.Sy : fit.Sx;
    fit.H = height;
    return fit;
}

// Random figures of 1 to 4 vertices, each coordinate a centre plus an offset,
// with magnitudes drawn from the given powers of ten; some offsets are 0.
std::vector<std::vector<TVertex>> RandomFigures(int count, double centreFrom, double centreTo,
                                                double offsetFrom, double offsetTo)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> centreExponent(centreFrom, centreTo);
    std::uniform_real_distribution<double> offsetExponent(offsetFrom, offsetTo);
    std::uniform_int_distribution<int> size(1, 4);
    std::bernoulli_distribution negative(0.5);
    std::bernoulli_distribution zero(0.2);
    const auto signed10 = [&](double exponent) {
        return (negative(random) ? -1.0 : 1.0) * std::pow(10.0, exponent);
    };
    std::vector<std::vector<TVertex>> figures;
    for (int f = 0; f < count; ++f) {
        const double cx = signed10(centreExponent(random));
        const double cy = signed10(centreExponent(random));
        std::vector<TVertex> vertices;
        for (int i = size(random); i > 0; --i) {
            const double ox = zero(random) ? 0.0 : signed10(offsetExponent(random));
            const double oy = zero(random) ? 0.0 : signed10(offsetExponent(random));
            vertices.push_back({cx + ox, cy + oy, 1.0});
        }
        figures.push_back(std::move(vertices));
    }
    return figures;
}

void ExpectSameFit(const TViewFit& fit, const TViewFit& plain)
{
    EXPECT_EQ(fit.Margin, plain.Margin);
    EXPECT_EQ(fit.X0, plain.X0);
    EXPECT_EQ(fit.X1, plain.X1);
    EXPECT_EQ(fit.Y0, plain.Y0);
    EXPECT_EQ(fit.Y1, plain.Y1);
    EXPECT_EQ(fit.Sx, plain.Sx);
    EXPECT_EQ(fit.Sy, plain.Sy);
    EXPECT_EQ(fit.K, plain.K);
}

TEST(ViewFitBits, OrdinaryFiguresFitExactlyAsWithoutTheGrowthOfTheMargin)
{
    for (const std::vector<TVertex>& vertices : RandomFigures(20000, -6.0, 6.0, -4.0, 6.0)) {
        SCOPED_TRACE(testing::Message()
                     << vertices[0].X << ", " << vertices[0].Y << " and " << vertices.size() - 1 << " more");
        const std::optional<TViewFit> plain = PlainFit(vertices, DesignWidth, DesignHeight);
        ASSERT_TRUE(plain.has_value());
        const TViewFit fit = FitView(vertices, vertices, static_cast<std::int32_t>(vertices.size()),
                                     DesignWidth, DesignHeight);
        ExpectSameFit(fit, *plain);
        // The axes are where the rounded origin lies, or beyond reach.
        const double row = fit.PixelY(0.0);
        if (std::abs(row) < ReachPixels) {
            EXPECT_EQ(AxisRow(fit), RoundHalfEven(row));
        }
        const double column = fit.PixelX(0.0);
        if (std::abs(column) < ReachPixels) {
            EXPECT_EQ(AxisColumn(fit, DesignWidth), RoundHalfEven(column));
        }
    }
}

TEST(ViewFitBits, FarFiguresHaveABoxAroundEveryVertex)
{
    // Offsets down to far below the gap between the doubles at the centre.
    for (const std::vector<TVertex>& vertices : RandomFigures(20000, 10.0, 300.0, -10.0, 20.0)) {
        SCOPED_TRACE(testing::Message()
                     << vertices[0].X << ", " << vertices[0].Y << " and " << vertices.size() - 1 << " more");
        const TViewFit fit = FitView(vertices, vertices, static_cast<std::int32_t>(vertices.size()),
                                     DesignWidth, DesignHeight);
        // Where the plain fit has a box, it is kept to the bit, even when the
        // margin is lost on a side and a vertex lies on the box's edge; where
        // it has none, the grown margin puts every vertex inside the box.
        const std::optional<TViewFit> plain = PlainFit(vertices, DesignWidth, DesignHeight);
        if (plain) {
            ExpectSameFit(fit, *plain);
        }
        ASSERT_GT(fit.X1 - fit.X0, 0.0);
        ASSERT_GT(fit.Y1 - fit.Y0, 0.0);
        ASSERT_GT(fit.K, 0.0);
        for (const TVertex& v : vertices) {
            if (plain) {
                EXPECT_TRUE(fit.X0 <= v.X && v.X <= fit.X1 && fit.Y0 <= v.Y && v.Y <= fit.Y1);
            } else {
                EXPECT_TRUE(fit.X0 < v.X && v.X < fit.X1 && fit.Y0 < v.Y && v.Y < fit.Y1);
            }
            const double px = fit.PixelX(v.X);
            const double py = fit.PixelY(v.Y);
            EXPECT_TRUE(px >= 0.0 && px <= DesignWidth) << px;
            EXPECT_TRUE(py >= 0.0 && py <= DesignHeight) << py;
        }
        // However far away, an axis is placed or left out, never an error.
        const std::optional<std::int64_t> row = AxisRow(fit);
        const std::optional<std::int64_t> column = AxisColumn(fit, DesignWidth);
        if (row) {
            EXPECT_TRUE(WithinReach(0, static_cast<double>(*row), DesignWidth, DesignHeight));
        }
        if (column) {
            EXPECT_TRUE(WithinReach(static_cast<double>(*column), 0, DesignWidth, DesignHeight));
        }
    }
}

// Figures of 2 to 4 vertices with integer coordinates from −limit to limit,
// not all the same.
std::vector<std::vector<TVertex>> IntegerFigures(int count, int limit)
{
    std::mt19937_64 random(20250117);
    std::uniform_int_distribution<int> size(2, 4);
    std::uniform_int_distribution<int> coordinate(-limit, limit);
    std::vector<std::vector<TVertex>> figures;
    while (static_cast<int>(figures.size()) < count) {
        std::vector<TVertex> vertices;
        for (int i = size(random); i > 0; --i)
            vertices.push_back(
                {static_cast<double>(coordinate(random)), static_cast<double>(coordinate(random)), 1.0});
        const bool allSame = std::all_of(vertices.begin(), vertices.end(), [&](const TVertex& v) {
            return v.X == vertices[0].X && v.Y == vertices[0].Y;
        });
        if (!allSame)
            figures.push_back(std::move(vertices));
    }
    return figures;
}

TEST(ViewFitBits, APowerOfTwoBeyondTheDoublesMovesNoPixel)
{
    // Scaled by 2^1014, a box more than 853 units wide becomes wider than the
    // largest double; scaled by 2^-1018, a box less than 7.6 units wide needs a
    // scale beyond it. Scaling by a power of two changes no digit of a
    // coordinate here (nothing comes near the subnormals), and a fit in other
    // units keeps them too: every pixel position is the same double as the
    // figure's own. At 2^1000 and 2^-1000 the world units serve.
    struct Case {
        int exponent;
        int limit;        // of the figures' integer coordinates
        bool otherUnits;  // whether some fits need them
    };
    const Case cases[] = {{1014, 1000, true}, {1000, 1000, false}, {-1000, 1000, false}, {-1018, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exponent);
        int otherUnits = 0;
        for (const std::vector<TVertex>& vertices : IntegerFigures(5000, c.limit)) {
            std::vector<TVertex> scaled = vertices;
            for (TVertex& v : scaled) {
                v.X = std::ldexp(v.X, c.exponent);
                v.Y = std::ldexp(v.Y, c.exponent);
            }
            const auto count = static_cast<std::int32_t>(vertices.size());
            const TViewFit plain = FitView(vertices, vertices, count, DesignWidth, DesignHeight);
            const TViewFit fit = FitView(scaled, scaled, count, DesignWidth, DesignHeight);
            ASSERT_EQ(plain.Unit, 1.0);
            otherUnits += fit.Unit != 1.0 ? 1 : 0;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                ASSERT_EQ(fit.PixelX(scaled[i].X), plain.PixelX(vertices[i].X));
                ASSERT_EQ(fit.PixelY(scaled[i].Y), plain.PixelY(vertices[i].Y));
            }
            ASSERT_EQ(AxisRow(fit), AxisRow(plain));
            ASSERT_EQ(AxisColumn(fit, DesignWidth), AxisColumn(plain, DesignWidth));
        }
        if (c.otherUnits) {
            EXPECT_GT(otherUnits, 100);
        } else {
            EXPECT_EQ(otherUnits, 0);
        }
    }
}

TEST(AxisPosition, AnAxisBeyondReachIsLeftOut)
{
    struct Case {
        const char* name;
        TViewFit fit;
        int width;
        std::optional<std::int64_t> column;
        std::optional<std::int64_t> row;
    };
    const auto fitOf = [](double x0, double y0, double k, double h) {
        TViewFit fit;
        fit.X0 = x0;
        fit.Y0 = y0;
        fit.K = k;
        fit.H = h;
        return fit;
    };
    const double huge = std::numeric_limits<double>::max();
    // Column −X0·K and row H + Y0·K.
    const Case cases[] = {
        {"rounding onto the limits of reach", fitOf(ReachPixels + 0.4, ReachPixels + 0.5, 1.0, 100.0), 50,
         -ReachPixels, 100 + ReachPixels},
        {"rounding beyond the limits", fitOf(ReachPixels + 0.6, ReachPixels + 0.6, 1.0, 100.0), 50,
         std::nullopt, std::nullopt},
        {"halves round to even", fitOf(-2.5, 2.5, 1.0, 10.0), 50, 2, 12},
        // A box 2 wide and 12 high at x = 2^53 − 1 on a surface of 4000 × 20000.
        {"beyond the 64-bit range", fitOf(9007199254740990.0, -1.0, 20000.0 / 12, 20000.0), 4000,
         std::nullopt, 18333},
        {"too far to be formed", fitOf(-huge, -huge, huge, 10.0), 50, std::nullopt, std::nullopt},
        {"not a number", fitOf(0.0, 0.0, std::numeric_limits<double>::quiet_NaN(), 10.0), 50, std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AxisColumn(c.fit, c.width), c.column);
        EXPECT_EQ(AxisRow(c.fit), c.row);
    }
}

TEST_F(ViewFitTest, MappingAFarPointOverflows)
{
    ShowFigure(Points({{0, 0}, {1, 1}}), 0, 0);
    const TViewFit fit = FitModel();
    EXPECT_THROW(fit.PixelX(1.7e308), FloatingPointError);
    EXPECT_THROW(fit.PixelY(-1.7e308), FloatingPointError);
}

TEST(LineToDraw, LinesWithinReachAreDrawnAsTheyAre)
{
    struct Case {
        const char* name;
        std::int64_t x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"an edge", 41, 447, 447, 41},
        {"an axis below the surface", 0, 976, 679, 976},
        {"an axis left of the surface", -244, 0, -244, 488},
        {"a long line at the limit of reach", -100000, 5, 100679, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPixelLine line;
        ASSERT_TRUE(LineToDraw(c.x1, c.y1, c.x2, c.y2, DesignWidth, DesignHeight, line));
        EXPECT_EQ(line, (TPixelLine{double(c.x1), double(c.y1), double(c.x2), double(c.y2)}));
    }
}

TEST(LineToDraw, FarLinesAreCutJustOutsideTheSurface)
{
    TPixelLine line;
    // An axis of a figure far from the origin: the row is exact after the cut.
    ASSERT_TRUE(LineToDraw(-5'000'000'000, 100, 5'000'000'000, 100, DesignWidth, DesignHeight, line));
    EXPECT_EQ(line, (TPixelLine{-8, 100, DesignWidth + 8, 100}));
    ASSERT_TRUE(LineToDraw(300, -7'000'000, 300, 9'000'000, DesignWidth, DesignHeight, line));
    EXPECT_EQ(line, (TPixelLine{300, -8, 300, DesignHeight + 8}));

    // A diagonal through the origin enters at the top-left and leaves at the bottom.
    ASSERT_TRUE(LineToDraw(-1'000'000'000'000, -1'000'000'000'000, 1'000'000'000'000, 1'000'000'000'000,
                           DesignWidth, DesignHeight, line));
    EXPECT_EQ(line.X1, -8.0);
    EXPECT_NEAR(line.Y1, -8.0, 1e-6);
    EXPECT_NEAR(line.X2, DesignHeight + 8, 1e-6);
    EXPECT_EQ(line.Y2, DesignHeight + 8);

    // Ends near the limit of 64 bits still give the visible part to a fraction
    // of a pixel: the line rises by 200 over 1.8E19 pixels.
    const std::int64_t far = 9'000'000'000'000'000'000;
    ASSERT_TRUE(LineToDraw(-far, 100, far, 300, DesignWidth, DesignHeight, line));
    EXPECT_EQ(line.X1, -8.0);
    EXPECT_NEAR(line.Y1, 200.0, 1e-3);
    EXPECT_EQ(line.X2, DesignWidth + 8.0);
    EXPECT_NEAR(line.Y2, 200.0, 1e-3);
}

TEST(LineToDraw, FarLinesThatMissTheSurfaceAreLeftOut)
{
    TPixelLine line;
    EXPECT_FALSE(LineToDraw(0, 400'000'000, DesignWidth, 400'000'000, DesignWidth, DesignHeight, line));
    EXPECT_FALSE(LineToDraw(-400'000'000, 0, -400'000'000, DesignHeight, DesignWidth, DesignHeight, line));
    EXPECT_FALSE(LineToDraw(-1'000'000'000, -100, 1'000'000'000, -100, DesignWidth, DesignHeight, line));
    // A diagonal far beyond the bottom-right corner.
    EXPECT_FALSE(LineToDraw(2'000'000, 0, 0, 2'000'000, DesignWidth, DesignHeight, line));
}

TEST(WithinReach, CountsFromTheSurfaceEdges)
{
    EXPECT_TRUE(WithinReach(-ReachPixels, 0, DesignWidth, DesignHeight));
    EXPECT_TRUE(
        WithinReach(DesignWidth + ReachPixels, DesignHeight + ReachPixels, DesignWidth, DesignHeight));
    EXPECT_FALSE(WithinReach(-ReachPixels - 1, 0, DesignWidth, DesignHeight));
    EXPECT_FALSE(WithinReach(0, DesignHeight + ReachPixels + 1, DesignWidth, DesignHeight));
}

}  // namespace
