// The frame pieces and the elementary matrices: builders, directions, the
// current vertex and edge, and the order of composing.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/fp_checks.h"
#include "transforms/commands.h"
#include "transforms_support.h"

namespace {

using FramesTest = TransformsTest;

TEST_F(FramesTest, BuildersOverwriteOnlyTheirCellsOfTheIdentity)
{
    struct Case {
        const char* name;
        TMatrix built;
        TMatrix expected;
    };
    // With points as rows, the alignment to Y for U = (0.6, 0.8) takes U to (0.6·0.8 − 0.8·0.6,
    // 0.6·0.6 + 0.8·0.8) = (0, 1). The matrix from Y is its transpose, which for a rotation is the
    // inverse.
    const Case cases[] = {
        {"translation", TranslationMatrix(2.5, -3.0), Rows(1, 0, 0, 0, 1, 0, 2.5, -3.0, 1)},
        {"align to Y (0.6, 0.8)", AlignToYMatrix({0.6, 0.8}), Rows(0.8, 0.6, 0, -0.6, 0.8, 0, 0, 0, 1)},
        {"align from Y (0.6, 0.8)", AlignFromYMatrix({0.6, 0.8}), Rows(0.8, -0.6, 0, 0.6, 0.8, 0, 0, 0, 1)},
        {"align to Y (-1, 0)", AlignToYMatrix({-1.0, 0.0}), Rows(0, -1, 0, 1, 0, 0, 0, 0, 1)},
        {"align default (0, 1)", AlignToYMatrix({0.0, 1.0}), IdentityMatrix},
        {"align back default (0, 1)", AlignFromYMatrix({0.0, 1.0}), IdentityMatrix},
        {"scale X", ScaleXMatrix(1.25), Rows(1.25, 0, 0, 0, 1, 0, 0, 0, 1)},
        {"scale Y", ScaleYMatrix(0.8), Rows(1, 0, 0, 0, 0.8, 0, 0, 0, 1)},
        {"shear X", ShearXMatrix(0.1), Rows(1, 0, 0, 0.1, 1, 0, 0, 0, 1)},
        {"shear Y", ShearYMatrix(-0.1), Rows(1, -0.1, 0, 0, 1, 0, 0, 0, 1)},
        {"negate X", NegateXMatrix(), Rows(-1, 0, 0, 0, 1, 0, 0, 0, 1)},
        {"negate X and Y", NegateXYMatrix(), Rows(-1, 0, 0, 0, -1, 0, 0, 0, 1)},
        {"rotation from c and s", RotationMatrix(0.6, 0.8), Rows(0.6, 0.8, 0, -0.8, 0.6, 0, 0, 0, 1)},
        {"rotation by 0", RotationMatrix(0.0), IdentityMatrix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zero tolerance also covers the cells a builder should leave alone: a stray value
        // there fails as surely as a wrong argument.
        EXPECT_TRUE(MatrixNear(c.built, c.expected, 0.0));
    }
}

TEST_F(FramesTest, RotationMatrixOfAnAngleTakesItsCosineAndSine)
{
    const double angle = 0.3;
    // Both overloads must agree to the bit, so an angle and its precomputed cosine and sine can be
    // used interchangeably.
    EXPECT_EQ(RotationMatrix(angle), RotationMatrix(std::cos(angle), std::sin(angle)));
}

TEST_F(FramesTest, AmountsOfEachButton)
{
    // For slides and shears the left button is the negative direction; for rotations below it is
    // the positive one.
    EXPECT_EQ(TranslationStep(TButtonSide::Left), -0.2);
    EXPECT_EQ(TranslationStep(TButtonSide::Right), 0.2);
    EXPECT_EQ(ScaleFactor(TButtonSide::Left), 0.8);
    EXPECT_EQ(ScaleFactor(TButtonSide::Right), 1.25);
    // The factors are reciprocal and their rounded product is exactly 1, so multiplying by both
    // brings no drift.
    EXPECT_EQ(ScaleFactor(TButtonSide::Left) * ScaleFactor(TButtonSide::Right), 1.0);
    EXPECT_EQ(ShearStep(TButtonSide::Left), -0.1);
    EXPECT_EQ(ShearStep(TButtonSide::Right), 0.1);

    // Dividing first: 85 / 180 is rounded before the product with π, which
    // gives a different double from 85 · π / 180.
    EXPECT_EQ(RotationAngle(85, TButtonSide::Left), (85.0 / 180.0) * std::numbers::pi);
    EXPECT_NE(RotationAngle(85, TButtonSide::Left), 85.0 * std::numbers::pi / 180.0);
    EXPECT_EQ(RotationAngle(15, TButtonSide::Left), (15.0 / 180.0) * std::numbers::pi);
    EXPECT_EQ(RotationAngle(15, TButtonSide::Right), -((15.0 / 180.0) * std::numbers::pi));
    // 90 / 180 is exactly 0.5, so no rounding enters before the product and the result is exactly
    // half of π.
    EXPECT_EQ(RotationAngle(90, TButtonSide::Left), std::numbers::pi / 2);
    // The right button flips the sign of the angle, so −95 becomes a positive turn.
    EXPECT_EQ(RotationAngle(-95, TButtonSide::Right), (95.0 / 180.0) * std::numbers::pi);
    // The comparison treats −0.0 and 0.0 as equal, so the sign of a zero angle is left open.
    EXPECT_EQ(RotationAngle(0, TButtonSide::Right), 0.0);
}

TEST_F(FramesTest, OPDirection)
{
    struct Case {
        const char* name;
        TPoint P;
        TPoint expected;
        // Zero asks for exact equality; any other value is the largest error accepted by
        // PointNear.
        double tolerance;
    };
    // This is 1/√5, the first component of (1, 2) divided by its length; the second is twice as
    // much.
    const double third = 1.0 / std::sqrt(5.0);
    const double half = 1.0 / std::numbers::sqrt2;
    // Near this value a length has hardly any digits: that of (tiny, tiny) is √2 · tiny, which
    // rounds to tiny, and dividing by it would give (1, 1) instead of (0.707, 0.707).
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double normal = std::numeric_limits<double>::min();
    // The length of (−1, 1000) in units of tiny is √(1 + 1000000), so the expected direction is
    // worked out at ordinary size, where nothing is lost.
    const double root = std::sqrt(1000001.0);
    const Case cases[] = {
        {"origin gives the default", {0.0, 0.0}, {0.0, 1.0}, 0.0},
        {"(3, 4)", {3.0, 4.0}, {0.6, 0.8}, 0.0},
        {"(-2, 0)", {-2.0, 0.0}, {-1.0, 0.0}, 0.0},
        {"start-up (1, 2)", {1.0, 2.0}, {third, 2.0 * third}, 2e-16},
        {"(1e200, 1e200) does not overflow", {1e200, 1e200}, {half, half}, 2e-16},
        {"a subnormal length is still a length", {1e-320, 0.0}, {1.0, 0.0}, 0.0},
        {"(-1e-200, -1e-200) does not underflow", {-1e-200, -1e-200}, {-half, -half}, 2e-16},
        // Lengths below the smallest normal double, held to few digits or none.
        {"the smallest subnormal on both axes", {tiny, tiny}, {half, half}, 2e-16},
        {"(3, 4) smallest subnormals", {3 * tiny, -4 * tiny}, {0.6, -0.8}, 0.0},
        {"subnormals of unlike size", {-tiny, 1000 * tiny}, {-1 / root, 1000 / root}, 2e-16},
        {"just below the smallest normal", {normal / 2, normal / 2}, {half, half}, 2e-16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPoint U = OPDirection(c.P);
        if (c.tolerance == 0.0)
            EXPECT_EQ(U, c.expected);
        else
            EXPECT_TRUE(PointNear(U, c.expected, c.tolerance));
        // Whatever P is, the two alignments stay proper rotations.
        const TMatrix to = AlignToYMatrix(U);
        // The determinant works out as U.X² + U.Y², so a direction that is not of unit length
        // would make the alignment scale the figure as well as turn it.
        EXPECT_NEAR(to(0, 0) * to(1, 1) - to(0, 1) * to(1, 0), 1.0, 4e-16);
    }
}

// The direction as the plain formula gives it: each component divided by the
// length. Exact enough wherever the length is a normal double.
TPoint PlainDirection(double x, double y)
{
    const double length = CheckedLength(x, y);
    // A zero length must be caught before the division, which would otherwise be 0 / 0; the
    // default points along +Y, as OPDirection's does.
    if (length == 0.0)
        return {0.0, 1.0};
    return {x / length, y / length};
}

// Random vectors whose components have magnitudes 2^e for e in
// [lowExponent, highExponent], either sign; some components are 0.
std::vector<TPoint> RandomVectors(int count, double lowExponent, double highExponent)
{
    // The fixed seed gives the same vectors on each run with the same library, so a failure can be
    // repeated.
    std::mt19937_64 random(7321);
    std::uniform_real_distribution<double> exponent(lowExponent, highExponent);
    std::bernoulli_distribution negative(0.5);
    // Each component is 0 once in 20 draws, so both are 0 about once in 400: some 50 of 20000
    // vectors test the default direction.
    std::bernoulli_distribution zero(0.05);
    const auto component = [&] {
        // The exponent is drawn evenly, not the value itself; an even draw of values would almost
        // never give a small magnitude.
        return zero(random) ? 0.0 : (negative(random) ? -1.0 : 1.0) * std::exp2(exponent(random));
    };
    std::vector<TPoint> vectors;
    for (int i = 0; i < count; ++i) {
        const double x = component();
        vectors.push_back({x, component()});
    }
    return vectors;
}

// |U| as a long double, so that its own rounding is far below a double's.
long double WideLength(TPoint U)
{
    return std::sqrt(static_cast<long double>(U.X) * U.X + static_cast<long double>(U.Y) * U.Y);
}

TEST_F(FramesTest, DirectionsOfOrdinaryVectorsAreThoseOfThePlainFormula)
{
    // Within 2^±1000 a nonzero length stays above the smallest normal double, 2^−1022, and below
    // overflow, so the plain formula is a fair reference here.
    for (const TPoint& P : RandomVectors(20000, -1000.0, 1000.0)) {
        SCOPED_TRACE(testing::PrintToString(P));
        const TPoint plain = PlainDirection(P.X, P.Y);
        // To the bit, not within a tolerance.
        const TPoint U = OPDirection(P);
        ASSERT_EQ(U.X, plain.X);
        ASSERT_EQ(U.Y, plain.Y);
    }
}

TEST_F(FramesTest, EveryNonZeroDirectionHasLengthOne)
{
    // Subnormal components, some with a normal partner, and ordinary ones.
    for (const TPoint& P : RandomVectors(20000, -1074.0, -1000.0)) {
        SCOPED_TRACE(testing::PrintToString(P));
        const TPoint U = OPDirection(P);
        // The zero vector has no direction to compare with, and scale below would be 0, so it is
        // held to the default and skipped.
        if (P.X == 0.0 && P.Y == 0.0) {
            EXPECT_EQ(U, (TPoint{0.0, 1.0}));
            continue;
        }
        ASSERT_NEAR(static_cast<double>(WideLength(U)), 1.0, 4e-16);
        // Along P, in its sense: the components keep their signs and ratio.
        EXPECT_EQ(std::signbit(U.X), std::signbit(P.X));
        EXPECT_EQ(std::signbit(U.Y), std::signbit(P.Y));
        // The cross product is 0 when U and P are parallel and grows with the angle between them.
        const long double cross = static_cast<long double>(U.X) * P.Y - static_cast<long double>(U.Y) * P.X;
        // The cross product also grows with the length of P. Undivided, it would be far below
        // 4e-16 for these tiny vectors even if U were quite wrong; dividing by the larger
        // component leaves a measure of the angle alone.
        const long double scale = std::max(std::abs(P.X), std::abs(P.Y));
        ASSERT_LE(std::abs(cross / scale), 4e-16L);
    }
}

TEST_F(FramesTest, OPDirectionOverflowsOnlyBeyondTheLargestDouble)
{
    const double big = std::numeric_limits<double>::max();
    // The length here is the largest double itself and still fits; with both components that large
    // it is √2 times more and does not.
    EXPECT_TRUE(PointNear(OPDirection({big, 0.0}), {1.0, 0.0}, 0.0));
    try {
        OPDirection({big, big});
        // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
        FAIL() << "no error";
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(e.Kind(), FpErrorKind::Overflow);
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST_F(FramesTest, AlignmentsCarryTheDirectionOntoYAndBack)
{
    const TPoint U = OPDirection({3.0, 4.0});
    // Multiplies the row (x, y, 1) by the matrix, so the third row is the translation.
    const auto apply = [](TPoint p, const TMatrix& m) {
        return TPoint{p.X * m(0, 0) + p.Y * m(1, 0) + m(2, 0), p.X * m(0, 1) + p.Y * m(1, 1) + m(2, 1)};
    };
    // By hand: x = 3·0.8 − 4·0.6 = 0 and y = 3·0.6 + 4·0.8 = 5, the length of (3, 4).
    const TPoint onY = apply({3.0, 4.0}, AlignToYMatrix(U));
    EXPECT_TRUE(PointNear(onY, {0.0, 5.0}, 1e-15));
    EXPECT_TRUE(PointNear(apply(onY, AlignFromYMatrix(U)), {3.0, 4.0}, 1e-15));
    // The perpendicular direction goes onto +X.
    EXPECT_TRUE(PointNear(apply({0.8, -0.6}, AlignToYMatrix(U)), {1.0, 0.0}, 1e-15));
}

TEST_F(FramesTest, EdgeDirectionRunsFromTheFirstVertexToTheSecond)
{
    // Edge 1 spans (3, 4), of length 5, hence (0.6, 0.8). Vertices 3 and 4 coincide, so edge 3 has
    // no length and falls back to the default.
    SetFigure({{2, 1}, {5, 5}, {1, 5}, {1, 5}}, {{1, 2}, {2, 1}, {3, 4}});
    struct Case {
        const char* name;
        std::int32_t edge;
        TEdgeFrame expected;
    };
    const Case cases[] = {
        {"(2,1) to (5,5)", 1, {{2, 1}, {0.6, 0.8}}},
        {"the same edge listed the other way", 2, {{5, 5}, {-0.6, -0.8}}},
        {"coinciding vertices give the default", 3, {{1, 5}, {0.0, 1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EdgeDirection(c.edge), c.expected);
    }
    EXPECT_EQ(VertexPoint(1), (TPoint{2, 1}));
    EXPECT_EQ(VertexPoint(4), (TPoint{1, 5}));
}

TEST_F(FramesTest, ATinyEdgeHasAUnitDirection)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The second edge runs from vertex 3 back to the origin, so its difference is (3, −4) in units
    // of tiny and its direction (0.6, −0.8).
    SetFigure({{0, 0}, {tiny, tiny}, {-3 * tiny, 4 * tiny}}, {{1, 2}, {3, 1}});
    const double half = 1.0 / std::numbers::sqrt2;
    const TEdgeFrame first = EdgeDirection(1);
    EXPECT_EQ(first.A, (TPoint{0, 0}));
    EXPECT_TRUE(PointNear(first.U, {half, half}, 2e-16));
    EXPECT_EQ(EdgeDirection(2), (TEdgeFrame{{-3 * tiny, 4 * tiny}, {0.6, -0.8}}));
}

TEST_F(FramesTest, VertexAndEdgeAreTakenFromTheMovedFigure)
{
    SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
    // The turn takes (2, 1) to (−1, 2) and the move to (9, 22); (5, 5) ends at (5, 25). The edge
    // then spans (−4, 3), hence (−0.8, 0.6).
    CurrentMatrix = Rows(0, 1, 0, -1, 0, 0, 10, 20, 1);  // quarter turn, then a move
    // The vertices are read from the moved table, so it must be refreshed after the matrix is set
    // and before anything is read.
    UpdateAll();
    EXPECT_EQ(VertexPoint(1), (TPoint{9, 22}));
    EXPECT_EQ(VertexPoint(2), (TPoint{5, 25}));
    EXPECT_EQ(EdgeDirection(1), (TEdgeFrame{{9, 22}, {-0.8, 0.6}}));
}

TEST_F(FramesTest, NumbersOutsideTheFigureAreRefusedByName)
{
    // Only edge 1 is sound. Edges 2 to 4 exist but name vertices 7, 9 and 0, which a figure of
    // three does not have, so the message names the vertex and not the edge.
    SetFigure({{0, 0}, {1, 0}, {0, 1}}, {{1, 2}, {2, 7}, {9, 1}, {0, 1}});
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {"vertex 0", [] { VertexPoint(0); }, "В фигуре нет вершины 0"},
        {"vertex past the count", [] { VertexPoint(4); }, "В фигуре нет вершины 4"},
        {"negative vertex", [] { VertexPoint(-12); }, "В фигуре нет вершины -12"},
        {"edge 0", [] { EdgeDirection(0); }, "В фигуре нет ребра 0"},
        {"edge past the count", [] { EdgeDirection(5); }, "В фигуре нет ребра 5"},
        {"edge whose second vertex is missing", [] { EdgeDirection(2); }, "В фигуре нет вершины 7"},
        {"edge whose first vertex is missing", [] { EdgeDirection(3); }, "В фигуре нет вершины 9"},
        {"edge naming vertex 0", [] { EdgeDirection(4); }, "В фигуре нет вершины 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf(c.read), c.message);
    }
    // Bad entries elsewhere in the table do not stop a good edge from being read.
    EXPECT_EQ(EdgeDirection(1), (TEdgeFrame{{0, 0}, {1, 0}}));
}

TEST_F(FramesTest, OnlyTheCountedEntriesAreVerticesAndEdges)
{
    // With no figure the vertex table still keeps one entry; it is no vertex.
    SetFigure({}, {});
    // The table's size is therefore no bound for a vertex number; the count is.
    ASSERT_EQ(CurrentVertices.size(), 1u);
    EXPECT_EQ(MessageOf([] { VertexPoint(1); }), "В фигуре нет вершины 1");
    EXPECT_EQ(MessageOf([] { EdgeDirection(1); }), "В фигуре нет ребра 1");

    // Only the first EdgeCount entries of the edge table are edges.
    ReplaceFigure({2, {{0, 0, 1}, {0, 1, 1}}, 1, {{1, 2}, {2, 1}}});
    UpdateAll();
    EXPECT_EQ(EdgeDirection(1), (TEdgeFrame{{0, 0}, {0, 1}}));
    // The second stored pair names two existing vertices, so the edge count alone is what refuses
    // it.
    EXPECT_EQ(MessageOf([] { EdgeDirection(2); }), "В фигуре нет ребра 2");
}

TEST_F(FramesTest, EdgeBeyondTheRangeOfADoubleOverflows)
{
    // The two edges overflow at different steps: the first already in the difference, 2e308, the
    // second only in the length, since each difference of 1.5e308 fits but √2 times that does not.
    SetFigure({{-1e308, 0}, {1e308, 0}, {0, 0}, {1.5e308, 1.5e308}}, {{1, 2}, {3, 4}});
    for (std::int32_t e : {1, 2}) {
        SCOPED_TRACE(e);
        EXPECT_THROW(EdgeDirection(e), FloatingPointError);
    }
}

TEST_F(FramesTest, ComposingActsAfterWhatCameBefore)
{
    // Moved by (1, 0) first and then turned a quarter about the origin, the
    // origin ends at (0, 1); in the other order it ends at (1, 0).
    SetFigure({{0, 0}}, {});
    const TMatrix quarterTurn = RotationMatrix(RotationAngle(90, TButtonSide::Left));

    Compose(TranslationMatrix(1.0, 0.0));
    Compose(quarterTurn);
    // The last row is where the origin goes: (1, 0) after the slide, (0, 1) after the turn. Had
    // the turn acted first, it would read (1, 0, 1).
    EXPECT_TRUE(MatrixNear(CurrentMatrix, Rows(0, 1, 0, -1, 0, 0, 0, 1, 1), 1e-16));
    // The rounded cosine is about 6e-17, which is why the check above allows 1e-16.
    EXPECT_NE(CurrentMatrix(0, 0), 0.0);  // the cosine of a quarter turn is not 0
    UpdateAll();
    EXPECT_TRUE(PointNear(CurrentPoint(1), {0.0, 1.0}, 1e-16));

    // Compose builds on whatever the matrix holds, so the second order must start again from the
    // identity.
    CurrentMatrix = IdentityMatrix;
    Compose(quarterTurn);
    Compose(TranslationMatrix(1.0, 0.0));
    UpdateAll();
    EXPECT_TRUE(PointNear(CurrentPoint(1), {1.0, 0.0}, 1e-16));
}

}  // namespace
