/*
 * Builds each 3×3 matrix by copying IdentityMatrix and overwriting a few cells, so the third
 * column stays (0, 0, 1) and a point's third coordinate stays 1 through a whole chain.
 */
#include "transforms/elementary_matrices.h"

#include <cmath>

TMatrix TranslationMatrix(double Dx, double Dy)
{
    TMatrix m = IdentityMatrix;
    m(2, 0) = Dx;
    m(2, 1) = Dy;
    return m;
}

TMatrix AlignToYMatrix(TPoint U)
{
    TMatrix m = IdentityMatrix;
    // U must have length 1, or the turn also scales. With U = (0.6, 0.8), U itself goes to x' =
    // 0.6·0.8 − 0.8·0.6 = 0, y' = 0.6·0.6 + 0.8·0.8 = 1.
    m(0, 0) = U.Y;
    m(0, 1) = U.X;
    m(1, 0) = -U.X;
    m(1, 1) = U.Y;
    return m;
}

TMatrix AlignFromYMatrix(TPoint U)
{
    TMatrix m = IdentityMatrix;
    // The transpose of AlignToYMatrix, which is its inverse only while U has length 1.
    m(0, 0) = U.Y;
    m(0, 1) = -U.X;
    m(1, 0) = U.X;
    m(1, 1) = U.Y;
    return m;
}

TMatrix ScaleXMatrix(double k)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = k;
    return m;
}

TMatrix ScaleYMatrix(double k)
{
    TMatrix m = IdentityMatrix;
    m(1, 1) = k;
    return m;
}

TMatrix ShearXMatrix(double S)
{
    TMatrix m = IdentityMatrix;
    m(1, 0) = S;
    return m;
}

TMatrix ShearYMatrix(double S)
{
    TMatrix m = IdentityMatrix;
    m(0, 1) = S;
    return m;
}

TMatrix NegateXMatrix()
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = -1.0;
    return m;
}

TMatrix NegateXYMatrix()
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = -1.0;
    m(1, 1) = -1.0;
    return m;
}

TMatrix RotationMatrix(double c, double s)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = c;
    m(0, 1) = s;
    m(1, 0) = -s;
    m(1, 1) = c;
    return m;
}

TMatrix RotationMatrix(double angle)
{
    return RotationMatrix(std::cos(angle), std::sin(angle));
}
