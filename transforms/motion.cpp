#include "transforms/motion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "geometry/matrix_algebra.h"
#include "transforms/elementary_matrices.h"

namespace {

using Wide = long double;

constexpr double Pi = std::numbers::pi;
constexpr Wide DoubleEpsilon = std::numeric_limits<double>::epsilon();

// A change whose third column differs from (0, 0, 1) by more than this, against
// its largest cell, is projective: more than the rounding of an inverse leaves.
constexpr Wide ProjectiveTolerance = 1e-9L;

// Singular values of I − L below this, against the size of L (at least 1), are
// taken for 0: a fixed point that rounding alone puts somewhere would send the
// road round a point far away.
constexpr Wide FixedPointTolerance = 1e-9L;

// A turn this close to −180° is taken as the same half turn counter-clockwise,
// as a reflection in a point turns.
constexpr double HalfTurnTolerance = 1e-9;

// a × b with the products and sums of MultMatrix in the same order, so that
// the same operands give the same bits, but unchecked: an overflow gives an
// infinity.
TMatrix Product(const TMatrix& a, const TMatrix& b)
{
    TMatrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum = sum + a(i, k) * b(k, j);
            c(i, j) = sum;
        }
    return c;
}

bool Finite(const TMatrix& m)
{
    for (const auto& row : m.Cell)
        for (double cell : row)
            if (!std::isfinite(cell))
                return false;
    return true;
}

// The kinds of core that grow from nothing to their amount.
bool Grows(const TFactorKind& kind)
{
    return std::holds_alternative<TTranslationFactor>(kind) || std::holds_alternative<TScalingFactor>(kind) ||
           std::holds_alternative<TShearFactor>(kind) || std::holds_alternative<TReflectionFactor>(kind) ||
           std::holds_alternative<TRotationFactor>(kind);
}

// A scaling factor at t of its way from 1: geometric for a positive factor;
// one that is not positive has no power, and goes there in a straight line.
double ScalingAt(double factor, double t)
{
    return factor > 0.0 ? std::pow(factor, t) : 1.0 + t * (factor - 1.0);
}

// The core grown to t of its full amount, in standard position.
TMatrix CoreAt(const TFactorKind& core, double t)
{
    if (const auto* f = std::get_if<TTranslationFactor>(&core))
        return TranslationMatrix(t * f->Vector.X, t * f->Vector.Y);
    if (const auto* f = std::get_if<TScalingFactor>(&core)) {
        const double k = ScalingAt(f->Factor, t);
        return f->Axis == TAxis::X ? ScaleXMatrix(k) : ScaleYMatrix(k);
    }
    if (const auto* f = std::get_if<TShearFactor>(&core))
        return f->Axis == TAxis::X ? ShearXMatrix(t * f->Amount) : ShearYMatrix(t * f->Amount);
    if (const auto* f = std::get_if<TReflectionFactor>(&core))
        return f->Mirror == TMirror::YAxis ? ScaleXMatrix(std::cos(Pi * t)) : RotationMatrix(Pi * t);
    if (const auto* f = std::get_if<TRotationFactor>(&core))
        return RotationMatrix(RotationRadians(TRotationFactor{t * f->Degrees}));
    return FactorMatrix(core);
}

// A symmetric positive stretch as its two factors and the direction of the
// first; false when it is not positive, or its factors are no doubles.
bool SplitStretch(Wide p, Wide q, Wide r, Wide det, double (&factors)[2], TPoint& axis)
{
    const std::optional<TStretchAxes> axes = StretchAxes(p, q, r, det);
    if (!axes)
        return false;
    factors[0] = static_cast<double>(axes->First);
    factors[1] = static_cast<double>(axes->Second);
    axis = TPoint{static_cast<double>(std::cos(axes->Angle)), static_cast<double>(std::sin(axes->Angle))};
    return factors[0] > 0.0 && factors[1] > 0.0 && std::isfinite(factors[0]) && std::isfinite(factors[1]);
}

}  // namespace

