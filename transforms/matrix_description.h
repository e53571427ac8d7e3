#pragma once

#include <string>

#include "geometry/matrix.h"

// What a matrix does to the plane, in words, for the matrix fields' tooltips.
// Points are row vectors, p' = p × M (geometry/matrix.h).

// The linear part L (the upper-left 2×2 block) of an affine matrix as one
// standard product: the translate–rotate–scale–skew decomposition of 2D
// transform matrices, read for row vectors, where the left factor acts first:
//
//   M = ShearXMatrix(Shear) × diag(ScaleX, ScaleY, 1) × RotationMatrix(Angle)
//       × TranslationMatrix(M(2,0), M(2,1))
//
// that is a shear along X (x' = x + Shear·y), then the scales along X and Y,
// then a turn by Angle about the origin, then the translation. The first row
// of L gives ScaleX ≥ 0 and Angle in (−π, π]; ScaleY = det L / ScaleX has the
// sign of the determinant, so a mirroring shows as a negative ScaleY. When the
// first row is zero, ScaleX and Shear are 0 and the second row gives Angle and
// ScaleY. A cell of −0 counts as 0. In long double, so that no cell of a
// double overflows on the way.
struct TLinearParts {
    long double Shear = 0.0L;
    long double ScaleX = 0.0L;
    long double ScaleY = 0.0L;
    long double Angle = 0.0L;  // radians
};

TLinearParts DecomposeLinear(const TMatrix& M);

// UTF-8 lines separated by "\n", numbers with up to six significant digits,
// angles in degrees; a cell of −0 counts as 0.
//
// An affine matrix (third column exactly 0, 0, 1): its plain name when it is
// exactly one kind ("Тождественное преобразование", "Перенос на (0.2, 0)",
// "Поворот на 15° вокруг (1, 2)", "Отражение относительно точки (1, 2)",
// "Отражение относительно оси Y", "Отражение относительно прямой y = 2·x",
// "Масштаб ×2 относительно (1, 1)", "Масштаб ×1.25 вдоль X, неподвижна
// прямая x = 0", "Сдвиг вдоль X: x' = x + 0.1·y", …); then the translation;
// the determinant and what it means; the decomposition above.
//
// "Exactly one kind" allows for rounding: each cell of the linear part may
// differ from the kind's by NoiseShare (prose_number.h) of the largest cell of
// the linear part, and each cell of the translation by NoiseShare of the
// largest of that and of the translation's cells. What a kind keeps, it keeps
// within the rounding of its own terms, whatever the largest cell: a shear
// has N = L − I of trace 0 within NoiseShare of |a| + |d| + 2 and determinant
// 1 within NoiseShare of |a·d| + |b·c|; a scale that keeps a direction has the
// determinant of its other scale within that same share. A matrix within the
// allowance of the identity but not equal to it is named "Тождественное
// преобразование (с точностью до округления)", so that the exact values behind
// it make sense. A scale that a name states and that six digits would show as
// ×1 or ×−1 without being exactly that is written with its exact text
// ("Масштаб ×1.00000001 вдоль X, …").
//
// The determinant is 0 exactly when it is within its own rounding
// (DeterminantWithinRounding, geometry/matrix.h); a singular matrix has no
// plain name, and the determinant line says onto what the plane collapses.
// In the decomposition each factor reads as 0 only within the rounding of
// what it is computed from: ScaleY when the determinant does (and ScaleX is
// not 0), Shear within NoiseShare of |second row| / ScaleX, Angle within
// NoiseShare of π; ScaleX only when the first row is zero.
//
// Any other matrix is projective: the text says so and gives the horizon, the
// line of the points whose W becomes 0, when there is one.
std::string MatrixDescriptionText(const TMatrix& M);

// The kind of the whole matrix in one line, for what is said after a step:
// its plain name when it has one (as MatrixDescriptionText's first line);
// "Вырожденное преобразование: плоскость сжимается в прямую y = 2·x" (or "в
// точку (1, 2)") for a singular one; "Аффинное преобразование общего вида,
// определитель 0.9" for any other affine one; the first line of the
// projective text for a projective one.
std::string MatrixKindText(const TMatrix& M);
