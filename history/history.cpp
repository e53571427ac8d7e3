/*
 * Keeps whole states in a deque with a cursor on one of them, and answers each change with an
 * account of what it did. A new step first cuts off what lay after the cursor, then makes room
 * under the limit, while undo, redo and a jump share one cursor move that leaves the states alone.
 */
#include "history/history.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "geometry/words.h"

THistory::THistory(THistoryState first, std::size_t stepLimit)
    : stepLimit_(std::max<std::size_t>(stepLimit, 1))
{
    states_.push_back(std::move(first));
}

THistory THistory::Restored(std::deque<THistoryState> states, std::size_t cursor, std::uint64_t dropped,
                            std::size_t stepLimit)
{
    THistory history({}, stepLimit);
    // Testing for empty first keeps size() − 1 from wrapping. With a limit of 3, four states pass:
    // the first and three steps.
    if (states.empty() || states.size() - 1 > history.stepLimit_ || cursor >= states.size())
        throw std::invalid_argument("Not a history the limit can hold");
    history.states_ = std::move(states);
    history.cursor_ = cursor;
    history.dropped_ = dropped;
    return history;
}

THistoryChange THistory::Start(THistoryState first)
{
    states_.clear();
    states_.push_back(std::move(first));
    cursor_ = 0;
    dropped_ = 0;
    THistoryChange change;
    change.Kind = THistoryChange::TKind::Started;
    return change;
}

THistoryChange THistory::Record(THistoryState state)
{
    // Returning before anything is cut keeps the states that redo can still reach.
    if (SameBits(state.Matrix, CurrentState().Matrix))
        return {};
    THistoryChange change;
    change.Kind = THistoryChange::TKind::Recorded;
    // Counted before the cut: five states with the cursor on 2 give 5 − 1 − 2 = 2.
    change.TailDropped = states_.size() - 1 - cursor_;
    states_.resize(cursor_ + 1);
    // The count numbers the states after the first: dropped with all of them.
    if (cursor_ == 0)
        dropped_ = 0;
    // With limit 3 and the cursor on the last of states 0 to 3, state 1 goes, the new state takes
    // index 3 and is step 4.
    if (states_.size() - 1 == stepLimit_) {
        // The first state stays: it is what the figure was loaded with.
        states_.erase(states_.begin() + 1);
        ++dropped_;
        change.OldestDropped = true;
    }
    states_.push_back(std::move(state));
    cursor_ = states_.size() - 1;
    change.To = cursor_;
    return change;
}

THistoryChange THistory::Undo()
{
    return CanUndo() ? MoveCursor(cursor_ - 1) : THistoryChange{};
}

THistoryChange THistory::Redo()
{
    return CanRedo() ? MoveCursor(cursor_ + 1) : THistoryChange{};
}

THistoryChange THistory::MoveTo(std::size_t i)
{
    if (i >= states_.size())
        throw std::out_of_range(Say(Word("Words", "В истории нет такого состояния")));
    return i == cursor_ ? THistoryChange{} : MoveCursor(i);
}

THistoryChange THistory::MoveCursor(std::size_t to)
{
    THistoryChange change;
    change.Kind = THistoryChange::TKind::Moved;
    change.From = cursor_;
    change.To = to;
    cursor_ = to;
    return change;
}
