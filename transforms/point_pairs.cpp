#include "transforms/point_pairs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/format_number.h"
#include "geometry/matrix_text.h"
#include "geometry/words.h"

namespace {

using TWide = long double;

// A W this much smaller than the third column's largest cell is rounding left of 0.
constexpr TWide ZeroW = 1e-12L;

struct TWidePoint {
    TWide X = 0;
    TWide Y = 0;
};

TWidePoint Difference(const TPoint& p, const TPoint& from)
{
    return {static_cast<TWide>(p.X) - from.X, static_cast<TWide>(p.Y) - from.Y};
}

TWide Cross(const TWidePoint& u, const TWidePoint& v)
{
    return u.X * v.Y - u.Y * v.X;
}

TWide SquaredLength(const TWidePoint& u)
{
    return u.X * u.X + u.Y * u.Y;
}

constexpr TWord PointsOnALine = Word("Words", "Точки %1 лежат на одной прямой: отображение не определено");
constexpr TWord ImagesOnALine =
    Word("Words", "Образы точек %1 лежат на одной прямой: отображение не определено");
constexpr TWord SingularImage = Word("Words", "образ вырожден: определитель 0");
constexpr TWord OutOfRange =
    Word("Words", "Числа матрицы выходят за пределы двойной точности: отображение не определено");
constexpr TWord WrongCount = Word("Words", "Нужно 3 или 4 пары точек");
constexpr TWord NoProjectiveMap = Word("Words", "Точки 1, 2, 3, 4: отображение не определено");

std::string Numbers(std::size_t i, std::size_t j, std::size_t k)
{
    return std::to_string(i + 1) + ", " + std::to_string(j + 1) + ", " + std::to_string(k + 1);
}

// The first three of the points (in the order 1 2 3, 1 2 4, 1 3 4, 2 3 4)
// that are collinear, said in the given words; empty when none are.
std::string CollinearTriple(const std::vector<TPoint>& points, const TWord& words)
{
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k)
                if (Collinear(points[i], points[j], points[k]))
                    return Say(words, {Numbers(i, j, k)});
    return {};
}

bool AllFinite(const TMatrix& m)
{
    for (const auto& row : m.Cell)
        for (double v : row)
            if (!std::isfinite(v))
                return false;
    return true;
}

using TWideMatrix = std::array<std::array<TWide, 3>, 3>;

TMatrix Rounded(const TWideMatrix& m)
{
    TMatrix result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result(r, c) = static_cast<double>(m[r][c]);
    return result;
}

// The affine map: the linear part L solves D × L = E, D's rows the sources'
// differences from the first, E's the targets'; the translation is what
// takes the first source onto the first target.
TWideMatrix AffineMatrix(const std::vector<TPointPair>& pairs)
{
    const TPoint& s1 = pairs[0].Source;
    const TPoint& t1 = pairs[0].Target;
    const TWidePoint d2 = Difference(pairs[1].Source, s1);
    const TWidePoint d3 = Difference(pairs[2].Source, s1);
    const TWidePoint e2 = Difference(pairs[1].Target, t1);
    const TWidePoint e3 = Difference(pairs[2].Target, t1);
    const TWide det = Cross(d2, d3);
    TWideMatrix m{};
    m[0][0] = (d3.Y * e2.X - d2.Y * e3.X) / det;
    m[0][1] = (d3.Y * e2.Y - d2.Y * e3.Y) / det;
    m[1][0] = (d2.X * e3.X - d3.X * e2.X) / det;
    m[1][1] = (d2.X * e3.Y - d3.X * e2.Y) / det;
    m[2][0] = t1.X - (s1.X * m[0][0] + s1.Y * m[1][0]);
    m[2][1] = t1.Y - (s1.X * m[0][1] + s1.Y * m[1][1]);
    m[2][2] = 1;
    return m;
}

