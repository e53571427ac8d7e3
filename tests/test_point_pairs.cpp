// The matrix from point pairs: exact maps, random round trips, the
// degenerate inputs near the collinearity boundary, and the system's text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "transforms/point_pairs.h"

namespace {

using TPairs = std::vector<TPointPair>;

// Joins the lists by position. The loop counts the sources and does not check the targets, so
// there must be at least as many targets.
TPairs Pairs(const std::vector<TPoint>& sources, const std::vector<TPoint>& targets)
{
    TPairs pairs;
    for (std::size_t i = 0; i < sources.size(); ++i)
        pairs.push_back({sources[i], targets[i]});
    return pairs;
}

// Serves failure messages only. std::to_string gives six decimals, so two matrices that differ by
// rounding can print alike; the comparisons work on the cells themselves.
std::string Cells(const TMatrix& m)
{
    std::string text;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            text += std::to_string(m(r, c)) + (c < 2 ? " " : r < 2 ? " | " : "");
    return text;
}

// [p 1] × M, divided by its W, and the sum of the products' magnitudes that
// rounding is measured against.
struct TImage {
    double X = 0, Y = 0;
    // ScaleX is at least twice |X|, and grows above that when large terms cancel in a sum; ScaleY
    // likewise for Y.
    double ScaleX = 0, ScaleY = 0;
};

// W must not be 0 at p, which holds for a source with a finite target. For (1, 1) and the matrix
// of W = x + 1, x = 1, y = 1 and w = 2 give (0.5, 0.5), with both scales 0.5 + 0.5·1 = 1.
TImage Image(const TPoint& p, const TMatrix& m)
{
    const double x = p.X * m(0, 0) + p.Y * m(1, 0) + m(2, 0);
    const double y = p.X * m(0, 1) + p.Y * m(1, 1) + m(2, 1);
    const double w = p.X * m(0, 2) + p.Y * m(1, 2) + m(2, 2);
    const double sx = std::fabs(p.X * m(0, 0)) + std::fabs(p.Y * m(1, 0)) + std::fabs(m(2, 0));
    const double sy = std::fabs(p.X * m(0, 1)) + std::fabs(p.Y * m(1, 1)) + std::fabs(m(2, 1));
    const double sw = std::fabs(p.X * m(0, 2)) + std::fabs(p.Y * m(1, 2)) + std::fabs(m(2, 2));
    // The relative rounding of the quotient is that of W's sum added to the top's.
    const double relW = sw / std::fabs(w);
    return {x / w, y / w, sx / std::fabs(w) + std::fabs(x / w) * relW,
            sy / std::fabs(w) + std::fabs(y / w) * relW};
}

// Each source goes to its target within a few units of rounding of the
// product that takes it there.
void ExpectRoundTrip(const TPairs& pairs, const TMatrix& m, double units)
{
    const double eps = std::numeric_limits<double>::epsilon();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE("pair " + std::to_string(i + 1) + ", M = " + Cells(m));
        const TImage image = Image(pairs[i].Source, m);
        EXPECT_NEAR(image.X, pairs[i].Target.X, units * eps * image.ScaleX);
        EXPECT_NEAR(image.Y, pairs[i].Target.Y, units * eps * image.ScaleY);
    }
}

