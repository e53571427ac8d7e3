/*
 * Reads the affine cells of a matrix into long double once, together with the magnitudes that
 * rounding is judged against, then answers questions about them and puts points, directions and
 * lines into words. ReadAffine comes first, because the comparisons and FixedPoint work on its
 * result. Lines go through MakeLine before LineText, which relies on noise having been removed
 * from the slope.
 */
#include "transforms/matrix_reading.h"
#include "geometry/words.h"

#include <algorithm>
#include <cmath>

namespace MatrixReading {

Real Unsigned(double v)
{
    return v == 0.0 ? 0.0L : v;
}

Affine ReadAffine(const TMatrix& M)
{
    // Initialised by position, so the order must follow the struct's; the zeros hold places for
    // the magnitudes computed from the cells below.
    Affine m{Unsigned(M(0, 0)),
             Unsigned(M(0, 1)),
             Unsigned(M(1, 0)),
             Unsigned(M(1, 1)),
             {Unsigned(M(2, 0)), Unsigned(M(2, 1))},
             0.0L,
             0.0L,
             LinearDeterminant(M),
             0.0L,
             DeterminantWithinRounding(M)};
    m.LinearScale = std::max({std::fabs(m.A), std::fabs(m.B), std::fabs(m.C), std::fabs(m.D)});
    m.TranslationScale = std::max({m.LinearScale, std::fabs(m.T.X), std::fabs(m.T.Y)});
    // Sum of sizes before cancellation: a determinant near 0 can still carry the rounding of large
    // products.
    m.DetTerms = std::fabs(m.A * m.D) + std::fabs(m.B * m.C);
    return m;
}

bool Near(Real x, Real y, Real scale)
{
    // With scale 0 only equal values pass; a NaN never does.
    return std::fabs(x - y) <= NoiseShare * scale;
}

bool LinearIs(const Affine& m, Real a, Real b, Real c, Real d)
{
    const Real s = m.LinearScale;
    return Near(m.A, a, s) && Near(m.B, b, s) && Near(m.C, c, s) && Near(m.D, d, s);
}

bool TranslationIs(const Affine& m, TPlanePoint t)
{
    return Near(m.T.X, t.X, m.TranslationScale) && Near(m.T.Y, t.Y, m.TranslationScale);
}

TPlanePoint Oriented(TPlanePoint u)
{
    // The threshold is absolute, so u should have length about 1: (−0.6, 0.8) becomes (0.6, −0.8).
    const bool flip = std::fabs(u.X) <= NoiseShare ? u.Y < 0 : u.X < 0;
    return flip ? TPlanePoint{-u.X, -u.Y} : u;
}

std::string Point(TPlanePoint p, Real scale)
{
    return ProsePoint(WithoutNoise(p.X, scale), WithoutNoise(p.Y, scale));
}

std::string Term(Real coefficient, const std::string& variable)
{
    const std::string number = ProseNumber(coefficient);
    // Compares the printed text, so a coefficient that merely rounds to 1 also drops its factor.
    if (number == "1")
        return variable;
    if (number == "−1")
        return "−" + variable;
    return number + "·" + variable;
}

std::string Added(Real v)
{
    if (v == 0.0L)
        return "";
    return (v > 0 ? " + " : " − ") + ProseNumber(std::fabs(v));
}

Line MakeLine(Real alpha, Real beta, Real gamma, Real scale)
{
    // Alpha and beta must not both be 0. Unit length makes beta comparable with NoiseShare; 2·x −
    // y = 0 gives slope 2, offset 0.
    const Real length = std::hypot(alpha, beta);
    alpha /= length;
    beta /= length;
    gamma /= length;
    if (std::fabs(beta) <= NoiseShare)
        return {true, 0.0L, WithoutNoise(-gamma / alpha, scale)};
    return {false, WithoutNoise(-alpha / beta, 1.0L), WithoutNoise(-gamma / beta, scale)};
}

std::string LineText(const Line& line)
{
    if (line.Vertical)
        return "x = " + ProseNumber(line.Offset);
    if (line.Slope == 0.0L)
        return "y = " + ProseNumber(line.Offset);
    return "y = " + Term(line.Slope, "x") + Added(line.Offset);
}

std::string DirectionWords(TPlanePoint u)
{
    if (std::fabs(u.Y) <= NoiseShare)
        return Say(Word("Words", "вдоль X"));
    if (std::fabs(u.X) <= NoiseShare)
        return Say(Word("Words", "вдоль Y"));
    const TPlanePoint o = Oriented(u);
    return Say(Word("Words", "вдоль %1"), {ProsePoint(o.X, o.Y)});
}

TPlanePoint FixedPoint(const Affine& m)
{
    // Solves p × (I − L) = T by the inverse 2×2 matrix, so no eigenvalue of L may be 1. Doubling
    // with T = (−1, −1) has det 1 and gives (1, 1).
    const Real det = (1.0L - m.A) * (1.0L - m.D) - m.B * m.C;
    return {(m.T.X * (1.0L - m.D) + m.C * m.T.Y) / det, ((1.0L - m.A) * m.T.Y + m.B * m.T.X) / det};
}

}  // namespace MatrixReading