// Gaussian elimination with partial pivoting on an n × (n + 1) system; false
// when a pivot is 0.
template <std::size_t N>
bool SolveLinear(std::array<std::array<TWide, N + 1>, N>& a, std::array<TWide, N>& x)
{
    for (std::size_t col = 0; col < N; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (a[pivot][col] == 0)
            return false;
        std::swap(a[pivot], a[col]);
        for (std::size_t r = col + 1; r < N; ++r) {
            const TWide f = a[r][col] / a[col][col];
            if (f == 0)
                continue;
            for (std::size_t c = col; c <= N; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    for (std::size_t i = N; i-- > 0;) {
        TWide sum = a[i][N];
        for (std::size_t c = i + 1; c < N; ++c)
            sum -= a[i][c] * x[c];
        x[i] = sum / a[i][i];
    }
    return true;
}

// The projective map. With the first pair moved to the origin, M′ keeps the
// origin: M′ = [[a b g] [c d h] [0 0 1]], and each other pair gives
//   x·a + y·c − x·X·g − y·X·h = X,   x·b + y·d − x·Y·g − y·Y·h = Y
// on its differences (x, y) → (X, Y). Then M = T(−s₁) × M′ × T(t₁).
bool ProjectiveMatrix(const std::vector<TPointPair>& pairs, TWideMatrix& m)
{
    const TPoint& s1 = pairs[0].Source;
    const TPoint& t1 = pairs[0].Target;
    std::array<std::array<TWide, 7>, 6> system{};
    for (std::size_t i = 1; i < 4; ++i) {
        const TWidePoint d = Difference(pairs[i].Source, s1);
        const TWidePoint e = Difference(pairs[i].Target, t1);
        auto& first = system[2 * (i - 1)];
        auto& second = system[2 * (i - 1) + 1];
        // Unknowns in the order a, c, b, d, g, h.
        first = {d.X, d.Y, 0, 0, -d.X * e.X, -d.Y * e.X, e.X};
        second = {0, 0, d.X, d.Y, -d.X * e.Y, -d.Y * e.Y, e.Y};
    }
    std::array<TWide, 6> u{};
    if (!SolveLinear<6>(system, u))
        return false;
    const TWideMatrix shifted = {{{u[0], u[2], u[4]}, {u[1], u[3], u[5]}, {0, 0, 1}}};
    // T(−s₁) × M′: rows 0 and 1 stay, row 2 is [−s₁ 1] × M′.
    TWideMatrix n = shifted;
    for (int c = 0; c < 3; ++c)
        n[2][c] = -s1.X * shifted[0][c] - s1.Y * shifted[1][c] + shifted[2][c];
    // × T(t₁): each row's W times t₁ is added to its X and Y.
    for (int r = 0; r < 3; ++r) {
        n[r][0] += n[r][2] * t1.X;
        n[r][1] += n[r][2] * t1.Y;
    }
    // M(2,2) is the W of the origin's image; where it reads as 0 against the
    // third column (the origin goes to infinity) the largest cell of that
    // column is made 1 instead.
    TWide largest = 0;
    TWide scale = n[2][2];
    for (int r = 0; r < 3; ++r)
        if (std::fabs(n[r][2]) > std::fabs(largest))
            largest = n[r][2];
    if (std::fabs(scale) <= ZeroW * std::fabs(largest))
        scale = largest;
    for (auto& row : n)
        for (TWide& v : row)
            v /= scale;
    m = n;
    return true;
}

TPairsSolution Refused(std::string message)
{
    TPairsSolution s;
    s.Message = std::move(message);
    return s;
}

std::string PointText(const TPoint& p)
{
    return "(" + ExactNumberText(p.X) + ", " + ExactNumberText(p.Y) + ")";
}

// "3", "(-3)": a coefficient as it stands before an unknown.
std::string Coefficient(double v)
{
    const std::string text = NumberAsLatexText(v);
    return text.front() == '-' ? "(" + text + ")" : text;
}

}  // namespace

bool Collinear(const TPoint& a, const TPoint& b, const TPoint& c)
{
    const TWidePoint u = Difference(b, a);
    const TWidePoint v = Difference(c, a);
    const TWidePoint w = Difference(c, b);
    const TWide longest = std::max({SquaredLength(u), SquaredLength(v), SquaredLength(w)});
    return std::fabs(Cross(u, v)) <= CollinearTolerance * longest;
}

TPairsSolution SolvePointPairs(const std::vector<TPointPair>& pairs)
{
    if (pairs.size() != 3 && pairs.size() != 4)
        return Refused(Say(WrongCount));
    std::vector<TPoint> sources;
    std::vector<TPoint> targets;
    for (const TPointPair& p : pairs) {
        sources.push_back(p.Source);
        targets.push_back(p.Target);
    }
    if (std::string why = CollinearTriple(sources, PointsOnALine); !why.empty())
        return Refused(why);
    TPairsSolution solution;
    if (pairs.size() == 3) {
        solution.Matrix = Rounded(AffineMatrix(pairs));
        if (Collinear(targets[0], targets[1], targets[2])) {
            solution.Singular = true;
            solution.Message = Say(SingularImage);
        }
    } else {
        if (std::string why = CollinearTriple(targets, ImagesOnALine); !why.empty())
            return Refused(why);
        TWideMatrix m{};
        if (!ProjectiveMatrix(pairs, m))
            return Refused(Say(NoProjectiveMap));
        solution.Matrix = Rounded(m);
    }
    if (!AllFinite(solution.Matrix))
        return Refused(Say(OutOfRange));
    solution.Solved = true;
    return solution;
}

std::string PairsSystemLatexText(const std::vector<TPointPair>& pairs)
{
    const bool projective = pairs.size() == 4;
    std::string text = "\\begin{aligned}\n";
    // x·m₁c + y·m₂c + m₃c, for column c of M.
    const auto sum = [&text](const std::string& x, const std::string& y, char column) {
        text.append(x).append("\\,m_{1").append(1, column).append("} + ");
        text.append(y).append("\\,m_{2").append(1, column).append("} + m_{3").append(1, column).append("}");
    };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const TPoint& s = pairs[i].Source;
        const TPoint& t = pairs[i].Target;
        const std::string x = Coefficient(s.X);
        const std::string y = Coefficient(s.Y);
        for (int axis = 0; axis < 2; ++axis) {
            sum(x, y, axis == 0 ? '1' : '2');
            text += " &= ";
            text += Coefficient(axis == 0 ? t.X : t.Y);
            if (projective) {
                // The pair's W, with m₃₃ = 1.
                text.append("\\,(").append(x).append("\\,m_{13} + ").append(y).append("\\,m_{23} + 1)");
            }
            const bool last = i + 1 == pairs.size() && axis == 1;
            text += last ? "\n" : " \\\\\n";
        }
    }
    return text + "\\end{aligned}\n";
}

std::string PairsText(const std::vector<TPointPair>& pairs)
{
    std::string text;
    for (const TPointPair& p : pairs) {
        if (!text.empty())
            text += "; ";
        text += PointText(p.Source) + " → " + PointText(p.Target);
    }
    return text;
}