// Solutions must equal the written matrices with no tolerance. In the first case the origin's
// target (5, −2) is the last row, and the other targets less it, (2, 3) and (−0.5, 5), are the
// first two. In the W = x + 1 case (1, 1) goes to (1, 1)/2.
TEST(PointPairs, ExactMapsComeOutExactly)
{
    struct TCase {
        const char* Name;
        TPairs Pairs;
        TMatrix Expected;
    };
    const std::vector<TCase> cases = {
        {"the unit points onto three targets",
         Pairs({{0, 0}, {1, 0}, {0, 1}}, {{5, -2}, {7, 1}, {4.5, 3}}),
         {{{2, 3, 0}, {-0.5, 5, 0}, {5, -2, 1}}}},
        {"a translation from elsewhere",
         Pairs({{1, 1}, {3, 1}, {1, 5}}, {{4, -3}, {6, -3}, {4, 1}}),
         {{{1, 0, 0}, {0, 1, 0}, {3, -4, 1}}}},
        {"a scaling by 2 and a half turn",
         Pairs({{2, 0}, {0, 4}, {-2, -2}}, {{-4, 0}, {0, -8}, {4, 4}}),
         {{{-2, 0, 0}, {0, -2, 0}, {0, 0, 1}}}},
        {"a swap of the axes",
         Pairs({{0, 0}, {1, 2}, {3, 1}}, {{0, 0}, {2, 1}, {1, 3}}),
         {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}},
        {"the identity from four pairs",
         Pairs({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}), IdentityMatrix},
        {"W = x + 1 from the unit square",
         Pairs({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 1}}),
         {{{1, 0, 1}, {0, 1, 0}, {0, 0, 1}}}},
        {"an affine map from four pairs",
         Pairs({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 1}, {5, 1}, {5, 3}, {1, 3}}),
         {{{2, 0, 0}, {0, 1, 0}, {1, 1, 1}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPairsSolution s = SolvePointPairs(c.Pairs);
        ASSERT_TRUE(s.Solved) << s.Message;
        EXPECT_FALSE(s.Singular);
        EXPECT_EQ(s.Message, "");
        // Equal cell by cell (a zero may come out as −0).
        EXPECT_TRUE(s.Matrix == c.Expected) << Cells(s.Matrix) << " instead of " << Cells(c.Expected);
    }
}

// The sources include values such as 0.1 that no double holds exactly, yet the third column must
// be exactly 0, 0, 1. W is then 1 at every finite point, and the division by it adds no rounding.
TEST(PointPairs, AffineMapsKeepTheThirdColumn)
{
    const TPairsSolution s =
        SolvePointPairs(Pairs({{0.1, 0.7}, {-3, 2.2}, {5.5, -1}}, {{1, 2}, {3, -4}, {0.3, 9}}));
    ASSERT_TRUE(s.Solved);
    EXPECT_EQ(s.Matrix(0, 2), 0.0);
    EXPECT_EQ(s.Matrix(1, 2), 0.0);
    EXPECT_EQ(s.Matrix(2, 2), 1.0);
}

// Random pairs whose triangles are well away from a line: each source goes
// to its target within the rounding of the product.
TEST(PointPairs, RandomPairsGoWhereTheyShould)
{
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    // Scales run from 2⁻⁴⁰, about 10⁻¹², to 2⁴⁰, about 10¹², and are drawn separately for sources
    // and targets, so the two can differ by a factor of 2⁸⁰.
    std::uniform_int_distribution<int> exponent(-40, 40);
    const auto point = [&](double scale) {
        return TPoint{coordinate(random) * scale, coordinate(random) * scale};
    };
    // Far from collinear: the smallest of the triangle's heights is a fair share of its longest side.
    const auto wellApart = [](const std::vector<TPoint>& p) {
        for (std::size_t i = 0; i < p.size(); ++i)
            for (std::size_t j = i + 1; j < p.size(); ++j)
                for (std::size_t k = j + 1; k < p.size(); ++k) {
                    const double ux = p[j].X - p[i].X, uy = p[j].Y - p[i].Y;
                    const double vx = p[k].X - p[i].X, vy = p[k].Y - p[i].Y;
                    const double wx = p[k].X - p[j].X, wy = p[k].Y - p[j].Y;
                    // A squared length. The cross product below is the longest side times the
                    // height on it, so dividing it by this square leaves height over side, free of
                    // scale. For (0, 0), (1, 0), (0.5, 0.04) that is 0.04, less than 0.05, and the
                    // points are refused.
                    const double longest =
                        std::max({ux * ux + uy * uy, vx * vx + vy * vy, wx * wx + wy * wy});
                    if (std::fabs(ux * vy - uy * vx) < 0.05 * longest)
                        return false;
                }
        return true;
    };
    int tried = 0;
    for (int n : {3, 4}) {
        for (int done = 0; done < 2000;) {
            const double sourceScale = std::ldexp(1.0, exponent(random));
            const double targetScale = std::ldexp(1.0, exponent(random));
            std::vector<TPoint> sources, targets;
            for (int i = 0; i < n; ++i) {
                sources.push_back(point(sourceScale));
                targets.push_back(point(targetScale));
            }
            ++tried;
            // Targets are held to the same rule: three on a line make a four-pair problem
            // unsolvable and a three-pair one singular.
            if (!wellApart(sources) || !wellApart(targets))
                continue;
            // A projective map of four random pairs may send a point between
            // them to infinity; the pairs themselves go where they should.
            const TPairs pairs = Pairs(sources, targets);
            const TPairsSolution s = SolvePointPairs(pairs);
            SCOPED_TRACE(std::to_string(n) + " pairs, case " + std::to_string(done));
            ASSERT_TRUE(s.Solved) << s.Message;
            ExpectRoundTrip(pairs, s.Matrix, 64);
            ++done;
        }
    }
    EXPECT_LT(tried, 40000);
}

// Points near the collinearity boundary, at every scale: (0, 0), (1, 0),
// (½, h) scaled by a power of two, which keeps every product exact, so that
// h = 10⁻¹² is exactly on the boundary and the next double above it is not.
TEST(PointPairs, CollinearityBoundaryAtEveryScale)
{
    const double atBoundary = CollinearTolerance;
    const double above = std::nextafter(atBoundary, 1.0);
    struct TCase {
        const char* Name;
        int Exponent;
        double H;
        bool Collinear;
    };
    const std::vector<TCase> cases = {
        {"unit, on the boundary", 0, atBoundary, true},
        {"unit, just above", 0, above, false},
        {"unit, exactly on a line", 0, 0.0, true},
        {"unit, below the other side", 0, -atBoundary, true},
        {"unit, just above the other side", 0, -above, false},
        {"huge, on the boundary", 900, atBoundary, true},
        {"huge, just above", 900, above, false},
        {"tiny, on the boundary", -900, atBoundary, true},
        {"tiny, just above", -900, above, false},
        {"subnormal, exactly on a line", -1060, 0.0, true},
        {"clearly apart", 0, 0.5, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // At 2⁻¹⁰⁶⁰ k is subnormal and 10⁻¹²·k would round to 0, so that row uses h = 0 only. At
        // 2⁻⁹⁰⁰ the height, near 2⁻⁹⁴⁰, is still a normal double.
        const double k = std::ldexp(1.0, c.Exponent);
        const std::vector<TPoint> sources = {{0, 0}, {k, 0}, {0.5 * k, c.H * k}};
        EXPECT_EQ(Collinear(sources[0], sources[1], sources[2]), c.Collinear);
        const TPairsSolution s = SolvePointPairs(Pairs(sources, {{0, 0}, {1, 0}, {0, 1}}));
        EXPECT_EQ(s.Solved, !c.Collinear) << s.Message;
        if (c.Collinear)
            EXPECT_EQ(s.Message, "Точки 1, 2, 3 лежат на одной прямой: отображение не определено");
        else if (s.Solved && c.Exponent == 0 && c.H != 0.5)
            // Nearly flat: the map stretches the height by 1/h, and the pairs still hold.
            ExpectRoundTrip(Pairs(sources, {{0, 0}, {1, 0}, {0, 1}}), s.Matrix, 64);
    }
}

TEST(PointPairs, HugeAndTinyCoordinatesSolve)
{
    // The square of 2¹⁰⁰⁰ overflows and that of 2⁻¹⁰⁰⁰ is 0, while the matrices asked for below
    // have cells that fit in a double, the extreme ones near 2¹⁰⁰⁰ and 2⁻¹⁰⁰⁰.
    const double huge = std::ldexp(1.0, 1000);
    const double tiny = std::ldexp(1.0, -1000);
    struct TCase {
        const char* Name;
        TPairs Pairs;
    };
    const std::vector<TCase> cases = {
        {"huge onto unit", Pairs({{0, 0}, {huge, 0}, {0, huge}}, {{0, 0}, {1, 0}, {0, 1}})},
        {"unit onto huge", Pairs({{0, 0}, {1, 0}, {0, 1}}, {{huge, 0}, {huge, huge}, {0, -huge}})},
        {"tiny onto unit",
         Pairs({{tiny, tiny}, {2 * tiny, tiny}, {tiny, 3 * tiny}}, {{0, 0}, {1, 0}, {0, 1}})},
        {"huge square onto a unit quadrilateral",
         Pairs({{0, 0}, {huge, 0}, {huge, huge}, {0, huge}}, {{0, 0}, {1, 0}, {0.75, 0.5}, {0, 1}})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPairsSolution s = SolvePointPairs(c.Pairs);
        ASSERT_TRUE(s.Solved) << s.Message;
        ExpectRoundTrip(c.Pairs, s.Matrix, 64);
    }
}

// Collinear sources leave the map undefined with three pairs or four. Collinear targets stop only
// the four-pair case; with three pairs the affine map exists and flattens the plane, here with
// rows (1, 1) and (3, 3) and determinant 0. In the last row a cell would be 2¹⁰⁰⁰ / 2⁻¹⁰⁰⁰ =
// 2²⁰⁰⁰, beyond a double.
TEST(PointPairs, DegenerateInputSaysWhichPointsAndWhy)
{
    struct TCase {
        const char* Name;
        TPairs Pairs;
        bool Solved;
        const char* Message;
    };
    const std::vector<TCase> cases = {
        {"three collinear sources", Pairs({{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 0}, {0, 1}}), false,
         "Точки 1, 2, 3 лежат на одной прямой: отображение не определено"},
        {"two sources the same", Pairs({{1, 2}, {1, 2}, {5, 0}}, {{0, 0}, {1, 0}, {0, 1}}), false,
         "Точки 1, 2, 3 лежат на одной прямой: отображение не определено"},
        {"collinear targets: singular, yet solved", Pairs({{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 1}, {3, 3}}),
         true, "образ вырожден: определитель 0"},
        {"four pairs, sources 1 2 4 collinear",
         Pairs({{0, 0}, {1, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}), false,
         "Точки 1, 2, 4 лежат на одной прямой: отображение не определено"},
        {"four pairs, sources 2 3 4 collinear",
         Pairs({{0, 0}, {1, 0}, {1, 1}, {1, 2}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}), false,
         "Точки 2, 3, 4 лежат на одной прямой: отображение не определено"},
        {"four pairs, targets 1 3 4 collinear",
         Pairs({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {2, 2}}), false,
         "Образы точек 1, 3, 4 лежат на одной прямой: отображение не определено"},
        {"two pairs", Pairs({{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}), false, "Нужно 3 или 4 пары точек"},
        {"a matrix beyond the doubles",
         Pairs({{0, 0}, {std::ldexp(1.0, -1000), 0}, {0, std::ldexp(1.0, -1000)}},
               {{0, 0}, {std::ldexp(1.0, 1000), 0}, {0, 1}}),
         false, "Числа матрицы выходят за пределы двойной точности: отображение не определено"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPairsSolution s = SolvePointPairs(c.Pairs);
        EXPECT_EQ(s.Solved, c.Solved);
        EXPECT_EQ(s.Message, c.Message);
        // A message does not always mean failure: a solved case with a message is a singular one,
        // and a refused case reports Singular as false.
        EXPECT_EQ(s.Singular, c.Solved && !std::string(c.Message).empty());
    }
    // Index 2 is the row with collinear targets, so a row added to the table before it would shift
    // this check.
    const TPairsSolution singular = SolvePointPairs(cases[2].Pairs);
    EXPECT_TRUE(DeterminantWithinRounding(singular.Matrix));
}

// A projective map whose origin goes to infinity cannot have M(2,2) = 1: the
// third column's largest cell is 1 instead, and the pairs still hold.
TEST(PointPairs, OriginToInfinityIsNormalisedByTheThirdColumn)
{
    // W = x + y: the line x + y = 0 goes to infinity, the origin with it.
    const TMatrix m = {{{1, 0, 1}, {0, 1, 1}, {1, 2, 0}}};
    // W at these sources is 1, 1, 2 and 5, never 0, so each target is finite. For instance (1, 0)
    // goes to (2, 2) and (2, 3) to (3, 5)/5 = (0.6, 1).
    const std::vector<TPoint> sources = {{1, 0}, {0, 1}, {1, 1}, {2, 3}};
    std::vector<TPoint> targets;
    for (const TPoint& p : sources) {
        const double w = p.X * m(0, 2) + p.Y * m(1, 2) + m(2, 2);
        targets.push_back(
            {(p.X * m(0, 0) + p.Y * m(1, 0) + m(2, 0)) / w, (p.X * m(0, 1) + p.Y * m(1, 1) + m(2, 1)) / w});
    }
    const TPairs pairs = Pairs(sources, targets);
    const TPairsSolution s = SolvePointPairs(pairs);
    ASSERT_TRUE(s.Solved) << s.Message;
    EXPECT_NEAR(s.Matrix(2, 2), 0.0, 1e-15);
    // Pairs fix a projective matrix only up to a factor. Setting the third column's largest cell
    // to exactly 1 settles it, which is what lets the loop below compare cell by cell with m.
    EXPECT_EQ(s.Matrix(0, 2), 1.0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(s.Matrix(r, c), m(r, c), 1e-14) << r << ", " << c;
    ExpectRoundTrip(pairs, s.Matrix, 64);
}

// Each pair gives two equations, X first and then Y, with the matrix's last cell written as 1.
// Negative numbers stand in brackets on both sides, and the last equation has no line break after
// it.
TEST(PointPairs, SystemTextHasEveryEquationWithItsNumbers)
{
    const TPairs three = Pairs({{0, 0}, {2, -1}, {0.5, 3}}, {{1, 1}, {4, 0}, {-2, 1E20}});
    EXPECT_EQ(PairsSystemLatexText(three), "\\begin{aligned}\n"
                                           "0\\,m_{11} + 0\\,m_{21} + m_{31} &= 1 \\\\\n"
                                           "0\\,m_{12} + 0\\,m_{22} + m_{32} &= 1 \\\\\n"
                                           "2\\,m_{11} + (-1)\\,m_{21} + m_{31} &= 4 \\\\\n"
                                           "2\\,m_{12} + (-1)\\,m_{22} + m_{32} &= 0 \\\\\n"
                                           "0.5\\,m_{11} + 3\\,m_{21} + m_{31} &= (-2) \\\\\n"
                                           "0.5\\,m_{12} + 3\\,m_{22} + m_{32} &= 1 \\cdot 10^{20}\n"
                                           "\\end{aligned}\n");
    const TPairs four = Pairs({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 1}});
    const std::string text = PairsSystemLatexText(four);
    // With four pairs W is no longer constant, so the target multiplies it on the right. The third
    // pair, (1, 1) → (0.5, 0.5), gives 1·m₁₁ + 1·m₂₁ + m₃₁ = 0.5·(1·m₁₃ + 1·m₂₃ + 1).
    EXPECT_NE(text.find("1\\,m_{11} + 1\\,m_{21} + m_{31} &= 0.5\\,(1\\,m_{13} + 1\\,m_{23} + 1) \\\\\n"),
              std::string::npos)
        << text;
    std::size_t equations = 0;
    for (std::size_t at = text.find("&="); at != std::string::npos; at = text.find("&=", at + 1))
        ++equations;
    EXPECT_EQ(equations, 8u);
}

TEST(PointPairs, PairsInWords)
{
    // The semicolon stands between pairs and not after the last, and 1E20 stays in this form,
    // unlike the power of ten in the system's text.
    EXPECT_EQ(PairsText(Pairs({{0, 0}, {1.5, -2}}, {{1, 2}, {1E20, 0.1}})),
              "(0, 0) → (1, 2); (1.5, -2) → (1E20, 0.1)");
}

}  // namespace
