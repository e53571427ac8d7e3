#pragma once

#include "geometry/matrix.h"
#include "geometry/point.h"

// Every elementary matrix a step is made of. Each starts from IdentityMatrix
// and overwrites only the cells named; a point is a row vector, p' = p × M.

// [[1, 0, 0], [0, 1, 0], [Dx, Dy, 1]]: moves every point by (Dx, Dy).
TMatrix TranslationMatrix(double Dx, double Dy);
// [[Uy, Ux, 0], [−Ux, Uy, 0], [0, 0, 1]]: the rotation that carries U onto (0, 1).
TMatrix AlignToYMatrix(TPoint U);
// [[Uy, −Ux, 0], [Ux, Uy, 0], [0, 0, 1]]: its inverse, carrying (0, 1) back onto U.
TMatrix AlignFromYMatrix(TPoint U);

TMatrix ScaleXMatrix(double k);  // (0,0) = k
TMatrix ScaleYMatrix(double k);  // (1,1) = k
TMatrix ShearXMatrix(double S);  // (1,0) = S: x' = x + S·y
TMatrix ShearYMatrix(double S);  // (0,1) = S: y' = y + S·x
TMatrix NegateXMatrix();         // (0,0) = −1
TMatrix NegateXYMatrix();        // (0,0) = −1, (1,1) = −1

// [[c, s, 0], [−s, c, 0], [0, 0, 1]]: counter-clockwise by the angle whose
// cosine and sine are c and s.
TMatrix RotationMatrix(double c, double s);
// The same, with c = cos(angle) and s = sin(angle), each computed once.
TMatrix RotationMatrix(double angle);
