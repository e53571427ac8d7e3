#include "transforms/matrix_invariants.h"

#include <algorithm>
#include <cmath>

#include "geometry/matrix_algebra.h"
#include "geometry/words.h"
#include "transforms/matrix_reading.h"
#include "transforms/prose_number.h"

namespace {

using namespace MatrixReading;

bool IsAffine(const TMatrix& M)
{
    return M(0, 2) == 0.0 && M(1, 2) == 0.0 && M(2, 2) == 1.0;
}

// The line through p along u (of any length but 0), its offset noise against
// scale as in the words.
TPlaneLine LineAlong(TPlanePoint p, TPlanePoint u, Real scale)
{
    const TPlanePoint d = Unit(u);
    const TPlanePoint n{-d.Y, d.X};
    const Real offset = Dot(n, p);
    return {n, offset, LineText(MakeLine(n.X, n.Y, -offset, scale))};
}

// What L does to directions, by the words' rounding rules.
using Eigen = TEigenDirections;

Eigen EigenOf(const Affine& m)
{
    return EigenDirections({m.A, m.B, m.C, m.D, m.Det, m.DetTerms, m.LinearScale}, NoiseShare);
}

std::string EveryLineAlong(TPlanePoint u)
{
    return Say(Word("Words", "Каждая прямая %1 переходит в себя"), {DirectionWords(Oriented(Unit(u)))});
}

void IdentityOrTranslation(const Affine& m, TMatrixInvariants& result)
{
    if (TranslationIs(m, {})) {
        result.Kind = TInvariantsKind::EveryPointFixed;
        result.Words = {{Say(Word(
            "Words", "Тождественное преобразование (с точностью до округления): каждая точка неподвижна"))}};
        return;
    }
    // The line along T through T, the image of the origin, runs through the
    // origin too.
    const Real scale = m.TranslationScale;
    result.Kind = TInvariantsKind::Translation;
    const TPlaneLine line = LineAlong(m.T, m.T, scale);
    result.Lines = {{line, TLineRole::Invariant}};
    const std::string image = Point(m.T, scale);
    result.Words = {{Say(Word("Words", "Перенос на %1: неподвижных точек нет"), {image})},
                    {Say(Word("Words", "%1; показана прямая через образ начала координат %2: %3"),
                         {EveryLineAlong(m.T), image, line.Text}),
                     TWordsMark::Lines}};
}

void Collapse(const Affine& m, TMatrixInvariants& result)
{
    result.Kind = TInvariantsKind::Collapse;
    const Real scale = m.TranslationScale;
    if (m.LinearScale == 0.0L) {
        result.Point = m.T;
        result.Words = {
            {Say(Word("Words", "Определитель 0: плоскость сжимается в точку %1"), {Point(m.T, scale)}),
             TWordsMark::Point}};
        return;
    }
    // Every image is T plus a multiple of the longer row of L.
    const bool firstRow = std::hypot(m.A, m.B) >= std::hypot(m.C, m.D);
    const TPlanePoint w = firstRow ? TPlanePoint{m.A, m.B} : TPlanePoint{m.C, m.D};
    const TPlaneLine line = LineAlong(m.T, w, scale);
    result.Lines = {{line, TLineRole::Image}};
    result.Words = {{Say(Word("Words", "Определитель 0: плоскость сжимается в прямую %1"), {line.Text}),
                     TWordsMark::Lines}};
}

// One fixed point C: the lines through it along the real eigen-directions.
void OneFixedPoint(const Affine& m, const Eigen& e, TMatrixInvariants& result)
{
    const Real scale = m.TranslationScale;
    const TPlanePoint c = FixedPoint(m);
    result.Kind = TInvariantsKind::OneFixedPoint;
    result.Point = c;
    result.PointWords = Say(Word("Words", "Неподвижная точка %1"), {Point(c, scale)});
    switch (e.Kind) {
    case Eigen::TKind::Scalar:
        result.EveryLineThroughPoint = true;
        result.Words = {{Say(Word("Words", "Каждая прямая через неё переходит в себя"))}};
        return;
    case Eigen::TKind::Complex:
        result.ComplexEigenvalues = true;
        result.Words = {{Say(
            Word("Words", "Инвариантных прямых нет: собственные значения линейной части не вещественные"))}};
        return;
    case Eigen::TKind::Repeated: {
        const TPlaneLine line = LineAlong(c, e.FirstDirection, scale);
        result.Lines = {{line, TLineRole::Invariant}};
        result.Words = {
            {Say(Word("Words", "Инвариантная прямая через неё: %1"), {line.Text}), TWordsMark::Lines}};
        return;
    }
    case Eigen::TKind::Distinct: {
        const TPlaneLine first = LineAlong(c, e.FirstDirection, scale);
        const TPlaneLine second = LineAlong(c, e.SecondDirection, scale);
        result.Lines = {{first, TLineRole::Invariant}, {second, TLineRole::Invariant}};
        result.Words = {
            {Say(Word("Words", "Инвариантные прямые через неё: %1 и %2"), {first.Text, second.Text}),
             TWordsMark::Lines}};
        return;
    }
    }
}

// Eigenvalue 1 along k and λ ≠ 1 along v: with T = α·k + β·v, the points
// β/(1 − λ)·v + t·k move by α·k, so they stay in place when α is 0 (a mirror,
// a scale about a line) and glide along their line otherwise.
void KeptDirection(const Affine& m, TPlanePoint k, Real lambda, TPlanePoint v, TMatrixInvariants& result)
{
    const Real scale = m.TranslationScale;
    const Real det = k.X * v.Y - k.Y * v.X;
    const Real beta = (k.X * m.T.Y - k.Y * m.T.X) / det;
    const TPlanePoint p{beta / (1.0L - lambda) * v.X, beta / (1.0L - lambda) * v.Y};
    const TPlaneLine line = LineAlong(p, k, scale);
    if (TranslationIs(m, {beta * v.X, beta * v.Y})) {
        result.Kind = TInvariantsKind::LineOfFixedPoints;
        result.Lines = {{line, TLineRole::FixedPoints}};
        result.Words = {{Say(Word("Words", "Прямая неподвижных точек: %1"), {line.Text}), TWordsMark::Lines},
                        {EveryLineAlong(v)}};
        return;
    }
    result.Kind = TInvariantsKind::NoFixedPoint;
    result.Lines = {{line, TLineRole::Invariant}};
    result.Words = {{Say(Word("Words", "Неподвижных точек нет; инвариантная прямая: %1"), {line.Text}),
                     TWordsMark::Lines}};
}

// L = I + N with N of rank 1 squaring to 0: p × N = κ·(n·p)·u, u along the
// rows of N and n across it. The points with κ·(n·p)·u = −T stay in place:
// a line along u when T lies along u, none otherwise, and then no line is
// invariant either (every line along u moves across itself).
void ShearLike(const Affine& m, TPlanePoint u, TMatrixInvariants& result)
{
    const Real scale = m.TranslationScale;
    const TPlanePoint n{u.Y, -u.X};
    const Real n00 = m.A - 1.0L;
    const Real n01 = m.B;
    const Real n10 = m.C;
    const Real n11 = m.D - 1.0L;
    const Real kappa = n.X * (n00 * u.X + n01 * u.Y) + n.Y * (n10 * u.X + n11 * u.Y);
    const Real tau = Dot(m.T, u);
    if (kappa == 0.0L || !TranslationIs(m, {tau * u.X, tau * u.Y})) {
        result.Kind = TInvariantsKind::NoFixedPoint;
        result.Words = {{Say(Word("Words", "Неподвижных точек и инвариантных прямых нет"))}};
        return;
    }
    const Real offset = -tau / kappa;
    const TPlaneLine line = LineAlong({offset * n.X, offset * n.Y}, u, scale);
    result.Kind = TInvariantsKind::LineOfFixedPoints;
    result.Lines = {{line, TLineRole::FixedPoints}};
    result.Words = {{Say(Word("Words", "Прямая неподвижных точек: %1"), {line.Text}), TWordsMark::Lines},
                    {EveryLineAlong(u)}};
}

// A direction of N = L − I where κ·n ⊗ u is the shear: its longer row.
TPlanePoint ShearDirection(const Affine& m)
{
    const TPlanePoint first{m.A - 1.0L, m.B};
    const TPlanePoint second{m.C, m.D - 1.0L};
    return Unit(std::hypot(first.X, first.Y) >= std::hypot(second.X, second.Y) ? first : second);
}

// p × M as ApplyMatrix computes a vertex with W = 1: each sum from 0 in the
// order X, Y, W, a W' of size 1E-6 or less taken as +1E-6, then the division.
bool TransformedCorner(const TMatrix& M, double x, double y, TPlanePoint& image)
{
    double r[3];
    for (int j = 0; j < 3; ++j) {
        double sum = 0.0;
        sum = sum + x * M(0, j);
        sum = sum + y * M(1, j);
        sum = sum + 1.0 * M(2, j);
        r[j] = sum;
    }
    double w = r[2];
    if (std::abs(w) <= 1.0E-6)
        w = 1.0E-6;
    const double px = r[0] / w;
    const double py = r[1] / w;
    image = {px, py};
    return std::isfinite(px) && std::isfinite(py);
}

}  // namespace

