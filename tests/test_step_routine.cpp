// The step routine: every change of CurrentMatrix in one order (the new
// matrix, the last action, the refresh, then the history), one rule for a
// failure (nothing changes and nothing is recorded), and the road of each
// change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure_folder.h"
#include "geometry/model.h"
#include "history/step_routine.h"
#include "transforms/commands.h"
#include "transforms/motion.h"
#include "transforms_support.h"

namespace {

using TKind = THistoryChange::TKind;

TCommandInputs InputsAt(TPoint p, std::int32_t vertex = 1, std::int32_t edge = 1)
{
    return {[p] { return p; }, [vertex] { return vertex; }, [edge] { return edge; }};
}

// Scaling X by 1.25, in standard position.
TCommandPlan Widen()
{
    return ScalingPlan(0, ScaleFactor(TButtonSide::Right), InputsAt({}));
}

// A turn by 15° about P = (1, 2).
TCommandPlan Turn()
{
    return RotationPlan(1, RotationDegrees(15, TButtonSide::Left), InputsAt({1, 2}));
}

// What the model and the routine held when the refresh showed the picture.
struct TSeen {
    TMatrix Matrix;
    TLastAction Action;
    std::size_t States = 0;
    std::size_t Cursor = 0;
};

TMatrix Numbered(double n)
{
    TMatrix m = IdentityMatrix;
    m(2, 0) = n;
    return m;
}

bool SameState(const THistory& a, const THistory& b)
{
    if (a.Size() != b.Size() || a.Cursor() != b.Cursor())
        return false;
    for (std::size_t i = 0; i < a.Size(); ++i)
        if (!SameBits(a.State(i).Matrix, b.State(i).Matrix) || !(a.State(i).Action == b.State(i).Action))
            return false;
    return true;
}

// Two motions along the same road: the same matrices at the same times.
::testing::AssertionResult SameRoad(const std::optional<TMotion>& a, const TMotion& b)
{
    if (!a)
        return ::testing::AssertionFailure() << "no road";
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0})
        if (!SameBits(a->At(t), b.At(t)))
            return ::testing::AssertionFailure() << "differs at t = " << t;
    return ::testing::AssertionSuccess();
}

class StepRoutineTest : public TransformsTest {
protected:
    void TearDown() override
    {
        SetDisplaySteps(nullptr, nullptr);
        TransformsTest::TearDown();
    }

    // Loaded House-like square with a roof, then two presses and one undo:
    // states 0 (the load), 1 (widened), 2 (turned); the cursor on 1.
    void StartSession()
    {
        const std::string file = folder_.Write("Square.txt", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 3}},
                                               {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        ASSERT_TRUE(steps_.Make(TLoadStep{file}).Made);
        ASSERT_TRUE(steps_.Make(TCommandStep{Widen()}).Made);
        ASSERT_TRUE(steps_.Make(TCommandStep{Turn()}).Made);
        ASSERT_TRUE(steps_.Make(TUndoStep{}).Made);
        ASSERT_EQ(steps_.History().Size(), 3u);
        ASSERT_EQ(steps_.History().Cursor(), 1u);
    }

    // Each refresh is seen as it happens; drawFails makes it fail.
    void WatchRefreshes(bool drawFails = false)
    {
        SetDisplaySteps(
            [this, drawFails] {
                seen_.push_back(
                    {CurrentMatrix, steps_.LastAction(), steps_.History().Size(), steps_.History().Cursor()});
                if (drawFails)
                    throw std::runtime_error("the picture cannot be drawn");
            },
            [] {});
    }

    FigureFolder folder_;
    TStepRoutine steps_;
    std::vector<TSeen> seen_;
};

