#include "history/lesson_replay.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "geometry/model.h"
#include "geometry/words.h"
#include "history/last_action.h"
#include "history/step_routine.h"
#include "transforms/factors.h"

namespace {

// 64 units in the last place: more than a chain of five products of 3×3
// matrices can round, far less than any step of the commands changes.
constexpr double RoundingUnits = 64 * std::numeric_limits<double>::epsilon();

bool WithinRounding(double a, double b, double scale)
{
    return a == b || std::abs(a - b) <= RoundingUnits * scale;
}

bool PointsAgree(TPoint a, TPoint b)
{
    const double scale = std::max({std::abs(a.X), std::abs(a.Y), std::abs(b.X), std::abs(b.Y)});
    return WithinRounding(a.X, b.X, scale) && WithinRounding(a.Y, b.Y, scale);
}

// The model's tables while a lesson is replayed: the window's own are put
// aside and come back whole when the replay ends, however it ends.
class TModelSetAside {
public:
    TModelSetAside() : displaySteps_(DisplaySteps())
    {
        Exchange();
        SetDisplaySteps(nullptr, nullptr);
    }
    ~TModelSetAside()
    {
        Exchange();
        SetDisplaySteps(std::move(displaySteps_.first), std::move(displaySteps_.second));
    }
    TModelSetAside(const TModelSetAside&) = delete;
    TModelSetAside& operator=(const TModelSetAside&) = delete;

private:
    void Exchange() noexcept
    {
        std::swap(vertexCount_, VertexCount);
        std::swap(edgeCount_, EdgeCount);
        SourceVertices.swap(source_);
        CurrentVertices.swap(current_);
        ScreenVertices.swap(screen_);
        Edges.swap(edges_);
        std::swap(matrix_, CurrentMatrix);
    }

