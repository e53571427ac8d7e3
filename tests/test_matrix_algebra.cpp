// The algebra of TMatrix that the motion and the texts share: the 3×3
// determinant, the inverse, the eigen-directions of the linear part and its
// polar split, over a table of matrices and random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>

#include "geometry/matrix_algebra.h"

namespace {

using Wide = long double;
using TKind = TEigenDirections::TKind;

// The share of rounding noise that every EigenDirections call in these tests passes. It decides
// when nearly equal eigenvalues count as one: the table's identity that is off by 1e-12 has to
// come out as Scalar under it.
constexpr Wide NoiseShare = 1e-9L;

TWideMatrix Wide3(const TMatrix& m)
{
    return Widened(m);
}

// Cells in reading order, a row at a time. Points are row vectors multiplied from the left, so g
// and h hold the translation and c and f the projective terms.
TMatrix Rows(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return TMatrix{{{a, b, c}, {d, e, f}, {g, h, i}}};
}

// Maps (x, y) to (x·a + y·c + tx, x·b + y·d + ty). Affine(1, 0, 2.5, 1, 1, 1) takes (0, 2) to (0 +
// 5 + 1, 2 + 1) = (6, 3).
TMatrix Affine(double a, double b, double c, double d, double tx = 0.0, double ty = 0.0)
{
    return Rows(a, b, 0.0, c, d, 0.0, tx, ty, 1.0);
}

TLinearPart LinearOf(Wide a, Wide b, Wide c, Wide d)
{
    const Wide scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
    // After the cells come the determinant, the sum of the sizes of its two products, and the
    // largest cell. The sum stays large when the products cancel: 1, 2, 2, 4 gives determinant 0,
    // sum 8 and scale 4. The list is positional, so it has to follow the field order of
    // TLinearPart.
    return {a, b, c, d, a * d - b * c, std::fabs(a * d) + std::fabs(b * c), scale};
}

// The largest distance of a cell of a × b from the identity's.
Wide DistanceOfProductFromIdentity(const TWideMatrix& a, const TWideMatrix& b)
{
    const TWideMatrix p = Product(a, b);
    Wide largest = 0.0L;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            largest = std::max(largest, std::fabs(p.Cell[i][j] - (i == j ? 1.0L : 0.0L)));
    return largest;
}

// v × L − λ·v, its larger coordinate in size.
Wide EigenResidual(const TLinearPart& l, TPlanePoint v, Wide lambda)
{
    // The vector stands on the left, so X pairs with the first row (A, B) and Y with the second
    // (C, D). For the shear 1, 0, 2, 1 and λ = 1, the vector (1, 0) leaves 0, while (0, 1) maps to
    // (2, 1) and leaves 2.
    const Wide x = v.X * l.A + v.Y * l.C - lambda * v.X;
    const Wide y = v.X * l.B + v.Y * l.D - lambda * v.Y;
    return std::max(std::fabs(x), std::fabs(y));
}

struct DeterminantCase {
    const char* name;
    TMatrix matrix;
    Wide determinant;
    // True for the singular rows, whose determinant has to read as 0. The inverse test skips these
    // rows, so a new singular matrix needs the flag set.
    bool withinRounding;
};

// The cells are small and exactly representable, which is what lets the determinants be compared
// with no tolerance. The general one, expanded along its first row, gives 1·(0 − 24) − 2·(0 − 20)
// + 3·(0 − 5) = −24 + 40 − 15 = 1.
const DeterminantCase DeterminantCases[] = {
    {"the identity", IdentityMatrix, 1.0L, false},
    {"a translation", Affine(1, 0, 0, 1, 5, -7), 1.0L, false},
    {"scaling by 2 and 3", Affine(2, 0, 0, 3), 6.0L, false},
    {"a mirror in Y", Affine(-1, 0, 0, 1, 4, 0), -1.0L, false},
    {"a shear", Affine(1, 0, 2.5, 1, 1, 1), 1.0L, false},
    {"rows swapped", Rows(0, 1, 0, 1, 0, 0, 0, 0, 1), -1.0L, false},
    {"a projective one", Rows(2, 0, 1, 0, 1, 0, 0, 0, 1), 2.0L, false},
    {"a general one", Rows(1, 2, 3, 0, 1, 4, 5, 6, 0), 1.0L, false},
    {"two rows alike", Rows(1, 2, 3, 1, 2, 3, 0, 0, 1), 0.0L, true},
    {"the plane onto a line", Affine(1, 2, 2, 4, 3, 3), 0.0L, true},
    {"all zeros", TMatrix{}, 0.0L, true},
};

TEST(MatrixAlgebra, DeterminantOfAllThreeRows)
{
    for (const DeterminantCase& c : DeterminantCases) {
        SCOPED_TRACE(c.name);
        const TDeterminant det = Determinant(Wide3(c.matrix));
        // Small integers: exact.
        EXPECT_EQ(det.Value, c.determinant);
        EXPECT_EQ(det.WithinRounding, c.withinRounding);
    }
    // A determinant left by rounding alone reads as 0; one of the same size
    // from cells that hold it exactly does not.
    const double third = 1.0 / 3.0;
    // The double nearest 1/3 lies just below it, so three times it minus 1 is −2^−54, about
    // −5.6e-17, once computed in a long double wider than double. The value is kept as it is and
    // only the flag says that it means 0.
    EXPECT_TRUE(Determinant(Wide3(Affine(third, 1.0, 1.0, 3.0))).WithinRounding);
    EXPECT_NE(Determinant(Wide3(Affine(third, 1.0, 1.0, 3.0))).Value, 0.0L);
    // This determinant is 1e-60, far below the one flagged above, so no fixed threshold passes
    // both checks: the determinant has to be weighed against its own products.
    EXPECT_FALSE(Determinant(Wide3(Affine(1e-30, 0.0, 0.0, 1e-30))).WithinRounding);
}

TEST(MatrixAlgebra, InverseTimesTheMatrixIsTheIdentityWithinRounding)
{
    const Wide tolerance = 64 * std::numeric_limits<Wide>::epsilon();
    for (const DeterminantCase& c : DeterminantCases) {
        // The inverse divides by the determinant, so a singular matrix has none to check.
        if (c.withinRounding)
            continue;
        SCOPED_TRACE(c.name);
        const TWideMatrix a = Wide3(c.matrix);
        const TWideMatrix inverse = Inverse(a, Determinant(a).Value);
        // Both orders are checked, with the matrix on the left and then on the right of its
        // inverse.
        EXPECT_LE(DistanceOfProductFromIdentity(a, inverse), tolerance);
        EXPECT_LE(DistanceOfProductFromIdentity(inverse, a), tolerance);
    }
    // Random matrices of cells up to 10, projective ones among them, whose
    // determinant is well clear of 0 against their cells.
    std::mt19937 random(25);
    std::uniform_real_distribution<double> cell(-10.0, 10.0);
    int checked = 0;
    for (int n = 0; n < 2000; ++n) {
        TMatrix m;
        for (auto& row : m.Cell)
            for (double& v : row)
                v = cell(random);
        // Even draws become affine by taking the last column 0, 0, 1; odd draws keep all nine
        // random cells and so are projective.
        if (n % 2 == 0)
            m(0, 2) = m(1, 2) = 0.0, m(2, 2) = 1.0;
        const TWideMatrix a = Wide3(m);
        const TDeterminant det = Determinant(a);
        // A determinant near 0 would blow up the cells of the inverse and their rounding with
        // them, and the fixed tolerance below would no longer fit.
        if (std::fabs(det.Value) < 1.0L)
            continue;
        ++checked;
        SCOPED_TRACE("random matrix " + std::to_string(n));
        ASSERT_FALSE(det.WithinRounding);
        const TWideMatrix inverse = Inverse(a, det.Value);
        // Looser than for the table: a cofactor of cells up to 10 reaches 200, and over a
        // determinant as small as 1 so does a cell of the inverse. Products of up to 2000 then
        // have to cancel down to 0 or 1.
        ASSERT_LE(DistanceOfProductFromIdentity(a, inverse), 1e6L * tolerance);
        ASSERT_LE(DistanceOfProductFromIdentity(inverse, a), 1e6L * tolerance);
    }
    // Guards against the skip above quietly leaving too few matrices tested.
    EXPECT_GT(checked, 1000);
}

TEST(MatrixAlgebra, EigenDirectionsOfTheLinearPart)
{
    struct Case {
        const char* name;
        TLinearPart linear;
        TKind kind;
        // The expected eigenvalues, the larger in size first. Only Distinct has both compared;
        // Scalar and Repeated use the first, and Complex neither, so the zeros there are fillers.
        Wide first;
        Wide second;
        // Kept means an eigenvalue of 1, within the noise: vectors along that direction do not
        // move. An eigenvalue of −1 keeps the line but flips its vectors, so the half turn is not
        // kept.
        bool firstKept;
        bool secondKept;
    };
    const Wide pi = std::numbers::pi_v<Wide>;
    const Case cases[] = {
        {"the identity", LinearOf(1, 0, 0, 1), TKind::Scalar, 1, 0, true, false},
        {"the identity but for rounding", LinearOf(1 + 1e-12L, 0, 1e-12L, 1), TKind::Scalar, 1 + 5e-13L, 0,
         true, false},
        {"scaling by 2 everywhere", LinearOf(2, 0, 0, 2), TKind::Scalar, 2, 0, false, false},
        {"a half turn", LinearOf(-1, 0, 0, -1), TKind::Scalar, -1, 0, false, false},
        {"a turn by 90°", LinearOf(0, 1, -1, 0), TKind::Complex, 0, 0, false, false},
        {"a turn by 30°", LinearOf(std::cos(pi / 6), std::sin(pi / 6), -std::sin(pi / 6), std::cos(pi / 6)),
         TKind::Complex, 0, 0, false, false},
        {"a shear along X", LinearOf(1, 0, 2, 1), TKind::Repeated, 1, 0, true, false},
        {"a shear scaled by 3", LinearOf(3, 0, 1, 3), TKind::Repeated, 3, 0, false, false},
        {"scaling by 2 and by 1/2", LinearOf(2, 0, 0, 0.5L), TKind::Distinct, 2, 0.5L, false, false},
        {"scaling X by 3, Y kept", LinearOf(3, 0, 0, 1), TKind::Distinct, 3, 1, false, true},
        {"a mirror in Y, the kept direction first", LinearOf(-1, 0, 0, 1), TKind::Distinct, 1, -1, true,
         false},
        {"a symmetric stretch", LinearOf(2, 1, 1, 2), TKind::Distinct, 3, 1, false, true},
        {"a negative scale", LinearOf(-4, 0, 0, -1), TKind::Distinct, -4, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TEigenDirections e = EigenDirections(c.linear, NoiseShare);
        // Fatal, because the kind decides which of the remaining fields are worth reading.
        ASSERT_EQ(e.Kind, c.kind);
        EXPECT_EQ(e.FirstKept, c.firstKept);
        EXPECT_EQ(e.SecondKept, c.secondKept);
        if (c.kind == TKind::Complex)
            continue;
        EXPECT_NEAR(e.First, c.first, 1e-15L);
        // Under a scalar part each direction is an eigen-direction, so there is no particular one
        // to test.
        if (c.kind == TKind::Scalar)
            continue;
        EXPECT_NEAR(std::hypot(e.FirstDirection.X, e.FirstDirection.Y), 1.0L, 1e-18L);
        EXPECT_LE(EigenResidual(c.linear, e.FirstDirection, e.First), 1e-15L);
        // A repeated eigenvalue that is not scalar, as in a shear, has a single direction.
        if (c.kind == TKind::Repeated)
            continue;
        EXPECT_NEAR(e.Second, c.second, 1e-15L);
        EXPECT_GE(std::fabs(e.First), std::fabs(e.Second));
        EXPECT_NEAR(std::hypot(e.SecondDirection.X, e.SecondDirection.Y), 1.0L, 1e-18L);
        EXPECT_LE(EigenResidual(c.linear, e.SecondDirection, e.Second), 1e-15L);
    }

    // Random linear parts with real distinct eigenvalues: each direction is
    // mapped onto itself, scaled by its eigenvalue.
    std::mt19937 random(7);
    std::uniform_real_distribution<long double> cell(-5.0L, 5.0L);
    int distinct = 0;
    for (int n = 0; n < 2000; ++n) {
        const TLinearPart l = LinearOf(cell(random), cell(random), cell(random), cell(random));
        const TEigenDirections e = EigenDirections(l, NoiseShare);
        const Wide h = (l.A - l.D) / 2;
        // The eigenvalues are (A + D)/2 ± √disc. For 2, 1, 1, 2, h is 0 and disc is 1, which gives
        // 2 ± 1, that is 3 and 1. A negative disc means no real eigenvalue.
        const Wide disc = h * h + l.B * l.C;
        SCOPED_TRACE("random linear part " + std::to_string(n));
        // Continuous draws are not expected to land within the noise of disc = 0, so Scalar and
        // Repeated do not appear here.
        ASSERT_EQ(e.Kind, disc < 0 ? TKind::Complex : TKind::Distinct);
        if (e.Kind != TKind::Distinct)
            continue;
        ++distinct;
        ASSERT_GE(std::fabs(e.First), std::fabs(e.Second));
        // The product of the eigenvalues is the determinant, which checks the pair without solving
        // for them again.
        ASSERT_NEAR(e.First * e.Second, l.Det, 1e-15L * (1 + std::fabs(l.Det)));
        ASSERT_LE(EigenResidual(l, e.FirstDirection, e.First), 1e-14L);
        ASSERT_LE(EigenResidual(l, e.SecondDirection, e.Second), 1e-14L);
    }
    EXPECT_GT(distinct, 500);
}

// S × R for the split, R the rotation or the mirror it names.
void ExpectSplitComposes(const TPolarSplit& split, Wide l00, Wide l01, Wide l10, Wide l11)
{
    const Wide c = std::cos(split.Angle), s = std::sin(split.Angle);
    const Wide r00 = c, r01 = s;
    // A mirror has the second row of the turn negated, which makes its determinant −1 and its line
    // lie at half the angle. With angle π/2 the rows are (0, 1) and (1, 0), which swap x and y:
    // the mirror in y = x.
    const Wide r10 = split.Mirrors ? s : -s, r11 = split.Mirrors ? -c : c;
    const Wide size = std::max({std::fabs(l00), std::fabs(l01), std::fabs(l10), std::fabs(l11)});
    const Wide tolerance = 1e-17L * size;
    EXPECT_NEAR(split.S00 * r00 + split.S01 * r10, l00, tolerance);
    EXPECT_NEAR(split.S00 * r01 + split.S01 * r11, l01, tolerance);
    EXPECT_NEAR(split.S10 * r00 + split.S11 * r10, l10, tolerance);
    EXPECT_NEAR(split.S10 * r01 + split.S11 * r11, l11, tolerance);
    // The stretch is symmetric and positive: its factors are those of a stretch.
    EXPECT_NEAR(split.S01, split.S10, tolerance);
    const Wide det = l00 * l11 - l01 * l10;
    // StretchAxes takes a single off-diagonal cell, so the two, equal but for rounding, are
    // averaged. R has determinant ±1, so the stretch has the size of the whole determinant.
    const std::optional<TStretchAxes> axes =
        StretchAxes(split.S00, (split.S01 + split.S10) / 2, split.S11, std::fabs(det));
    // Must stay fatal, since the lines below dereference the optional. It leaves only this helper;
    // the caller has to look for the failure itself.
    ASSERT_TRUE(axes.has_value());
    EXPECT_GT(axes->First, 0.0L);
    EXPECT_GT(axes->Second, 0.0L);
    EXPECT_NEAR(axes->First * axes->Second, std::fabs(det), 1e-16L * (1 + std::fabs(det)));
    // The stretch along the first axis is its first factor.
    const Wide ax = std::cos(axes->Angle), ay = std::sin(axes->Angle);
    // For a unit vector a along an axis, a × S × aᵀ is the factor of that axis, so this ties the
    // angle to First and not to Second.
    EXPECT_NEAR(ax * (ax * split.S00 + ay * split.S10) + ay * (ax * split.S01 + ay * split.S11), axes->First,
                tolerance);
}

TEST(MatrixAlgebra, PolarSplitIsAStretchTimesATurnOrAMirror)
{
    const Wide pi = std::numbers::pi_v<Wide>;
    struct Case {
        const char* name;
        Wide l00, l01, l10, l11;
        bool mirrors;
        // Compared as a plain number, not modulo a full turn: the half turn has to give π, and −π
        // would fail.
        Wide angle;  // the turn, or twice the angle of the mirror's line
        // The larger factor comes first, so scaling by 2 and 3 expects 3, then 2.
        Wide stretchFirst, stretchSecond;
    };
    const Case cases[] = {
        {"the identity", 1, 0, 0, 1, false, 0, 1, 1},
        {"a turn by 90°", 0, 1, -1, 0, false, pi / 2, 1, 1},
        {"a turn by −90°", 0, -1, 1, 0, false, -pi / 2, 1, 1},
        {"a half turn", -1, 0, 0, -1, false, pi, 1, 1},
        {"scaling by 2 and 3", 2, 0, 0, 3, false, 0, 3, 2},
        {"a mirror in Y", -1, 0, 0, 1, true, pi, 1, 1},
        {"a mirror in X", 1, 0, 0, -1, true, 0, 1, 1},
        {"a mirror in y = x", 0, 1, 1, 0, true, pi / 2, 1, 1},
        {"a turn by 90° scaled by 2", 0, 2, -2, 0, false, pi / 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPolarSplit split = PolarSplit(c.l00, c.l01, c.l10, c.l11, c.l00 * c.l11 - c.l01 * c.l10);
        EXPECT_EQ(split.Mirrors, c.mirrors);
        EXPECT_NEAR(split.Angle, c.angle, 1e-18L);
        ExpectSplitComposes(split, c.l00, c.l01, c.l10, c.l11);
        const std::optional<TStretchAxes> axes = StretchAxes(
            split.S00, (split.S01 + split.S10) / 2, split.S11, std::fabs(c.l00 * c.l11 - c.l01 * c.l10));
        ASSERT_TRUE(axes.has_value());
        // Only the factors are compared here: with equal ones, as in a pure turn, any direction is
        // an axis and the angle means nothing.
        EXPECT_NEAR(axes->First, c.stretchFirst, 1e-18L);
        EXPECT_NEAR(axes->Second, c.stretchSecond, 1e-18L);
    }
    // A stretch that is not positive has no axes.
    EXPECT_FALSE(StretchAxes(-1, 0, -2, 2).has_value());
    // The cells are those of the identity, yet the determinant passed in is 0, and that alone has
    // to rule out the axes.
    EXPECT_FALSE(StretchAxes(1, 0, 1, 0).has_value());

    std::mt19937 random(11);
    std::uniform_real_distribution<long double> cell(-5.0L, 5.0L);
    for (int n = 0; n < 1000; ++n) {
        const Wide l00 = cell(random), l01 = cell(random), l10 = cell(random), l11 = cell(random);
        const Wide det = l00 * l11 - l01 * l10;
        // Keeps nearly singular parts out, where rounding weighs too much for the tight tolerances
        // of the split.
        if (std::fabs(det) < 0.01L)
            continue;
        SCOPED_TRACE("random linear part " + std::to_string(n));
        const TPolarSplit split = PolarSplit(l00, l01, l10, l11, det);
        // The sign of the determinant alone tells a mirror from a turn.
        EXPECT_EQ(split.Mirrors, det < 0);
        ExpectSplitComposes(split, l00, l01, l10, l11);
        // Stops at the first bad draw instead of reporting up to a thousand. The check covers the
        // whole test so far, so a failure in the table above also ends this loop after its first
        // tested draw.
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

}  // namespace
