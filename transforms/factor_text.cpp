/*
 * Words a factor by overload: std::visit passes the alternative held in the variant to the TextOf
 * for its type, so a kind added to TFactorKind needs its own TextOf before this compiles.
 */
#include "transforms/factor_text.h"

#include "transforms/prose_number.h"

namespace {

std::string TextOf(const TTranslationFactor& f)
{
    return "T" + ProsePoint(f.Vector.X, f.Vector.Y);
}

std::string TextOf(const TAlignmentFactor& f)
{
    return f.Sense == TAlignSense::ToY ? "поворот U к оси Y" : "поворот от оси Y к U";
}

std::string TextOf(const TScalingFactor& f)
{
    return std::string(f.Axis == TAxis::X ? "масштаб вдоль X ×" : "масштаб вдоль Y ×") +
           ProseNumber(f.Factor);
}

std::string TextOf(const TShearFactor& f)
{
    // Each coordinate moves in proportion to the other one.
    if (f.Axis == TAxis::X)
        return "сдвиг вдоль X на " + ProseNumber(f.Amount) + "·y";
    return "сдвиг вдоль Y на " + ProseNumber(f.Amount) + "·x";
}

std::string TextOf(const TReflectionFactor& f)
{
    // Whatever is not YAxis is worded as the origin mirror, so a third TMirror value would need
    // its own branch here and in MatrixOf.
    return f.Mirror == TMirror::YAxis ? "отражение x → −x" : "отражение (x, y) → (−x, −y)";
}

std::string TextOf(const TRotationFactor& f)
{
    // The sign is already in Degrees: a right-button press of 15 arrives here as −15.
    return "поворот на " + ProseNumber(f.Degrees) + "°";
}

std::string TextOf(const TTypedMatrixFactor&)
{
    return "введённая матрица";
}

std::string TextOf(const TIdentityFactor&)
{
    return "единичная матрица";
}

}  // namespace

std::string FactorText(const TFactorKind& kind)
{
    return std::visit([](const auto& f) { return TextOf(f); }, kind);
}

std::string FactorText(const TFactor& factor)
{
    return FactorText(factor.Kind);
}