TMatrix TMotion::At(double t) const
{
    if (!(t > 0.0))
        return From();
    if (t >= 1.0 || !Moves())
        return To();
    const double s = backwards_ ? 1.0 - t : t;
    if (const auto* core = std::get_if<TCorePath>(&path_))
        return Product(Product(core->BeforeCore, CoreAt(core->Core, s)), core->AfterCore);

    const TChangePath& change = std::get<TChangePath>(path_);
    // The stretch at s.
    const double g0 = std::pow(change.Stretch[0], s);
    const double g1 = std::pow(change.Stretch[1], s);
    const double ax = change.StretchAxis.X;
    const double ay = change.StretchAxis.Y;
    const double stretch[2][2] = {{g0 * ax * ax + g1 * ay * ay, (g0 - g1) * ax * ay},
                                  {(g0 - g1) * ax * ay, g0 * ay * ay + g1 * ax * ax}};
    // The turn or the fold at s.
    double turn[2][2];
    if (change.Mirrors) {
        const double k = 1.0 - std::cos(Pi * s);
        const double nx = change.MirrorNormal.X;
        const double ny = change.MirrorNormal.Y;
        turn[0][0] = 1.0 - k * nx * nx;
        turn[0][1] = -k * nx * ny;
        turn[1][0] = -k * nx * ny;
        turn[1][1] = 1.0 - k * ny * ny;
    } else {
        const double c = std::cos(s * change.Turn);
        const double sn = std::sin(s * change.Turn);
        turn[0][0] = c;
        turn[0][1] = sn;
        turn[1][0] = -sn;
        turn[1][1] = c;
    }
    TMatrix d = IdentityMatrix;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            d(i, j) = stretch[i][0] * turn[0][j] + stretch[i][1] * turn[1][j];
    // About the centre, then the rest of the translation.
    const double cx = change.Centre.X;
    const double cy = change.Centre.Y;
    d(2, 0) = cx - (cx * d(0, 0) + cy * d(1, 0)) + s * change.Rest.X;
    d(2, 1) = cy - (cx * d(0, 1) + cy * d(1, 1)) + s * change.Rest.Y;
    return Product(change.Start, d);
}

TMotion TMotion::Backwards() const
{
    TMotion reversed = *this;
    reversed.backwards_ = !backwards_;
    return reversed;
}

TMotion StepMotion(const TMatrix& before, const TFactorList& step, const TMatrix& after)
{
    const TFactor* core = step.Core();
    if (core == nullptr || !Grows(core->Kind) || !Finite(before))
        return ChangeMotion(before, after);
    TMatrix composed = before;
    TMatrix beforeCore = before;
    TMatrix afterCore = IdentityMatrix;
    bool pastCore = false;
    for (const TFactor& f : step) {
        const TMatrix m = FactorMatrix(f);
        composed = Product(composed, m);
        if (&f == core)
            pastCore = true;
        else if (pastCore)
            afterCore = Product(afterCore, m);
        else
            beforeCore = composed;
    }
    // A list that does not lead from before to after (a step whose own state
    // before it is no longer kept) goes by the change instead.
    if (!SameBits(composed, after) || !Finite(afterCore))
        return ChangeMotion(before, after);
    TMotion motion(before, after);
    motion.path_ = TMotion::TCorePath{beforeCore, core->Kind, afterCore};
    return motion;
}

