// The history of CurrentMatrix: which changes are steps, undo and redo, the
// dropped tail, the limit, the load as a boundary, and replay of random
// sessions bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "button_press.h"
#include "figure_folder.h"
#include "geometry/model.h"
#include "history/history.h"
#include "history/matrix_tooltip.h"
#include "history/step_routine.h"
#include "random_session.h"
#include "transforms_support.h"

namespace {

using TKind = THistoryChange::TKind;

// A matrix told apart from the others by one cell.
TMatrix Numbered(double n)
{
    TMatrix m = IdentityMatrix;
    m(2, 0) = n;
    return m;
}

THistoryState Loaded()
{
    return {IdentityMatrix, TLastAction::FigureLoaded("House.txt")};
}

THistoryState Typed(const TMatrix& m)
{
    return {m, TLastAction::MatrixTyped(m)};
}

// A history of the load and the steps 1 to n, each typing Numbered(i).
THistory WithSteps(int n, std::size_t limit = THistory::DefaultStepLimit)
{
    THistory history(Loaded(), limit);
    for (int i = 1; i <= n; ++i)
        history.Record(Typed(Numbered(i)));
    return history;
}

TEST(History, AStepIsAChangeOfTheMatrixInAnyBit)
{
    const TMatrix zeros{};
    TMatrix negativeZero = zeros;
    negativeZero(0, 1) = -0.0;
    TMatrix nextUp = IdentityMatrix;
    nextUp(1, 1) = std::nextafter(1.0, 2.0);
    struct Case {
        const char* name;
        TMatrix before;
        TMatrix after;
        bool step;
    };
    const Case cases[] = {
        {"the same matrix", IdentityMatrix, IdentityMatrix, false},
        {"all zeros, as before any load", zeros, zeros, false},
        {"a zero turned negative", zeros, negativeZero, true},
        {"one unit in the last place", IdentityMatrix, nextUp, true},
        {"the identity from all zeros", zeros, IdentityMatrix, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameBits(c.before, c.after), !c.step);
        THistory history({c.before, TLastAction()});
        const THistoryChange change = history.Record(Typed(c.after));
        EXPECT_EQ(change.Kind, c.step ? TKind::Recorded : TKind::None);
        EXPECT_EQ(history.Size(), c.step ? 2u : 1u);
        EXPECT_EQ(history.CanUndo(), c.step);
    }
}

TEST(History, UndoAndRedoGiveBackTheStoredStates)
{
    THistory history = WithSteps(3);
    ASSERT_EQ(history.Size(), 4u);
    EXPECT_EQ(history.Cursor(), 3u);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo().Kind, TKind::None);

    const THistoryChange back = history.Undo();
    EXPECT_EQ(back, (THistoryChange{TKind::Moved, 3, 2, 0, false}));
    EXPECT_EQ(history.CurrentState(), Typed(Numbered(2)));
    history.Undo();
    history.Undo();
    EXPECT_EQ(history.CurrentState(), Loaded());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo().Kind, TKind::None);
    EXPECT_EQ(history.Cursor(), 0u);

    EXPECT_EQ(history.Redo(), (THistoryChange{TKind::Moved, 0, 1, 0, false}));
    EXPECT_EQ(history.CurrentState(), Typed(Numbered(1)));
    // Undo and redo move the cursor only: every state is still there.
    ASSERT_EQ(history.Size(), 4u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(history.State(static_cast<std::size_t>(i)), Typed(Numbered(i)));

    // A chosen state, as that many undos or redos.
    EXPECT_EQ(history.MoveTo(3), (THistoryChange{TKind::Moved, 1, 3, 0, false}));
    EXPECT_EQ(history.MoveTo(3).Kind, TKind::None);
    EXPECT_THROW(history.MoveTo(4), std::out_of_range);
    try {
        history.MoveTo(4);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "В истории нет такого состояния");
    }
    EXPECT_EQ(history.Cursor(), 3u);
}

