#pragma once

// One 3×3 transformation in homogeneous coordinates.
//
// Points are row vectors: a point p = [X Y W] becomes p' = p × M, that is
// p'_j = p_0·M(0,j) + p_1·M(1,j) + p_2·M(2,j). The translation of an affine
// matrix therefore stands in row 2, cells (2,0) and (2,1), and its third column
// is (0, 0, 1). Applying M first and X after it is the product M × X, so the
// accumulated matrix grows by multiplication on the right.
struct TMatrix {
    double Cell[3][3] = {};  // row r, column c, both from 0

    double& operator()(int r, int c) { return Cell[r][c]; }
    double operator()(int r, int c) const { return Cell[r][c]; }

    friend bool operator==(const TMatrix&, const TMatrix&) = default;
};

inline constexpr TMatrix IdentityMatrix{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

// Whether two matrices are the same in every bit of every cell: 0 and −0
// differ, a not-a-number equals the same not-a-number.
bool SameBits(const TMatrix& a, const TMatrix& b);

// C := A × B. Both operands are copied before C is written, so C may be A or B.
// Each cell is summed from 0 as A(i,0)·B(0,j) + A(i,1)·B(1,j) + A(i,2)·B(2,j),
// in that order; an overflow is the floating-point error, not an infinity.
void MultMatrix(const TMatrix& A, const TMatrix& B, TMatrix& C);

// The determinant of the linear part (the upper-left 2×2 block, rows (a, b) and
// (c, d)), a·d − b·c, in long double, where no product of two cells overflows
// or underflows.
long double LinearDeterminant(const TMatrix& M);

// What rounding alone can leave in that determinant: a few units in the last
// place of a double of |a·d| + |b·c|, as much as cells rounded once or twice
// carry into it.
long double DeterminantRoundingBound(const TMatrix& M);

// |LinearDeterminant(M)| ≤ DeterminantRoundingBound(M): as far as its cells can
// tell, the matrix collapses the plane, and its determinant reads as 0. A
// determinant above the bound is never taken for 0, however large the cells.
bool DeterminantWithinRounding(const TMatrix& M);