TEST_F(StepRoutineTest, EveryStepRefreshesTheNewStateBeforeTheHistoryTakesIt)
{
    ASSERT_NO_FATAL_FAILURE(StartSession());
    struct Case {
        const char* name;
        TStep step;
        TKind change;
        std::size_t cursorAfter;
    };
    const Case cases[] = {
        {"a press", TCommandStep{Turn()}, TKind::Recorded, 2},
        {"a typed matrix", TTypedMatrixStep{Numbered(5)}, TKind::Recorded, 2},
        {"a matrix from point pairs", TPointPairsStep{Numbered(6), "(0, 0) → (6, 0)"}, TKind::Recorded, 2},
        {"\"Начальная\"", TIdentityStep{}, TKind::Recorded, 2},
        {"undo", TUndoStep{}, TKind::Moved, 0},
        {"redo", TRedoStep{}, TKind::Moved, 2},
        {"a chosen row", TMoveToStep{0}, TKind::Moved, 0},
        {"a load", TLoadStep{}, TKind::Started, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartSession());
        TStep step = c.step;
        if (auto* load = std::get_if<TLoadStep>(&step))
            load->FileName = folder_.Write("Triangle.txt", {{0, 0}, {1, 0}, {0, 1}}, {{1, 2}, {2, 3}});
        const THistory before = steps_.History();
        seen_.clear();
        WatchRefreshes();
        const TStepResult result = steps_.Make(step);
        SetDisplaySteps(nullptr, nullptr);

        ASSERT_TRUE(result.Made);
        EXPECT_EQ(result.Change.Kind, c.change);
        EXPECT_TRUE(result.HistoryChanged());
        EXPECT_EQ(steps_.History().Cursor(), c.cursorAfter);
        // One refresh, of the new matrix and the new last action, while the
        // history still held what it held before.
        ASSERT_EQ(seen_.size(), 1u);
        EXPECT_TRUE(SameBits(seen_[0].Matrix, CurrentMatrix));
        EXPECT_EQ(seen_[0].Action, steps_.LastAction());
        EXPECT_EQ(seen_[0].States, before.Size());
        EXPECT_EQ(seen_[0].Cursor, before.Cursor());
        // The history's current state is what was shown.
        EXPECT_TRUE(SameBits(steps_.History().CurrentState().Matrix, CurrentMatrix));
        EXPECT_EQ(steps_.History().CurrentState().Action, steps_.LastAction());
    }
}

TEST_F(StepRoutineTest, TheResultSaysWhichStepInTheProtocolsWords)
{
    ASSERT_NO_FATAL_FAILURE(StartSession());
    const TCommandPlan turn = Turn();
    // A redo says the step redone, an undo the step undone, a press itself.
    EXPECT_EQ(steps_.Make(TRedoStep{}).Action, TLastAction::Command(turn));
    EXPECT_EQ(steps_.Make(TUndoStep{}).Action, TLastAction::Command(turn));
    EXPECT_EQ(steps_.Make(TUndoStep{}).Action, TLastAction::Command(Widen()));
    EXPECT_EQ(steps_.Make(TMoveToStep{2}).Action, TLastAction::Command(turn));
    // A move back over both steps is said as the state it reaches.
    const TStepResult back = steps_.Make(TMoveToStep{0});
    EXPECT_EQ(back.Action, steps_.History().State(0).Action);
    EXPECT_EQ(back.Action.Kind(), TLastAction::TKind::FigureLoaded);
    EXPECT_TRUE(SameBits(back.Before, steps_.History().State(2).Matrix));
    const TStepResult typed = steps_.Make(TTypedMatrixStep{Numbered(3)});
    EXPECT_EQ(typed.Action, TLastAction::MatrixTyped(Numbered(3)));
    EXPECT_EQ(typed.Action.Words(), "Матрица введена вручную");
    // The pairs' step replaces the matrix as a typed one does, in its own words.
    const TStepResult pairs = steps_.Make(TPointPairsStep{Numbered(7), "(0, 0) → (7, 0)"});
    EXPECT_EQ(pairs.Action, TLastAction::MatrixFromPoints(Numbered(7), "(0, 0) → (7, 0)"));
    EXPECT_EQ(pairs.Action.Words(), "Матрица по точкам: (0, 0) → (7, 0)");
    EXPECT_EQ(pairs.Action.Factors(), TypedMatrixReplacement(Numbered(7)));
    EXPECT_TRUE(SameBits(CurrentMatrix, Numbered(7)));
    // The press keeps the inputs it read: P for a turn about P.
    const TStepResult pressed = steps_.Make(TCommandStep{turn});
    ASSERT_NE(pressed.Action.Plan(), nullptr);
    EXPECT_TRUE(pressed.Action.Plan()->Press.ReadP);
    EXPECT_EQ(pressed.Action.Plan()->Press.P, (TPoint{1, 2}));
    EXPECT_EQ(pressed.Action.Words(), TLastAction::Command(turn).Words());
}

