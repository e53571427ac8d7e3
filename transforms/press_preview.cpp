#include "transforms/press_preview.h"

#include <cmath>
#include <cstddef>

#include "geometry/model.h"
#include "transforms/command_description.h"
#include "transforms/prose_number.h"
#include "transforms/step_announcement.h"

namespace {

std::string PointOfP(const TPress& press)
{
    return "т. P " + ProsePoint(press.P.X, press.P.Y);
}

// The current edge's two vertex numbers, from the edge table.
struct TEdgeEnds {
    std::int32_t A = 0;
    std::int32_t B = 0;
};

TEdgeEnds EndsOf(std::int32_t edge)
{
    if (edge < 1 || static_cast<std::size_t>(edge) > Edges.size())
        return {};
    return {Edges[static_cast<std::size_t>(edge) - 1].A, Edges[static_cast<std::size_t>(edge) - 1].B};
}

std::string VertexWords(std::int32_t k)
{
    return "вершины " + std::to_string(k);
}

std::string EdgeWords(const TPress& press)
{
    const TEdgeEnds ends = EndsOf(press.Number);
    return "ребра " + std::to_string(press.Number) + " (из " + VertexWords(ends.A) + " в вершину " +
           std::to_string(ends.B) + ")";
}

// "вдоль ОХ", "вдоль ОP, т. P (1, 2),", "вдоль ребра 3 (из вершины 1 в вершину 2)".
std::string Along(const TPress& press)
{
    switch (press.Mode) {
    case 0:
        return "вдоль ОХ";
    case 1:
        return "вдоль ОY";
    case 2:
        return "вдоль ОP, " + PointOfP(press) + ",";
    default:
        return "вдоль " + EdgeWords(press);
    }
}

std::string TranslationSense(const TPress& press)
{
    const bool forward = press.Amount > 0;
    const TEdgeEnds ends = EndsOf(press.Number);
    switch (press.Mode) {
    case 0:
        return forward ? "вправо" : "влево";
    case 1:
        return forward ? "вверх" : "вниз";
    case 2:
        return forward ? "от (0, 0) в сторону P" : "от P в сторону (0, 0)";
    default:
        return "от " + VertexWords(forward ? ends.A : ends.B) + " в сторону " +
               VertexWords(forward ? ends.B : ends.A);
    }
}

// The line a scaling keeps in place: across its direction, through the
// origin or the edge's first vertex.
std::string ScalingKeeps(const TPress& press)
{
    switch (press.Mode) {
    case 0:
        return "ось ОY";
    case 1:
        return "ось ОХ";
    case 2:
        return "прямая через (0, 0) поперёк ОP";
    default:
        return "прямая через вершину " + std::to_string(EndsOf(press.Number).A) + " поперёк ребра";
    }
}

// A shear keeps the line it moves the points along.
std::string ShearKeeps(const TPress& press)
{
    switch (press.Mode) {
    case 0:
        return "ось ОХ";
    case 1:
        return "ось ОY";
    case 2:
        return "прямая ОP";
    default:
        return "прямая ребра";
    }
}

std::string ReflectionWords(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    switch (press.Mode) {
    case 0:
        return "отражение относительно оси ОY: знак X меняется (пункт «Относ-но ОХ»)";
    case 1: {
        const TPoint& at = plan.Factors.Frame().Point;
        return "отражение относительно " + VertexWords(press.Number) + " " + ProsePoint(at.X, at.Y);
    }
    case 2:
        return "отражение относительно прямой ОP, " + PointOfP(press);
    default:
        return "отражение относительно прямой " + EdgeWords(press);
    }
}

std::string RotationWords(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    std::string centre = "(0, 0)";
    if (press.Mode == 1)
        centre = PointOfP(press);
    if (press.Mode == 2) {
        const TPoint& at = plan.Factors.Frame().Point;
        centre = VertexWords(press.Number) + " " + ProsePoint(at.X, at.Y);
    }
    const double degrees = press.Amount;
    std::string text = "поворот вокруг " + centre + " на " + ProseNumber(std::fabs(degrees)) + "°";
    if (degrees > 0)
        text += " против часовой стрелки";
    else if (degrees < 0)
        text += " по часовой стрелке";
    else
        text += ": матрица не изменится";
    return text;
}

std::string PreviewWords(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    const bool known = press.Mode >= 0 && press.Mode < (press.Command == TCommandKind::Rotation ? 3 : 4);
    if (!known || plan.Factors.Empty())
        return CommandText(plan);
    switch (press.Command) {
    case TCommandKind::Translation:
        return "перенос " + Along(press) + " на " + ProseNumber(std::fabs(press.Amount)) + " " +
               TranslationSense(press);
    case TCommandKind::Scaling:
        return "масштаб ×" + ProseNumber(press.Amount) + " " + Along(press) + " (" +
               (press.Amount > 1 ? "растяжение" : "сжатие") + "), неподвижна " + ScalingKeeps(press);
    case TCommandKind::Shear:
        return "сдвиг " + Along(press) + " на " + SignedProseNumber(press.Amount) + ", неподвижна " +
               ShearKeeps(press);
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
    return WithCapital(PreviewWords(plan));
}
