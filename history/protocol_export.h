#pragma once

#include <optional>
#include <string>

#include "history/history.h"
#include "history/notation.h"

// The protocol for a worksheet: every row of the protocol in order, each step
// with the matrices of its factors and the product it left, with the exact
// value of every cell (ExactNumberText), in the order p' = p × M, so that
// M_k = M_{k−1} × F_1 × … × F_n. A replacement (the identity, a typed matrix)
// is its own product. The gap, if any, is said where it is; the current state
// is marked when undone steps follow it.
//
// In column notation (history/notation.h) every matrix is the transpose and
// each product is written the other way round, M_k = F_n · … · F_1 · M_{k−1};
// the text says at its top which notation it uses.

// The task open while the protocol is exported, so that a learner hands in
// the worked solution with what was asked: the title and the statement,
// written before everything else, and the result ("Цель достигнута за 3
// шага", "Цель не достигнута"), written after the last step; each already
// in the window's language. An empty statement is left out. Without a task
// the text is the protocol alone.
struct TProtocolTask {
    std::string Title;
    std::string Statement;
    std::string Result;
};

// A LaTeX fragment for a document with amsmath: each step a line of text and
// a display of pmatrix (MatrixAsLatexText). The words are escaped for LaTeX;
// the signs −, ×, ·, ° and → are written in math mode, the Cyrillic as it is
// (UTF-8, for a document that sets up Russian).
std::string ProtocolLatexText(const THistory& history, TNotation notation = TNotation::Rows,
                              const std::optional<TProtocolTask>& task = std::nullopt);

// Markdown: each step a heading and its matrices as tables with the columns
// X', Y', W'.
std::string ProtocolMarkdownText(const THistory& history, TNotation notation = TNotation::Rows,
                                 const std::optional<TProtocolTask>& task = std::nullopt);