TPlanePoint LineDirection(const TPlaneLine& line)
{
    return {-line.Normal.Y, line.Normal.X};
}

TMatrixInvariants MatrixInvariants(const TMatrix& M)
{
    TMatrixInvariants result;
    if (!IsAffine(M)) {
        result.Kind = TInvariantsKind::Projective;
        result.Words = {{Say(Word("Words", "Проективное преобразование: неподвижные точки не показаны"))}};
        return result;
    }
    if (M == IdentityMatrix) {
        result.Words = {{Say(Word("Words", "Тождественное преобразование: каждая точка неподвижна"))}};
        return result;
    }
    const Affine m = ReadAffine(M);
    if (LinearIs(m, 1.0L, 0.0L, 0.0L, 1.0L)) {
        IdentityOrTranslation(m, result);
        return result;
    }
    if (m.Singular) {
        Collapse(m, result);
        return result;
    }
    const Eigen e = EigenOf(m);
    const bool firstKept = e.FirstKept;
    const bool secondKept = e.Kind == Eigen::TKind::Distinct && e.SecondKept;
    if (e.Kind == Eigen::TKind::Scalar && firstKept) {
        // Within rounding of the identity, though not near enough to be named it.
        IdentityOrTranslation(m, result);
    } else if ((e.Kind == Eigen::TKind::Repeated && firstKept) || (firstKept && secondKept)) {
        // Both eigenvalues 1: L − I squares to 0 within rounding, a shear.
        ShearLike(m, ShearDirection(m), result);
    } else if (e.Kind == Eigen::TKind::Distinct && firstKept) {
        KeptDirection(m, e.FirstDirection, e.Second, e.SecondDirection, result);
    } else if (e.Kind == Eigen::TKind::Distinct && secondKept) {
        KeptDirection(m, e.SecondDirection, e.First, e.FirstDirection, result);
    } else {
        OneFixedPoint(m, e, result);
    }
    return result;
}

