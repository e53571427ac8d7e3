/*
 * Builds the sentence that tells what a planned press would do. PressPreviewText hands the plan to
 * PreviewWords, which either falls back on CommandText or picks a sentence by command; small
 * helpers then fill in the reference, the sense and what stays in place, each by the press's mode.
 * Edge ends are looked up in the shared Edges table at the time of the call, so the table must
 * still hold the figure the press number refers to. The plan itself is only read.
 */
#include "transforms/press_preview.h"

#include <cmath>
#include <cstddef>

#include "geometry/model.h"
#include "geometry/words.h"
#include "transforms/command_description.h"
#include "transforms/prose_number.h"
#include "transforms/step_announcement.h"

namespace {

std::string PointOfP(const TPress& press)
{
    return Say(Word("Words", "т. P %1"), {ProsePoint(press.P.X, press.P.Y)});
}

// The current edge's two vertex numbers, from the edge table.
struct TEdgeEnds {
    // Vertex numbers count from 1 in the text, so a pair of zeros stands for "no such edge".
    std::int32_t A = 0;
    std::int32_t B = 0;
};

TEdgeEnds EndsOf(std::int32_t edge)
{
    // Edge numbers start at 1 while the table starts at 0: edge 3 is Edges[2]. The lower bound
    // matters as much as the upper one, since 0 would wrap round to a huge index after the
    // subtraction.
    if (edge < 1 || static_cast<std::size_t>(edge) > Edges.size())
        return {};
    return {Edges[static_cast<std::size_t>(edge) - 1].A, Edges[static_cast<std::size_t>(edge) - 1].B};
}

// The noun is in the genitive, so the result fits after "из", "от", "вокруг" and "относительно",
// but not as the subject of a sentence.
std::string VertexWords(std::int32_t k)
{
    return Say(Word("Words", "вершины %1"), {std::to_string(k)});
}

std::string EdgeWords(const TPress& press)
{
    const TEdgeEnds ends = EndsOf(press.Number);
    return Say(Word("Words", "ребра %1 (из %2 в вершину %3)"),
               {std::to_string(press.Number), VertexWords(ends.A), std::to_string(ends.B)});
}

// "вдоль ОХ", "вдоль ОP, т. P (1, 2),", "вдоль ребра 3 (из вершины 1 в вершину 2)".
std::string Along(const TPress& press)
{
    switch (press.Mode) {
    case 0:
        return Say(Word("Words", "вдоль ОХ"));
    case 1:
        return Say(Word("Words", "вдоль ОY"));
    case 2:
        // The comma after %1 closes the aside that names P, because the caller's sentence goes on
        // after this phrase.
        return Say(Word("Words", "вдоль ОP, %1,"), {PointOfP(press)});
    default:
        return Say(Word("Words", "вдоль %1"), {EdgeWords(press)});
    }
}

// The sign of the amount becomes a direction here, which is why the caller prints only the
// absolute value. Along an edge from vertex 1 to vertex 2, an amount of −0.2 reads "на 0.2 от
// вершины 2 в сторону вершины 1".
std::string TranslationSense(const TPress& press)
{
    const bool forward = press.Amount > 0;
    const TEdgeEnds ends = EndsOf(press.Number);
    switch (press.Mode) {
    case 0:
        return forward ? Say(Word("Words", "вправо")) : Say(Word("Words", "влево"));
    case 1:
        return forward ? Say(Word("Words", "вверх")) : Say(Word("Words", "вниз"));
    case 2:
        return forward ? Say(Word("Words", "от (0, 0) в сторону P"))
                       : Say(Word("Words", "от P в сторону (0, 0)"));
    default:
        return Say(Word("Words", "от %1 в сторону %2"),
                   {VertexWords(forward ? ends.A : ends.B), VertexWords(forward ? ends.B : ends.A)});
    }
}

// The line a scaling keeps in place: across its direction, through the
// origin or the edge's first vertex.
std::string ScalingKeeps(const TPress& press)
{
    // Scaling along ОХ multiplies x alone, so the points with x = 0 stay: the answer for mode 0 is
    // the other axis, ОY, and the reverse for mode 1.
    switch (press.Mode) {
    case 0:
        return Say(Word("Words", "ось ОY"));
    case 1:
        return Say(Word("Words", "ось ОХ"));
    case 2:
        return Say(Word("Words", "прямая через (0, 0) поперёк ОP"));
    default:
        return Say(Word("Words", "прямая через вершину %1 поперёк ребра"),
                   {std::to_string(EndsOf(press.Number).A)});
    }
}

// A shear keeps the line it moves the points along.
std::string ShearKeeps(const TPress& press)
{
    switch (press.Mode) {
    case 0:
        return Say(Word("Words", "ось ОХ"));
    case 1:
        return Say(Word("Words", "ось ОY"));
    case 2:
        return Say(Word("Words", "прямая ОP"));
    default:
        return Say(Word("Words", "прямая ребра"));
    }
}

// The meaning of press.Number depends on the mode: in mode 1 it is a vertex, in the default branch
// an edge.
std::string ReflectionWords(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    switch (press.Mode) {
    case 0:
        return Say(Word("Words", "отражение относительно оси ОY: знак X меняется (пункт «Относ-но ОХ»)"));
    case 1: {
        // The vertex's coordinates come from the plan's frame, not from the model. PreviewWords
        // has already turned away plans with empty factors before this is read.
        const TPoint& at = plan.Factors.Frame().Point;
        return Say(Word("Words", "отражение относительно %1 %2"),
                   {VertexWords(press.Number), ProsePoint(at.X, at.Y)});
    }
    case 2:
        return Say(Word("Words", "отражение относительно прямой ОP, %1"), {PointOfP(press)});
    default:
        return Say(Word("Words", "отражение относительно прямой %1"), {EdgeWords(press)});
    }
}

std::string RotationWords(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    // Mode 0 keeps this centre; modes 1 and 2 replace it with P or with a numbered vertex.
    std::string centre = "(0, 0)";
    if (press.Mode == 1)
        centre = PointOfP(press);
    if (press.Mode == 2) {
        const TPoint& at = plan.Factors.Frame().Point;
        centre = Say(Word("Words", "%1 %2"), {VertexWords(press.Number), ProsePoint(at.X, at.Y)});
    }
    const double degrees = press.Amount;
    // The sense is told in words, so the angle loses its sign: −15 becomes "на 15° по часовой
    // стрелке".
    const std::string angle = ProseNumber(std::fabs(degrees));
    if (degrees > 0)
        return Say(Word("Words", "поворот вокруг %1 на %2° против часовой стрелки"), {centre, angle});
    if (degrees < 0)
        return Say(Word("Words", "поворот вокруг %1 на %2° по часовой стрелке"), {centre, angle});
    return Say(Word("Words", "поворот вокруг %1 на %2°: матрица не изменится"), {centre, angle});
}

std::string PreviewWords(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    // Rotation has modes 0 to 2, the other commands 0 to 3. The helpers treat every mode they
    // don't list as the edge mode, so an unknown one must be stopped here or it would be described
    // as an edge.
    const bool known = press.Mode >= 0 && press.Mode < (press.Command == TCommandKind::Rotation ? 3 : 4);
    if (!known || plan.Factors.Empty())
        return CommandText(plan);
    switch (press.Command) {
    case TCommandKind::Translation:
        return Say(Word("Words", "перенос %1 на %2 %3"),
                   {Along(press), ProseNumber(std::fabs(press.Amount)), TranslationSense(press)});
    case TCommandKind::Scaling:
        // A factor above 1 is named a stretch: 2 gives "растяжение", 0.5 gives "сжатие".
        return press.Amount > 1 ? Say(Word("Words", "масштаб ×%1 %2 (растяжение), неподвижна %3"),
                                      {ProseNumber(press.Amount), Along(press), ScalingKeeps(press)})
                                : Say(Word("Words", "масштаб ×%1 %2 (сжатие), неподвижна %3"),
                                      {ProseNumber(press.Amount), Along(press), ScalingKeeps(press)});
    // The shear sentence has no word for direction, so the amount keeps its explicit sign, as in
    // "+0.2".
    case TCommandKind::Shear:
        return Say(Word("Words", "сдвиг %1 на %2, неподвижна %3"),
                   {Along(press), SignedProseNumber(press.Amount), ShearKeeps(press)});
    case TCommandKind::Reflection:
        return ReflectionWords(plan);
    case TCommandKind::Rotation:
        return RotationWords(plan);
    }
    return {};
}

}  // namespace

std::string PressPreviewText(const TCommandPlan& plan)
{
    // The capital is set once, on the finished sentence, because the phrases start in lower case
    // and are nested in one another.
    return WithCapital(PreviewWords(plan));
}