TEST_F(StepRoutineTest, AFailedStepChangesNothingAndRecordsNothing)
{
    struct Case {
        const char* name;
        // Made before the step: a figure or a model the step fails on.
        std::function<void(TStepRoutine&, FigureFolder&)> prepare;
        std::function<TStep()> step;
        bool drawFails;
    };
    const Case cases[] = {
        {"a press whose product overflows",
         [](TStepRoutine& steps, FigureFolder&) { steps.Make(TMoveToStep{0}); },
         [] {
             return TStep{TCommandStep{
                 RotationPlan(1, RotationDegrees(90, TButtonSide::Left), InputsAt({1e308, 1e308}))}};
         },
         false},
        {"a press whose refresh overflows",
         [](TStepRoutine& steps, FigureFolder& folder) {
             steps.Make(TLoadStep{folder.Write("Far.txt", {{0, 0}, {1.5e308, 1}}, {{1, 2}})});
         },
         [] { return TStep{TCommandStep{Widen()}}; }, false},
        {"a typed matrix the figure cannot be transformed by", [](TStepRoutine&, FigureFolder&) {},
         [] {
             TMatrix huge = IdentityMatrix;
             huge(0, 0) = 1e308;
             return TStep{TTypedMatrixStep{huge}};
         },
         false},
        {"\"Начальная\" whose picture cannot be drawn", [](TStepRoutine&, FigureFolder&) {},
         [] { return TStep{TIdentityStep{}}; }, true},
        {"an undo whose picture cannot be drawn", [](TStepRoutine&, FigureFolder&) {},
         [] { return TStep{TUndoStep{}}; }, true},
        {"a row that is not there", [](TStepRoutine&, FigureFolder&) {}, [] { return TStep{TMoveToStep{3}}; },
         false},
        {"a file that is not there", [](TStepRoutine&, FigureFolder&) {},
         [] { return TStep{TLoadStep{"/nonexistent/affinelab/Missing.txt"}}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartSession());
        c.prepare(steps_, folder_);
        const THistory history = steps_.History();
        const TMatrix matrix = CurrentMatrix;
        const TLastAction action = steps_.LastAction();
        const std::vector<TVertex> vertices = CurrentVertices;
        WatchRefreshes(c.drawFails);
        const TStep step = c.step();
        EXPECT_ANY_THROW(steps_.Make(step));
        SetDisplaySteps(nullptr, nullptr);
        EXPECT_TRUE(SameBits(CurrentMatrix, matrix));
        EXPECT_EQ(steps_.LastAction(), action);
        EXPECT_TRUE(SameState(steps_.History(), history));
        EXPECT_EQ(CurrentVertices, vertices);
    }
}

TEST_F(StepRoutineTest, AStepWithNothingToDoIsNotMade)
{
    ASSERT_NO_FATAL_FAILURE(StartSession());
    const auto check = [&](const char* name, const TStep& step) {
        SCOPED_TRACE(name);
        const THistory history = steps_.History();
        const TMatrix matrix = CurrentMatrix;
        const TLastAction action = steps_.LastAction();
        seen_.clear();
        WatchRefreshes();
        const TStepResult result = steps_.Make(step);
        SetDisplaySteps(nullptr, nullptr);
        EXPECT_FALSE(result.Made);
        EXPECT_FALSE(result.HistoryChanged());
        EXPECT_FALSE(result.Road.has_value());
        EXPECT_TRUE(seen_.empty());  // no refresh
        EXPECT_TRUE(SameBits(CurrentMatrix, matrix));
        EXPECT_EQ(steps_.LastAction(), action);
        EXPECT_TRUE(SameState(steps_.History(), history));
    };
    check("a move to the current state", TMoveToStep{1});
    check("a reflection in OP with P at the origin", TCommandStep{ReflectionPlan(2, InputsAt({0, 0}))});
    steps_.Make(TRedoStep{});
    check("a redo at the newest state", TRedoStep{});
    steps_.Make(TMoveToStep{0});
    check("an undo at the load", TUndoStep{});
}

TEST_F(StepRoutineTest, AStepThatKeepsEveryBitIsMadeButNotRecorded)
{
    ASSERT_NO_FATAL_FAILURE(StartSession());
    const THistory history = steps_.History();
    // "Применить матрицу" on the matrix shown: refreshed and named, no step.
    const TMatrix shown = CurrentMatrix;
    seen_.clear();
    WatchRefreshes();
    const TStepResult result = steps_.Make(TTypedMatrixStep{shown});
    SetDisplaySteps(nullptr, nullptr);
    EXPECT_TRUE(result.Made);
    EXPECT_FALSE(result.HistoryChanged());
    EXPECT_FALSE(result.Road.has_value());
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(steps_.LastAction(), TLastAction::MatrixTyped(shown));
    EXPECT_TRUE(SameState(steps_.History(), history));
}

TEST_F(StepRoutineTest, EachChangeGoesByItsOwnRoad)
{
    ASSERT_NO_FATAL_FAILURE(StartSession());
    const THistory& h = steps_.History();
    const TMatrix widened = h.State(1).Matrix;

    // A press: along its own factors, from the state before.
    const TStepResult pressed = steps_.Make(TCommandStep{Turn()});
    EXPECT_TRUE(SameRoad(pressed.Road, StepMotion(widened, Turn().Factors, CurrentMatrix)));
    EXPECT_TRUE(pressed.Road->Moves());
    EXPECT_TRUE(SameRoad(pressed.Road, StepRoad(h, 2)));
    // An undo: the same road backwards; a redo: forwards again.
    const TStepResult undone = steps_.Make(TUndoStep{});
    EXPECT_TRUE(SameRoad(undone.Road, StepRoad(h, 2).Backwards()));
    EXPECT_TRUE(SameBits(undone.Road->At(1.0), widened));
    const TStepResult redone = steps_.Make(TRedoStep{});
    EXPECT_TRUE(SameRoad(redone.Road, StepRoad(h, 2)));
    // A row further away: by the change between the two states.
    const TMatrix turned = CurrentMatrix;
    const TStepResult chosen = steps_.Make(TMoveToStep{0});
    EXPECT_TRUE(SameRoad(chosen.Road, ChangeMotion(turned, IdentityMatrix)));
    // A typed matrix: by the change, as a replacement has no factors to grow.
    const TStepResult typed = steps_.Make(TTypedMatrixStep{Numbered(4)});
    EXPECT_TRUE(SameRoad(typed.Road, ChangeMotion(IdentityMatrix, Numbered(4))));
    EXPECT_TRUE(typed.Road->Moves());
    // A load: no road, the new figure at once.
    const std::string dot = folder_.Write("Dot.txt", {{1, 1}}, {});
    const TStepResult loaded = steps_.Make(TLoadStep{dot});
    EXPECT_EQ(loaded.Change.Kind, TKind::Started);
    EXPECT_FALSE(loaded.Road.has_value());
    EXPECT_EQ(loaded.Action, TLastAction::FigureLoaded(dot));
}

TEST_F(StepRoutineTest, ARestoredHistoryIsShownAtItsCursor)
{
    ASSERT_NO_FATAL_FAILURE(StartSession());
    // A history of its own: the load and two typed matrices, on the second.
    THistory saved({IdentityMatrix, TLastAction::FigureLoaded("Saved.txt")});
    saved.Record({Numbered(1), TLastAction::MatrixTyped(Numbered(1))});
    saved.Record({Numbered(2), TLastAction::MatrixTyped(Numbered(2))});
    saved.Undo();
    const THistory kept = steps_.History();
    const TMatrix matrix = CurrentMatrix;

    // A refresh that fails keeps everything as it was.
    WatchRefreshes(true);
    EXPECT_ANY_THROW(steps_.Restore(saved));
    SetDisplaySteps(nullptr, nullptr);
    EXPECT_TRUE(SameState(steps_.History(), kept));
    EXPECT_TRUE(SameBits(CurrentMatrix, matrix));

    seen_.clear();
    WatchRefreshes();
    const TStepResult restored = steps_.Restore(saved);
    SetDisplaySteps(nullptr, nullptr);
    EXPECT_TRUE(restored.Made);
    EXPECT_EQ(restored.Change.Kind, TKind::Started);
    EXPECT_EQ(restored.Change.To, 1u);
    EXPECT_FALSE(restored.Road.has_value());
    EXPECT_TRUE(SameState(steps_.History(), saved));
    EXPECT_TRUE(SameBits(CurrentMatrix, Numbered(1)));
    EXPECT_EQ(steps_.LastAction(), TLastAction::MatrixTyped(Numbered(1)));
    // Shown before the history was taken, as every step is.
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_TRUE(SameBits(seen_[0].Matrix, Numbered(1)));
    EXPECT_EQ(seen_[0].States, kept.Size());
    // Undo and redo go on in it.
    EXPECT_TRUE(SameBits(steps_.Make(TRedoStep{}).Road->At(1.0), Numbered(2)));
}

TEST_F(StepRoutineTest, StartHereMakesTheModelAsItIsTheFirstState)
{
    CurrentMatrix = TMatrix{};
    EXPECT_EQ(steps_.StartHere().Kind, TKind::Started);
    EXPECT_EQ(steps_.History().Size(), 1u);
    EXPECT_TRUE(SameBits(steps_.History().CurrentState().Matrix, TMatrix{}));
    EXPECT_EQ(steps_.History().CurrentState().Action, TLastAction());
}

}  // namespace