TEST(History, ANewStepAfterUndoDropsTheStepsAhead)
{
    THistory history = WithSteps(4);
    history.Undo();
    history.Undo();
    history.Undo();  // on step 1
    // A step that changes nothing is no step, and keeps the steps ahead.
    EXPECT_EQ(history.Record(Typed(Numbered(1))).Kind, TKind::None);
    EXPECT_TRUE(history.CanRedo());

    const THistoryChange change = history.Record(Typed(Numbered(7)));
    EXPECT_EQ(change.Kind, TKind::Recorded);
    EXPECT_EQ(change.TailDropped, 3u);
    EXPECT_FALSE(change.OldestDropped);
    EXPECT_EQ(change.To, 2u);
    ASSERT_EQ(history.Size(), 3u);
    EXPECT_EQ(history.State(1), Typed(Numbered(1)));
    EXPECT_EQ(history.State(2), Typed(Numbered(7)));
    EXPECT_FALSE(history.CanRedo());
    // Going back to an undone matrix is a new step too.
    EXPECT_EQ(history.Record(Typed(Numbered(2))).TailDropped, 0u);
    EXPECT_EQ(history.Size(), 4u);
}

TEST(History, ALoadStartsANewHistory)
{
    THistory history = WithSteps(5);
    history.Undo();
    const THistoryState square{IdentityMatrix, TLastAction::FigureLoaded("Square.txt")};
    EXPECT_EQ(history.Start(square).Kind, TKind::Started);
    EXPECT_EQ(history.Size(), 1u);
    EXPECT_EQ(history.Cursor(), 0u);
    EXPECT_EQ(history.CurrentState(), square);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.DroppedSteps(), 0u);

    // The window before any load: all zeros and no action.
    const THistory empty;
    EXPECT_TRUE(SameBits(empty.CurrentState().Matrix, TMatrix{}));
    EXPECT_EQ(empty.CurrentState().Action, TLastAction());
}

