#pragma once

// One random session as the window runs it, for the tests that replay or
// rewrite a whole history.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <random>
#include <vector>

#include "button_press.h"
#include "figure_builder.h"
#include "figure_folder.h"
#include "geometry/matrix.h"
#include "geometry/model.h"
#include "history/history.h"
#include "history/matrix_tooltip.h"
#include "history/step_routine.h"
#include "transforms/commands.h"
#include "transforms/factors.h"

// One random session as the window runs it: presses of the ten buttons in
// every mode, typed matrices, "Начальная", undo, redo, chosen states and
// loads of figure files, each made by the step routine, as the window's
// handlers make them.
class RandomSession {
public:
    RandomSession(std::uint32_t seed, std::size_t limit) : random_(seed), steps_(limit) {}

    const THistory& History() const { return steps_.History(); }

    void Load()
    {
        const int n = Between(1, 7);
        std::vector<TPoint> points;
        points.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            points.push_back({Real(-5, 5), Real(-5, 5)});
        std::vector<TEdge> edges;
        edges.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i < n; ++i)
            edges.push_back({i, i + 1});
        const TStepResult loaded = steps_.Make(TLoadStep{folder_.Write("Random.txt", points, edges)});
        ASSERT_TRUE(loaded.Made);
        ASSERT_EQ(loaded.Change.Kind, THistoryChange::TKind::Started);
        ASSERT_EQ(VertexCount, n);
    }

    // One thing the user does.
    void Act()
    {
        const int what = Between(0, 99);
        if (what < 60)
            PressAButton();
        else if (what < 68)
            Type();
        else if (what < 72)
            steps_.Make(TIdentityStep{});
        else if (what < 84)
            steps_.Make(TUndoStep{});
        else if (what < 92)
            steps_.Make(TRedoStep{});
        else if (what < 97)
            steps_.Make(
                TMoveToStep{static_cast<std::size_t>(Between(0, static_cast<int>(History().Size()) - 1))});
        else
            ASSERT_NO_FATAL_FAILURE(Load());
        // The matrix is the history's current state, bit for bit. (The last
        // action may be newer: a press that changed nothing is named in the
        // tooltip, but is no step.)
        ASSERT_TRUE(SameBits(CurrentMatrix, History().CurrentState().Matrix));
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    TCommandInputs Inputs()
    {
        // P now and then at the origin, where OP is no line.
        const TPoint p = Between(0, 9) == 0 ? TPoint{0, 0} : TPoint{Real(-3, 3), Real(-3, 3)};
        // Now and then a vertex or an edge the figure does not have.
        const std::int32_t vertex = Between(1, VertexCount + 1);
        const std::int32_t edge = Between(1, EdgeCount + 1);
        return {[p] { return p; }, [vertex] { return vertex; }, [edge] { return edge; }};
    }

    void PressAButton()
    {
        const auto command = static_cast<Command>(Between(0, 4));
        const Press press{command, Between(0, command == Command::Rotate ? 2 : 3),
                          Between(0, 1) == 0 ? TButtonSide::Left : TButtonSide::Right, 5 * Between(-19, 24)};
        const TMatrix before = CurrentMatrix;
        const std::size_t states = History().Size();
        try {
            steps_.Make(TCommandStep{PlanOf(press, Inputs())});
        } catch (const std::exception&) {
            // A press that fails (an edge the figure does not have) adds no
            // step and changes nothing.
            ASSERT_TRUE(SameBits(CurrentMatrix, before));
            ASSERT_EQ(History().Size(), states);
        }
    }

    void Type()
    {
        // Mostly the matrix as the fields show it; now and then a projective one.
        TMatrix typed = CurrentMatrix;
        const int r = Between(0, 2);
        const int c = Between(0, Between(0, 3) == 0 ? 2 : 1);
        typed(r, c) = std::round(Real(-3, 3) * 100) / 100;
        steps_.Make(TTypedMatrixStep{typed});
    }

    std::mt19937 random_;
    FigureFolder folder_;
    TStepRoutine steps_;
};
