#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "geometry/matrix.h"
#include "history/history.h"
#include "history/notation.h"

// The protocol of steps: the history as the rows of a list, each built only
// when it is shown. Row 0 is the first state (the load); when old steps were
// dropped, row 1 says which (the gap) and the kept states follow it; without
// a gap, row i is state i.

struct TProtocolRow {
    bool Gap = false;
    std::size_t State = 0;         // the state the row shows; not for the gap
    std::uint64_t Number = 0;      // the step's number, 0 for the first state; the gap: its first step
    std::uint64_t LastNumber = 0;  // the gap: its last step
    bool Current = false;          // the state the window shows
    // What was done (TLastAction::Words), "Начало: фигура не загружена" for a
    // window that loaded none; the gap: which steps were dropped and why.
    std::string Words;
    // The step's factors with their values (FactorChainText); empty for the
    // first state and the gap.
    std::string Factors;
    TMatrix Matrix;  // the matrix after the step
};

std::size_t ProtocolRowCount(const THistory& history);
std::size_t ProtocolRowOfState(const THistory& history, std::size_t state);
// The state a row shows; none for the gap.
std::optional<std::size_t> ProtocolStateOfRow(const THistory& history, std::size_t row);
// Row i, for i below ProtocolRowCount, its factors and matrix as the
// notation writes them (WrittenFactorChain, WrittenMatrix).
TProtocolRow ProtocolRow(const THistory& history, std::size_t row, TNotation notation = TNotation::Rows);

// A matrix in one line, row by row, its rows separated by " | ": cells as
// the panel rounds them (FormatNumber), or exact (ExactNumberText).
std::string RoundedMatrixLine(const TMatrix& m);
std::string ExactMatrixLine(const TMatrix& m);

// The whole row in one line, as a screen reader reads it: "3. перенос вдоль
// ОХ на +0.2; множители: T(0.2, 0); матрица: 1.00 0.00 0.00 | 0.00 1.00 0.00
// | 0.20 0.00 1.00; текущее состояние"; the gap is its words.
std::string ProtocolRowText(const TProtocolRow& row);

// The exact matrix after the step, for the pointer and screen readers:
// "Матрица после шага, точно: 1 0 0 | 0 1 0 | 0.2 0 1"; empty for the gap.
std::string ProtocolRowExactText(const TProtocolRow& row);
