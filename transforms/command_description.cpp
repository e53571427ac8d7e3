#include "transforms/command_description.h"

#include <numbers>
#include <stdexcept>

#include "transforms/commands.h"
#include "transforms/prose_number.h"

namespace {

// The axes and the line OP as the window's groups write them (their О is
// Cyrillic, the Y and P of "ОY" and "ОP" Latin).
constexpr char AxisOX[] = "ОХ";
constexpr char AxisOY[] = "ОY";
constexpr char LineOP[] = "ОP";

long double Degrees(double radians)
{
    return static_cast<long double>(radians) * 180.0L / std::numbers::pi_v<long double>;
}

// The reference of translation, scaling and shear: "вдоль ОХ" … "вдоль ребра 3".
std::string AlongWords(const TCommandDescription& d)
{
    switch (d.Mode) {
    case 0:
        return std::string("вдоль ") + AxisOX;
    case 1:
        return std::string("вдоль ") + AxisOY;
    case 2:
        return std::string("вдоль ") + LineOP;
    default:
        return "вдоль ребра " + std::to_string(d.Number);
    }
}

// The press itself, without its factors.
std::string PressWords(const TCommandDescription& d)
{
    switch (d.Command) {
    case TCommandKind::Translation:
        return "перенос " + AlongWords(d) + " на " + SignedProseNumber(d.Amount);
    case TCommandKind::Scaling:
        return "масштаб " + AlongWords(d) + " ×" + ProseNumber(d.Amount);
    case TCommandKind::Shear:
        return "сдвиг " + AlongWords(d) + " на " + SignedProseNumber(d.Amount);
    case TCommandKind::Reflection:
        switch (d.Mode) {
        case 0:
            // The item says ОХ, but the sign of X changes: the mirror is the Y axis.
            return std::string("отражение относительно ") + AxisOY + " (пункт «Относ-но " + AxisOX + "»)";
        case 1:
            return "отражение относительно вершины " + std::to_string(d.Number);
        case 2:
            return std::string("отражение относительно ") + LineOP;
        default:
            return "отражение относительно ребра " + std::to_string(d.Number);
        }
    case TCommandKind::Rotation: {
        const std::string angle = " на " + SignedProseNumber(Degrees(d.Amount)) + "°";
        switch (d.Mode) {
        case 0:
            return "поворот вокруг (0,0)" + angle;
        case 1:
            return "поворот вокруг т. P" + angle;
        default:
            return "поворот вокруг вершины " + std::to_string(d.Number) + angle;
        }
    }
    }
    return {};
}

const char* CommandNoun(TCommandKind command)
{
    switch (command) {
    case TCommandKind::Translation:
        return "перенос";
    case TCommandKind::Scaling:
        return "масштаб";
    case TCommandKind::Shear:
        return "сдвиг";
    case TCommandKind::Reflection:
        return "отражение";
    case TCommandKind::Rotation:
        return "поворот";
    }
    return "";
}

}  // namespace

TMatrix FactorMatrix(const TFactor& f)
{
    switch (f.Kind) {
    case TFactorKind::Translation:
        return TranslationMatrix(f.A, f.B);
    case TFactorKind::AlignToY:
        return AlignToYMatrix({f.A, f.B});
    case TFactorKind::AlignFromY:
        return AlignFromYMatrix({f.A, f.B});
    case TFactorKind::ScaleX:
        return ScaleXMatrix(f.A);
    case TFactorKind::ScaleY:
        return ScaleYMatrix(f.A);
    case TFactorKind::ShearX:
        return ShearXMatrix(f.A);
    case TFactorKind::ShearY:
        return ShearYMatrix(f.A);
    case TFactorKind::NegateX:
        return NegateXMatrix();
    case TFactorKind::NegateXY:
        return NegateXYMatrix();
    case TFactorKind::Rotation:
        return RotationMatrix(f.A);
    }
    return IdentityMatrix;
}

std::string FactorText(const TFactor& f)
{
    switch (f.Kind) {
    case TFactorKind::Translation:
        return "T" + ProsePoint(f.A, f.B);
    case TFactorKind::AlignToY:
        return "поворот U к оси Y";
    case TFactorKind::AlignFromY:
        return "поворот от оси Y к U";
    case TFactorKind::ScaleX:
        return "масштаб вдоль X ×" + ProseNumber(f.A);
    case TFactorKind::ScaleY:
        return "масштаб вдоль Y ×" + ProseNumber(f.A);
    case TFactorKind::ShearX:
        return "сдвиг вдоль X на " + ProseNumber(f.A) + "·y";
    case TFactorKind::ShearY:
        return "сдвиг вдоль Y на " + ProseNumber(f.A) + "·x";
    case TFactorKind::NegateX:
        return "отражение x → −x";
    case TFactorKind::NegateXY:
        return "отражение (x, y) → (−x, −y)";
    case TFactorKind::Rotation:
        return "поворот на " + ProseNumber(Degrees(f.A)) + "°";
    }
    return {};
}

void TFactorList::Append(const TFactor& factor)
{
    if (size_ == items_.size())
        throw std::length_error("A command composes at most five matrices");
    items_[size_++] = factor;
}

TFactorList Factors(const TCommandDescription& d)
{
    // The same orders as AboutPointSequence, AlongDirectionSequence and AlongEdgeSequence.
    const TFactor toU{TFactorKind::AlignToY, d.U.X, d.U.Y};
    const TFactor fromU{TFactorKind::AlignFromY, d.U.X, d.U.Y};
    const TFactor toOrigin{TFactorKind::Translation, -d.Point.X, -d.Point.Y};
    const TFactor back{TFactorKind::Translation, d.Point.X, d.Point.Y};
    TFactorList factors;
    switch (d.Frame) {
    case TFrameKind::None:
        break;
    case TFrameKind::Standard:
        factors.Append(d.X);
        break;
    case TFrameKind::AboutPoint:
        factors.Append(toOrigin);
        factors.Append(d.X);
        factors.Append(back);
        break;
    case TFrameKind::AlongDirection:
        factors.Append(toU);
        factors.Append(d.X);
        factors.Append(fromU);
        break;
    case TFrameKind::AlongEdge:
        factors.Append(toOrigin);
        factors.Append(toU);
        factors.Append(d.X);
        factors.Append(fromU);
        factors.Append(back);
        break;
    }
    return factors;
}

std::string CommandText(const TCommandDescription& d)
{
    const bool known = d.Mode >= 0 && d.Mode < (d.Command == TCommandKind::Rotation ? 3 : 4);
    if (!known)
        return std::string(CommandNoun(d.Command)) + ": в группе не выбран пункт, матрицы не умножались";
    std::string text = PressWords(d);
    if (d.Frame == TFrameKind::None)
        return text + ": P = (0, 0) не задаёт прямую, матрицы не умножались";
    const char* separator = " = ";
    for (const TFactor& f : Factors(d)) {
        text += separator + FactorText(f);
        separator = " · ";
    }
    if (d.ReadP)
        text += ", P = " + ProsePoint(d.P.X, d.P.Y);
    if (d.Frame == TFrameKind::AlongDirection || d.Frame == TFrameKind::AlongEdge)
        text += ", U = " + ProsePoint(d.U.X, d.U.Y);
    return text;
}
