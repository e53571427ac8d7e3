#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "view/view_fit.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"

namespace {

// The drawing surface as designed.
constexpr int DesignWidth = 679;
constexpr int DesignHeight = 488;

using Pixel = std::pair<std::int64_t, std::int64_t>;

std::vector<TVertex> Points(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<TVertex> vertices;
    for (const auto& [x, y] : xy)
        vertices.push_back({x, y, 1.0});
    return vertices;
}

// Loads the figure and shows it moved by (moveX, moveY).
void ShowFigure(const std::vector<TVertex>& vertices, double moveX, double moveY)
{
    ReplaceFigure({static_cast<std::int32_t>(vertices.size()), vertices, 0, {}});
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

TEST_F(ViewFitTest, ExtremeFiguresRaiseTheFloatingPointError)
{
    struct Case {
        const char* name;
        std::vector<TVertex> vertices;
        int width;
        FpErrorKind kind;
        const char* message;
    };
    const Case cases[] = {
        {"width of the box", Points({{-1.7e308, 0}, {1.7e308, 0}}), DesignWidth, FpErrorKind::Overflow,
         "Floating point overflow"},
        {"height of the box", Points({{0, -1.7e308}, {0, 1.7e308}}), DesignWidth, FpErrorKind::Overflow,
         "Floating point overflow"},
        {"widening past the largest double", Points({{1e308, 0}, {1.79e308, 0}}), DesignWidth,
         FpErrorKind::Overflow, "Floating point overflow"},
        // So far out that the margin 1.0 is lost in rounding: the box has no width.
        {"a box of no width", Points({{1e17, 0}}), DesignWidth, FpErrorKind::DivisionByZero,
         "Floating point division by zero"},
        {"a box of no width in a surface of no width", Points({{1e17, 0}}), 0, FpErrorKind::InvalidOperation,
         "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaceFigure({static_cast<std::int32_t>(c.vertices.size()), c.vertices, 0, {}});
        CurrentMatrix = IdentityMatrix;
        UpdateAll();
        try {
            FitModel(c.width, DesignHeight);
            ADD_FAILURE() << "no error";
        } catch (const FloatingPointError& error) {
            EXPECT_EQ(error.Kind(), c.kind);
            EXPECT_STREQ(error.what(), c.message);
        }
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
