/*
 * Words a factor for display: std::visit picks the TextOf overload for the kind the variant holds,
 * and that overload fills a phrase with the factor's numbers, passed through ProseNumber or
 * ProsePoint. A factor's Role is left out, so the same translation reads alike as core or as
 * frame.
 */
#include "transforms/factor_text.h"

#include "geometry/words.h"
#include "transforms/prose_number.h"

namespace {

std::string TextOf(const TTranslationFactor& f)
{
    return "T" + ProsePoint(f.Vector.X, f.Vector.Y);
}

std::string TextOf(const TAlignmentFactor& f)
{
    // U's components stay out of the phrase, so two alignments with different directions give the
    // same text.
    return f.Sense == TAlignSense::ToY ? Say(Word("Words", "поворот U к оси Y"))
                                       : Say(Word("Words", "поворот от оси Y к U"));
}

std::string TextOf(const TScalingFactor& f)
{
    return f.Axis == TAxis::X ? Say(Word("Words", "масштаб вдоль X ×%1"), {ProseNumber(f.Factor)})
                              : Say(Word("Words", "масштаб вдоль Y ×%1"), {ProseNumber(f.Factor)});
}

std::string TextOf(const TShearFactor& f)
{
    // Each coordinate moves in proportion to the other one.
    if (f.Axis == TAxis::X)
        return Say(Word("Words", "сдвиг вдоль X на %1·y"), {ProseNumber(f.Amount)});
    return Say(Word("Words", "сдвиг вдоль Y на %1·x"), {ProseNumber(f.Amount)});
}

std::string TextOf(const TReflectionFactor& f)
{
    return f.Mirror == TMirror::YAxis ? Say(Word("Words", "отражение x → −x"))
                                      : Say(Word("Words", "отражение (x, y) → (−x, −y)"));
}

std::string TextOf(const TRotationFactor& f)
{
    return Say(Word("Words", "поворот на %1°"), {ProseNumber(f.Degrees)});
}

std::string TextOf(const TTypedMatrixFactor&)
{
    return Say(Word("Words", "введённая матрица"));
}

std::string TextOf(const TIdentityFactor&)
{
    return Say(Word("Words", "единичная матрица"));
}

}  // namespace

std::string FactorText(const TFactorKind& kind)
{
    // A kind added to TFactorKind without its own TextOf overload stops the build here.
    return std::visit([](const auto& f) { return TextOf(f); }, kind);
}

std::string FactorText(const TFactor& factor)
{
    return FactorText(factor.Kind);
}
