/*
 * Puts a planned press into words from the press record and the factor list of its plan. A press
 * that composed something is told as the press, its chain of factors, and the P and U they used;
 * one that composed nothing gets the reason instead. The mode is checked before any wording is
 * chosen, because the wording switches let their last branch stand for the highest valid mode.
 * Nothing here computes or applies a matrix.
 */
#include "transforms/command_description.h"

#include "geometry/words.h"
#include "transforms/factor_text.h"
#include "transforms/prose_number.h"

namespace {

// The axes and the line OP are written as the window's groups write them
// (their О is Cyrillic, the Y and P of "ОY" and "ОP" Latin).

// The reference of translation, scaling and shear: "вдоль ОХ" … "вдоль ребра 3".
std::string AlongWords(const TPress& press)
{
    // Mode 3 lands in the default branch, the only one that reads press.Number. Callers have
    // passed KnownMode first; otherwise a mode such as 7 would be described as an edge.
    switch (press.Mode) {
    case 0:
        return Say(Word("Words", "вдоль ОХ"));
    case 1:
        return Say(Word("Words", "вдоль ОY"));
    case 2:
        return Say(Word("Words", "вдоль ОP"));
    default:
        return Say(Word("Words", "вдоль ребра %1"), {std::to_string(press.Number)});
    }
}

// The press itself, without its factors.
std::string PressWords(const TPress& press)
{
    // Steps and angles carry an explicit sign, since it tells the direction; a scaling factor is
    // written plainly after ×, as in "масштаб вдоль ОХ ×0.8".
    switch (press.Command) {
    case TCommandKind::Translation:
        return Say(Word("Words", "перенос %1 на %2"), {AlongWords(press), SignedProseNumber(press.Amount)});
    case TCommandKind::Scaling:
        return Say(Word("Words", "масштаб %1 ×%2"), {AlongWords(press), ProseNumber(press.Amount)});
    case TCommandKind::Shear:
        return Say(Word("Words", "сдвиг %1 на %2"), {AlongWords(press), SignedProseNumber(press.Amount)});
    case TCommandKind::Reflection:
        // These modes are not those of AlongWords: mode 1 is a vertex here, not an axis.
        switch (press.Mode) {
        case 0:
            // The item says ОХ, but the sign of X changes: the mirror is the Y axis.
            return Say(Word("Words", "отражение относительно ОY (пункт «Относ-но ОХ»)"));
        case 1:
            return Say(Word("Words", "отражение относительно вершины %1"), {std::to_string(press.Number)});
        case 2:
            return Say(Word("Words", "отражение относительно ОP"));
        default:
            return Say(Word("Words", "отражение относительно ребра %1"), {std::to_string(press.Number)});
        }
    case TCommandKind::Rotation: {
        const std::string angle = SignedProseNumber(press.Amount);
        switch (press.Mode) {
        case 0:
            return Say(Word("Words", "поворот вокруг (0,0) на %1°"), {angle});
        case 1:
            return Say(Word("Words", "поворот вокруг т. P на %1°"), {angle});
        default:
            return Say(Word("Words", "поворот вокруг вершины %1 на %2°"),
                       {std::to_string(press.Number), angle});
        }
    }
    }
    // Reached only by a command value outside the enumeration, which gets empty words.
    return {};
}

std::string CommandNoun(TCommandKind command)
{
    switch (command) {
    case TCommandKind::Translation:
        return Say(Word("Words", "перенос"));
    case TCommandKind::Scaling:
        return Say(Word("Words", "масштаб"));
    case TCommandKind::Shear:
        return Say(Word("Words", "сдвиг"));
    case TCommandKind::Reflection:
        return Say(Word("Words", "отражение"));
    case TCommandKind::Rotation:
        return Say(Word("Words", "поворот"));
    }
    return "";
}

// Whether the mode is an item of the command's group; a press of any other
// mode composes nothing.
bool KnownMode(const TPress& press)
{
    // Rotation has modes 0 to 2, the other commands 0 to 3. These bounds must agree with the cases
    // of the plan functions in commands.cpp.
    return press.Mode >= 0 && press.Mode < (press.Command == TCommandKind::Rotation ? 3 : 4);
}

std::string UnknownModeText(const TPress& press)
{
    // Uses the bare noun, because PressWords would name an edge or a vertex that was not chosen.
    return Say(Word("Words", "%1: в группе не выбран пункт, матрицы не умножались"),
               {CommandNoun(press.Command)});
}

std::string NothingComposedText(const TPress& press)
{
    return Say(Word("Words", "%1: P = (0, 0) не задаёт прямую, матрицы не умножались"), {PressWords(press)});
}

std::string InputWords(const TPress& press)
{
    // Brings its own leading comma, so callers can append it unconditionally.
    return press.ReadP ? ", P = " + ProsePoint(press.P.X, press.P.Y) : std::string();
}

std::string FactorWords(const TFactorList& factors)
{
    // The separator is empty for the first factor only, so the dots stand between factors, in list
    // order.
    std::string text;
    const char* separator = "";
    for (const TFactor& f : factors) {
        text += separator + FactorText(f);
        separator = " · ";
    }
    return text;
}

std::string DirectionWords(const TFactorList& factors)
{
    // U is told only for the two kinds of frame that are built along a direction.
    const TFrame& frame = factors.Frame();
    if (frame.Kind == TFrameKind::AlongDirection || frame.Kind == TFrameKind::AlongEdge)
        return ", U = " + ProsePoint(frame.U.X, frame.U.Y);
    return {};
}

}  // namespace

std::string CommandText(const TCommandPlan& plan)
{
    const TPress& press = plan.Press;
    // This check must come first: an unknown mode also has an empty factor list and would
    // otherwise be blamed on P = (0, 0).
    if (!KnownMode(press))
        return UnknownModeText(press);
    if (plan.Factors.Empty())
        return NothingComposedText(press);
    return PressWords(press) + " = " + FactorWords(plan.Factors) + InputWords(press) +
           DirectionWords(plan.Factors);
}

std::string PressText(const TCommandPlan& plan)
{
    // Under these same conditions CommandText returns its explanation, which holds no factors.
    if (!KnownMode(plan.Press) || plan.Factors.Empty())
        return CommandText(plan);
    return PressWords(plan.Press) + InputWords(plan.Press);
}

std::string FactorChainText(const TFactorList& factors)
{
    // Returns before the frame is read, so an empty list cannot yield a lone ", U = …".
    if (factors.Empty())
        return {};
    return FactorWords(factors) + DirectionWords(factors);
}
