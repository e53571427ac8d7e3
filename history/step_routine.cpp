#include "history/step_routine.h"

#include <type_traits>
#include <utility>

#include "geometry/figure_loader.h"
#include "geometry/model.h"
#include "transforms/factors.h"

TStepRoutine::TStepRoutine(std::size_t stepLimit) : history_({}, stepLimit) {}

TStepResult TStepRoutine::Make(const TStep& step)
{
    const TMatrix before = CurrentMatrix;
    TStepResult result = std::visit(
        [this](const auto& s) -> TStepResult {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, TCommandStep>)
                return Command(s.Plan);
            else if constexpr (std::is_same_v<T, TTypedMatrixStep>)
                return Replace(TypedMatrixReplacement(s.Matrix), TLastAction::MatrixTyped(s.Matrix));
            else if constexpr (std::is_same_v<T, TPointPairsStep>)
                return Replace(TypedMatrixReplacement(s.Matrix),
                               TLastAction::MatrixFromPoints(s.Matrix, s.Pairs));
            else if constexpr (std::is_same_v<T, TIdentityStep>)
                return Replace(IdentityReplacement(), TLastAction::IdentityReset());
            else if constexpr (std::is_same_v<T, TLoadStep>)
                return Load(s.FileName);
            else if constexpr (std::is_same_v<T, TUndoStep>)
                return MoveTo(history_.CanUndo() ? std::optional(history_.Cursor() - 1) : std::nullopt);
            else if constexpr (std::is_same_v<T, TRedoStep>)
                return MoveTo(history_.CanRedo() ? std::optional(history_.Cursor() + 1) : std::nullopt);
            else
                return MoveTo(s.State);
        },
        step);
    result.Before = before;
    return result;
}

THistoryChange TStepRoutine::StartHere()
{
    return history_.Start({CurrentMatrix, last_});
}

TStepResult TStepRoutine::Restore(THistory history)
{
    const TMatrix before = CurrentMatrix;
    const THistoryState& state = history.CurrentState();
    CurrentMatrix = state.Matrix;
    Refresh(before, state.Action);
    history_ = std::move(history);
    TStepResult result;
    result.Made = true;
    result.Change.Kind = THistoryChange::TKind::Started;
    result.Change.To = history_.Cursor();
    result.Action = last_;
    result.Before = before;
    return result;
}

TStepResult TStepRoutine::Command(const TCommandPlan& plan)
{
    const TMatrix before = CurrentMatrix;
    // All or nothing: a factor that fails leaves the matrix as it was.
    if (!ExecutePlan(plan))
        return {};
    const TLastAction action = TLastAction::Command(plan);
    Refresh(before, action);
    return Recorded(history_.Record({CurrentMatrix, last_}), action);
}

TStepResult TStepRoutine::Replace(const TFactorList& replacement, const TLastAction& action)
{
    const TMatrix before = CurrentMatrix;
    ApplyFactors(replacement);
    Refresh(before, action);
    return Recorded(history_.Record({CurrentMatrix, last_}), action);
}

TStepResult TStepRoutine::Load(const std::string& fileName)
{
    // LoadFigure makes the new matrix and refreshes; the figure is read whole
    // before the model is touched, and the identity it is shown with cannot
    // fail on it.
    TLastAction actionBefore = std::exchange(last_, TLastAction::FigureLoaded(fileName));
    try {
        LoadFigure(fileName);
    } catch (...) {
        last_ = std::move(actionBefore);
        throw;
    }
    // Undo never goes back across a load.
    TStepResult result;
    result.Made = true;
    result.Change = history_.Start({CurrentMatrix, last_});
    result.Action = last_;
    return result;
}

TStepResult TStepRoutine::MoveTo(std::optional<std::size_t> state)
{
    if (!state)
        return {};
    if (*state >= history_.Size())
        history_.MoveTo(*state);  // no such state: the history's error
    if (*state == history_.Cursor())
        return {};
    // The stored matrix itself, never one recomputed from the step: the
    // window shows exactly what it showed right after that step.
    const THistoryState& target = history_.State(*state);
    const TMatrix before = CurrentMatrix;
    const std::size_t from = history_.Cursor();
    CurrentMatrix = target.Matrix;
    Refresh(before, target.Action);
    TStepResult result;
    result.Made = true;
    result.Change = history_.MoveTo(*state);
    // An undo is said as the step it undid.
    result.Action = *state + 1 == from ? history_.State(from).Action : target.Action;
    result.Road = ChangeRoad(history_, result.Change);
    return result;
}

void TStepRoutine::Refresh(const TMatrix& matrixBefore, const TLastAction& action)
{
    TLastAction actionBefore = std::exchange(last_, action);
    try {
        UpdateAll();
    } catch (...) {
        // The figure cannot be shown in the new state: nothing changes.
        CurrentMatrix = matrixBefore;
        last_ = std::move(actionBefore);
        // ApplyMatrix writes the vertices only whole, so a failure of its own
        // left them as they were; a display step that failed after it did
        // not, and the state before, which was shown, gives them back.
        try {
            ApplyMatrix(SourceVertices, CurrentMatrix, CurrentVertices);
        } catch (...) {
            // A state before that could not be shown either keeps the
            // vertices it had; the first error is the one reported.
        }
        throw;
    }
}

TStepResult TStepRoutine::Recorded(const THistoryChange& change, const TLastAction& action) const
{
    TStepResult result;
    result.Made = true;
    result.Change = change;
    result.Action = action;
    result.Road = ChangeRoad(history_, change);
    return result;
}

TMotion StepRoad(const THistory& history, std::size_t i)
{
    const THistoryState& state = history.State(i);
    return StepMotion(history.State(i - 1).Matrix, state.Action.Factors(), state.Matrix);
}

std::optional<TMotion> ChangeRoad(const THistory& history, const THistoryChange& change)
{
    using TKind = THistoryChange::TKind;
    if (change.Kind == TKind::Recorded && change.To > 0)
        return StepRoad(history, change.To);
    if (change.Kind != TKind::Moved)
        return std::nullopt;
    // An undo plays the undone step backwards, a redo forwards; a row chosen
    // further away goes by the change between the two states.
    if (change.To + 1 == change.From)
        return StepRoad(history, change.From).Backwards();
    if (change.To == change.From + 1)
        return StepRoad(history, change.To);
    return ChangeMotion(history.State(change.From).Matrix, history.State(change.To).Matrix);
}
