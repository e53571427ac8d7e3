#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "history/history.h"
#include "transforms/factors.h"

// Two ways to write the same product. The window's own is rows: p' = p × M,
// read left to right, each step multiplying on the right, the translation in
// the bottom row. Textbooks write columns: p' = M · p, read right to left;
// there every matrix is the transpose of the window's and each step's
// factors stand in the opposite order, the newest on the left. Only the
// writing changes: the states and their numbers are the same.
enum class TNotation { Rows, Columns };

TMatrix Transposed(const TMatrix& m);

// The matrix as the notation writes it: itself, or its transpose.
TMatrix WrittenMatrix(const TMatrix& m, TNotation notation);

// A step's factors in words in the notation's order, joined by " · ", with
// the frame's direction after them ("…, U = (0.6, 0.8)"); for rows exactly
// FactorChainText.
std::string WrittenFactorChain(const TFactorList& factors, TNotation notation);

// A step's product as the notation writes it: the matrix before the step,
// its factors' matrices in the written order (each as the notation writes
// it, with its FactorText), and the matrix after.
struct TWrittenFactor {
    std::string Name;
    TMatrix Matrix;
};
struct TWrittenStep {
    TMatrix Before;
    std::vector<TWrittenFactor> Factors;  // empty for a replacement and the first state
    TMatrix After;
};
// State i ≥ 1 of the history, which its step composed onto state i − 1.
TWrittenStep WrittenStep(const THistory& history, std::size_t state, TNotation notation);

// The written product evaluated as the notation reads it, one MultMatrix at a
// time: rows (((Before × F₁) × F₂) × …), columns (… × (F₂ × (F₁ × Before))).
// For a step of the window's composing, both give After bit for bit: a cell of
// Fᵀ × Mᵀ sums the same products in the same order as the cell of M × F.
TMatrix WrittenProduct(const TWrittenStep& step, TNotation notation);

// How the notation reads, for a header: "p' = p × M, читается слева направо"
// or "p' = M · p, читается справа налево".
std::string NotationReading(TNotation notation);
