// The texts behind the matrix fields: what the accumulated matrix does, named
// robustly against rounding, its standard decomposition, and the factors of
// the last press.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geometry/format_number.h"
#include "history/matrix_tooltip.h"
#include "transforms/command_description.h"
#include "transforms/commands.h"
#include "transforms/matrix_description.h"
#include "transforms/prose_number.h"
#include "transforms_support.h"

namespace {

// The sides do not share one sign. RotationDegrees with Left is expected to give a positive angle,
// while TranslationStep and ShearStep with Left give negative steps (−0.2 and −0.1) and
// ScaleFactor with Left gives 0.8 against 1.25 for Right.
constexpr TButtonSide Left = TButtonSide::Left;
constexpr TButtonSide Right = TButtonSide::Right;

// Stands in for the input fields that a plan builder queries. Each callable captures its value by
// copy, so the result stays valid after the arguments are gone. Vertex and edge numbers count from
// 1, so Inputs({}, 1, 3) picks edge 3 and leaves the vertex at its default.
TCommandInputs Inputs(TPoint P, std::int32_t vertex = 1, std::int32_t edge = 1)
{
    return {[P] { return P; }, [vertex] { return vertex; }, [edge] { return edge; }};
}

// CurrentMatrix after the plan, composed as the window composes it.
TMatrix Pressed(const TCommandPlan& plan, int times = 1)
{
    // The loop multiplies onto whatever CurrentMatrix already holds and resets nothing. Cases that
    // need a fresh start call SetFigure first, and cases that chain different presses simply call
    // this again.
    for (int i = 0; i < times; ++i) {
        ExecutePlan(plan);
        UpdateAll();
    }
    return CurrentMatrix;
}

// A text without a line break comes back whole, because substr accepts npos as a length.
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// Finds a line by its opening words, so a test can check one line of a description without fixing
// the position of the others. The first match wins.
std::string Line(const std::string& text, const std::string& start)
{
    for (std::size_t at = 0; at < text.size();) {
        // The last line has no break after it, so npos is cut down to the text size. Then at
        // becomes size + 1 and the loop ends.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        // Searching backwards from position 0 can match only at position 0, which makes this a
        // prefix test that does not scan the rest of the line.
        if (line.rfind(start, 0) == 0)
            return line;
        at = end + 1;
    }
    // The message is returned as if it were the line, so the comparison in the caller fails and
    // prints which start was missing.
    return "no line starting with " + start;
}

TEST(ProseNumber, SixSignificantDigitsAndTheTypographicMinus)
{
    // The value is a long double so that one table can hold both widened doubles and numbers that
    // no double can represent.
    struct Case {
        long double value;
        const char* text;
    };
    // The limits of plain notation are pinned from both sides: 999999 is written out but 1E6 is
    // not, and 0.0001 is still written out. Rounding comes before that choice, so 999999.5 becomes
    // 1E6. Negative zero loses its sign. The entry 1e600L needs a long double with a wider
    // exponent range than a double.
    const Case cases[] = {
        {1.25L, "1.25"},
        {std::cos(15.0L / 180.0L * std::numbers::pi_v<long double>), "0.965926"},
        {-4.0L, "−4"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.2, "0.2"},
        {15.000000000000002L, "15"},
        {123456.7L, "123457"},
        {999999.0L, "999999"},
        {1e6L, "1E6"},
        {-1234567.0L, "−1.23457E6"},
        {0.0001L, "0.0001"},
        {6.123233995736766e-17L, "6.12323E−17"},
        {1e600L, "1E600"},
        // A double is rounded from its own shortest digits, the ones its exact
        // text shows, so both say the same number: the subnormal nearest
        // 1E-320 is 9.99988671826831E-321, and 1.234565 lies just below its
        // digits, at 1.2345649999999999.
        {static_cast<long double>(1e-320), "1E−320"},
        {static_cast<long double>(-5e-324), "−5E−324"},
        {static_cast<long double>(1.234565), "1.23457"},
        {static_cast<long double>(2.000005), "2.00001"},
        {static_cast<long double>(9.9999995), "10"},
        {static_cast<long double>(999999.5), "1E6"},
        // A number the texts computed, no double, from its own digits.
        {1.2345649999L, "1.23456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProseNumber(c.value), c.text);
    }
    // The signed form marks an increase with a plus but leaves zero bare, and a point drops the
    // sign of a negative zero just as a single number does.
    EXPECT_EQ(SignedProseNumber(0.2), "+0.2");
    EXPECT_EQ(SignedProseNumber(-0.2), "−0.2");
    EXPECT_EQ(SignedProseNumber(0.0), "0");
    EXPECT_EQ(ProsePoint(-4.0L, -0.0L), "(−4, 0)");
}

// The product of the parts gives the linear part back; the parts keep their
// stated ranges.
TEST(DecomposeLinear, ThePartsMultiplyBackToTheLinearPart)
{
    // The list covers the shapes that a decomposition can trip over: mirrors, rank one, a zero
    // first row and no linear part. With cells of 1e300 the determinant is 2e600, which overflows
    // a double but fits an extended long double, so the parts must not be computed through double
    // products.
    std::vector<TMatrix> matrices = {
        IdentityMatrix,
        RotationMatrix(RotationAngle(15, Left)),
        RotationMatrix(RotationAngle(90, Right)),
        NegateXMatrix(),
        NegateXYMatrix(),
        ShearYMatrix(0.1),
        Rows(1, 2, 0, 2, 4, 0, 0, 0, 1),   // singular
        Rows(0, 0, 0, 3, -4, 0, 0, 0, 1),  // first row zero
        Rows(0, 0, 0, 0, 0, 0, 5, 6, 1),   // no linear part at all
        Rows(1e300, -1e300, 0, 1e300, 1e300, 0, 0, 0, 1),
        Irregular(),
    };
    // The fixed seed repeats the same matrices on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> cell(-3.0, 3.0);
    for (int i = 0; i < 200; ++i)
        matrices.push_back(Rows(cell(random), cell(random), 0, cell(random), cell(random), 0, 0, 0, 1));

    for (const TMatrix& M : matrices) {
        SCOPED_TRACE(::testing::PrintToString(M));
        const TLinearParts p = DecomposeLinear(M);
        // These ranges make the parts definite. A length ScaleX is never negative and the angle
        // lies in (−π, π], so a mirror has nowhere to show but in the sign of ScaleY.
        EXPECT_GE(p.ScaleX, 0.0L);
        EXPECT_GT(p.Angle, -std::numbers::pi_v<long double>);
        EXPECT_LE(p.Angle, std::numbers::pi_v<long double>);
        // Widening before the multiplication keeps the products of the 1e300 cells finite.
        const long double det =
            static_cast<long double>(M(0, 0)) * M(1, 1) - static_cast<long double>(M(0, 1)) * M(1, 0);
        // A zero determinant has no sign to hand on to ScaleY, so singular matrices are checked
        // only through the product below.
        if (det != 0.0L) {
            EXPECT_EQ(p.ScaleY > 0, det > 0);
        }
        // ShearX(k) × diag(sx, sy) × R(θ), written out.
        const long double c = std::cos(p.Angle);
        const long double s = std::sin(p.Angle);
        // Row 0 is ScaleX·(c, s), and row 1 is Shear times row 0 plus ScaleY·(−s, c). For the rows
        // (1, 2) and (2, 4) this means ScaleX = √5, Shear = 2 and ScaleY = 0. If row 0 is zero,
        // row 1 alone must fix the angle: (3, −4) needs a ScaleY of size 5.
        const long double product[2][2] = {
            {p.ScaleX * c, p.ScaleX * s},
            {p.Shear * p.ScaleX * c - p.ScaleY * s, p.Shear * p.ScaleX * s + p.ScaleY * c},
        };
        // The error is measured against the largest cell. An absolute 1e-15 would be meaningless
        // near 1e300, where neighbouring doubles lie about 1e284 apart.
        long double size = 0.0L;
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k)
                size = std::max(size, std::fabs(static_cast<long double>(M(r, k))));
        // A matrix without a linear part has size 0 and is divided by 1 instead, so its cells are
        // compared as they are.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k)
                EXPECT_NEAR(static_cast<double>(product[r][k] / (size > 0 ? size : 1.0L)),
                            M(r, k) / (size > 0 ? static_cast<double>(size) : 1.0), 1e-15)
                    << "cell (" << r << "," << k << ")";
    }

    // Parts put together come out as they went in.
    TMatrix built;
    // Points are row vectors, so the leftmost factor acts first: shear, then scale, then turn.
    // Before the turn the rows are (2, 0) and (0.6, −0.5). The length of the first gives ScaleX =
    // 2, and the shear comes back as 1.2 / 4 = 0.3.
    MultMatrix(ShearXMatrix(0.3), Rows(2, 0, 0, 0, -0.5, 0, 0, 0, 1), built);
    // The result is written over the left operand, so this relies on MultMatrix reading its inputs
    // before it overwrites them.
    MultMatrix(built, RotationMatrix(40.0 / 180.0 * std::numbers::pi), built);
    const TLinearParts parts = DecomposeLinear(built);
    EXPECT_NEAR(static_cast<double>(parts.Shear), 0.3, 1e-15);
    EXPECT_NEAR(static_cast<double>(parts.ScaleX), 2.0, 1e-15);
    // The minus sign survives on ScaleY because the determinant is −1 and ScaleX may not be
    // negative.
    EXPECT_NEAR(static_cast<double>(parts.ScaleY), -0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(parts.Angle), 40.0 / 180.0 * std::numbers::pi, 1e-15);
}

using MatrixTextsTest = TransformsTest;

// The plain name of what the matrix does, or the lack of one, for matrices
// as the presses leave them (with their rounding) and as a user types them.
TEST_F(MatrixTextsTest, PlainNameOfEachKind)
{
    const double quarter = RotationAngle(90, Left);
    // The matrix is a function, not a value, because presses change the global CurrentMatrix and
    // the current figure. Each case has to do its pressing when its turn comes, not while the
    // table is being built.
    struct Case {
        const char* name;
        std::function<TMatrix()> matrix;
        const char* firstLine;
    };
    // Wraps a press as a deferred case. The plan is passed as a factory because items such as an
    // edge or a vertex read the figure, which must be in place before the plan is built.
    const auto press = [](const std::vector<TPoint>& figure, const std::function<TCommandPlan()>& plan,
                          int times = 1) {
        // The captures are copies, since the parameters refer to temporaries that no longer exist
        // when the loop calls the function. SetFigure comes before plan() so that the plan sees
        // this figure and not that of the previous case.
        return [figure, plan, times] {
            SetFigure(figure, {{1, 2}});
            return Pressed(plan(), times);
        };
    };
    // Gives a ready matrix the same deferred form, without touching the figure or CurrentMatrix.
    const auto typed = [](TMatrix m) { return [m] { return m; }; };
    // Serves the cases about the origin, an axis or P, whose expected names do not depend on the
    // vertices.
    const std::vector<TPoint> any{{0, 0}, {1, 0}};
    // The expected points and lines are the fixed ones of p = p × M. With Rows(2, 0, 0, 0, 3, 0,
    // 1, 1, 1), x = 2x + 1 gives −1 and y = 3y + 1 gives −0.5. Angles are brought into the
    // half-open turn: 23 turns of 15° are 345°, named −15°. A step of 0.2 along the edge (3, 4)
    // moves by (0.12, 0.16).
    const Case cases[] = {
        {"identity", typed(IdentityMatrix), "Тождественное преобразование"},
        {"scale 0.8 then 1.25 is exactly the identity",
         [&] {
             // The result of the first press is dropped because CurrentMatrix keeps it for the
             // second. In doubles 0.8 × 1.25 rounds to exactly 1, so the name carries no remark
             // about rounding, unlike the full circles of turns below.
             SetFigure(any, {{1, 2}});
             Pressed(ScalingPlan(0, 0.8, Inputs({})));
             return Pressed(ScalingPlan(0, 1.25, Inputs({})));
         },
         "Тождественное преобразование"},
        {"24 turns of 15°",
         press(
             any, [] { return RotationPlan(0, RotationDegrees(15, Left), Inputs({})); }, 24),
         "Тождественное преобразование (с точностью до округления)"},
        {"3 turns of 120°",
         press(
             any, [] { return RotationPlan(0, RotationDegrees(120, Right), Inputs({})); }, 3),
         "Тождественное преобразование (с точностью до округления)"},
        {"translation", typed(TranslationMatrix(0.2, 0)), "Перенос на (0.2, 0)"},
        {"translation along an edge",
         press({{2, 1}, {5, 5}}, [] { return TranslationPlan(3, 0.2, Inputs({})); }),
         "Перенос на (0.12, 0.16)"},
        {"rotation by 15°", typed(RotationMatrix(RotationAngle(15, Left))), "Поворот на 15° вокруг (0, 0)"},
        {"rotation by 90°", typed(RotationMatrix(quarter)), "Поворот на 90° вокруг (0, 0)"},
        {"rotation by −90°", typed(RotationMatrix(RotationAngle(90, Right))),
         "Поворот на −90° вокруг (0, 0)"},
        {"23 turns of 15°",
         press(
             any, [] { return RotationPlan(0, RotationDegrees(15, Left), Inputs({})); }, 23),
         "Поворот на −15° вокруг (0, 0)"},
        {"rotation about P",
         press(any,
               [] {
                   return RotationPlan(1, RotationDegrees(90, Left), Inputs({1, 2}));
               }),
         "Поворот на 90° вокруг (1, 2)"},
        {"six turns of 15° about a vertex",
         press(
             {{100, -50}, {0, 0}}, [] { return RotationPlan(2, RotationDegrees(15, Left), Inputs({})); }, 6),
         "Поворот на 90° вокруг (100, −50)"},
        {"uniform scale about a point", typed(Rows(2, 0, 0, 0, 2, 0, -1, -1, 1)),
         "Масштаб ×2 относительно (1, 1)"},
        {"a tiny uniform scale is no collapse", typed(Rows(1e-6, 0, 0, 0, 1e-6, 0, 0, 0, 1)),
         "Масштаб ×1E−6 относительно (0, 0)"},
        {"scale along X", typed(ScaleXMatrix(1.25)), "Масштаб ×1.25 вдоль X, неподвижна прямая x = 0"},
        {"scale along an edge", press({{1, 1}, {1, 3}}, [] { return ScalingPlan(3, 1.25, Inputs({})); }),
         "Масштаб ×1.25 вдоль Y, неподвижна прямая y = 1"},
        {"scale along OP",
         press(any,
               [] {
                   // P = (3, 4) is scaled down to the direction (0.6, 0.8). The points that stay
                   // put lie on the perpendicular through the origin, 0.6x + 0.8y = 0, hence y =
                   // −0.75·x.
                   return ScalingPlan(2, 0.8, Inputs({3, 4}));
               }),
         "Масштаб ×0.8 вдоль (0.6, 0.8), неподвижна прямая y = −0.75·x"},
        {"scales along both axes", typed(Rows(2, 0, 0, 0, 3, 0, 1, 1, 1)),
         "Масштаб ×2 вдоль X и ×3 вдоль Y относительно (−1, −0.5)"},
        {"scales along two slanted directions", typed(Rows(2.64, -0.48, 0, -0.48, 2.36, 0, 0, 0, 1)),
         "Масштаб ×3 вдоль (0.8, −0.6) и ×2 вдоль (0.6, 0.8) относительно (0, 0)"},
        {"shear along X", typed(ShearXMatrix(0.1)), "Сдвиг вдоль X: x' = x + 0.1·y"},
        {"shear along Y", typed(ShearYMatrix(-0.1)), "Сдвиг вдоль Y: y' = y − 0.1·x"},
        {"shear along a horizontal edge",
         press({{1, 1}, {3, 1}}, [] { return ShearPlan(3, 0.1, Inputs({})); }),
         "Сдвиг вдоль X: x' = x − 0.1·(y − 1)"},
        {"shear along OP",
         press(any,
               [] {
                   // A shear keeps the line it runs along, so here the fixed line is OP itself
                   // with slope 4/3, not the perpendicular as for a scale. The edge case after it
                   // has the same slope but passes through (2, 1), which gives 1 − 8/3 = −1.66667.
                   return ShearPlan(2, 0.1, Inputs({3, 4}));
               }),
         "Сдвиг вдоль (0.6, 0.8) с коэффициентом 0.1, неподвижна прямая y = 1.33333·x"},
        {"shear along a slanted edge", press({{2, 1}, {5, 5}}, [] { return ShearPlan(3, -0.1, Inputs({})); }),
         "Сдвиг вдоль (0.6, 0.8) с коэффициентом −0.1, неподвижна прямая y = 1.33333·x − 1.66667"},
        {"reflection in the Y axis", typed(NegateXMatrix()), "Отражение относительно оси Y"},
        {"reflection in the X axis",
         press(any,
               [] {
                   // The line through P = (1, 0) coincides with the X axis, and the name prefers
                   // the axis to an equation y = 0.
                   return ReflectionPlan(2, Inputs({1, 0}));
               }),
         "Отражение относительно оси X"},
        {"reflection in a vertex", press({{1, 2}, {0, 0}}, [] { return ReflectionPlan(1, Inputs({})); }),
         "Отражение относительно точки (1, 2)"},
        {"reflection in the origin", typed(NegateXYMatrix()), "Отражение относительно точки (0, 0)"},
        {"reflection in OP",
         press(any,
               [] {
                   return ReflectionPlan(2, Inputs({1, 2}));
               }),
         "Отражение относительно прямой y = 2·x"},
        {"reflection in a slanted edge",
         press({{2, 1}, {5, 5}}, [] { return ReflectionPlan(3, Inputs({})); }),
         "Отражение относительно прямой y = 1.33333·x − 1.66667"},
        {"reflection in a vertical edge",
         press({{1, 5}, {1, 5}}, [] { return ReflectionPlan(3, Inputs({})); }),
         "Отражение относительно прямой x = 1"},
        {"reflection in a horizontal edge",
         press({{0, 3}, {4, 3}}, [] { return ReflectionPlan(3, Inputs({})); }),
         "Отражение относительно прямой y = 3"},
        // No single kind: the text starts with the translation.
        {"a mirror with a move along it", typed(Rows(-1, 0, 0, 0, 1, 0, 0, 1, 1)), "Перенос: (0, 1)"},
        {"a scale with a move along its fixed line", typed(Rows(2, 0, 0, 0, 1, 0, 0, 1, 1)),
         "Перенос: (0, 1)"},
        {"a singular matrix", typed(Rows(1, 2, 0, 2, 4, 0, 1, 0, 1)), "Перенос: (1, 0)"},
        {"a projective matrix", typed(Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1)),
         "Проективное преобразование: третий столбец (0.5, 0, 1), а не (0, 0, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The matrix is built once and kept, because calling the function again would press again.
        // The failure message must show the very matrix that was described.
        const TMatrix M = c.matrix();
        EXPECT_EQ(FirstLine(MatrixDescriptionText(M)), c.firstLine) << ::testing::PrintToString(M);
    }

    // A press of each command, one after the other, makes no single kind.
    SetFigure({{2, 1}, {5, 5}, {1, 3}}, {{1, 2}});
    // All the plans are built from the figure as it has just been set, before the first of them is
    // pressed.
    const TCommandPlan plans[] = {
        TranslationPlan(0, 0.2, Inputs({})), RotationPlan(1, RotationDegrees(15, Left), Inputs({1, 2})),
        ScalingPlan(3, 1.25, Inputs({})),    ShearPlan(2, 0.1, Inputs({3, 4})),
        ReflectionPlan(1, Inputs({}, 3)),    ReflectionPlan(3, Inputs({})),
    };
    // Nothing is reset between the presses, so CurrentMatrix ends as the product of all the plans
    // in array order.
    for (const TCommandPlan& plan : plans)
        Pressed(plan);
    // The expected line is built from row 2 of the result, where row vectors keep the translation,
    // because the point here is the missing name and not particular numbers.
    EXPECT_EQ(FirstLine(MatrixDescriptionText(CurrentMatrix)),
              "Перенос: " + ProsePoint(CurrentMatrix(2, 0), CurrentMatrix(2, 1)));
}

TEST_F(MatrixTextsTest, NamesAllowForRoundingButNoMore)
{
    // The rounding of composed presses is what the names allow for.
    SetFigure({{0, 0}, {1, 0}}, {{1, 2}});
    const TMatrix turned = Pressed(RotationPlan(0, RotationDegrees(15, Left), Inputs({})), 24);
    // If the full circle came out exact, the tolerance would not be exercised at all. These two
    // assertions make sure that an error exists and that it is below 1e-14.
    ASSERT_NE(turned, IdentityMatrix);
    ASSERT_TRUE(MatrixNear(turned, IdentityMatrix, 1e-14));

    // A difference that six digits would still hide is no rounding: the
    // scale it names shows its exact value.
    TMatrix almost = IdentityMatrix;
    // With six digits the factor would read ×1, and the name would claim a scale that does
    // nothing. This is why the expected text has nine digits.
    almost(0, 0) = 1.0 + 1e-8;
    EXPECT_EQ(FirstLine(MatrixDescriptionText(almost)),
              "Масштаб ×1.00000001 вдоль X, неподвижна прямая x = 0");
    almost = RotationMatrix(RotationAngle(90, Left));
    // A quarter turn with this shift maps (x, y) to (−y + 1e-8, x). The fixed point has y = x and
    // 2x = 1e-8, so both coordinates are 5E−9.
    almost(2, 0) = 1e-8;
    EXPECT_EQ(FirstLine(MatrixDescriptionText(almost)), "Поворот на 90° вокруг (5E−9, 5E−9)");
    // The same shift at 1e-12 would put the centre at 5E−13, which counts as rounding and is shown
    // as the origin. The allowance therefore lies somewhere between the two shifts.
    almost(2, 0) = 1e-12;
    EXPECT_EQ(FirstLine(MatrixDescriptionText(almost)), "Поворот на 90° вокруг (0, 0)");
}

// The lines after the name: the translation, the determinant with its
// meaning, and the decomposition in its order.
TEST_F(MatrixTextsTest, TranslationDeterminantAndDecompositionLines)
{
    // This is the comparison of the whole text that fixes the order of the lines; the cases below
    // look lines up by their opening words.
    EXPECT_EQ(MatrixDescriptionText(IdentityMatrix),
              "Тождественное преобразование\n"
              "Перенос: (0, 0)\n"
              "Определитель 1: площади умножаются на 1, ориентация сохраняется\n"
              "Линейная часть = сдвиг вдоль X на 0·y · масштаб ×1 вдоль X и ×1 вдоль Y · поворот на 0° "
              "(слева направо: p' = p × M)");

    struct Case {
        const char* name;
        TMatrix matrix;
        const char* determinant;
        const char* decomposition;
    };
    // The translation is multiplied last, so it lands in row 2 unchanged as (1.5, −2). Placed
    // before the turn, it would be rotated by 40° as well.
    TMatrix parts;
    MultMatrix(ShearXMatrix(0.3), Rows(2, 0, 0, 0, -0.5, 0, 0, 0, 1), parts);
    MultMatrix(parts, RotationMatrix(40.0 / 180.0 * std::numbers::pi), parts);
    MultMatrix(parts, TranslationMatrix(1.5, -2), parts);
    // For the collapse onto a line, the rows (1, 2) and (2, 4) are parallel, so all images lie on
    // (1, 0) + t·(1, 2), which is y = 2·x − 2. The angle is atan2(2, 1) = 63.4349°. Areas use the
    // size of the determinant and orientation its sign, so −1 still multiplies areas by 1.
    const Case cases[] = {
        {"rotation by 90° about P", Rows(0, 1, 0, -1, 0, 0, 3, 1, 1),
         "Определитель 1: площади умножаются на 1, ориентация сохраняется",
         "Линейная часть = сдвиг вдоль X на 0·y · масштаб ×1 вдоль X и ×1 вдоль Y · поворот на 90° "
         "(слева направо: p' = p × M)"},
        {"a product of known parts", parts,
         "Определитель −1: площади умножаются на 1, ориентация меняется на зеркальную",
         "Линейная часть = сдвиг вдоль X на 0.3·y · масштаб ×2 вдоль X и ×−0.5 вдоль Y · поворот на 40° "
         "(слева направо: p' = p × M)"},
        {"scale along X", ScaleXMatrix(1.25),
         "Определитель 1.25: площади умножаются на 1.25, ориентация сохраняется",
         "Линейная часть = сдвиг вдоль X на 0·y · масштаб ×1.25 вдоль X и ×1 вдоль Y · поворот на 0° "
         "(слева направо: p' = p × M)"},
        {"collapse onto a line", Rows(1, 2, 0, 2, 4, 0, 1, 0, 1),
         "Определитель 0: плоскость сжимается в прямую y = 2·x − 2",
         "Линейная часть = сдвиг вдоль X на 2·y · масштаб ×2.23607 вдоль X и ×0 вдоль Y · поворот на "
         "63.4349° "
         "(слева направо: p' = p × M)"},
        {"collapse onto a vertical line", Rows(0, 3, 0, 0, -1, 0, 2, 0, 1),
         "Определитель 0: плоскость сжимается в прямую x = 2",
         "Линейная часть = сдвиг вдоль X на −0.333333·y · масштаб ×3 вдоль X и ×0 вдоль Y · поворот на 90° "
         "(слева направо: p' = p × M)"},
        {"collapse onto a point", Rows(0, 0, 0, 0, 0, 0, 3, 4, 1),
         "Определитель 0: плоскость сжимается в точку (3, 4)",
         "Линейная часть = сдвиг вдоль X на 0·y · масштаб ×0 вдоль X и ×0 вдоль Y · поворот на 0° "
         "(слева направо: p' = p × M)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = MatrixDescriptionText(c.matrix);
        EXPECT_EQ(Line(text, "Определитель"), c.determinant);
        EXPECT_EQ(Line(text, "Линейная часть"), c.decomposition);
    }
    // Only the matrix of known parts is checked here, since its translation line must show the
    // shift that was multiplied in last.
    EXPECT_EQ(Line(MatrixDescriptionText(parts), "Перенос"), "Перенос: (1.5, −2)");
}

// The whole text is compared, so these cases also require that a projective matrix gets no
// translation, determinant or decomposition lines.
TEST_F(MatrixTextsTest, ProjectiveMatricesAndTheirHorizon)
{
    struct Case {
        TMatrix matrix;
        const char* text;
    };
    // W is the point times the third column. For (0.5, 0, 1) it is 0.5x + 1, which vanishes at x =
    // −2; for (1, 2, 0) it is x + 2y, hence y = −0.5·x. The column (0, 0, 2) leaves W constant, so
    // there is no horizon and only a division by 2 remains.
    const Case cases[] = {
        {Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1),
         "Проективное преобразование: третий столбец (0.5, 0, 1), а не (0, 0, 1)\n"
         "Горизонт (точки, у которых W становится 0): x = −2"},
        {Rows(1, 0, 1, 0, 1, 2, 0, 0, 0),
         "Проективное преобразование: третий столбец (1, 2, 0), а не (0, 0, 1)\n"
         "Горизонт (точки, у которых W становится 0): y = −0.5·x"},
        {Rows(2, 0, 0, 0, 2, 0, 0, 0, 2),
         "Проективное преобразование: третий столбец (0, 0, 2), а не (0, 0, 1)\n"
         "Горизонта нет: у всех точек W = 2, и после деления на W матрица действует как M / 2"},
        // CurrentMatrix before the first load.
        {TMatrix{}, "Проективное преобразование: третий столбец (0, 0, 0), а не (0, 0, 1)\n"
                    "У всех точек W становится 0: вся плоскость уходит на горизонт"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MatrixDescriptionText(c.matrix), c.text);
    }
}

// Whatever the cells, from the limits of a double to the edge of the rounding
// allowance, every number in the text is a number.
TEST_F(MatrixTextsTest, EveryMatrixHasAText)
{
    // The extremes make products overflow or vanish in a double, for example 1e308 squared or
    // 5e-324 times 0.5. The values around 1 and 0 sit near the tolerance of the names, where a
    // kind may be accepted or rejected by a hair.
    const double cells[] = {0.0,      1.0,    -1.0,    0.5,     2.0,          3.0,        1e308,
                            -1.7e308, 1e-308, 5e-324,  1e-300,  1.0 + 1.5e-9, 1.0 - 1e-9, 1e-9,
                            2e-9,     -1e-9,  0.96593, 0.25882, -0.25882};
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(cells) - 1);
    // About four in five matrices are affine, so the longer descriptions get most of the trials
    // and the projective ones still get thousands.
    std::bernoulli_distribution affine(0.8);
    for (int i = 0; i < 20000; ++i) {
        TMatrix M;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                M(r, c) = cells[pick(random)];
        if (affine(random)) {
            // Only this cell is set, so the affine branch depends on a new TMatrix holding zeros
            // in the other two cells of the third column.
            M(2, 2) = 1.0;
        } else {
            for (int r = 0; r < 3; ++r)
                M(r, 2) = cells[pick(random)];
        }
        const std::string text = MatrixDescriptionText(M);
        // The texts are Russian, so these Latin fragments can come only from a number that was not
        // finite. ASSERT stops at the first bad text, which keeps one fault from printing
        // thousands of failures.
        for (const char* bad : {"∞", "nan", "inf", "NAN", "INF"})
            ASSERT_EQ(text.find(bad), std::string::npos) << bad << " in\n"
                                                         << text << "\nfor " << ::testing::PrintToString(M);
    }
}

