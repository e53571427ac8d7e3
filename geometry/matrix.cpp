/*
 * Multiplies matrices with checked arithmetic, compares them bit by bit, and judges whether one
 * flattens the plane by setting its determinant against a bound built from the same two products.
 */
#include "geometry/matrix.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/fp_checks.h"

bool SameBits(const TMatrix& a, const TMatrix& b)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::bit_cast<std::uint64_t>(a(r, c)) != std::bit_cast<std::uint64_t>(b(r, c)))
                return false;
    return true;
}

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

namespace {

// Units in the last place of a double that DeterminantRoundingBound allows.
constexpr long double DeterminantUlps = 4.0L;

}  // namespace

long double LinearDeterminant(const TMatrix& M)
{
    return static_cast<long double>(M(0, 0)) * M(1, 1) - static_cast<long double>(M(0, 1)) * M(1, 0);
}

long double DeterminantRoundingBound(const TMatrix& M)
{
    // Magnitudes are added, so products that cancel in the determinant still count: with four
    // cells of 1 the determinant is 0, but terms is 2 and the bound about 1.8E-15.
    const long double terms = std::fabs(static_cast<long double>(M(0, 0)) * M(1, 1)) +
                              std::fabs(static_cast<long double>(M(0, 1)) * M(1, 0));
    return DeterminantUlps * std::numeric_limits<double>::epsilon() * terms;
}

bool DeterminantWithinRounding(const TMatrix& M)
{
    // With an all-zero linear part both sides are 0, and only the "or equal" makes it count as
    // collapsed.
    return std::fabs(LinearDeterminant(M)) <= DeterminantRoundingBound(M);
}