TMotion ChangeMotion(const TMatrix& before, const TMatrix& after)
{
    TMotion motion(before, after);
    if (before == after || !Finite(before) || !Finite(after))
        return motion;

    const TWideMatrix a = Widened(before);
    const TWideMatrix b = Widened(after);
    const TDeterminant detBefore = Determinant(a);
    if (detBefore.WithinRounding || Determinant(b).WithinRounding)
        return motion;

    // D = A⁻¹ × B, affine up to the rounding of the inverse, then scaled so
    // that its cell (2,2) is 1: the same points in homogeneous coordinates.
    const TWideMatrix change = Product(Inverse(a, detBefore.Value), b);
    const auto& d = change.Cell;
    Wide largest = 0.0L;
    for (const auto& row : d)
        for (Wide cell : row)
            largest = std::max(largest, std::fabs(cell));
    // With an affine D the third column is (0, 0, w), w ≠ 0 since D is not
    // singular; the translation row may be far larger than w.
    const Wide tolerance = ProjectiveTolerance * largest;
    if (!(std::fabs(d[0][2]) <= tolerance && std::fabs(d[1][2]) <= tolerance && d[2][2] != 0))
        return motion;
    const Wide w = d[2][2];
    const Wide l00 = d[0][0] / w, l01 = d[0][1] / w, l10 = d[1][0] / w, l11 = d[1][1] / w;
    const Wide tx = d[2][0] / w, ty = d[2][1] / w;

    const Wide det = l00 * l11 - l01 * l10;
    if (!(std::fabs(det) > 4.0L * DoubleEpsilon * (std::fabs(l00 * l11) + std::fabs(l01 * l10))))
        return motion;

    TMotion::TChangePath path;
    path.Start = before;
    // The linear part as stretch × turn (or × mirror).
    const TPolarSplit split = PolarSplit(l00, l01, l10, l11, det);
    if (split.Mirrors) {
        path.Mirrors = true;
        path.MirrorNormal = TPoint{static_cast<double>(-std::sin(split.Angle / 2)),
                                   static_cast<double>(std::cos(split.Angle / 2))};
    } else {
        Wide angle = split.Angle;
        if (angle < -Pi + HalfTurnTolerance)
            angle += 2 * std::numbers::pi_v<Wide>;
        path.Turn = static_cast<double>(angle);
    }
    if (!SplitStretch(split.S00, (split.S01 + split.S10) / 2, split.S11, std::fabs(det), path.Stretch,
                      path.StretchAxis))
        return motion;

    // The fixed point c of D: c × (I − L) = t, solved where I − L is well
    // clear of singular, by least squares where it has rank one (a mirror, a
    // shear or a scaling along a line: a line of fixed points, or none), and
    // the origin where it is 0 (a translation). Whatever of t the centre does
    // not account for is the rest, which moves in a straight line.
    const Wide n00 = 1 - l00, n01 = -l01, n10 = -l10, n11 = 1 - l11;
    const Wide frobenius2 = n00 * n00 + n01 * n01 + n10 * n10 + n11 * n11;
    const Wide detN = n00 * n11 - n01 * n10;
    const Wide larger =
        std::sqrt((frobenius2 + std::sqrt(std::max(Wide{0}, frobenius2 * frobenius2 - 4 * detN * detN))) / 2);
    const Wide smaller = larger > 0 ? std::fabs(detN) / larger : 0;
    const Wide cut =
        FixedPointTolerance * std::max(Wide{1}, std::sqrt(l00 * l00 + l01 * l01 + l10 * l10 + l11 * l11));
    Wide cx = 0, cy = 0;
    if (!(larger <= cut)) {
        if (smaller <= cut) {
            cx = (tx * n00 + ty * n01) / frobenius2;
            cy = (tx * n10 + ty * n11) / frobenius2;
        } else {
            cx = (tx * n11 - ty * n10) / detN;
            cy = (ty * n00 - tx * n01) / detN;
        }
    }
    path.Centre = TPoint{static_cast<double>(cx), static_cast<double>(cy)};
    path.Rest = TPoint{static_cast<double>(tx - (cx * n00 + cy * n10)),
                       static_cast<double>(ty - (cx * n01 + cy * n11))};
    if (!std::isfinite(path.Turn) || !std::isfinite(path.Centre.X) || !std::isfinite(path.Centre.Y) ||
        !std::isfinite(path.Rest.X) || !std::isfinite(path.Rest.Y))
        return motion;
    motion.path_ = path;
    return motion;
}