// What the last press composed, factor by factor with their values.
TEST_F(MatrixTextsTest, LastPressNamesItsFactorsInOrder)
{
    struct Case {
        const char* name;
        std::vector<TPoint> figure;  // its first two vertices make edge 1
        std::function<TCommandPlan()> plan;
        const char* text;
    };
    // Edge 3 runs from (4, 0) straight up.
    const std::vector<TPoint> house{{0, 0}, {4, 5}, {4, 0}, {4, 5}, {5, 5}};
    const std::vector<TPoint> any{{2, 1}, {5, 5}};
    // Factors are listed in the order they act. For edge 3, T(−4, 0) brings its start to the
    // origin, the turn lays U on the Y axis, the step runs along Y, and the last two undo the
    // first two in reverse. Through the origin the translations drop out, and along a coordinate
    // axis the turns do too.
    const Case cases[] = {
        {"translation along edge 3", house,
         [] { return TranslationPlan(3, TranslationStep(Right), Inputs({}, 1, 3)); },
         "Последняя команда: перенос вдоль ребра 3 на +0.2 = T(−4, 0) · поворот U к оси Y · T(0, 0.2) · "
         "поворот от оси Y к U · T(4, 0), U = (0, 1)"},
        {"translation along X", any, [] { return TranslationPlan(0, TranslationStep(Left), Inputs({})); },
         "Последняя команда: перенос вдоль ОХ на −0.2 = T(−0.2, 0)"},
        {"scaling along OP", any,
         [] {
             return ScalingPlan(2, ScaleFactor(Right), Inputs({3, 4}));
         },
         "Последняя команда: масштаб вдоль ОP ×1.25 = поворот U к оси Y · масштаб вдоль Y ×1.25 · "
         "поворот от оси Y к U, P = (3, 4), U = (0.6, 0.8)"},
        {"scaling along Y", any, [] { return ScalingPlan(1, ScaleFactor(Left), Inputs({})); },
         "Последняя команда: масштаб вдоль ОY ×0.8 = масштаб вдоль Y ×0.8"},
        {"shear along X", any, [] { return ShearPlan(0, ShearStep(Left), Inputs({})); },
         "Последняя команда: сдвиг вдоль ОХ на −0.1 = сдвиг вдоль X на −0.1·y"},
        {"shear along edge 1", any, [] { return ShearPlan(3, ShearStep(Right), Inputs({})); },
         "Последняя команда: сдвиг вдоль ребра 1 на +0.1 = T(−2, −1) · поворот U к оси Y · сдвиг вдоль Y на "
         "0.1·x · "
         "поворот от оси Y к U · T(2, 1), U = (0.6, 0.8)"},
        {"reflection of the item ОХ", any, [] { return ReflectionPlan(0, Inputs({})); },
         "Последняя команда: отражение относительно ОY (пункт «Относ-но ОХ») = отражение x → −x"},
        {"reflection in vertex 2", any, [] { return ReflectionPlan(1, Inputs({}, 2)); },
         "Последняя команда: отражение относительно вершины 2 = T(−5, −5) · отражение (x, y) → (−x, −y) · "
         "T(5, 5)"},
        {"reflection in OP", any,
         [] {
             // P is shown as entered while U is its unit direction, so (0, −2) gives (0, −1): the
             // length goes and the sense stays.
             return ReflectionPlan(2, Inputs({0, -2}));
         },
         "Последняя команда: отражение относительно ОP = поворот U к оси Y · отражение x → −x · "
         "поворот от оси Y к U, P = (0, −2), U = (0, −1)"},
        {"rotation about the origin", any,
         [] { return RotationPlan(0, RotationDegrees(90, Right), Inputs({})); },
         "Последняя команда: поворот вокруг (0,0) на −90° = поворот на −90°"},
        {"rotation about P", any,
         [] {
             return RotationPlan(1, RotationDegrees(15, Left), Inputs({1, 2}));
         },
         "Последняя команда: поворот вокруг т. P на +15° = T(−1, −2) · поворот на 15° · T(1, 2), P = (1, 2)"},
        {"rotation about vertex 1", any,
         [] { return RotationPlan(2, RotationDegrees(-95, Left), Inputs({})); },
         "Последняя команда: поворот вокруг вершины 1 на −95° = T(−2, −1) · поворот на −95° · T(2, 1)"},
        {"an item outside the group", any, [] { return TranslationPlan(-1, 0.2, Inputs({})); },
         "Последняя команда: перенос: в группе не выбран пункт, матрицы не умножались"},
        {"reflection in OP with P at the origin", any,
         [] {
             // A P at the origin has no direction to normalise. The plan then has no factors, and
             // the text must say why instead of printing an empty product.
             return ReflectionPlan(2, Inputs({0, 0}));
         },
         "Последняя команда: отражение относительно ОP: P = (0, 0) не задаёт прямую, матрицы не умножались"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The figure must be set before c.plan() runs, because the vertex and edge items take
        // their coordinates from it. The third pair makes edge 3 from vertices 3 and 4 of the
        // house.
        SetFigure(c.figure, {{1, 2}, {2, 3}, {3, 4}});
        // The plan is only described here, never executed, so the text has to come from the plan
        // and not from CurrentMatrix.
        EXPECT_EQ(TLastAction::Command(c.plan()).Text(), c.text);
    }
}

TEST_F(MatrixTextsTest, OtherActionsReplaceTheLastPress)
{
    EXPECT_EQ(TLastAction().Text(), "");
    EXPECT_EQ(TLastAction::FigureLoaded("House.txt").Text(), "Загружена фигура House.txt");
    EXPECT_EQ(TLastAction::FigureLoaded("/home/ученик/фигуры/LetterF.txt").Text(),
              "Загружена фигура LetterF.txt");
    EXPECT_EQ(TLastAction::IdentityReset().Text(), "Единичная матрица");
    EXPECT_EQ(TLastAction::MatrixTyped(IdentityMatrix).Text(), "Матрица введена вручную");
    // Both actions lead to the same matrix, yet they must compare unequal, so equality has to take
    // the kind of action into account.
    EXPECT_NE(TLastAction::IdentityReset(), TLastAction::MatrixTyped(IdentityMatrix));
    EXPECT_NE(TLastAction::FigureLoaded("House.txt"), TLastAction::FigureLoaded("Square.txt"));

    // The press is kept as a value: what changes later does not change its text.
    SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
    // The plan takes vertex 1 at (2, 1), so its text contains T(−2, −1). Had the action looked the
    // vertex up again later, the figure set below would turn that into T(−7, −7).
    const TLastAction press = TLastAction::Command(RotationPlan(2, RotationDegrees(15, Left), Inputs({})));
    const std::string before = press.Text();
    Pressed(TranslationPlan(0, 1.0, Inputs({})));
    // Replacing the figure leaves a single vertex and no edges, so even the things the plan was
    // built from are gone when the text is asked for again.
    SetFigure({{7, 7}}, {});
    EXPECT_EQ(press.Text(), before);
}

// The protocol of steps shows a press and its factors side by side: the same
// words as the tooltip's line, in two parts.
TEST_F(MatrixTextsTest, APressInTwoPartsForTheProtocol)
{
    struct Case {
        const char* name;
        std::vector<TPoint> figure;
        std::function<TCommandPlan()> plan;
        const char* press;
        const char* factors;
    };
    const std::vector<TPoint> house{{0, 0}, {4, 5}, {4, 0}, {4, 5}, {5, 5}};
    const std::vector<TPoint> any{{2, 1}, {5, 5}};
    // P belongs to the press and U to the factors, so each half can be read alone, whereas the
    // tooltip's line puts both after the chain. A press that multiplied nothing explains itself in
    // the first half and leaves the second empty.
    const Case cases[] = {
        {"translation along edge 3", house,
         [] { return TranslationPlan(3, TranslationStep(Right), Inputs({}, 1, 3)); },
         "перенос вдоль ребра 3 на +0.2",
         "T(−4, 0) · поворот U к оси Y · T(0, 0.2) · поворот от оси Y к U · T(4, 0), U = (0, 1)"},
        {"scaling along OP", any,
         [] {
             return ScalingPlan(2, ScaleFactor(Right), Inputs({3, 4}));
         },
         "масштаб вдоль ОP ×1.25, P = (3, 4)",
         "поворот U к оси Y · масштаб вдоль Y ×1.25 · поворот от оси Y к U, U = (0.6, 0.8)"},
        {"rotation about P", any,
         [] {
             return RotationPlan(1, RotationDegrees(15, Left), Inputs({1, 2}));
         },
         "поворот вокруг т. P на +15°, P = (1, 2)", "T(−1, −2) · поворот на 15° · T(1, 2)"},
        {"reflection in vertex 2", any, [] { return ReflectionPlan(1, Inputs({}, 2)); },
         "отражение относительно вершины 2", "T(−5, −5) · отражение (x, y) → (−x, −y) · T(5, 5)"},
        {"an item outside the group", any, [] { return TranslationPlan(-1, 0.2, Inputs({})); },
         "перенос: в группе не выбран пункт, матрицы не умножались", ""},
        {"reflection in OP with P at the origin", any,
         [] {
             return ReflectionPlan(2, Inputs({0, 0}));
         },
         "отражение относительно ОP: P = (0, 0) не задаёт прямую, матрицы не умножались", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFigure(c.figure, {{1, 2}, {2, 3}, {3, 4}});
        // One plan is built and reused, so the free functions and the action are compared on the
        // same data.
        const TCommandPlan plan = c.plan();
        EXPECT_EQ(PressText(plan), c.press);
        EXPECT_EQ(FactorChainText(plan.Factors), c.factors);
        const TLastAction action = TLastAction::Command(plan);
        EXPECT_EQ(action.Kind(), TLastAction::TKind::Command);
        EXPECT_EQ(action.Words(), c.press);
        // The pointer is dereferenced on the next line, so a null must end the test here and not
        // crash it.
        ASSERT_NE(action.Plan(), nullptr);
        EXPECT_EQ(*action.Plan(), plan);
        EXPECT_EQ(action.Factors(), plan.Factors);
    }
}

// Every action says what its step was, as a list of factors, for whatever
// replays the steps.
TEST_F(MatrixTextsTest, EveryActionCarriesItsStep)
{
    const TMatrix typed = Irregular();
    struct Case {
        const char* name;
        TLastAction action;
        TLastAction::TKind kind;
        TFactorList factors;
        const char* words;
        const char* factorWords;
    };
    // No action and a loaded figure both carry an empty list, so a reader of the steps has to tell
    // them apart by Kind. A typed matrix and one from point pairs share the same kind of factor
    // and its words, and differ in Kind and in their own words.
    const Case cases[] = {
        {"nothing yet", TLastAction(), TLastAction::TKind::None, {}, "", ""},
        {"a load",
         TLastAction::FigureLoaded("/home/ученик/LetterF.txt"),
         TLastAction::TKind::FigureLoaded,
         {},
         "Загружена фигура LetterF.txt",
         ""},
        {"Начальная", TLastAction::IdentityReset(), TLastAction::TKind::IdentityReset, IdentityReplacement(),
         "Единичная матрица", "единичная матрица"},
        {"a typed matrix", TLastAction::MatrixTyped(typed), TLastAction::TKind::MatrixTyped,
         TypedMatrixReplacement(typed), "Матрица введена вручную", "введённая матрица"},
        {"a matrix from point pairs",
         TLastAction::MatrixFromPoints(typed, "(0, 0) → (1, 2); (1, 0) → (3, 2)"),
         TLastAction::TKind::MatrixFromPoints, TypedMatrixReplacement(typed),
         "Матрица по точкам: (0, 0) → (1, 2); (1, 0) → (3, 2)", "введённая матрица"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.action.Kind(), c.kind);
        // Only a command has a plan behind it. Code that calls Plan() on any other action must
        // expect null.
        EXPECT_EQ(c.action.Plan(), nullptr);
        EXPECT_EQ(c.action.Factors(), c.factors);
        EXPECT_EQ(c.action.Words(), c.words);
        EXPECT_EQ(FactorChainText(c.action.Factors()), c.factorWords);
    }
    // The typed matrix is the step: replaying it gives it back.
    CurrentMatrix = IdentityMatrix;
    // ApplyFactors works on the global CurrentMatrix, which is why it is given a known start
    // first. The comparison after it is exact, so the typed cells may not pick up any rounding on
    // the way.
    ApplyFactors(TLastAction::MatrixTyped(typed).Factors());
    EXPECT_EQ(CurrentMatrix, typed);
    // The words of both actions are the same because they do not quote the matrix, so equality has
    // to look at the matrix itself.
    EXPECT_NE(TLastAction::MatrixTyped(typed), TLastAction::MatrixTyped(IdentityMatrix));
}

// A field's tooltip: the exact value of its cell, what the matrix does, and the
// last action, one per line.
TEST_F(MatrixTextsTest, FieldTooltipPutsTheExactValueFirst)
{
    SetFigure({{2, 1}, {5, 5}}, {{1, 2}});
    const TCommandPlan plan = RotationPlan(0, RotationDegrees(15, Left), Inputs({}));
    // The same plan is pressed and then recorded, as the tooltip describes the matrix and the last
    // action separately and does not check that they belong together.
    const TMatrix M = Pressed(plan);
    const TLastAction last = TLastAction::Command(plan);
    // The first line gives the digits of the double in full, 0.9659258262890683, where prose would
    // round to 0.965926.
    EXPECT_EQ(MatrixFieldTooltipText(M, 0, 0, last),
              "0.9659258262890683\n"
              "Поворот на 15° вокруг (0, 0)\n"
              "Перенос: (0, 0)\n"
              "Определитель 1: площади умножаются на 1, ориентация сохраняется\n"
              "Линейная часть = сдвиг вдоль X на 0·y · масштаб ×1 вдоль X и ×1 вдоль Y · поворот на 15° "
              "(слева направо: p' = p × M)\n"
              "Последняя команда: поворот вокруг (0,0) на +15° = поворот на 15°");
    // Everything below the first line is the same for all fields, so it is computed once and
    // compared against each of the nine.
    const std::string shared = MatrixTooltipText(M, last);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The number in the trace runs from 0 to 8, row by row.
            SCOPED_TRACE(3 * r + c);
            EXPECT_EQ(MatrixFieldTooltipText(M, r, c, last), ExactNumberText(M(r, c)) + "\n" + shared);
        }
    // Cell (1, 0) holds −sin 15°. The exact value is written with an ASCII hyphen, unlike the
    // typographic minus of the prose lines, so the two formats must not be swapped.
    EXPECT_EQ(FirstLine(MatrixFieldTooltipText(M, 1, 0, last)), "-0.25881904510252074");
    // Before anything has been done there is no last line.
    EXPECT_EQ(MatrixTooltipText(IdentityMatrix, TLastAction()), MatrixDescriptionText(IdentityMatrix));
}

}  // namespace