TEST(History, BeyondTheLimitTheOldestStepsAfterTheLoadGo)
{
    struct Case {
        std::size_t limit;
        int steps;
    };
    for (const Case& c : {Case{THistory::DefaultStepLimit, 10'005}, Case{3, 3}, Case{3, 4}, Case{1, 6}}) {
        SCOPED_TRACE(std::to_string(c.limit) + " kept, " + std::to_string(c.steps) + " made");
        THistory history(Loaded(), c.limit);
        std::size_t oldestDropped = 0;
        for (int i = 1; i <= c.steps; ++i)
            if (history.Record(Typed(Numbered(i))).OldestDropped)
                ++oldestDropped;
        const auto dropped = static_cast<std::size_t>(std::max(0, c.steps - static_cast<int>(c.limit)));
        EXPECT_EQ(history.Size(), 1 + std::min<std::size_t>(c.limit, static_cast<std::size_t>(c.steps)));
        EXPECT_EQ(history.DroppedSteps(), dropped);
        EXPECT_EQ(oldestDropped, dropped);
        EXPECT_EQ(history.State(0), Loaded());
        EXPECT_EQ(history.StepNumber(0), 0u);
        for (std::size_t i = 1; i < history.Size(); ++i) {
            EXPECT_EQ(history.StepNumber(i), i + dropped);
            EXPECT_EQ(history.State(i), Typed(Numbered(static_cast<double>(i + dropped))));
        }
        // Undo reaches the load across the gap.
        while (history.CanUndo())
            history.Undo();
        EXPECT_EQ(history.CurrentState(), Loaded());
    }
    // The default keeps at least 10,000 steps.
    EXPECT_GE(THistory::DefaultStepLimit, 10'000u);
}

// The count of dropped steps numbers the states after the first: a new step
// made from the load drops those states and their count with them, and a
// new step made from a kept state keeps both.
TEST(History, TheDroppedCountGoesWithTheStatesItNumbers)
{
    struct Case {
        const char* name;
        std::size_t from;         // the state the new step is made from
        std::uint64_t dropped;    // the count after it
        std::uint64_t newNumber;  // the new step's number
    };
    for (const Case& c : {Case{"from the load", 0, 0, 1}, Case{"from the first kept step", 1, 3, 5},
                          Case{"from the one before the newest", 2, 3, 6}}) {
        SCOPED_TRACE(c.name);
        THistory history = WithSteps(6, 3);
        ASSERT_EQ(history.DroppedSteps(), 3u);
        history.MoveTo(c.from);
        ASSERT_EQ(history.Record(Typed(Numbered(100))).Kind, TKind::Recorded);
        EXPECT_EQ(history.DroppedSteps(), c.dropped);
        EXPECT_EQ(history.Size(), c.from + 2);
        EXPECT_EQ(history.StepNumber(history.Cursor()), c.newNumber);
        for (std::size_t i = 1; i <= c.from; ++i)
            EXPECT_EQ(history.StepNumber(i), i + 3);
    }
    // From the load by undo, as by a chosen row.
    THistory history = WithSteps(10'003);
    while (history.CanUndo())
        history.Undo();
    history.Record(Typed(Numbered(-1)));
    EXPECT_EQ(history.DroppedSteps(), 0u);
    EXPECT_EQ(history.StepNumber(1), 1u);
}

// Replays the kept steps from the oldest state kept: each step's factors
// composed with the program's own Compose (ApplyFactors), or its replacement.
::testing::AssertionResult ReplaysBitForBit(const THistory& history)
{
    const std::size_t first = history.DroppedSteps() > 0 ? 1 : 0;
    if (history.Size() <= first)
        return ::testing::AssertionSuccess();
    // The session goes on from the matrix it has.
    struct KeepMatrix {
        TMatrix Kept = CurrentMatrix;
        ~KeepMatrix() { CurrentMatrix = Kept; }
    } keep;
    CurrentMatrix = history.State(first).Matrix;
    for (std::size_t i = first + 1; i < history.Size(); ++i) {
        ApplyFactors(history.State(i).Action.Factors());
        if (!SameBits(CurrentMatrix, history.State(i).Matrix))
            return ::testing::AssertionFailure() << "state " << i << " (step " << history.StepNumber(i)
                                                 << ", " << history.State(i).Action.Text() << ") replays as "
                                                 << ::testing::PrintToString(CurrentMatrix) << ", stored "
                                                 << ::testing::PrintToString(history.State(i).Matrix);
    }
    return ::testing::AssertionSuccess();
}

class HistoryReplay : public TransformsTest {};

TEST_F(HistoryReplay, RandomSessionsReplayBitForBit)
{
    // Fixed seeds, so a failure repeats; the sessions grow longer, and some
    // keep so few steps that the oldest are dropped and replay starts after
    // the gap.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const std::size_t limit = seed % 3 == 0 ? 25 : THistory::DefaultStepLimit;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", limit " + std::to_string(limit));
        RandomSession session(seed, limit);
        ASSERT_NO_FATAL_FAILURE(session.Load());
        const int actions = 20 + 10 * static_cast<int>(seed);
        for (int i = 0; i < actions; ++i) {
            ASSERT_NO_FATAL_FAILURE(session.Act());
            if (i % 50 == 49) {
                ASSERT_TRUE(ReplaysBitForBit(session.History()));
            }
        }
        ASSERT_TRUE(ReplaysBitForBit(session.History()));
        const THistory& history = session.History();
        for (std::size_t i = 1; i < history.Size(); ++i)
            ASSERT_FALSE(SameBits(history.State(i).Matrix, history.State(i - 1).Matrix)) << "state " << i;
    }
}

TEST_F(HistoryReplay, AReplacementIsReplayedAsItself)
{
    // A typed matrix and "Начальная" replace whatever came before.
    THistory history(Loaded());
    SetFigure({{1, 1}, {2, 3}}, {{1, 2}});
    const TCommandPlan turn = RotationPlan(1, RotationDegrees(15, TButtonSide::Left),
                                           {[] {
                                                return TPoint{1, 2};
                                            },
                                            [] { return 1; }, [] { return 1; }});
    ExecutePlan(turn);
    history.Record({CurrentMatrix, TLastAction::Command(turn)});
    const TMatrix typed = Irregular();
    history.Record(Typed(typed));
    history.Record({IdentityMatrix, TLastAction::IdentityReset()});
    EXPECT_EQ(history.Size(), 4u);
    EXPECT_TRUE(ReplaysBitForBit(history));
    EXPECT_EQ(history.State(2).Matrix, typed);
}

}  // namespace
