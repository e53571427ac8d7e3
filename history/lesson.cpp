/*
 * Turns a history and its figure into a lesson, and a lesson's figure back into the model's form.
 * The history must begin with a load; the figure is copied first, then each state is translated in
 * order into the step that made it. A state with no matching lesson step ends the work with
 * TLessonError, so no partial lesson is returned.
 */
#include "history/lesson.h"

#include <filesystem>
#include <variant>

#include "geometry/words.h"
#include "history/last_action.h"

bool ReadsVertex(const TPress& press)
{
    return (press.Command == TCommandKind::Reflection && press.Mode == 1) ||
           (press.Command == TCommandKind::Rotation && press.Mode == 2);
}

// The mode alone does not decide: mode 3 of a rotation is no edge press. No press passes both this
// test and ReadsVertex.
bool ReadsEdge(const TPress& press)
{
    return press.Command != TCommandKind::Rotation && press.Mode == 3;
}

namespace {

std::string NotLoadedText()
{
    return Say(Word("Words", "фигура не загружена: урок начинается с загрузки фигуры"));
}

TLessonStep StepOf(const TLastAction& action, std::size_t state)
{
    TLessonStep step;
    switch (action.Kind()) {
    case TLastAction::TKind::FigureLoaded:
        // A default step is already a load. A load at a later index falls through to the throw
        // below, since a lesson holds one figure.
        if (state == 0)
            return step;
        break;
    case TLastAction::TKind::Command: {
        step.Kind = TLessonStep::TKind::Command;
        step.Press = action.Plan()->Press;
        const TFrame& frame = action.Factors().Frame();
        // What the press did not read keeps its default: a vertex press writes the point but
        // leaves the direction at (0, 1).
        if (ReadsVertex(step.Press) || ReadsEdge(step.Press))
            step.FramePoint = frame.Point;
        if (ReadsEdge(step.Press))
            step.FrameDirection = frame.U;
        return step;
    }
    case TLastAction::TKind::MatrixTyped:
    // A matrix solved from point pairs replaces the matrix as a typed one
    // does, and is written down as one.
    case TLastAction::TKind::MatrixFromPoints:
        step.Kind = TLessonStep::TKind::TypedMatrix;
        // Relies on the replacement being the first factor; std::get throws
        // std::bad_variant_access if it holds another kind.
        step.Typed = std::get<TTypedMatrixFactor>(action.Factors()[0].Kind).Matrix;
        return step;
    case TLastAction::TKind::IdentityReset:
        step.Kind = TLessonStep::TKind::Reset;
        return step;
    case TLastAction::TKind::None:
        break;
    }
    throw TLessonError(NotLoadedText());
}

}  // namespace

TLesson LessonOf(const THistory& history, const TFigure& figure)
{
    TLesson lesson;
    if (history.State(0).Action.Kind() != TLastAction::TKind::FigureLoaded)
        throw TLessonError(NotLoadedText());
    lesson.Figure.File = std::filesystem::path(history.State(0).Action.FileName()).filename().string();
    const std::size_t vertices = UsedEntries(figure.VertexCount, figure.Vertices);
    lesson.Figure.Vertices.reserve(vertices);
    // W is not written down; LessonModelFigure sets it to 1 again.
    for (std::size_t i = 0; i < vertices; ++i)
        lesson.Figure.Vertices.push_back({figure.Vertices[i].X, figure.Vertices[i].Y});
    const std::size_t edges = UsedEntries(figure.EdgeCount, figure.Edges);
    lesson.Figure.Edges.assign(figure.Edges.begin(),
                               figure.Edges.begin() + static_cast<std::ptrdiff_t>(edges));
    lesson.States.reserve(history.Size());
    for (std::size_t i = 0; i < history.Size(); ++i)
        lesson.States.push_back({StepOf(history.State(i).Action, i), history.State(i).Matrix});
    lesson.Current = history.Cursor();
    lesson.Dropped = history.DroppedSteps();
    return lesson;
}

TFigure LessonModelFigure(const TLessonFigure& figure)
{
    TFigure model;
    // The counts are narrowed to 32 bits, so the sizes must fit. ReplayLesson calls
    // CheckLessonFigure beforehand, which refuses more than MaxVertices or MaxEdges.
    model.VertexCount = static_cast<std::int32_t>(figure.Vertices.size());
    model.Vertices.reserve(figure.Vertices.size());
    for (const TPoint& p : figure.Vertices)
        model.Vertices.push_back({p.X, p.Y, 1.0});
    model.EdgeCount = static_cast<std::int32_t>(figure.Edges.size());
    model.Edges = figure.Edges;
    return model;
}
