#pragma once

#include <optional>

#include "geometry/matrix.h"
#include "geometry/point.h"

// The algebra of TMatrix that the motion and the texts about a matrix share:
// the 3×3 determinant and the inverse, the linear part's eigen-directions and
// its polar split. All in long double, so that no product or quotient of
// finite cells overflows on the way; the callers round to doubles where they
// store. Points are row vectors (matrix.h), so an eigen-direction v satisfies
// v × L = λ·v.

// A matrix of long doubles, for work that a double's range cannot hold.
struct TWideMatrix {
    long double Cell[3][3] = {};
};

TWideMatrix Widened(const TMatrix& m);

// a × b, each cell summed from 0 in the order of MultMatrix.
TWideMatrix Product(const TWideMatrix& a, const TWideMatrix& b);

// The determinant of all three rows, and whether it is 0 as far as the cells'
// rounding can tell: |det| within a few units in the last place of a double of
// the sum of its six terms' sizes.
struct TDeterminant {
    long double Value = 0.0L;
    bool WithinRounding = true;
};
TDeterminant Determinant(const TWideMatrix& m);

// m⁻¹ from the cofactors, each divided by det, the determinant of m (not 0).
TWideMatrix Inverse(const TWideMatrix& m, long double det);

// The linear part of an affine matrix, rows (A, B) and (C, D), with what its
// rounding is judged against: Det = A·D − B·C, DetTerms = |A·D| + |B·C|, and
// Scale, its largest |cell|.
struct TLinearPart {
    long double A = 1.0L, B = 0.0L, C = 0.0L, D = 1.0L;
    long double Det = 1.0L;
    long double DetTerms = 1.0L;
    long double Scale = 1.0L;
};

// What L does to directions. Its eigenvalues are mean ± √disc, with
// mean = (A + D)/2, h = (A − D)/2 and disc = h² + B·C. Two numbers are taken
// for equal when they differ by noiseShare of the size of what they are
// computed from: L is Scalar when each cell is within noiseShare·Scale of
// mean·I; disc is 0 (Repeated) within noiseShare of h² + |B·C|.
struct TEigenDirections {
    enum class TKind { Scalar, Complex, Repeated, Distinct };
    TKind Kind = TKind::Complex;
    // The eigenvalue larger in size first; for Scalar and Repeated only the first.
    long double First = 0.0L;
    long double Second = 0.0L;
    TPlanePoint FirstDirection;   // of length 1; none for Scalar and Complex
    TPlanePoint SecondDirection;  // Distinct only
    // Equal to 1 within the rounding of what the eigenvalue is computed from;
    // for Repeated, trace 2 and determinant 1, each within its own terms'.
    bool FirstKept = false;
    bool SecondKept = false;
};
TEigenDirections EigenDirections(const TLinearPart& l, long double noiseShare);

// A linear part L of determinant det ≠ 0 as S × R: R the rotation nearest to
// L when det > 0, or the mirror nearest to it when det < 0, and S = L × R⁻¹,
// which is symmetric for that R (up to rounding: S01 and S10 may differ in
// their last digits).
//   rotation by Angle:          R = [[cos, sin], [−sin, cos]], Angle in (−π, π]
//   mirror, Angle = twice the angle of its line:
//                               R = [[cos, sin], [sin, −cos]] of Angle
struct TPolarSplit {
    bool Mirrors = false;
    long double Angle = 0.0L;
    long double S00 = 1.0L, S01 = 0.0L, S10 = 0.0L, S11 = 1.0L;
};
TPolarSplit PolarSplit(long double l00, long double l01, long double l10, long double l11, long double det);

// A symmetric stretch [[p, q], [q, r]] of determinant det as its two factors
// along two directions at right angles: First along the direction at Angle,
// Second = det / First across it; nothing when it is not positive definite.
struct TStretchAxes {
    long double First = 1.0L;
    long double Second = 1.0L;
    long double Angle = 0.0L;
};
std::optional<TStretchAxes> StretchAxes(long double p, long double q, long double r, long double det);
