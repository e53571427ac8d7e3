#pragma once

#include <string>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "transforms/prose_number.h"

// An affine matrix as the texts that explain it read it, and the rounding
// rules they judge it by: the matrix in words (matrix_description.h) and what
// the picture draws of it (matrix_invariants.h) share them, so that the two
// never disagree on what a matrix is. In long double, so that no product or
// quotient of finite cells overflows on the way.
namespace MatrixReading {

using Real = long double;

// The linear part L, whose rows are (A, B) and (C, D), and the translation T,
// so that x' = A·x + C·y + Tx and y' = B·x + D·y + Ty.
struct Affine {
    Real A, B, C, D;
    TPlanePoint T;
    Real LinearScale;       // the largest |cell| of L
    Real TranslationScale;  // the largest of that and of |Tx|, |Ty|
    Real Det;
    Real DetTerms;  // |A·D| + |B·C|, the size of what the determinant is computed from
    bool Singular;  // the determinant is within its own rounding
};

// −0 counts as 0: no word depends on the sign of a zero cell.
Real Unsigned(double v);

Affine ReadAffine(const TMatrix& M);

// |x − y| within NoiseShare of scale.
bool Near(Real x, Real y, Real scale);

// Each cell of L within NoiseShare of the largest cell of L from the one given.
bool LinearIs(const Affine& m, Real a, Real b, Real c, Real d);

// Each cell of T within NoiseShare of the translation's scale from t.
bool TranslationIs(const Affine& m, TPlanePoint t);

// A direction up to its sign, turned to point to positive X (or up, when it
// is vertical), so that the same line always reads the same.
TPlanePoint Oriented(TPlanePoint u);

// "(x, y)", each coordinate 0 within NoiseShare of scale.
std::string Point(TPlanePoint p, Real scale);

// coefficient·variable, the coefficient 1 left out: "x", "−x", "0.5·x".
std::string Term(Real coefficient, const std::string& variable);

// " + v" or " − |v|", nothing for 0.
std::string Added(Real v);

// The line alpha·x + beta·y + gamma = 0 in its school form: "x = 2", "y = 0",
// "y = 2·x", "y = 1.33333·x − 1.66667"; scale is the size of the lengths
// involved, against which an offset is noise.
struct Line {
    bool Vertical = false;
    Real Slope = 0.0L;  // y = Slope·x + Offset, or x = Offset
    Real Offset = 0.0L;
};

Line MakeLine(Real alpha, Real beta, Real gamma, Real scale);
std::string LineText(const Line& line);

// "вдоль X", "вдоль Y", "вдоль (0.6, 0.8)".
std::string DirectionWords(TPlanePoint u);

// The point C that the matrix keeps in place, C × L + T = C; only for a
// linear part without the eigenvalue 1, where it is unique.
TPlanePoint FixedPoint(const Affine& m);

}  // namespace MatrixReading
