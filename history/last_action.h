#pragma once

#include <string>

#include "geometry/matrix.h"
#include "transforms/commands.h"

// What the step that left a state of CurrentMatrix was: with the matrix it
// is a state of the history (history.h), and it gives the protocol's words,
// the tooltip's last line and the step as a list of factors. The step
// routine (step_routine.h) keeps the last one, a small value; the texts are
// built only when asked for.
//
// The step routine, after each change of CurrentMatrix that refreshed:
//   a command                            TLastAction::Command(plan)
//   a load of a figure file              TLastAction::FigureLoaded(fileName)
//   "Начальная"                          TLastAction::IdentityReset()
//   "Применить матрицу"                  TLastAction::MatrixTyped(typed)
//   "Применить" of "Матрица по точкам"   TLastAction::MatrixFromPoints(solved, pairs)
//   undo, redo, a chosen row             the stored state's own
// A change that failed, and a reflection in OP with P at the origin (which
// changes nothing and refreshes nothing), keep the one before.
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

    // The name a load was given, as it was passed; empty for any other action.
    const std::string& FileName() const { return fileName_; }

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
