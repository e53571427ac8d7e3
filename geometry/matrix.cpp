#include "geometry/matrix.h"

#include "geometry/fp_checks.h"

void MultMatrix(const TMatrix& A, const TMatrix& B, TMatrix& C)
{
    const TMatrix a = A;
    const TMatrix b = B;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum = CheckedAdd(sum, CheckedMul(a(i, k), b(k, j)));
            C(i, j) = sum;
        }
    }
}
