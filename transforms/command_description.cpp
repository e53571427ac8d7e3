/*
 * Puts a command plan into Russian words: the press, the factors it was composed of, the point P
 * if it was read, and the direction U where the frame has one. CommandText gives all of it,
 * PressText leaves out the factors and U, and FactorChainText gives only those two. A press with
 * an unknown mode or without factors gets a sentence saying that no matrices were multiplied. The
 * mode is tested before anything is worded, because the wording helpers take whatever mode they
 * are given.
 */
#include "transforms/command_description.h"

#include "transforms/factor_text.h"
#include "transforms/prose_number.h"

namespace {

// The axes and the line OP as the window's groups write them (their О is
// Cyrillic, the Y and P of "ОY" and "ОP" Latin).
constexpr char AxisOX[] = "ОХ";
constexpr char AxisOY[] = "ОY";
constexpr char LineOP[] = "ОP";

// The reference of translation, scaling and shear: "вдоль ОХ" … "вдоль ребра 3".
std::string AlongWords(const TPress& press)
{
    // Any mode but 0 to 2 is worded as an edge, so the callers let only mode 3 through to the
    // default.
    switch (press.Mode) {
    case 0:
        return std::string("вдоль ") + AxisOX;
    case 1:
        return std::string("вдоль ") + AxisOY;
    case 2:
        return std::string("вдоль ") + LineOP;
    default:
        return "вдоль ребра " + std::to_string(press.Number);
    }
}

// The press itself, without its factors.
std::string PressWords(const TPress& press)
{
    switch (press.Command) {
    case TCommandKind::Translation:
        return "перенос " + AlongWords(press) + " на " + SignedProseNumber(press.Amount);
    case TCommandKind::Scaling:
        // The factor is written as a plain number after ×, while translation, shear and rotation
        // amounts go through the signed form.
        return "масштаб " + AlongWords(press) + " ×" + ProseNumber(press.Amount);
    case TCommandKind::Shear:
        return "сдвиг " + AlongWords(press) + " на " + SignedProseNumber(press.Amount);
    case TCommandKind::Reflection:
        switch (press.Mode) {
        case 0:
            // The item says ОХ, but the sign of X changes: the mirror is the Y axis.
            return std::string("отражение относительно ") + AxisOY + " (пункт «Относ-но " + AxisOX + "»)";
        case 1:
            return "отражение относительно вершины " + std::to_string(press.Number);
        case 2:
            return std::string("отражение относительно ") + LineOP;
        default:
            return "отражение относительно ребра " + std::to_string(press.Number);
        }
    case TCommandKind::Rotation: {
        const std::string angle = " на " + SignedProseNumber(press.Amount) + "°";
        switch (press.Mode) {
        case 0:
            return "поворот вокруг (0,0)" + angle;
        case 1:
            return "поворот вокруг т. P" + angle;
        default:
            return "поворот вокруг вершины " + std::to_string(press.Number) + angle;
        }
    }
    }
    // Reached only by a value that is none of the listed commands.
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

// Whether the mode is an item of the command's group; a press of any other
// mode composes nothing.
bool KnownMode(const TPress& press)
{
    // Rotation has modes 0 to 2, the others 0 to 3: mode 3 is an edge for a shear but nothing for
    // a rotation.
    return press.Mode >= 0 && press.Mode < (press.Command == TCommandKind::Rotation ? 3 : 4);
}

std::string UnknownModeText(const TPress& press)
{
    return std::string(CommandNoun(press.Command)) + ": в группе не выбран пункт, матрицы не умножались";
}

std::string NothingComposedText(const TPress& press)
{
    // The reason is fixed text, so this is meant for a known mode whose factor list came out
    // empty.
    return PressWords(press) + ": P = (0, 0) не задаёт прямую, матрицы не умножались";
}

std::string InputWords(const TPress& press)
{
    return press.ReadP ? ", P = " + ProsePoint(press.P.X, press.P.Y) : std::string();
}

std::string FactorWords(const TFactorList& factors)
{
    std::string text;
    // Empty before the first factor and a dot from then on: one factor stands alone, two read "A ·
    // B".
    const char* separator = "";
    for (const TFactor& f : factors) {
        text += separator + FactorText(f);
        separator = " · ";
    }
    return text;
}

std::string DirectionWords(const TFactorList& factors)
{
    // U is shown only for frames along a direction or an edge; for other kinds the text stays
    // empty.
    const TFrame& frame = factors.Frame();
    if (frame.Kind == TFrameKind::AlongDirection || frame.Kind == TFrameKind::AlongEdge)
        return ", U = " + ProsePoint(frame.U.X, frame.U.Y);
    return {};
}

}  // namespace

std::string CommandText(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    // Comes first because PressWords would describe a rotation of mode 3 as one around a vertex.
    if (!KnownMode(press))
        return UnknownModeText(press);
    if (plan.Factors.Empty())
        return NothingComposedText(press);
    return PressWords(press) + " = " + FactorWords(plan.Factors) + InputWords(press) +
           DirectionWords(plan.Factors);
}

std::string PressText(const TCommandPlan& plan)
{
    // In both cases CommandText stops at its own early return, so the reason is worded the same in
    // the short and the long form.
    if (!KnownMode(plan.Press) || plan.Factors.Empty())
        return CommandText(plan);
    return PressWords(plan.Press) + InputWords(plan.Press);
}

std::string FactorChainText(const TFactorList& factors)
{
    // Nothing composed gives an empty string here, without a reason, since no press is at hand to
    // name.
    if (factors.Empty())
        return {};
    return FactorWords(factors) + DirectionWords(factors);
}