    std::int32_t vertexCount_ = 0;
    std::int32_t edgeCount_ = 0;
    std::vector<TVertex> source_;
    std::vector<TVertex> current_{1};
    std::vector<TVertex> screen_{1};
    std::vector<TEdge> edges_;
    TMatrix matrix_;
    // The window's refresh, which the replay's steps must not reach.
    std::pair<std::function<void()>, std::function<void()>> displaySteps_;
};

std::string TooManyText(std::size_t count, const TWord& what, std::int32_t limit)
{
    return Say(Word("Words", "число %1 в фигуре — %2; загрузить можно не более %3"),
               {Say(what), std::to_string(count), std::to_string(limit)});
}

// A refusal of step number: word's %1 is the number, %2 … the args.
std::string StepText(const TWord& word, std::uint64_t number, std::string_view arg = {})
{
    return Say(word, {std::to_string(number), arg});
}

TCommandPlan PressPlan(const TPress& press, const TCommandInputs& inputs)
{
    switch (press.Command) {
    case TCommandKind::Translation:
        return TranslationPlan(press.Mode, press.Amount, inputs);
    case TCommandKind::Scaling:
        return ScalingPlan(press.Mode, press.Amount, inputs);
    case TCommandKind::Shear:
        return ShearPlan(press.Mode, press.Amount, inputs);
    case TCommandKind::Reflection:
        return ReflectionPlan(press.Mode, inputs);
    case TCommandKind::Rotation:
        return RotationPlan(press.Mode, press.Amount, inputs);
    }
    return {};
}

// Vertex k of the figure under the matrix, into CurrentVertices, where the
// commands read it: ApplyMatrix on that vertex alone, so the same arithmetic
// as on the whole figure, which a step of a large figure need not wait for.
void PlaceVertex(std::int32_t k, const TMatrix& matrix)
{
    const std::size_t i = static_cast<std::size_t>(k) - 1;
    const std::vector<TVertex> source{SourceVertices[i]};
    std::vector<TVertex> placed(1);
    ApplyMatrix(source, matrix, placed);
    CurrentVertices[i] = placed[0];
}

// The vertices a press reads, placed under the matrix before it; a vertex or
// an edge the figure lacks refuses the step.
void PlaceReadVertices(const TPress& press, const TMatrix& before, std::uint64_t number)
{
    const auto inFigure = [](std::int32_t k, std::size_t count) {
        return k >= 1 && static_cast<std::size_t>(k) <= count;
    };
    if (ReadsVertex(press)) {
        if (!inFigure(press.Number, SourceVertices.size()))
            throw TLessonError(StepText(Word("Words", "шаг %1: в фигуре нет вершины %2"), number,
                                        std::to_string(press.Number)));
        PlaceVertex(press.Number, before);
    }
    if (ReadsEdge(press)) {
        if (!inFigure(press.Number, Edges.size()))
            throw TLessonError(StepText(Word("Words", "шаг %1: в фигуре нет ребра %2"), number,
                                        std::to_string(press.Number)));
        const TEdge& edge = Edges[static_cast<std::size_t>(press.Number) - 1];
        PlaceVertex(edge.A, before);
        PlaceVertex(edge.B, before);
    }
}

// The plan of a command step, its inputs read as the press read them: P as
// written, the vertex or edge from the figure under the matrix before. After a
// gap the matrix before is gone, and the frame is taken as written.
TCommandPlan ReplayedPlan(const TMatrix& before, const TLessonStep& step, bool afterGap, std::uint64_t number)
{
    const TPress& press = step.Press;
    const bool readsFigure = ReadsVertex(press) || ReadsEdge(press);
    CurrentMatrix = before;
    if (readsFigure)
        PlaceReadVertices(press, afterGap ? IdentityMatrix : before, number);
    const TCommandInputs inputs{[&] { return press.P; }, [&] { return press.Number; },
                                [&] { return press.Number; }};
    TCommandPlan plan = PressPlan(press, inputs);
    if (!(plan.Press == press))
        throw TLessonError(StepText(Word("Words", "шаг %1: входы шага не те, что читает его режим"), number));
    const TFactor* core = plan.Factors.Core();
    if (!readsFigure || core == nullptr)
        return plan;
    TFrame frame = plan.Factors.Frame();
    const TFrame written{frame.Kind, step.FramePoint, ReadsEdge(press) ? step.FrameDirection : frame.U};
    if (afterGap) {
        plan.Factors = PlacedFactors(core->Kind, written);
        return plan;
    }
    if (!PointsAgree(frame.Point, written.Point) || !PointsAgree(frame.U, written.U))
        throw TLessonError(StepText(ReadsVertex(press)
                                        ? Word("Words", "шаг %1: вершина %2 стоит не там, где записано")
                                        : Word("Words", "шаг %1: ребро %2 стоит не там, где записано"),
                                    number, std::to_string(press.Number)));
    return plan;
}

// The largest |X| and |Y| of the figure's vertices, all of whose W are 1, so
// that a bound on what an affine matrix makes of them is known at once.
struct TFigureBox {
    double LargestX = 0.0;
    double LargestY = 0.0;
};

TFigureBox BoxOf(const std::vector<TVertex>& vertices)
{
    TFigureBox box;
    for (const TVertex& v : vertices) {
        box.LargestX = std::max(box.LargestX, std::abs(v.X));
        box.LargestY = std::max(box.LargestY, std::abs(v.Y));
    }
    return box;
}

// Whether ApplyMatrix takes every vertex in the box to finite numbers for
// certain: the matrix is affine, so W' is 1 and X' and Y' are sums of three
// products each, and |x|·|a| + |y|·|b| + |c| over the box, rounded as it may
// be, stays below half the largest double. False says only that the bound
// does not tell.
bool SurelyShown(const TFigureBox& box, const TMatrix& m)
{
    if (!(m(0, 2) == 0.0 && m(1, 2) == 0.0 && m(2, 2) == 1.0))
        return false;
    const double half = std::numeric_limits<double>::max() / 2;
    for (int column = 0; column < 2; ++column) {
        const double bound = box.LargestX * std::abs(m(0, column)) + box.LargestY * std::abs(m(1, column)) +
                             std::abs(m(2, column));
        if (!(bound <= half))
            return false;
    }
    return true;
}

// The figure under the matrix, as the refresh would transform it: at once
// where the box shows that it cannot fail, else by ApplyMatrix itself, which
// raises its own error.
void CheckShown(const TFigureBox& box, const TMatrix& m)
{
    if (!SurelyShown(box, m))
        ApplyMatrix(SourceVertices, m, CurrentVertices);
}

// The figure hidden from the steps' refresh while it lasts: with no vertex
// counted, ApplyMatrix has nothing to do, so a step costs the same whatever
// the figure's size; CheckShown stands in for it.
class TFigureHidden {
public:
    TFigureHidden() : count_(std::exchange(VertexCount, 0)) {}
    ~TFigureHidden() { VertexCount = count_; }
    TFigureHidden(const TFigureHidden&) = delete;
    TFigureHidden& operator=(const TFigureHidden&) = delete;

private:
    std::int32_t count_;
};

// The state one step leaves after the state before, made by the step routine
// as the window makes it; a step that reached the refresh must leave a
// matrix that takes the figure where the window can show it.
THistoryState ReplayStep(TStepRoutine& routine, const TMatrix& before, const TLessonStep& step, bool afterGap,
                         std::uint64_t number, const TFigureBox& box)
{
    TStep made;
    switch (step.Kind) {
    case TLessonStep::TKind::Command:
        made = TCommandStep{ReplayedPlan(before, step, afterGap, number)};
        break;
    case TLessonStep::TKind::TypedMatrix:
        made = TTypedMatrixStep{step.Typed};
        break;
    case TLessonStep::TKind::Reset:
        made = TIdentityStep{};
        break;
    case TLessonStep::TKind::Load:
        throw TLessonError(
            StepText(Word("Words", "шаг %1: загрузка фигуры бывает только первым состоянием"), number));
    }
    CurrentMatrix = before;
    bool refreshed = false;
    {
        const TFigureHidden hidden;
        refreshed = routine.Make(made).Made;
    }
    if (refreshed)
        CheckShown(box, CurrentMatrix);
    return {CurrentMatrix, routine.LastAction()};
}

void CheckStates(const TLesson& lesson)
{
    if (lesson.States.empty())
        throw TLessonError(Say(Word("Words", "в уроке нет ни одного состояния")));
    if (lesson.States.front().Step.Kind != TLessonStep::TKind::Load)
        throw TLessonError(Say(Word("Words", "первое состояние урока — не загрузка фигуры")));
    if (!SameBits(lesson.States.front().Matrix, IdentityMatrix))
        throw TLessonError(Say(Word("Words", "матрица загрузки фигуры не единичная")));
    const std::size_t steps = lesson.States.size() - 1;
    if (steps > THistory::DefaultStepLimit)
        throw TLessonError(Say(Word("Words", "в уроке %1 шагов, а история хранит не больше %2"),
                               {std::to_string(steps), std::to_string(THistory::DefaultStepLimit)}));
    if (lesson.Current >= lesson.States.size())
        throw TLessonError(Say(Word("Words", "текущее состояние %1, а последнее — %2"),
                               {std::to_string(lesson.Current), std::to_string(steps)}));
}

}  // namespace

