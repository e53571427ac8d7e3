#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "geometry/matrix.h"
#include "history/last_action.h"

// The history of CurrentMatrix since the figure was loaded: every state the
// user's steps left, and a cursor on the one shown. Undo and redo move the
// cursor and give back a stored state whole, so the window shows exactly what
// it showed right after that step: the matrix is restored bit for bit, never
// recomputed by multiplying with an inverse.
//
// The window, after each change of CurrentMatrix it makes:
//   a load that succeeded        History.Start({CurrentMatrix, LastAction})
//   a command, "Начальная",      History.Record({CurrentMatrix, LastAction})
//   "Применить матрицу"          (recorded only when the matrix changed in any bit)
//   undo, redo, a chosen row     History.Undo() / Redo() / MoveTo(i), then
//                                CurrentMatrix and LastAction := History.CurrentState(),
//                                then UpdateAll, as a press refreshes
//
// A state holds no vertices: its size does not depend on the figure.

// One state: the matrix a step left and what that step was. Action gives the
// tooltip's last line (Text), the words without the factors (Words), and the
// step itself as a list of factors (Factors), composed onto the state before
// it or, for a replacement, taking its place.
struct THistoryState {
    TMatrix Matrix;
    TLastAction Action;

    friend bool operator==(const THistoryState&, const THistoryState&) = default;
};

// What a change did to the states and the cursor, for whatever shows them (a
// list of the states, a motion from one state to the next). Indices are the
// states' indices after the change.
struct THistoryChange {
    enum class TKind {
        None,      // nothing changed: no step, or a move to where the cursor is
        Started,   // a new history: one state, the cursor on it
        Recorded,  // a step added at the end; the cursor on it
        Moved,     // the cursor moved from From to To; the states stay
    };
    TKind Kind = TKind::None;
    std::size_t From = 0;  // Moved: the cursor before
    std::size_t To = 0;    // the cursor after (Started, Recorded, Moved)
    // Recorded: the states after the cursor that were dropped before the new
    // one was added (from the first state, the gap goes with them), and
    // whether the oldest step after the first state was dropped to keep the
    // limit.
    std::size_t TailDropped = 0;
    bool OldestDropped = false;

    friend bool operator==(const THistoryChange&, const THistoryChange&) = default;
};

class THistory {
public:
    // The steps kept after the first state; beyond them the oldest step after
    // the first state is dropped at each new one.
    static constexpr std::size_t DefaultStepLimit = 10'000;

    // A history of one state: the window's state before anything is loaded.
    // stepLimit is at least 1.
    explicit THistory(THistoryState first = {}, std::size_t stepLimit = DefaultStepLimit);

    // A history given whole, as a lesson wrote it down: the states (at least
    // one, at most stepLimit + 1), the cursor on one of them, and the steps
    // dropped before state 1. Throws std::invalid_argument otherwise.
    static THistory Restored(std::deque<THistoryState> states, std::size_t cursor, std::uint64_t dropped,
                             std::size_t stepLimit = DefaultStepLimit);

    // A new history whose first state is the given one: a load. Nothing before
    // it can be reached again.
    THistoryChange Start(THistoryState first);

    // A step: when state.Matrix differs in any bit from the current state's,
    // the states after the cursor are dropped, the state is added after the
    // cursor and the cursor moves onto it; otherwise nothing changes. A step
    // from the first state drops every state after it, and the count of the
    // steps dropped before them with them: the new state is step 1.
    THistoryChange Record(THistoryState state);

    bool CanUndo() const { return cursor_ > 0; }
    bool CanRedo() const { return cursor_ + 1 < states_.size(); }

    // Move the cursor one state back or forward, or onto state i (which must
    // be below Size()). Undo never goes before the first state, so never
    // across a load.
    THistoryChange Undo();
    THistoryChange Redo();
    THistoryChange MoveTo(std::size_t i);

    // The states kept, from the first (index 0) to the newest.
    std::size_t Size() const { return states_.size(); }
    const THistoryState& State(std::size_t i) const { return states_[i]; }
    std::size_t Cursor() const { return cursor_; }
    const THistoryState& CurrentState() const { return states_[cursor_]; }

    // The steps that were dropped to keep the limit: steps 1 to DroppedSteps()
    // are gone, and state 1, if any, is step DroppedSteps() + 1.
    std::uint64_t DroppedSteps() const { return dropped_; }
    // The number of the step that left state i: 0 for the first state.
    std::uint64_t StepNumber(std::size_t i) const { return i == 0 ? 0 : i + dropped_; }
    std::size_t StepLimit() const { return stepLimit_; }

private:
    THistoryChange MoveCursor(std::size_t to);

    std::deque<THistoryState> states_;
    std::size_t cursor_ = 0;
    std::uint64_t dropped_ = 0;
    std::size_t stepLimit_;
};
