#pragma once

#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/point.h"

// The matrix from point pairs: which M takes these points there. With row
// vectors, [sᵢ 1] × M = wᵢ·[tᵢ 1] for every pair:
//   three pairs  the affine M (third column (0, 0, 1), every wᵢ = 1);
//   four pairs   the projective M, normalised so that M(2,2) = 1 where the
//                origin does not go to infinity (else the third column's
//                largest cell is 1).
// Both are solved on the differences from the first pair, in long double, so
// that a map the pairs give exactly (a translation, the unit points) comes out
// exactly, and coordinates near either end of the doubles' range neither
// overflow nor vanish on the way.

struct TPointPair {
    TPoint Source;  // s: the point
    TPoint Target;  // t: where it should go
};

// Three points count as collinear when |(b − a) × (c − a)| ≤ 10⁻¹² × (the
// longest side)²: the test is the same at any scale.
inline constexpr double CollinearTolerance = 1e-12;
bool Collinear(const TPoint& a, const TPoint& b, const TPoint& c);

struct TPairsSolution {
    // There is a matrix: the pairs are 3 or 4 and not degenerate.
    bool Solved = false;
    TMatrix Matrix;
    // Solved, yet the image collapses to a line (three pairs whose targets
    // are collinear): the determinant is 0.
    bool Singular = false;
    // Why there is no matrix, naming the points, or, for a singular one,
    // that its image is degenerate; empty otherwise.
    std::string Message;
};

// Three pairs give the affine map, four the projective one; any other count
// is no map ("Нужно 3 или 4 пары точек").
TPairsSolution SolvePointPairs(const std::vector<TPointPair>& pairs);

// The equations that were solved, with the numbers substituted, as a LaTeX
// aligned block: two a pair, x′ = x·m₁₁ + y·m₂₁ + m₃₁ and y′ = x·m₁₂ + y·m₂₂ + m₃₂
// for three pairs; for four, each side times the pair's W, x·m₁₃ + y·m₂₃ + 1.
std::string PairsSystemLatexText(const std::vector<TPointPair>& pairs);

// The pairs in words, exact: "(0, 0) → (1, 2); (1, 0) → (3, 2); (0, 1) → (1, 4)".
std::string PairsText(const std::vector<TPointPair>& pairs);
