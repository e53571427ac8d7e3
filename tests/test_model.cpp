/*
 * Tests for the matrix and vertex code of the model, which works on shared state such as
 * CurrentMatrix, SourceVertices and CurrentVertices. Most tests load a figure, set or compose a
 * matrix, then call ApplyMatrix directly or through UpdateAll and inspect the transformed
 * vertices. Because that state outlives a test, the fixtures reset it on both sides of each one.
 * Many expectations are exact, down to the sign of a zero, so the order of additions and divisions
 * is part of what is fixed here. The later tests repeat the work with a threaded task runner and
 * check errors, untouched output and equal results.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "figure_builder.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "thread_per_task.h"

namespace {

// Vertices are row vectors multiplied from the left, so the offsets sit in the third row, where
// the vertex's W scales them.
TMatrix Translation(double dx, double dy)
{
    TMatrix m = IdentityMatrix;
    m(2, 0) = dx;
    m(2, 1) = dy;
    return m;
}

// Turns (1, 0) into (0, 1). The cosine of the rounded angle is about 6e-17 rather than 0, which is
// why some tests below compare with a tolerance of 1e-16.
TMatrix Rotation90()
{
    const double angle = (90.0 / 180.0) * 3.14159265358979323846;
    TMatrix m = IdentityMatrix;
    m(0, 0) = std::cos(angle);
    m(0, 1) = std::sin(angle);
    m(1, 0) = -std::sin(angle);
    m(1, 1) = std::cos(angle);
    return m;
}

// Gives nine different values, from -0.375 to 3.125, all exact in binary. No two cells agree, so
// swapped rows and columns or a wrong index change the result.
TMatrix Numbered()
{
    TMatrix m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = 1.5 * r - 0.25 * c + 0.125;
    return m;
}

// Resetting before a test gives it a known start, and resetting afterwards keeps its figure and
// matrix from reaching the next one.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModelToProgramStart(); }
    void TearDown() override { ResetModelToProgramStart(); }

    static void LoadVertices(const std::vector<TVertex>& vertices) { ReplaceFigure(FigureOf(vertices)); }
};

TEST_F(ModelTest, ProgramStartHasNoFigureAndAZeroMatrix)
{
    EXPECT_EQ(VertexCount, 0);
    EXPECT_EQ(EdgeCount, 0);
    // The start matrix is all zeros, not the identity, so tests that want a plain transformation
    // must set CurrentMatrix first.
    EXPECT_EQ(CurrentMatrix, TMatrix{});
    // The vertex table holds one entry even though the count is 0, so its size can't be used as
    // the number of vertices.
    ASSERT_EQ(CurrentVertices.size(), 1u);
    EXPECT_EQ(CurrentVertices[0], TVertex{});
}

TEST_F(ModelTest, MultMatrixSumsEachCellInOrder)
{
    const TMatrix a = Numbered();
    const TMatrix b = Rotation90();
    TMatrix c;
    MultMatrix(a, b, c);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The sum is built one product at a time because floating point addition depends on
            // order, and the comparison allows no tolerance.
            double sum = 0.0;
            sum = sum + a(i, 0) * b(0, j);
            sum = sum + a(i, 1) * b(1, j);
            sum = sum + a(i, 2) * b(2, j);
            EXPECT_EQ(c(i, j), sum) << i << "," << j;
        }
}

TEST_F(ModelTest, MultMatrixMayWriteIntoEitherOperand)
{
    const TMatrix a = Numbered();
    const TMatrix b = Rotation90();
    TMatrix separate;
    MultMatrix(a, b, separate);

    // With the result written straight into an operand, cell (0, 0) would be overwritten before
    // cell (0, 1) had read it. Matching the separate result shows that the old values are used
    // throughout.
    TMatrix intoA = a;
    MultMatrix(intoA, b, intoA);
    EXPECT_EQ(intoA, separate);

    TMatrix intoB = b;
    MultMatrix(a, intoB, intoB);
    EXPECT_EQ(intoB, separate);
}

TEST_F(ModelTest, ComposeActsAfterWhatWasComposedBefore)
{
    LoadVertices({{0, 0, 1}});

    // The origin first moves to (1, 0) and is then turned to (0, 1). Compose therefore multiplies
    // the new matrix on the right of CurrentMatrix.
    CurrentMatrix = IdentityMatrix;
    Compose(Translation(1, 0));
    Compose(Rotation90());
    EXPECT_NEAR(CurrentMatrix(0, 0), 0.0, 1e-16);
    EXPECT_EQ(CurrentMatrix(0, 1), 1.0);
    EXPECT_EQ(CurrentMatrix(1, 0), -1.0);
    EXPECT_NEAR(CurrentMatrix(2, 0), 0.0, 1e-16);
    EXPECT_EQ(CurrentMatrix(2, 1), 1.0);
    UpdateAll();
    EXPECT_NEAR(CurrentVertices[0].X, 0.0, 1e-16);
    EXPECT_EQ(CurrentVertices[0].Y, 1.0);

    // In the opposite order the turn leaves the origin where it is, and the move then takes it to
    // (1, 0).
    CurrentMatrix = IdentityMatrix;
    Compose(Rotation90());
    Compose(Translation(1, 0));
    UpdateAll();
    EXPECT_EQ(CurrentVertices[0].X, 1.0);
    EXPECT_EQ(CurrentVertices[0].Y, 0.0);
}

// Zero times any finite matrix is zero, so composing can't leave the start state. Every W' is then
// 0 and is replaced by 1.0E-6, which gives 0 / 1.0E-6 = 0 for X and Y, and 1 for W.
TEST_F(ModelTest, AZeroMatrixStaysZeroAndSendsEveryVertexToTheOrigin)
{
    LoadVertices({{2, 3, 1}, {-5, 7, 1}});
    Compose(Translation(4, 4));
    EXPECT_EQ(CurrentMatrix, TMatrix{});
    UpdateAll();
    for (const TVertex& v : CurrentVertices)
        EXPECT_EQ(v, (TVertex{0, 0, 1}));
}

TEST_F(ModelTest, ApplyMatrixNormalisesAndGuardsTinyW)
{
    struct Case {
        const char* name;
        TVertex source;
        double thirdColumn[3];
        TVertex expected;
    };
    const Case cases[] = {
        {"W' = 2 halves X and Y", {2, 3, 1}, {1, 0, 0}, {1, 1.5, 1}},
        {"W' = 0 becomes 1.0E-6", {0, 3, 1}, {1, 0, 0}, {0, 3 / 1.0E-6, 1}},
        {"W' = -0.5 flips and doubles", {2, 3, 1}, {0, 0, -0.5}, {-4, -6, 1}},
        {"W' = -1.0E-7 becomes +1.0E-6", {2, 3, 1}, {0, 0, -1.0E-7}, {2 / 1.0E-6, 3 / 1.0E-6, 1}},
        {"W' = -1.0E-6 becomes +1.0E-6", {2, 3, 1}, {0, 0, -1.0E-6}, {2 / 1.0E-6, 3 / 1.0E-6, 1}},
        {"W' = 1.0E-6 stays", {2, 3, 1}, {0, 0, 1.0E-6}, {2 / 1.0E-6, 3 / 1.0E-6, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadVertices({c.source});
        TMatrix m = IdentityMatrix;
        // Only the third column varies, so X' and Y' keep the source values while W' is X * c0 + Y
        // * c1 + W * c2. For the first case that is 2 * 1 + 3 * 0 + 1 * 0 = 2, and (2, 3) becomes
        // (1, 1.5).
        for (int r = 0; r < 3; ++r)
            m(r, 2) = c.thirdColumn[r];
        ApplyMatrix(SourceVertices, m, CurrentVertices);
        EXPECT_EQ(CurrentVertices[0], c.expected);
    }
}

// The bits of a double, so that +0 and -0 differ.
std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

TEST_F(ModelTest, ApplyMatrixGivesTheBitsOfEachStepInOrder)
{
    // Each product column is summed from +0 in the order X, Y, W, then W' is
    // guarded and divides X', Y' and itself. Signed zeros show the sum's start
    // and the order; a W' of 1 must give the same bits as dividing by it.
    struct Case {
        const char* name;
        TVertex source;
        TMatrix m;
    };
    // Starting at +0 and adding -0 gives +0, whereas a sum started with the first product would
    // stay at -0.
    TMatrix negativeZeros = IdentityMatrix;
    for (int r = 0; r < 3; ++r)
        negativeZeros(r, 0) = -0.0;
    // The third column is (-0, 0, 1), so W' equals the source W for finite X and Y. A source W of
    // 0.5 still has to be divided out, and one of -0 has to reach the guard.
    TMatrix mixed = Numbered();
    mixed(0, 2) = -0.0;
    mixed(1, 2) = 0.0;
    mixed(2, 2) = 1.0;
    TMatrix projective = Numbered();
    projective(0, 2) = 0.003;
    const Case cases[] = {
        {"a sum of negative zeros is +0", {1, 1, 1}, negativeZeros},
        {"negative zero coordinates", {-0.0, -0.0, 1}, IdentityMatrix},
        {"a source W other than 1", {3, -2, 0.5}, Numbered()},
        {"a source W other than 1 under an affine matrix", {3, -2, 0.5}, mixed},
        {"a source W of -0 under an affine matrix", {3, -2, -0.0}, mixed},
        {"W' exactly 1 after signed zeros", {-7.25, 1e-300, 1}, mixed},
        {"W' other than 1", {1e10, -3e-5, 1}, projective},
        {"large but finite", {1e154, -1e154, 1}, Numbered()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TVertex& s = c.source;
        double r[3];
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            sum = sum + s.X * c.m(0, j);
            sum = sum + s.Y * c.m(1, j);
            sum = sum + s.W * c.m(2, j);
            r[j] = sum;
        }
        // The limit itself counts as tiny, and the replacement is positive whatever the sign of W'
        // was.
        const double w = std::abs(r[2]) <= 1.0E-6 ? 1.0E-6 : r[2];
        std::vector<TVertex> table{s};
        std::vector<TVertex> dest(1);
        ReplaceFigure(FigureOf(table));
        ApplyMatrix(table, c.m, dest);
        EXPECT_EQ(Bits(dest[0].X), Bits(r[0] / w));
        EXPECT_EQ(Bits(dest[0].Y), Bits(r[1] / w));
        EXPECT_EQ(Bits(dest[0].W), Bits(w / w));
    }
}

TEST_F(ModelTest, ApplyMatrixMayWriteIntoItsSource)
{
    LoadVertices({{1, 2, 1}, {3, 4, 1}});
    std::vector<TVertex> table = SourceVertices;
    const TMatrix m = Numbered();
    std::vector<TVertex> separate(2);
    ApplyMatrix(table, m, separate);
    ApplyMatrix(table, m, table);
    EXPECT_EQ(table, separate);
}

TEST_F(ModelTest, ApplyMatrixWithNoVerticesWritesNothing)
{
    LoadVertices({{1, 2, 1}});
    CurrentMatrix = IdentityMatrix;
    UpdateAll();
    // The count drops to 0 but CurrentVertices keeps its old entry. Had the translation still been
    // applied, (1, 2) would have become (6, 7).
    ReplaceFigure({});
    CurrentMatrix = Translation(5, 5);
    UpdateAll();
    EXPECT_EQ(CurrentVertices[0], (TVertex{1, 2, 1}));
}

TEST_F(ModelTest, UpdateAllAppliesThenDrawsThenShows)
{
    LoadVertices({{1, 1, 1}});
    CurrentMatrix = Translation(2, 0);
    std::string order;
    // The draw step records X as it sees it, so 1 + 2 = 3 proves that the matrix was applied
    // beforehand. Both steps hold a reference to the local string and must not run once this test
    // has ended.
    SetDisplaySteps([&] { order += "draw(" + std::to_string(CurrentVertices[0].X) + ")"; },
                    [&] { order += "show"; });
    UpdateAll();
    EXPECT_EQ(order, "draw(3.000000)show");
}

// Runs the same model with a runner of threads, and goes back to an empty runner before the base
// class resets the model.
class ApplyMatrixFailureTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        SetTaskRunner(ThreadPerTask(4));
    }
    void TearDown() override
    {
        SetTaskRunner({});
        ModelTest::TearDown();
    }
};

TEST_F(ApplyMatrixFailureTest, AFailureLeavesDestAsItWasAndReportsTheLowestVertex)
{
    // Enough vertices for four ranges on four threads. Each case plants two
    // vertices that fail with different errors; the lower one is reported,
    // whichever range finishes first, and in a vertex that could fail twice the
    // first step in order decides.
    constexpr std::size_t Count = 400'000;
    const std::size_t ranges = RangeCount(Count, FewestVerticesPerRange);
    // The boundary cases need more than one range and a length without remainder. With four ranges
    // each is 100'000 long, so rangeLength - 1 and rangeLength are 99'999 and 100'000, on either
    // side of the first boundary.
    ASSERT_GT(ranges, 1u);
    ASSERT_EQ(Count % ranges, 0u);
    const std::size_t rangeLength = Count / ranges;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Planted {
        std::size_t index;
        TVertex vertex;
    };
    struct Case {
        const char* name;
        Planted first;
        Planted second;
        const char* expected;
    };
    const Case cases[] = {
        {"invalid below overflow",
         {150'000, {nan, 1, 1}},
         {390'000, {1e300, 1, 1}},
         "Invalid floating point operation"},
        {"overflow below invalid", {10, {1e300, 1, 1}}, {120'000, {nan, 1, 1}}, "Floating point overflow"},
        {"both in one range",
         {5'000, {1, nan, 1}},
         {5'001, {1e300, 1, 1}},
         "Invalid floating point operation"},
        {"X overflows before Y is invalid",
         {399'999, {1e300, nan, 1}},
         {399'999, {1e300, nan, 1}},
         "Floating point overflow"},
        {"the last vertex of a range below the first of the next",
         {rangeLength - 1, {nan, 1, 1}},
         {rangeLength, {1e300, 1, 1}},
         "Invalid floating point operation"},
        {"the first vertex of a range above the last of the one before",
         {rangeLength - 1, {1e300, 1, 1}},
         {rangeLength, {nan, 1, 1}},
         "Floating point overflow"},
    };
    TMatrix m = IdentityMatrix;
    // Makes 1e300 overflow, since 1e310 is beyond the largest double of about 1.8e308, while the
    // ordinary vertices only reach 1e10.
    m(0, 0) = 1e10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TVertex> source(Count, TVertex{1, 2, 1});
        source[c.first.index] = c.first.vertex;
        source[c.second.index] = c.second.vertex;
        ReplaceFigure(FigureOf(source));
        // The filler differs from every ordinary result, so a single vertex written by a range
        // that succeeded would show. The extra entry checks the end of the table as well.
        std::vector<TVertex> dest(Count + 1, TVertex{7, 8, 9});
        const std::vector<TVertex> before = dest;
        try {
            ApplyMatrix(SourceVertices, m, dest);
            ADD_FAILURE() << "no error";
        } catch (const FloatingPointError& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
        EXPECT_EQ(dest, before);
    }
}

TEST_F(ApplyMatrixFailureTest, SplitOverThreadsGivesTheSameResults)
{
    // The same bits as one vertex after the other, the entry beyond the
    // figure kept, also when Dest is Source.
    constexpr std::size_t Count = 300'001;
    std::vector<TVertex> source;
    for (std::size_t i = 0; i < Count; ++i)
        source.push_back({std::sin(i * 0.001) * 1e3, std::cos(i * 0.003), 1.0});
    ReplaceFigure(FigureOf(source));
    TMatrix m = Numbered();
    // W' becomes 0.001 * X + 1.125 * Y + 2.625. With X within 1000 and Y within 1 of zero it stays
    // between about 0.5 and 4.75, so the division matters and the guard never steps in.
    m(0, 2) = 0.001;
    // The reference result is computed without a runner, then the same input goes through four
    // threads.
    SetTaskRunner({});
    std::vector<TVertex> alone(Count + 1, TVertex{5, 5, 5});
    ApplyMatrix(SourceVertices, m, alone);
    SetTaskRunner(ThreadPerTask(4));
    std::vector<TVertex> split(Count + 1, TVertex{5, 5, 5});
    ApplyMatrix(SourceVertices, m, split);
    EXPECT_EQ(split, alone);
    EXPECT_EQ(split.back(), (TVertex{5, 5, 5}));
    std::vector<TVertex> inPlace = SourceVertices;
    ApplyMatrix(inPlace, m, inPlace);
    // Compares only the figure's own vertices, because split has one entry more than inPlace.
    EXPECT_TRUE(std::equal(inPlace.begin(), inPlace.end(), split.begin()));
}

TEST_F(ModelTest, OverflowInTheModelIsTheFloatingPointError)
{
    LoadVertices({{1e300, 1, 1}});
    CurrentMatrix = IdentityMatrix;
    CurrentMatrix(0, 0) = 1e300;
    try {
        UpdateAll();
        FAIL() << "no error";
    } catch (const FloatingPointError& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
    // Each factor is finite, but 1e200 * 1e200 is not, so composing has to report the overflow
    // too.
    TMatrix big = IdentityMatrix;
    big(0, 0) = 1e200;
    CurrentMatrix = big;
    EXPECT_THROW(Compose(big), FloatingPointError);
}

}  // namespace
