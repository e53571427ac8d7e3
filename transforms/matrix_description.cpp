#include "transforms/matrix_description.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/words.h"
#include "transforms/matrix_reading.h"
#include "transforms/prose_number.h"

namespace {

using namespace MatrixReading;

// A scale that six digits would show as ×1 (or ×−1) reads as no scale (or a
// mirror); one that the text names but that is not exactly that shows its
// exact value instead.
std::string ScaleText(Real k)
{
    std::string text = ProseNumber(k);
    if ((text == "1" || text == "−1") && std::fabs(k) != 1.0L)
        return ExactProseNumber(k);
    return text;
}

std::string Degrees(Real radians)
{
    return ProseNumber(WithoutNoise(radians * 180.0L / std::numbers::pi_v<Real>, 180.0L)) + "°";
}

// A mirror in a line: L = [[cos 2φ, sin 2φ], [sin 2φ, −cos 2φ]] with the line
// along (cos φ, sin φ); T must cross the line at right angles, or the mirror
// comes with a move along it.
std::string LineReflectionName(const Affine& m)
{
    const Real twoPhi = std::atan2(m.B + m.C, m.A - m.D);
    if (!LinearIs(m, std::cos(twoPhi), std::sin(twoPhi), std::sin(twoPhi), -std::cos(twoPhi)))
        return {};
    const TPlanePoint normal{-std::sin(twoPhi / 2), std::cos(twoPhi / 2)};
    const Real tau = Dot(m.T, normal);
    if (!TranslationIs(m, {tau * normal.X, tau * normal.Y}))
        return {};
    // The line halves the way from the origin to its image T.
    const Line line = MakeLine(normal.X, normal.Y, -tau / 2, m.TranslationScale);
    if (line.Offset == 0.0L && (line.Vertical || line.Slope == 0.0L))
        return line.Vertical ? Say(Word("Words", "Отражение относительно оси Y"))
                             : Say(Word("Words", "Отражение относительно оси X"));
    return Say(Word("Words", "Отражение относительно прямой %1"), {LineText(line)});
}

// A symmetric L scales along two directions at right angles, by its two
// eigenvalues.
std::string ScaleName(const Affine& m)
{
    if (!Near(m.B, m.C, m.LinearScale))
        return {};
    const Real s = (m.B + m.C) / 2;
    const Real mean = (m.A + m.D) / 2;
    const Real radius = std::hypot((m.A - m.D) / 2, s);
    const Real psi = std::atan2(s, (m.A - m.D) / 2) / 2;
    const TPlanePoint first{std::cos(psi), std::sin(psi)};
    const TPlanePoint second{-first.Y, first.X};
    // The larger eigenvalue is mean ± radius, where nothing cancels; the other
    // is the determinant over it, so that a small scale beside a large one is
    // not lost in the rounding of the large one. Each is kept (equal to 1)
    // within the rounding of what it is computed from.
    const bool firstLarger = mean >= 0;
    const Real larger = firstLarger ? mean + radius : mean - radius;
    const Real smaller = m.Det / larger;
    const bool largerKept = Near(larger, 1.0L, std::fabs(larger));
    const bool smallerKept = Near(smaller, 1.0L, m.DetTerms / std::fabs(larger));
    const Real k1 = firstLarger ? larger : smaller;
    const Real k2 = firstLarger ? smaller : larger;
    const bool firstKept = firstLarger ? largerKept : smallerKept;
    const bool secondKept = firstLarger ? smallerKept : largerKept;
    const Real scale = m.TranslationScale;
    if (firstKept && secondKept)
        return {};  // within rounding of the identity, yet not near enough to be named it
    if (firstKept || secondKept) {
        // One direction is kept: the scale along the other, about a fixed line.
        const TPlanePoint along = firstKept ? second : first;
        const TPlanePoint kept = firstKept ? first : second;
        const Real k = firstKept ? k2 : k1;
        if (!Near(Dot(m.T, kept), 0.0L, scale))
            return {};  // and a move along the fixed line
        const Line line = MakeLine(along.X, along.Y, -Dot(m.T, along) / (1.0L - k), scale);
        return Say(Word("Words", "Масштаб ×%1 %2, неподвижна прямая %3"),
                   {ScaleText(k), DirectionWords(along), LineText(line)});
    }
    const std::string centre = Point(FixedPoint(m), scale);
    if (std::fabs(first.X) <= NoiseShare || std::fabs(first.Y) <= NoiseShare)
        return Say(Word("Words", "Масштаб ×%1 вдоль X и ×%2 вдоль Y относительно %3"),
                   {ScaleText(m.A), ScaleText(m.D), centre});
    return Say(Word("Words", "Масштаб ×%1 %2 и ×%3 %4 относительно %5"),
               {ScaleText(k1), DirectionWords(first), ScaleText(k2), DirectionWords(second), centre});
}

// "x' = x + 0.1·y", "x' = x − 0.1·(y − 2)": a shear along an axis, moving
// each point by coefficient × (its other coordinate − offset).
std::string AxisShearText(const char* moved, const char* other, Real coefficient, Real offset)
{
    std::string by = other;
    if (offset != 0.0L)
        by = "(" + by + Added(-offset) + ")";
    const std::string variable = moved;
    return variable + "' = " + variable + (coefficient > 0 ? " + " : " − ") +
           Term(std::fabs(coefficient), by);
}

// L = I + k·n ⊗ u: each point moves along u by k times its signed distance
// n·p from a line along u, n being u turned by −90° (the sense of the window's
// shear along OP). T must lie along u, or the shear comes with a move across.
// N = L − I has trace 0 and L determinant 1, each within the rounding of the
// terms it is computed from.
std::string ShearName(const Affine& m)
{
    const Real n00 = m.A - 1.0L;
    const Real n01 = m.B;
    const Real n10 = m.C;
    const Real n11 = m.D - 1.0L;
    if (!Near(n00 + n11, 0.0L, std::fabs(m.A) + std::fabs(m.D) + 2.0L) || !Near(m.Det, 1.0L, m.DetTerms))
        return {};
    const bool firstRow = std::hypot(n00, n01) >= std::hypot(n10, n11);
    const TPlanePoint u = Oriented(Unit(firstRow ? TPlanePoint{n00, n01} : TPlanePoint{n10, n11}));
    const TPlanePoint n{u.Y, -u.X};
    const Real k = n.X * (n00 * u.X + n01 * u.Y) + n.Y * (n10 * u.X + n11 * u.Y);
    if (WithoutNoise(k, 1.0L) == 0.0L ||
        !LinearIs(m, 1.0L + k * n.X * u.X, k * n.X * u.Y, k * n.Y * u.X, 1.0L + k * n.Y * u.Y))
        return {};
    const Real tau = Dot(m.T, u);
    if (!TranslationIs(m, {tau * u.X, tau * u.Y}))
        return {};
    const Real scale = m.TranslationScale;
    if (std::fabs(u.Y) <= NoiseShare)  // x' = x + c·y + Tx
        return Say(Word("Words", "Сдвиг вдоль X: %1"),
                   {AxisShearText("x", "y", m.C, WithoutNoise(-m.T.X / m.C, scale))});
    if (std::fabs(u.X) <= NoiseShare)  // y' = y + b·x + Ty
        return Say(Word("Words", "Сдвиг вдоль Y: %1"),
                   {AxisShearText("y", "x", m.B, WithoutNoise(-m.T.Y / m.B, scale))});
    return Say(Word("Words", "Сдвиг %1 с коэффициентом %2, неподвижна прямая %3"),
               {DirectionWords(u), ProseNumber(k), LineText(MakeLine(n.X, n.Y, tau / k, scale))});
}

std::string PlainName(const Affine& m, bool identity)
{
    if (LinearIs(m, 1.0L, 0.0L, 0.0L, 1.0L)) {
        if (identity)
            return Say(Word("Words", "Тождественное преобразование"));
        if (TranslationIs(m, {}))
            return Say(Word("Words", "Тождественное преобразование (с точностью до округления)"));
        return Say(Word("Words", "Перенос на %1"), {Point(m.T, m.TranslationScale)});
    }
    if (m.Singular)
        return {};
    if (LinearIs(m, -1.0L, 0.0L, 0.0L, -1.0L))
        return Say(Word("Words", "Отражение относительно точки %1"),
                   {Point({m.T.X / 2, m.T.Y / 2}, m.TranslationScale)});
    // A turn or a uniform scale within rounding of the identity, yet not near
    // enough to be named it, has no one fixed point to name.
    const Real theta = std::atan2(m.B - m.C, m.A + m.D);
    if (WithoutNoise(theta, std::numbers::pi_v<Real>) != 0.0L &&
        LinearIs(m, std::cos(theta), std::sin(theta), -std::sin(theta), std::cos(theta)))
        return Say(Word("Words", "Поворот на %1 вокруг %2"),
                   {Degrees(theta), Point(FixedPoint(m), m.TranslationScale)});
    const Real k = (m.A + m.D) / 2;
    if (!Near(k, 1.0L, m.LinearScale) && LinearIs(m, k, 0.0L, 0.0L, k))
        return Say(Word("Words", "Масштаб ×%1 относительно %2"),
                   {ScaleText(k), Point(FixedPoint(m), m.TranslationScale)});
    for (std::string (*name)(const Affine&) : {LineReflectionName, ScaleName, ShearName}) {
        std::string text = name(m);
        if (!text.empty())
            return text;
    }
    return {};
}

// Onto what a singular matrix collapses the plane: "точку (1, 2)", "прямую y = 2·x".
std::string CollapseWords(const Affine& m)
{
    if (m.LinearScale == 0.0L)
        return Say(Word("Words", "точку %1"), {Point(m.T, m.TranslationScale)});
    // Every image is T plus a multiple of the longer row of L.
    const bool firstRow = std::hypot(m.A, m.B) >= std::hypot(m.C, m.D);
    const TPlanePoint w = firstRow ? TPlanePoint{m.A, m.B} : TPlanePoint{m.C, m.D};
    return Say(Word("Words", "прямую %1"),
               {LineText(MakeLine(-w.Y, w.X, w.Y * m.T.X - w.X * m.T.Y, m.TranslationScale))});
}

std::string DeterminantLine(const Affine& m)
{
    if (!m.Singular) {
        const Real det = m.Det;
        return det > 0
                   ? Say(Word("Words", "Определитель %1: площади умножаются на %2, ориентация сохраняется"),
                         {ProseNumber(det), ProseNumber(std::fabs(det))})
                   : Say(Word("Words", "Определитель %1: площади умножаются на %2, ориентация меняется "
                                       "на зеркальную"),
                         {ProseNumber(det), ProseNumber(std::fabs(det))});
    }
    return Say(Word("Words", "Определитель 0: плоскость сжимается в %1"), {CollapseWords(m)});
}

// In the words of FactorText, but in long double: a shear of a nearly
// collapsed first row can lie beyond the range of a double. Each factor is
// noise against what it is computed from, never against the largest cell.
std::string DecompositionLine(const TMatrix& M, const Affine& m)
{
    const TLinearParts parts = DecomposeLinear(M);
    Real shear = 0.0L;
    Real scaleY = parts.ScaleY;
    if (parts.ScaleX != 0.0L) {
        shear = WithoutNoise(parts.Shear, std::hypot(m.C, m.D) / parts.ScaleX);
        if (m.Singular)
            scaleY = 0.0L;
    }
    return Say(Word("Words", "Линейная часть = сдвиг вдоль X на %1·y · масштаб ×%2 вдоль X и ×%3 вдоль Y · "
                             "поворот на %4 (слева направо: p' = p × M)"),
               {ProseNumber(shear), ProseNumber(parts.ScaleX), ProseNumber(scaleY),
                Degrees(WithoutNoise(parts.Angle, std::numbers::pi_v<Real>))});
}

std::string ProjectiveLine(const TMatrix& M)
{
    return Say(Word("Words", "Проективное преобразование: третий столбец (%1, %2, %3), а не (0, 0, 1)"),
               {ProseNumber(M(0, 2)), ProseNumber(M(1, 2)), ProseNumber(M(2, 2))});
}

bool IsProjective(const TMatrix& M)
{
    return M(0, 2) != 0.0 || M(1, 2) != 0.0 || M(2, 2) != 1.0;
}

std::string ProjectiveText(const TMatrix& M)
{
    const Real wx = M(0, 2);
    const Real wy = M(1, 2);
    const Real w = M(2, 2);
    std::string text = ProjectiveLine(M) + "\n";
    // A point (x, y, 1) gets W' = wx·x + wy·y + w.
    if (wx != 0.0L || wy != 0.0L)
        return text + Say(Word("Words", "Горизонт (точки, у которых W становится 0): %1"),
                          {LineText(MakeLine(wx, wy, w, 0.0L))});
    if (w == 0.0L)
        return text + Say(Word("Words", "У всех точек W становится 0: вся плоскость уходит на горизонт"));
    return text +
           Say(Word("Words", "Горизонта нет: у всех точек W = %1, и после деления на W матрица действует "
                             "как M / %1"),
               {ProseNumber(w)});
}

}  // namespace

