// The factors a step is made of: each kind's matrix and words, a core placed
// in each frame, the replacements, and composing a list all or nothing.

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/fp_checks.h"
#include "transforms/commands.h"
#include "transforms_support.h"

namespace {

using FactorsTest = TransformsTest;

// In the tests below a press on Left turns by plus the degrees and a press on Right by minus the
// degrees.
constexpr TButtonSide Left = TButtonSide::Left;
constexpr TButtonSide Right = TButtonSide::Right;

// Each row pairs a factor with the matrix its own helper builds and with its exact words, so a
// wrong sign, axis or direction fails under the name of its row.
TEST_F(FactorsTest, EachKindHasItsMatrixAndItsWords)
{
    // The third column is (0.25, −1, 2), not (0, 0, 1), so a typed matrix has to be carried whole,
    // all nine numbers of it.
    const TMatrix typed = Rows(1.5, -0.0, 0.25, 2, 3, -1, 7, 8, 2);
    struct Case {
        const char* name;
        TFactorKind kind;
        TMatrix matrix;
        const char* text;
    };
    // The words are compared byte for byte: the minus sign is "−", not the ASCII hyphen, and the
    // multiplication sign is "×". A new row must use the same characters.
    const Case cases[] = {
        {"translation", TTranslationFactor{{-4, 0.2}}, TranslationMatrix(-4, 0.2), "T(−4, 0.2)"},
        {"align to Y", TAlignmentFactor{TAlignSense::ToY, {0.6, 0.8}}, AlignToYMatrix({0.6, 0.8}),
         "поворот U к оси Y"},
        {"align from Y", TAlignmentFactor{TAlignSense::FromY, {0.6, 0.8}}, AlignFromYMatrix({0.6, 0.8}),
         "поворот от оси Y к U"},
        {"scale X", TScalingFactor{TAxis::X, 1.25}, ScaleXMatrix(1.25), "масштаб вдоль X ×1.25"},
        {"scale Y", TScalingFactor{TAxis::Y, 0.8}, ScaleYMatrix(0.8), "масштаб вдоль Y ×0.8"},
        {"shear X", TShearFactor{TAxis::X, 0.1}, ShearXMatrix(0.1), "сдвиг вдоль X на 0.1·y"},
        {"shear Y", TShearFactor{TAxis::Y, -0.1}, ShearYMatrix(-0.1), "сдвиг вдоль Y на −0.1·x"},
        {"mirror in the Y axis", TReflectionFactor{TMirror::YAxis}, NegateXMatrix(), "отражение x → −x"},
        {"mirror in the origin", TReflectionFactor{TMirror::Origin}, NegateXYMatrix(),
         "отражение (x, y) → (−x, −y)"},
        {"rotation", TRotationFactor{-95}, RotationMatrix(RotationAngle(95, Right)), "поворот на −95°"},
        {"typed matrix", TTypedMatrixFactor{typed}, typed, "введённая матрица"},
        {"identity", TIdentityFactor{}, IdentityMatrix, "единичная матрица"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tolerance of zero leaves no room for rounding: the factor has to arrive at the same
        // entries as the helper.
        EXPECT_TRUE(MatrixNear(FactorMatrix(c.kind), c.matrix, 0.0));
        EXPECT_EQ(FactorText(c.kind), c.text);
        // The role says what the factor is to its step, not what it is.
        for (TFactorRole role : {TFactorRole::Core, TFactorRole::Frame, TFactorRole::Replacement}) {
            EXPECT_TRUE(MatrixNear(FactorMatrix(TFactor{role, c.kind}), c.matrix, 0.0));
            EXPECT_EQ(FactorText(TFactor{role, c.kind}), c.text);
        }
    }
}

// A rotation factor holds the degrees as the press turns; its matrix is, bit
// for bit, that of the press's angle in radians, and its words name the degrees.
TEST_F(FactorsTest, ARotationFactorTurnsByTheAngleOfItsPress)
{
    // The range goes past two full turns each way, so the degrees may not be reduced: a left press
    // of 725 must stay 725, not become 5.
    for (std::int32_t d = -1000; d <= 1000; ++d)
        for (TButtonSide side : {Left, Right}) {
            SCOPED_TRACE(std::to_string(d) + (side == Left ? " left" : " right"));
            // The order of operations matters because the results are compared by their bits:
            // dividing by 180 first and multiplying by pi afterwards can differ in the last bit
            // from other orders. For d = 90 this is 0.5 times pi.
            const double quotient = (static_cast<double>(d) / 180.0) * std::numbers::pi;
            const double angle = side == Right ? -quotient : quotient;
            const TRotationFactor turn{RotationDegrees(d, side)};
            ASSERT_EQ(turn.Degrees, static_cast<double>(side == Right ? -d : d));
            ASSERT_EQ(std::bit_cast<std::uint64_t>(RotationAngle(d, side)),
                      std::bit_cast<std::uint64_t>(angle));
            // The bits also tell the zeros apart. For d = 0 on the right the quotient is 0.0 and
            // the angle −0.0, so the factor has to keep the minus of its zero; the == on Degrees
            // above would not notice its loss.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(RotationRadians(turn)),
                      std::bit_cast<std::uint64_t>(angle));
            ASSERT_EQ(FactorMatrix(turn), RotationMatrix(std::cos(angle), std::sin(angle)));
            // As an integer a zero has no sign, so both presses of 0 degrees must read "0°",
            // without a minus.
            const int shown = side == Right ? -d : d;
            ASSERT_EQ(FactorText(turn), "поворот на " + std::string(shown < 0 ? "−" : "") +
                                            std::to_string(std::abs(shown)) + "°");
        }
}

// Each frame puts its factors around the core in its own order; every one is
// there even where it is the identity, and only the core is marked as such.
TEST_F(FactorsTest, ACoreIsPlacedInItsFrame)
{
    const TFactorKind core = TShearFactor{TAxis::Y, 0.1};
    const TPoint A{1.5, -2.25};
    const TPoint U{0.6, 0.8};
    // Going to A means shifting by −A, which brings A to the origin; the way back shifts by A
    // itself.
    const TTranslationFactor toA{{-1.5, 2.25}};
    const TTranslationFactor fromA{{1.5, -2.25}};
    const TAlignmentFactor toY{TAlignSense::ToY, U};
    const TAlignmentFactor fromY{TAlignSense::FromY, U};
    const TFactor theCore{TFactorRole::Core, core};
    const auto frame = [](const TFactorKind& kind) { return TFactor{TFactorRole::Frame, kind}; };
    // Negating a zero coordinate gives −0.0, hence the signs of the shift towards the origin; the
    // shift back has plain zeros.
    const TTranslationFactor none{{-0.0, -0.0}};
    const TTranslationFactor noneBack{{0.0, 0.0}};
    // The direction (0, 1) already is the +Y axis, so these alignments have nothing to turn.
    const TAlignmentFactor noTurn{TAlignSense::ToY, {0, 1}};
    const TAlignmentFactor noTurnBack{TAlignSense::FromY, {0, 1}};
    struct Case {
        const char* name;
        TFrame frame;
        std::vector<TFactor> expected;
    };
    // The factors stand in the order they are applied, and those after the core undo those before
    // it in reverse: along an edge, shift then turn, the core, turn back then shift back.
    const Case cases[] = {
        {"standard", StandardFrame(), {theCore}},
        {"about a point", AboutPointFrame(A), {frame(toA), theCore, frame(fromA)}},
        {"along a direction", AlongDirectionFrame(U), {frame(toY), theCore, frame(fromY)}},
        {"along an edge",
         AlongEdgeFrame(A, U),
         {frame(toA), frame(toY), theCore, frame(fromY), frame(fromA)}},
        {"about the origin", AboutPointFrame({0, 0}), {frame(none), theCore, frame(noneBack)}},
        {"along an edge at the origin, upwards",
         AlongEdgeFrame({0, 0}, {0, 1}),
         {frame(none), frame(noTurn), theCore, frame(noTurnBack), frame(noneBack)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TFactorList list = PlacedFactors(core, c.frame);
        EXPECT_EQ(std::vector<TFactor>(list.begin(), list.end()), c.expected);
        EXPECT_EQ(list.Frame(), c.frame);
        // Core() gives a pointer that may be null, so the test stops here rather than dereference
        // it on the next line.
        ASSERT_NE(list.Core(), nullptr);
        EXPECT_EQ(*list.Core(), theCore);
        EXPECT_FALSE(list.IsReplacement());
    }
    // Where the frame lies: the origin of the core's standard position and its
    // +Y axis.
    EXPECT_EQ(StandardFrame(), (TFrame{TFrameKind::Standard, {0, 0}, {0, 1}}));
    // A part that a frame does not use keeps its standard value: the direction (0, 1) about a
    // point, the point (0, 0) along a direction.
    EXPECT_EQ(AboutPointFrame(A), (TFrame{TFrameKind::AboutPoint, A, {0, 1}}));
    EXPECT_EQ(AlongDirectionFrame(U), (TFrame{TFrameKind::AlongDirection, {0, 0}, U}));
    EXPECT_EQ(AlongEdgeFrame(A, U), (TFrame{TFrameKind::AlongEdge, A, U}));
    // Lists are equal when their factors and frames are.
    EXPECT_EQ(PlacedFactors(core, AboutPointFrame(A)), PlacedFactors(core, AboutPointFrame(A)));
    // U serves here merely as a second point; the core is the same on both sides, so the frame
    // makes the difference.
    EXPECT_NE(PlacedFactors(core, AboutPointFrame(A)), PlacedFactors(core, AboutPointFrame(U)));
    EXPECT_NE(PlacedFactors(core, StandardFrame()),
              PlacedFactors(TShearFactor{TAxis::X, 0.1}, StandardFrame()));
}

// An empty list is not a reset: applying it performs no multiplication and does not put the
// identity in place. It reports the standard frame, although it holds no factor to place.
TEST_F(FactorsTest, AnEmptyListHasNoCoreAndComposesNothing)
{
    const TFactorList empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Core(), nullptr);
    EXPECT_FALSE(empty.IsReplacement());
    EXPECT_EQ(empty.Frame(), StandardFrame());
    CurrentMatrix = Irregular();
    ApplyFactors(empty);
    EXPECT_EQ(CurrentMatrix, Irregular());
}

// A replacement puts its matrix in the place of CurrentMatrix, bit for bit,
// whatever was there.
TEST_F(FactorsTest, AReplacementTakesThePlaceOfTheMatrix)
{
    // The entries are ones that arithmetic could easily alter: a negative zero, a number near the
    // top of the range and the smallest positive double.
    const TMatrix typed = Rows(-0.0, 1e308, 0.5, 3, -2, 1, 5e-324, 0, 0);
    struct Case {
        const char* name;
        TFactorList list;
        TFactorKind kind;
        TMatrix expected;
    };
    const Case cases[] = {
        {"identity", IdentityReplacement(), TIdentityFactor{}, IdentityMatrix},
        {"typed", TypedMatrixReplacement(typed), TTypedMatrixFactor{typed}, typed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.list.Size(), 1u);
        EXPECT_TRUE(c.list.IsReplacement());
        EXPECT_EQ(c.list.Core(), nullptr);
        EXPECT_EQ(c.list[0], (TFactor{TFactorRole::Replacement, c.kind}));
        // Composing by mistake would show: 1.7e308 times the typed 1e308 overflows, and composing
        // with the identity would leave this matrix in place.
        CurrentMatrix = Rows(1.7e308, 0, 0, 0, 1.7e308, 0, 0, 0, 1);
        ApplyFactors(c.list);
        // Bits are compared because == takes −0.0 and 0.0 for equal, and the typed matrix starts
        // with −0.0.
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(CurrentMatrix(r, col)),
                          std::bit_cast<std::uint64_t>(c.expected(r, col)))
                    << r << col;
    }
    // The matrices are equal but the kinds are not, so the lists differ.
    EXPECT_NE(IdentityReplacement(), TypedMatrixReplacement(IdentityMatrix));
}

TEST_F(FactorsTest, AListComposesEachMatrixInOrder)
{
    const TMatrix X = Rows(1.3, 0.2, 0, -0.7, 0.9, 0, 0.4, -2.1, 1);
    const TPoint C{1.5, -2.25};
    const TPoint U = OPDirection({1.0, 2.0});
    struct Case {
        const char* name;
        TFrame frame;
        std::vector<TMatrix> expected;
    };
    const Case cases[] = {
        {"standard", StandardFrame(), {X}},
        {"about a point",
         AboutPointFrame(C),
         {TranslationMatrix(-1.5, 2.25), X, TranslationMatrix(1.5, -2.25)}},
        {"along a direction", AlongDirectionFrame(U), {AlignToYMatrix(U), X, AlignFromYMatrix(U)}},
        {"along an edge",
         AlongEdgeFrame(C, U),
         {TranslationMatrix(-1.5, 2.25), AlignToYMatrix(U), X, AlignFromYMatrix(U),
          TranslationMatrix(1.5, -2.25)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The role comes from the way the list is made: placed in a frame, a typed matrix is a
        // core that is composed, not a replacement.
        const TFactorList list = PlacedFactors(TTypedMatrixFactor{X}, c.frame);
        EXPECT_EQ(MatricesOf(list), c.expected);
        // One Compose per matrix, never their product first.
        TMatrix chain = Irregular();
        // Floating-point products depend on their grouping, so the exact comparison below holds
        // only if ApplyFactors also multiplies the current matrix by one factor at a time, from
        // the left.
        for (const TMatrix& m : c.expected)
            MultMatrix(chain, m, chain);
        CurrentMatrix = Irregular();
        ApplyFactors(list);
        EXPECT_EQ(CurrentMatrix, chain);
    }
}

TEST_F(FactorsTest, FramesOfTheDefaultDirectionAndOfTheIdentity)
{
    const TMatrix X = Rows(1.3, 0.2, 0, -0.7, 0.9, 0, 0.4, -2.1, 1);
    // With U = (0, 1) both alignments are the identity: the list acts as X alone.
    CurrentMatrix = Irregular();
    // A zero vector has no direction of its own; OPDirection gives (0, 1) for it.
    ApplyFactors(PlacedFactors(TTypedMatrixFactor{X}, AlongDirectionFrame(OPDirection({0.0, 0.0}))));
    TMatrix alone;
    MultMatrix(Irregular(), X, alone);
    EXPECT_EQ(CurrentMatrix, alone);

    // The identity along an edge leaves the matrix where it was, up to rounding.
    CurrentMatrix = Irregular();
    // Shifting and turning there and back rounds at each product, so here the result is compared
    // within a tolerance, not exactly.
    ApplyFactors(PlacedFactors(TIdentityFactor{}, AlongEdgeFrame({2.0, 1.0}, OPDirection({3.0, 4.0}))));
    EXPECT_TRUE(MatrixNear(CurrentMatrix, Irregular(), RoundingTolerance));
}

TEST_F(FactorsTest, AListThatFailsPartWayLeavesTheMatrixAsItWas)
{
    // The first two products fit in a double; the third overflows.
    const TMatrix start = Rows(1.7e308, 0, 0, 0, 1.7e308, 0, 0, 0, 1);
    // Along the diagonal, the turn makes entries of about 1.2e308 and the scaling raises some to
    // 1.5e308. Turning back adds 0.707 of each, about 0.85e308 + 1.06e308 = 1.91e308, above the
    // largest double, 1.797e308.
    const TFactorList list =
        PlacedFactors(TScalingFactor{TAxis::Y, 1.25}, AlongDirectionFrame(OPDirection({1.0, 1.0})));
    const std::vector<TMatrix> matrices = MatricesOf(list);
    ASSERT_EQ(matrices.size(), 3u);
    // The steps are first rehearsed by hand, to show that the failure comes at the third product
    // and that the matrix has changed by then. Otherwise an unchanged CurrentMatrix below would
    // prove nothing.
    TMatrix partial = start;
    MultMatrix(partial, matrices[0], partial);
    MultMatrix(partial, matrices[1], partial);
    ASSERT_NE(partial, start);
    ASSERT_THROW(MultMatrix(partial, matrices[2], partial), FloatingPointError);

    CurrentMatrix = start;
    // The error reaches the caller, and CurrentMatrix must hold none of the two products that
    // succeeded.
    EXPECT_THROW(ApplyFactors(list), FloatingPointError);
    EXPECT_EQ(CurrentMatrix, start);
}

}  // namespace
