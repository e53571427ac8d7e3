#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "geometry/matrix.h"
#include "history/history.h"
#include "history/last_action.h"
#include "transforms/commands.h"
#include "transforms/motion.h"

// Every change a user makes to CurrentMatrix, as a value: what a handler of
// the window asks for, and what can be saved and made again.
struct TCommandStep {
    TCommandPlan Plan;  // the press with the inputs it read, and its factors
};
struct TTypedMatrixStep {
    TMatrix Matrix;  // "Применить матрицу": the nine numbers as read
};
struct TPointPairsStep {
    TMatrix Matrix;     // "Применить" of "Матрица по точкам": the solution itself
    std::string Pairs;  // the pairs in words (PairsText)
};
struct TIdentityStep {};  // "Начальная"
struct TLoadStep {
    std::string FileName;  // a figure file, as given to LoadFigure
};
struct TUndoStep {};
struct TRedoStep {};
struct TMoveToStep {
    std::size_t State = 0;  // a state of the history: a row chosen in "Протокол"
};
using TStep = std::variant<TCommandStep, TTypedMatrixStep, TPointPairsStep, TIdentityStep, TLoadStep,
                           TUndoStep, TRedoStep, TMoveToStep>;

// What a step did, for the window to show.
struct TStepResult {
    // The step was made: CurrentMatrix and the last action are the new
    // state's, and UpdateAll has shown it. False when there was nothing to do
    // (an undo at the first state, a redo at the last, a move to the current
    // state, a reflection in OP with P at the origin): nothing changed.
    bool Made = false;
    // What the history did; its Kind is None when it kept its states and its
    // cursor (nothing made, or a command or a replacement that left every bit
    // of the matrix as it was).
    THistoryChange Change;
    // The step the change is about, whose Words() and Text() say it in the
    // protocol's words: the new one; for an undo, the step undone (the state
    // the cursor left); for a redo, the step done again; for a move to a row
    // farther away, the state reached.
    TLastAction Action;
    // The motion's road of the change; none for a load, or when the history
    // did not change.
    std::optional<TMotion> Road;
    // CurrentMatrix before the step, so that a step made without changing a
    // bit of it can be told from one that changed it.
    TMatrix Before;

    bool HistoryChanged() const { return Change.Kind != THistoryChange::TKind::None; }
};

// The one routine that changes CurrentMatrix at a user's request. It owns the
// history and the last action, and makes every step in one order:
//
//   1. the new matrix: the command's factors composed (ExecutePlan), the
//      replacement put in its place, the file loaded (LoadFigure, which
//      refreshes itself), or the stored state of the history taken whole;
//   2. the last action := what the step was (a move: the stored state's);
//   3. the refresh, UpdateAll;
//   4. the history: Record (a command, a replacement; kept only when the
//      matrix changed in some bit), Start (a load), Undo / Redo / MoveTo;
//   5. the road of the history's change.
//
// One rule for a failure: whatever throws in 1 to 3 puts CurrentMatrix and the
// last action back as they were, records nothing, and reaches the caller
// unchanged, to be reported as the refresh reports it (a load that fails
// leaves the model as it was on its own; see LoadFigure).
class TStepRoutine {
public:
    explicit TStepRoutine(std::size_t stepLimit = THistory::DefaultStepLimit);

    TStepResult Make(const TStep& step);

    // A new history of the model's matrix and the last action as they are:
    // the window's first state, before anything is loaded.
    THistoryChange StartHere();

    // A history given whole (a saved session opened on its own figure, which
    // the caller has put into the model): CurrentMatrix and the last action
    // := its current state, the refresh, then the history taken, as a load
    // starts one (Started, To its cursor). A refresh that fails keeps the
    // history, the matrix and the last action as they were.
    TStepResult Restore(THistory history);

    // The states since the load, for the protocol's list and the motion. The
    // history itself is changed only by Make and StartHere; it may be replaced
    // whole (a history of a smaller limit).
    const THistory& History() const { return history_; }
    THistory& History() { return history_; }
    // What last changed CurrentMatrix, for the matrix fields' tooltips.
    const TLastAction& LastAction() const { return last_; }

private:
    TStepResult Command(const TCommandPlan& plan);
    TStepResult Replace(const TFactorList& replacement, const TLastAction& action);
    TStepResult Load(const std::string& fileName);
    TStepResult MoveTo(std::optional<std::size_t> state);
    // Steps 2 and 3, with the failure rule: matrixBefore is put back on failure.
    void Refresh(const TMatrix& matrixBefore, const TLastAction& action);
    TStepResult Recorded(const THistoryChange& change, const TLastAction& action) const;

    THistory history_;
    TLastAction last_;
};

// The road of the step that left state i (from 1) of the history, from state
// i − 1: along the step's own factors, or by the change between the two.
TMotion StepRoad(const THistory& history, std::size_t i);

// The road of a change of the history: a recorded step's own, an undone one's
// backwards, a redone one's forwards, and for a row chosen further away the
// change between the two states; none for a new history or no change.
std::optional<TMotion> ChangeRoad(const THistory& history, const THistoryChange& change);
