#pragma once

#include <string>

#include "geometry/matrix.h"

// The matrix as text for other programs, with the exact value of every cell
// (ExactNumberText), row by row as the window shows it.

// Three lines, the cells of a row separated by tabs, each line ended by "\n".
std::string MatrixAsTabSeparatedText(const TMatrix& m);

// A LaTeX pmatrix: "\begin{pmatrix}", the rows with " & " between cells and
// " \\" between rows, "\end{pmatrix}". A cell whose exact text has a power of
// ten is written in LaTeX's own terms: "1E-320" as "1 \cdot 10^{-320}",
// "6.123233995736766E-17" as "6.123233995736766 \cdot 10^{-17}".
std::string MatrixAsLatexText(const TMatrix& m);

// One exact number in LaTeX's terms, as the pmatrix writes its cells.
std::string NumberAsLatexText(double v);
