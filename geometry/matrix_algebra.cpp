#include "geometry/matrix_algebra.h"

#include <cmath>
#include <limits>

namespace {

using Wide = long double;

constexpr Wide DoubleEpsilon = std::numeric_limits<double>::epsilon();

// Units in the last place of a double that a determinant of three rows may
// carry from cells rounded once or twice each.
constexpr Wide DeterminantUlps = 8.0L;

bool Near(Wide x, Wide y, Wide scale, Wide noiseShare)
{
    return std::fabs(x - y) <= noiseShare * scale;
}

}  // namespace

TWideMatrix Widened(const TMatrix& m)
{
    TWideMatrix w{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            w.Cell[i][j] = m(i, j);
    return w;
}

TWideMatrix Product(const TWideMatrix& a, const TWideMatrix& b)
{
    TWideMatrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c.Cell[i][j] += a.Cell[i][k] * b.Cell[k][j];
    return c;
}

TDeterminant Determinant(const TWideMatrix& w)
{
    const auto& m = w.Cell;
    const Wide terms[6] = {m[0][0] * m[1][1] * m[2][2], m[0][1] * m[1][2] * m[2][0],
                           m[0][2] * m[1][0] * m[2][1], m[0][2] * m[1][1] * m[2][0],
                           m[0][0] * m[1][2] * m[2][1], m[0][1] * m[1][0] * m[2][2]};
    const Wide det = terms[0] + terms[1] + terms[2] - terms[3] - terms[4] - terms[5];
    Wide size = 0.0L;
    for (Wide term : terms)
        size += std::fabs(term);
    return {det, !(std::fabs(det) > DeterminantUlps * DoubleEpsilon * size)};
}

TWideMatrix Inverse(const TWideMatrix& w, Wide det)
{
    const auto& m = w.Cell;
    TWideMatrix inv{};
    inv.Cell[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    inv.Cell[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    inv.Cell[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    inv.Cell[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    inv.Cell[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    inv.Cell[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    inv.Cell[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    inv.Cell[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    inv.Cell[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return inv;
}

TEigenDirections EigenDirections(const TLinearPart& m, Wide noiseShare)
{
    using TKind = TEigenDirections::TKind;
    TEigenDirections e;
    const Wide mean = (m.A + m.D) / 2;
    const Wide h = (m.A - m.D) / 2;
    const Wide s = m.Scale;
    if (Near(m.A, mean, s, noiseShare) && Near(m.B, 0.0L, s, noiseShare) && Near(m.C, 0.0L, s, noiseShare) &&
        Near(m.D, mean, s, noiseShare)) {
        e.Kind = TKind::Scalar;
        e.First = mean;
        e.FirstKept = Near(mean, 1.0L, std::fabs(mean), noiseShare);
        return e;
    }
    const Wide disc = h * h + m.B * m.C;
    if (std::fabs(disc) <= noiseShare * (h * h + std::fabs(m.B * m.C))) {
        // L − mean·I has rank 1 and squares to 0: its rows lie along the one
        // direction it sends to 0.
        e.Kind = TKind::Repeated;
        e.First = mean;
        const bool firstRow = std::hypot(h, m.B) >= std::hypot(m.C, h);
        e.FirstDirection = Unit(firstRow ? TPlanePoint{h, m.B} : TPlanePoint{m.C, -h});
        // A shear's test: trace 2 and determinant 1, each within the rounding
        // of its own terms.
        e.FirstKept = Near(m.A + m.D, 2.0L, std::fabs(m.A) + std::fabs(m.D) + 2.0L, noiseShare) &&
                      Near(m.Det, 1.0L, m.DetTerms, noiseShare);
        return e;
    }
    if (disc < 0) {
        e.Kind = TKind::Complex;
        return e;
    }
    // The larger eigenvalue is mean ± r, where nothing cancels; the other is
    // the determinant over it. Each direction solves v × (L − λ·I) = 0 by the
    // one of its two equations in which nothing cancels either.
    e.Kind = TKind::Distinct;
    const Wide r = std::sqrt(disc);
    const bool plus = mean >= 0;
    e.First = plus ? mean + r : mean - r;
    e.Second = m.Det / e.First;
    const TPlanePoint alongPlus = h >= 0 ? TPlanePoint{-(h + r), -m.B} : TPlanePoint{m.C, r - h};
    const TPlanePoint alongMinus = h >= 0 ? TPlanePoint{m.C, -(h + r)} : TPlanePoint{r - h, -m.B};
    e.FirstDirection = Unit(plus ? alongPlus : alongMinus);
    e.SecondDirection = Unit(plus ? alongMinus : alongPlus);
    e.FirstKept = Near(e.First, 1.0L, std::fabs(e.First), noiseShare);
    e.SecondKept = Near(e.Second, 1.0L, m.DetTerms / std::fabs(e.First), noiseShare);
    return e;
}

TPolarSplit PolarSplit(Wide l00, Wide l01, Wide l10, Wide l11, Wide det)
{
    // The stretch is the linear part times the inverse of the nearest turn (or
    // mirror), which is symmetric for this angle.
    TPolarSplit split;
    if (det > 0) {
        split.Angle = std::atan2(l01 - l10, l00 + l11);
        const Wide c = std::cos(split.Angle), s = std::sin(split.Angle);
        split.S00 = l00 * c + l01 * s;
        split.S01 = -l00 * s + l01 * c;
        split.S10 = l10 * c + l11 * s;
        split.S11 = -l10 * s + l11 * c;
    } else {
        split.Mirrors = true;
        split.Angle = std::atan2(l01 + l10, l00 - l11);
        const Wide c = std::cos(split.Angle), s = std::sin(split.Angle);
        split.S00 = l00 * c + l01 * s;
        split.S01 = l00 * s - l01 * c;
        split.S10 = l10 * c + l11 * s;
        split.S11 = l10 * s - l11 * c;
    }
    return split;
}

std::optional<TStretchAxes> StretchAxes(Wide p, Wide q, Wide r, Wide det)
{
    const Wide mean = (p + r) / 2;
    const Wide half = std::hypot((p - r) / 2, q);
    const Wide first = mean + half;
    if (!(first > 0) || !(det > 0))
        return std::nullopt;
    // The second from the determinant: mean − half would lose its digits when
    // the stretch is thin.
    return TStretchAxes{first, det / first, std::atan2(2 * q, p - r) / 2};
}