TLinearParts DecomposeLinear(const TMatrix& M)
{
    const Real a = Unsigned(M(0, 0));
    const Real b = Unsigned(M(0, 1));
    const Real c = Unsigned(M(1, 0));
    const Real d = Unsigned(M(1, 1));
    TLinearParts parts;
    if (a == 0.0L && b == 0.0L) {
        // The first row is (0, 0) = ScaleX·(cos, sin): the second row is ScaleY·(−sin, cos).
        parts.ScaleY = std::hypot(c, d);
        parts.Angle = std::atan2(0.0L - c, d);  // −c, but never −0
        return parts;
    }
    // Row 0 = ScaleX·(cos, sin); row 1 = Shear·row 0 + ScaleY·(−sin, cos).
    parts.ScaleX = std::hypot(a, b);
    parts.Angle = std::atan2(b, a);
    parts.Shear = (a * c + b * d) / (parts.ScaleX * parts.ScaleX);
    parts.ScaleY = (a * d - b * c) / parts.ScaleX;
    return parts;
}

std::string MatrixDescriptionText(const TMatrix& M)
{
    if (IsProjective(M))
        return ProjectiveText(M);
    const Affine m = ReadAffine(M);
    std::string text = PlainName(m, M == IdentityMatrix);
    if (!text.empty())
        text += "\n";
    text += Say(Word("Words", "Перенос: %1\n"), {Point(m.T, m.TranslationScale)});
    text += DeterminantLine(m) + "\n";
    text += DecompositionLine(M, m);
    return text;
}

std::string MatrixKindText(const TMatrix& M)
{
    if (IsProjective(M))
        return ProjectiveLine(M);
    const Affine m = ReadAffine(M);
    std::string name = PlainName(m, M == IdentityMatrix);
    if (!name.empty())
        return name;
    if (m.Singular)
        return Say(Word("Words", "Вырожденное преобразование: плоскость сжимается в %1"), {CollapseWords(m)});
    return Say(Word("Words", "Аффинное преобразование общего вида, определитель %1"), {ProseNumber(m.Det)});
}
