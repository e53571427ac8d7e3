#pragma once

#include <string>

#include "geometry/matrix.h"
#include "transforms/commands.h"

// The texts behind the window's numbers: the tooltips of the nine matrix
// fields. The window keeps a TLastAction, a small value, after each change of
// CurrentMatrix, and builds the text only when a tooltip is asked for.
//
// Window, after each change of CurrentMatrix:
//   a command whose ExecutePlan returned true   LastAction = TLastAction::Command(plan)
//   a successful load of a figure file          LastAction = TLastAction::FigureLoaded(fileName)
//   "Начальная"                                 LastAction = TLastAction::IdentityReset()
//   "Применить матрицу" that applied            LastAction = TLastAction::MatrixTyped(typed)
//   "Применить" of "Матрица по точкам"          LastAction = TLastAction::MatrixFromPoints(solved, pairs)
// A command or a load that failed, and a reflection in OP with P at the
// origin (which changes nothing and refreshes nothing), keep the one before.
// When a tooltip is asked for:
//   field (r, c)   MatrixFieldTooltipText(CurrentMatrix, r, c, LastAction)
//   table cell     ExactNumberText(value)   (geometry/format_number.h)
// and the accessible description of each is ExactNumberText of its value.
class TLastAction {
public:
    // Nothing yet: before the first successful load, no line.
    TLastAction() = default;

    static TLastAction Command(const TCommandPlan& plan);
    // fileName as the window passed it to LoadFigure; the text names the
    // file without its folder.
    static TLastAction FigureLoaded(std::string fileName);
    static TLastAction IdentityReset();
    // typed: the nine numbers that replaced CurrentMatrix.
    static TLastAction MatrixTyped(const TMatrix& typed);
    // solved: the matrix the point pairs gave, which replaced CurrentMatrix;
    // pairs: the pairs in words (PairsText).
    static TLastAction MatrixFromPoints(const TMatrix& solved, std::string pairs);

    friend bool operator==(const TLastAction&, const TLastAction&) = default;

    // The line for the tooltip: "Последняя команда: …" with the press and the
    // chain of its factors (CommandText), "Загружена фигура House.txt",
    // "Единичная матрица", "Матрица введена вручную", "Матрица по точкам:
    // (0, 0) → (1, 2); …"; empty for nothing yet.
    std::string Text() const;

    enum class TKind { None, Command, FigureLoaded, IdentityReset, MatrixTyped, MatrixFromPoints };
    TKind Kind() const { return kind_; }

    // The press, for a command; null for any other action.
    const TCommandPlan* Plan() const { return kind_ == TKind::Command ? &command_ : nullptr; }

    // The step as a list of factors: the press's list, IdentityReplacement()
    // or TypedMatrixReplacement(typed); empty for a load and for nothing yet.
    const TFactorList& Factors() const { return command_.Factors; }

    // What was done, in the tooltip's words but without the factors: the press
    // and the inputs it read (PressText) for a command, the tooltip's line for
    // any other action; empty for nothing yet.
    std::string Words() const;

private:
    TKind kind_ = TKind::None;
    // A command's plan; for a reset or a typed matrix only its list of factors
    // is used, holding the replacement.
    TCommandPlan command_;
    std::string fileName_;  // the file of a load; the pairs' words of a matrix from points
};

// What M does (MatrixDescriptionText), then the last action's line, if any;
// UTF-8 lines separated by "\n".
std::string MatrixTooltipText(const TMatrix& M, const TLastAction& last);

// The tooltip of the matrix field of row r and column c, both from 0 (it
// shows cell (r, c)): the exact text of the cell (ExactNumberText), then
// MatrixTooltipText.
std::string MatrixFieldTooltipText(const TMatrix& M, int r, int c, const TLastAction& last);