TUnitSquareImage UnitSquareImage(const TMatrix& M)
{
    TUnitSquareImage image;
    const double corners[4][2] = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
    image.Drawable = true;
    for (int i = 0; i < 4; ++i)
        image.Drawable &= TransformedCorner(M, corners[i][0], corners[i][1], image.Corners[i]);
    image.Affine = IsAffine(M);
    if (!image.Affine) {
        image.Words = Say(
            Word("Words", "Образ единичного квадрата при проективном преобразовании: площадь не указана"));
        return image;
    }
    image.Determinant = LinearDeterminant(M);
    image.Sign = DeterminantWithinRounding(M) ? TAreaSign::Zero
                 : image.Determinant > 0      ? TAreaSign::Positive
                                              : TAreaSign::Negative;
    const std::string det = image.Sign == TAreaSign::Zero ? "0" : ProseNumber(image.Determinant);
    image.AreaText = Say(Word("Words", "Определитель %1"), {det});
    const TPlanePoint e1{Unsigned(M(0, 0)), Unsigned(M(0, 1))};
    const TPlanePoint e2{Unsigned(M(1, 0)), Unsigned(M(1, 1))};
    const std::string basis = "; e₁ → " + ProsePoint(e1.X, e1.Y) + ", e₂ → " + ProsePoint(e2.X, e2.Y);
    switch (image.Sign) {
    case TAreaSign::Positive:
        image.Words = Say(Word("Words", "Образ единичного квадрата: площадь со знаком %1 (определитель), "
                                        "ориентация сохраняется"),
                          {det}) +
                      basis;
        break;
    case TAreaSign::Negative:
        image.Words = Say(Word("Words", "Образ единичного квадрата: площадь со знаком %1 (определитель), "
                                        "ориентация меняется на зеркальную"),
                          {det}) +
                      basis;
        break;
    case TAreaSign::Zero:
        image.Words =
            (e1.X == 0.0L && e1.Y == 0.0L && e2.X == 0.0L && e2.Y == 0.0L
                 ? Say(Word("Words", "Образ единичного квадрата: площадь 0 (определитель 0), квадрат "
                                     "сжат в точку"))
                 : Say(Word("Words", "Образ единичного квадрата: площадь 0 (определитель 0), квадрат "
                                     "сжат в отрезок"))) +
            basis;
        break;
    }
    return image;
}