bool WithinProductRounding(const TMatrix& a, const TMatrix& b)
{
    double scale = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            scale = std::max({scale, std::abs(a(r, c)), std::abs(b(r, c))});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!WithinRounding(a(r, c), b(r, c), scale))
                return false;
    return true;
}

void CheckLessonFigure(const TLessonFigure& figure)
{
    // In the figure loader's words.
    if (figure.Vertices.size() > static_cast<std::size_t>(MaxVertices))
        throw TLessonError(TooManyText(figure.Vertices.size(), Word("Words", "вершин"), MaxVertices));
    if (figure.Edges.size() > static_cast<std::size_t>(MaxEdges))
        throw TLessonError(TooManyText(figure.Edges.size(), Word("Words", "рёбер"), MaxEdges));
    for (std::size_t i = 0; i < figure.Vertices.size(); ++i)
        if (!std::isfinite(figure.Vertices[i].X) || !std::isfinite(figure.Vertices[i].Y))
            throw TLessonError(
                Say(Word("Words", "координата вершины %1 — не конечное число"), {std::to_string(i + 1)}));
    const auto vertices = static_cast<std::int64_t>(figure.Vertices.size());
    for (std::size_t e = 0; e < figure.Edges.size(); ++e)
        for (const std::int32_t number : {figure.Edges[e].A, figure.Edges[e].B})
            if (number < 1 || number > vertices)
                throw TLessonError(
                    Say(Word("Words", "ребро %1 ссылается на вершину %2, которой нет в фигуре"),
                        {std::to_string(e + 1), std::to_string(number)}));
}

THistory ReplayLesson(const TLesson& lesson)
{
    CheckLessonFigure(lesson.Figure);
    CheckStates(lesson);
    const TModelSetAside windowModel;
    ReplaceFigure(LessonModelFigure(lesson.Figure));

    const TFigureBox box = BoxOf(SourceVertices);
    TStepRoutine routine;
    std::deque<THistoryState> states;
    states.push_back({IdentityMatrix, TLastAction::FigureLoaded(lesson.Figure.File)});
    for (std::size_t i = 1; i < lesson.States.size(); ++i) {
        const TLessonState& written = lesson.States[i];
        const TMatrix& before = lesson.States[i - 1].Matrix;
        const std::uint64_t number = i + lesson.Dropped;
        const bool afterGap = i == 1 && lesson.Dropped > 0;
        THistoryState state;
        try {
            state = ReplayStep(routine, before, written.Step, afterGap, number, box);
        } catch (const TLessonError&) {
            throw;
        } catch (const std::exception& error) {
            throw TLessonError(
                StepText(Word("Words", "шаг %1 не воспроизводится: %2"), number, error.what()));
        }
        if (!afterGap && !WithinProductRounding(state.Matrix, written.Matrix))
            throw TLessonError(
                StepText(Word("Words", "шаг %1: повтор шага даёт другую матрицу, чем записано"), number));
        if (!afterGap && SameBits(written.Matrix, before))
            throw TLessonError(StepText(Word("Words", "шаг %1 не меняет матрицу"), number));
        state.Matrix = written.Matrix;
        states.push_back(std::move(state));
    }
    // The current state is shown at once: its matrix must take the figure
    // where the window can show it.
    try {
        CheckShown(box, lesson.States[lesson.Current].Matrix);
    } catch (const std::exception& error) {
        throw TLessonError(Say(Word("Words", "текущее состояние не показать: %1"), {error.what()}));
    }
    return THistory::Restored(std::move(states), lesson.Current, lesson.Dropped);
}