THorizon MatrixHorizon(const TMatrix& M)
{
    THorizon horizon;
    if (IsAffine(M))
        return horizon;
    // A point (x, y, 1) gets W' = wx·x + wy·y + w.
    const Real wx = Unsigned(M(0, 2));
    const Real wy = Unsigned(M(1, 2));
    const Real w = Unsigned(M(2, 2));
    if (wx != 0.0L || wy != 0.0L) {
        const Real length = std::hypot(wx, wy);
        const std::string text = LineText(MakeLine(wx, wy, w, 0.0L));
        horizon.Line = TPlaneLine{{wx / length, wy / length}, -w / length, text};
        horizon.Words = Say(Word("Words", "Горизонт (точки, у которых W становится 0): %1"), {text});
    } else if (w == 0.0L) {
        horizon.Words = Say(Word("Words", "У всех точек W становится 0: вся плоскость уходит на горизонт"));
    } else {
        horizon.Words = Say(Word("Words", "Горизонта нет: у всех точек W = %1"), {ProseNumber(w)});
    }
    return horizon;
}

TPointP PointPOverlay(TPoint P)
{
    const TPlanePoint p{Unsigned(P.X), Unsigned(P.Y)};
    const bool origin = p.X == 0.0L && p.Y == 0.0L;
    const TPlanePoint along = origin ? TPlanePoint{0.0L, 1.0L} : p;
    const Real scale = std::max({std::fabs(p.X), std::fabs(p.Y), 1.0L});
    TPointP result;
    result.Point = p;
    result.LineOP = LineAlong({}, along, scale);
    result.Label = "P";
    result.Words =
        origin ? Say(Word("Words", "P = %1, прямая ОP, как её берут команды: %2"),
                     {ProsePoint(p.X, p.Y), result.LineOP.Text})
               : Say(Word("Words", "P = %1, прямая ОP: %2"), {ProsePoint(p.X, p.Y), result.LineOP.Text});
    return result;
}
