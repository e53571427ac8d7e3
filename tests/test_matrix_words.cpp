// The matrix in words against the matrix itself: the determinant is said to
// be 0 exactly when it is within its own rounding, and every number the words
// state recomposes to the matrix within the rounding the text prints, however
// large and tiny the factors that made it.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "geometry/matrix.h"
#include "transforms/commands.h"
#include "transforms/matrix_description.h"
#include "transforms/prose_number.h"
#include "transforms_support.h"

namespace {

using Real = long double;

constexpr Real Pi = std::numbers::pi_v<Real>;
const std::string Minus = "−";

TCommandInputs Inputs(TPoint P, std::int32_t vertex = 1, std::int32_t edge = 1)
{
    return {[P] { return P; }, [vertex] { return vertex; }, [edge] { return edge; }};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// ---------------------------------------------------------------------------
// What the words must say of matrices that once contradicted themselves.

using MatrixWordsTest = TransformsTest;

// 47 presses of scaling along X by 1.25 and 47 along Y by 0.8, composed as a
// press composes them.
TMatrix Pressed47Times()
{
    const TCommandInputs none = Inputs({});
    TMatrix pressed = IdentityMatrix;
    const auto press = [&](const TCommandPlan& plan) {
        for (const TFactor& f : plan.Factors)
            MultMatrix(pressed, FactorMatrix(f), pressed);
    };
    for (int i = 0; i < 47; ++i)
        press(ScalingPlan(0, ScaleFactor(TButtonSide::Right), none));
    for (int i = 0; i < 47; ++i)
        press(ScalingPlan(1, ScaleFactor(TButtonSide::Left), none));
    return pressed;
}

TEST_F(MatrixWordsTest, FortySevenPressesAreComposedAsTheWindowComposesThem)
{
    SetFigure({{0, 0}, {1, 0}}, {{1, 2}});
    for (int i = 0; i < 47; ++i)
        ExecutePlan(ScalingPlan(0, ScaleFactor(TButtonSide::Right), Inputs({})));
    for (int i = 0; i < 47; ++i)
        ExecutePlan(ScalingPlan(1, ScaleFactor(TButtonSide::Left), Inputs({})));
    EXPECT_TRUE(SameBits(CurrentMatrix, Pressed47Times()));
    // Its determinant is the product of its diagonal: no shear hides in it.
    const TMatrix pressed = Pressed47Times();
    ASSERT_EQ(LinearDeterminant(pressed), static_cast<long double>(pressed(0, 0)) * pressed(1, 1));
}

// A matrix that once made the words contradict themselves, and what they
// must say of it.
struct WordsCase {
    const char* name;
    TMatrix matrix;
    std::string text;
};

// The case's name as a test's: letters and digits, "−" as "minus", anything
// else one "_".
std::string CaseName(const ::testing::TestParamInfo<WordsCase>& info)
{
    const std::string name = info.param.name;
    std::string id;
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (name.compare(i, Minus.size(), Minus) == 0) {
            id += "minus";
            i += Minus.size();
        } else if (std::isalnum(c) != 0) {
            id += name[i++];
        } else {
            if (!id.empty() && id.back() != '_')
                id += '_';
            ++i;
        }
    }
    while (!id.empty() && id.back() == '_')
        id.pop_back();
    return id;
}

void PrintTo(const WordsCase& c, std::ostream* out)
{
    *out << c.name << ": " << ::testing::PrintToString(c.matrix);
}

// The name line, or nothing when the matrix has no name.
class MatrixWordsName : public ::testing::TestWithParam<WordsCase> {};

TEST_P(MatrixWordsName, SaysWhatTheMatrixIs)
{
    const std::string text = MatrixDescriptionText(GetParam().matrix);
    EXPECT_EQ(text.substr(0, text.find("Перенос: ")), GetParam().text) << text;
}

INSTANTIATE_TEST_SUITE_P(
    MatricesThatContradictedThemselves, MatrixWordsName, ::testing::ValuesIn([] {
        return std::vector<WordsCase>{
            {"47 × 1.25 along X and 47 × 0.8 along Y", Pressed47Times(),
             "Масштаб ×35873.2 вдоль X и ×2.78759E−5 вдоль Y относительно (0, 0)\n"},
            {"a shear of 40000 typed into M21", Rows(1, 0, 0, 40000, 1, 0, 0, 0, 1),
             "Сдвиг вдоль X: x' = x + 40000·y\n"},
            {"diag(1E5, 1E−5)", Rows(1e5, 0, 0, 0, 1e-5, 0, 0, 0, 1),
             "Масштаб ×100000 вдоль X и ×1E−5 вдоль Y относительно (0, 0)\n"},
            {"diag(1E300, 1E−300)", Rows(1e300, 0, 0, 0, 1e-300, 0, 0, 0, 1),
             "Масштаб ×1E300 вдоль X и ×1E−300 вдоль Y относительно (0, 0)\n"},
            {"diag(1 + 1E−8, 1)", Rows(1 + 1e-8, 0, 0, 0, 1, 0, 0, 0, 1),
             "Масштаб ×1.00000001 вдоль X, неподвижна прямая x = 0\n"},
            {"(1 + 1E−7)·I with a translation", Rows(1 + 1e-7, 0, 0, 0, 1 + 1e-7, 0, -10, 0, 1),
             "Масштаб ×1.0000001 относительно (1E8, 0)\n"},
            {"diag(1E9, 2): Y is not kept", Rows(1e9, 0, 0, 0, 2, 0, 0, 0, 1),
             "Масштаб ×1E9 вдоль X и ×2 вдоль Y относительно (0, 0)\n"},
            {"diag(1E9, 1): Y is kept", Rows(1e9, 0, 0, 0, 1, 0, 0, 0, 1),
             "Масштаб ×1E9 вдоль X, неподвижна прямая x = 0\n"},
            {"diag(1E5, 1.00001)", Rows(1e5, 0, 0, 0, 1.00001, 0, 0, 0, 1),
             "Масштаб ×100000 вдоль X и ×1.00001 вдоль Y относительно (0, 0)\n"},
            {"diag(−1 − 1E−8, 1) is no mirror", Rows(-1 - 1e-8, 0, 0, 0, 1, 0, 0, 0, 1),
             "Масштаб ×−1.00000001 вдоль X, неподвижна прямая x = 0\n"},
            {"(−1, −0, 0, 1)", Rows(-1, -0.0, 0, 0, 1, 0, 0, 0, 1), "Отражение относительно оси Y\n"},
            {"a shear of 1E9 beside scales 2 and 0.5 is no shear", Rows(2, 0, 0, 1e9, 0.5, 0, 0, 0, 1), ""},
            {"a shear of 1E9 beside a scale 1.00001 is no shear", Rows(1, 0, 0, 1e9, 1.00001, 0, 0, 0, 1),
             ""},
            {"1E−320 typed into M11: the subnormal's own digits", Rows(1e-320, 0, 0, 0, 1, 0, 0, 0, 1),
             "Масштаб ×1E−320 вдоль X, неподвижна прямая x = 0\n"},
        };
    }()),
    CaseName);

// The lines after the name, whole: the translation, the determinant and the
// decomposition.
class MatrixWordsLines : public ::testing::TestWithParam<WordsCase> {};

TEST_P(MatrixWordsLines, SayTheTranslationDeterminantAndFactors)
{
    const std::string text = MatrixDescriptionText(GetParam().matrix);
    EXPECT_EQ(text.substr(text.find("Перенос: ")), GetParam().text);
}

const std::string One = "Определитель 1: площади умножаются на 1, ориентация сохраняется\n";
const std::string Parts = "Линейная часть = сдвиг вдоль X на ";
const std::string Order = " (слева направо: p' = p × M)";
const std::string Origin = "Перенос: (0, 0)\n";

INSTANTIATE_TEST_SUITE_P(
    MatricesThatContradictedThemselves, MatrixWordsLines, ::testing::ValuesIn([] {
        return std::vector<WordsCase>{
            {"47 × 1.25 along X and 47 × 0.8 along Y", Pressed47Times(),
             Origin + One + Parts + "0·y · масштаб ×35873.2 вдоль X и ×2.78759E−5 вдоль Y · поворот на 0°" +
                 Order},
            {"a shear of 40000 typed into M21", Rows(1, 0, 0, 40000, 1, 0, 0, 0, 1),
             Origin + One + Parts + "40000·y · масштаб ×1 вдоль X и ×1 вдоль Y · поворот на 0°" + Order},
            {"diag(1E5, 1E−5)", Rows(1e5, 0, 0, 0, 1e-5, 0, 0, 0, 1),
             Origin + One + Parts + "0·y · масштаб ×100000 вдоль X и ×1E−5 вдоль Y · поворот на 0°" + Order},
            {"diag(1E−5, 1E5): a small first row", Rows(1e-5, 0, 0, 0, 1e5, 0, 0, 0, 1),
             Origin + One + Parts + "0·y · масштаб ×1E−5 вдоль X и ×100000 вдоль Y · поворот на 0°" + Order},
            {"diag(1E300, 1E−300)", Rows(1e300, 0, 0, 0, 1e-300, 0, 0, 0, 1),
             Origin + One + Parts + "0·y · масштаб ×1E300 вдоль X и ×1E−300 вдоль Y · поворот на 0°" + Order},
            {"a shear small beside its first row, large beside its second",
             Rows(1e5, 0, 0, 1e-5, 1e-5, 0, 0, 0, 1),
             Origin + "Определитель 1: площади умножаются на 1, ориентация сохраняется\n" + Parts +
                 "1E−10·y · масштаб ×100000 вдоль X и ×1E−5 вдоль Y · поворот на 0°" + Order},
            {"(0, 0, 0, −0)", Rows(0, 0, 0, 0, -0.0, 0, 0, 0, 1),
             Origin + "Определитель 0: плоскость сжимается в точку (0, 0)\n" + Parts +
                 "0·y · масштаб ×0 вдоль X и ×0 вдоль Y · поворот на 0°" + Order},
            {"(0, 0, −0, −0)", Rows(0, 0, -0.0, -0.0, 0, 0, 0, 0, 1),
             Origin + "Определитель 0: плоскость сжимается в точку (0, 0)\n" + Parts +
                 "0·y · масштаб ×0 вдоль X и ×0 вдоль Y · поворот на 0°" + Order},
            {"(0, −0, 0, −1): a half turn of a zero first row", Rows(0, -0.0, 0, 0, -1, 0, 0, 0, 1),
             Origin + "Определитель 0: плоскость сжимается в прямую x = 0\n" + Parts +
                 "0·y · масштаб ×0 вдоль X и ×1 вдоль Y · поворот на 180°" + Order},
            {"(−1, −0, 0, 1): a mirror read as a half turn", Rows(-1, -0.0, 0, 0, 1, 0, 0, 0, 1),
             Origin + "Определитель −1: площади умножаются на 1, ориентация меняется на зеркальную\n" +
                 Parts + "0·y · масштаб ×1 вдоль X и ×−1 вдоль Y · поворот на 180°" + Order},
            {"typed cells of a singular matrix", Rows(0.1, 0.2, 0, 0.3, 0.6, 0, 0, 0, 1),
             Origin + "Определитель 0: плоскость сжимается в прямую y = 2·x\n" + Parts +
                 "3·y · масштаб ×0.223607 вдоль X и ×0 вдоль Y · поворот на 63.4349°" + Order},
            {"1E−320 typed into M11: the determinant is that cell", Rows(1e-320, 0, 0, 0, 1, 0, 0, 0, 1),
             Origin + "Определитель 1E−320: площади умножаются на 1E−320, ориентация сохраняется\n" + Parts +
                 "0·y · масштаб ×1E−320 вдоль X и ×1 вдоль Y · поворот на 0°" + Order},
        };
    }()),
    CaseName);

// ---------------------------------------------------------------------------
// Reading the words back.

// A number as the words print it, and how far the value behind it may lie
// from it: half a unit of its sixth significant digit, or of the last digit of
// an exact text, or for a 0 the share below which the words call a number 0.
struct Stated {
    Real Value = 0.0L;
    Real Rounding = 0.0L;
};

class Reader {
public:
    explicit Reader(std::string text) : text_(std::move(text)) {}

    bool Take(const std::string& s)
    {
        if (text_.compare(at_, s.size(), s) != 0)
            return false;
        at_ += s.size();
        return true;
    }
    bool AtEnd() const { return at_ == text_.size(); }
    std::string Rest() const { return text_.substr(at_); }

    // ProseNumber's or ExactProseNumber's text; a 0 has zeroRounding.
    std::optional<Stated> Number(Real zeroRounding)
    {
        const std::size_t start = at_;
        std::string ascii = Take(Minus) ? "-" : "";
        const std::string whole = Digits();
        if (whole.empty()) {
            at_ = start;
            return std::nullopt;
        }
        std::string fraction;
        if (text_.compare(at_, 1, ".") == 0) {
            ++at_;
            fraction = Digits();
        }
        int exponent = 0;
        if (Take("E")) {
            const bool negative = Take(Minus);
            const std::string power = Digits();
            std::from_chars(power.data(), power.data() + power.size(), exponent);
            exponent = negative ? -exponent : exponent;
        }
        ascii += whole + (fraction.empty() ? "" : "." + fraction) + "e" + std::to_string(exponent);
        Stated stated;
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), stated.Value);
        if (stated.Value == 0.0L) {
            stated.Rounding = zeroRounding;
            return stated;
        }
        // The place of the first significant digit and the number of them.
        const std::string all = whole + fraction;
        const std::size_t first = all.find_first_not_of('0');
        const int leading = static_cast<int>(whole.size()) - 1 - static_cast<int>(first) + exponent;
        const auto significant = static_cast<int>(all.size() - first);
        if (significant <= 6)
            stated.Rounding = 0.5L * std::pow(10.0L, leading - 5);
        else
            stated.Rounding = std::fabs(stated.Value) * 0x1p-52L;
        return stated;
    }

private:
    std::string Digits()
    {
        const std::size_t from = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return text_.substr(from, at_ - from);
    }

    std::string text_;
    std::size_t at_ = 0;
};

// What a statement predicts of the matrix, from the numbers it states.
using Prediction = std::function<std::vector<Real>(const std::vector<Real>&)>;

// The numbers a statement makes, and what they predict of the matrix. A
// prediction is recomputed with each number moved by its rounding either way;
// the largest changes, summed, are how far the words may be from the matrix.
class Statement {
public:
    // The index of the number in the prediction's argument.
    std::size_t Add(Stated s)
    {
        numbers_.push_back(s);
        return numbers_.size() - 1;
    }

    // Each predicted value against the actual one, within its allowance and
    // the rounding of the numbers.
    ::testing::AssertionResult Predicts(const Prediction& predict, const std::vector<Real>& actual,
                                        const std::vector<Real>& allowance) const
    {
        std::vector<Real> x;
        for (const Stated& s : numbers_)
            x.push_back(s.Value);
        const std::vector<Real> p = predict(x);
        std::vector<Real> tolerance = allowance;
        for (std::size_t i = 0; i < x.size(); ++i) {
            std::vector<Real> change(p.size(), 0.0L);
            for (const Real sign : {-1.0L, 1.0L}) {
                std::vector<Real> y = x;
                y[i] += sign * numbers_[i].Rounding;
                const std::vector<Real> q = predict(y);
                for (std::size_t j = 0; j < p.size(); ++j)
                    change[j] = std::max(change[j], std::fabs(q[j] - p[j]));
            }
            for (std::size_t j = 0; j < p.size(); ++j)
                tolerance[j] += change[j];
        }
        for (std::size_t j = 0; j < p.size(); ++j)
            if (!(std::fabs(p[j] - actual[j]) <= tolerance[j]))
                return ::testing::AssertionFailure()
                       << "prediction " << j << " is " << static_cast<double>(p[j]) << ", the matrix gives "
                       << static_cast<double>(actual[j]) << ", allowed " << static_cast<double>(tolerance[j]);
        return ::testing::AssertionSuccess();
    }

private:
    std::vector<Stated> numbers_;
};

// The linear part (rows (A, B) and (C, D)) and the translation of a matrix as
// the words predict them.
struct Affine {
    Real A = 1, B = 0, C = 0, D = 1;
    Real Tx = 0, Ty = 0;
};

// The same linear part, with the translation that keeps (x, y) in place:
// T = p − p × L.
Affine Keeping(Affine m, Real x, Real y)
{
    m.Tx = x - (x * m.A + y * m.C);
    m.Ty = y - (x * m.B + y * m.D);
    return m;
}

std::vector<Real> CellsOf(const Affine& m)
{
    return {m.A, m.B, m.C, m.D, m.Tx, m.Ty};
}

// The cells of the kind's linear part, and the translation that keeps the
// centre C in place under the matrix's own linear part: the centre the words
// name is the point the matrix keeps, and the kind its linear part within
// rounding.
std::vector<Real> AboutCentre(const Affine& kind, const Affine& own, Real cx, Real cy)
{
    const Affine kept = Keeping(own, cx, cy);
    return {kind.A, kind.B, kind.C, kind.D, kept.Tx, kept.Ty};
}

Real Det(const Affine& m)
{
    return m.A * m.D - m.B * m.C;
}

Real UnitX(Real x, Real y)
{
    return x / std::hypot(x, y);
}
Real UnitY(Real x, Real y)
{
    return y / std::hypot(x, y);
}

// The sizes against which the words call a number rounding.
struct Sizes {
    Real Linear = 0;       // the largest |cell| of L
    Real Translation = 0;  // the largest of that and of |Tx|, |Ty|
    Real DetTerms = 0;     // |a·d| + |b·c|
    Real Det = 0;
};

Sizes SizesOf(const TMatrix& M)
{
    Sizes s;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            s.Linear = std::max(s.Linear, static_cast<Real>(std::fabs(M(r, c))));
    s.Translation =
        std::max({s.Linear, static_cast<Real>(std::fabs(M(2, 0))), static_cast<Real>(std::fabs(M(2, 1)))});
    s.DetTerms =
        std::fabs(static_cast<Real>(M(0, 0)) * M(1, 1)) + std::fabs(static_cast<Real>(M(0, 1)) * M(1, 0));
    s.Det = LinearDeterminant(M);
    return s;
}

std::optional<std::pair<std::size_t, std::size_t>> ReadPoint(Reader& in, Statement& statement, Real zero)
{
    if (!in.Take("("))
        return std::nullopt;
    const auto x = in.Number(zero);
    if (!x || !in.Take(", "))
        return std::nullopt;
    const auto y = in.Number(zero);
    if (!y || !in.Take(")"))
        return std::nullopt;
    return std::pair{statement.Add(*x), statement.Add(*y)};
}

// A line in LineText's words: "x = c", "y = c", "y = 2·x", "y = −x + 1". A
// vertical line may lean by NoiseShare (x = c + lean·y), a horizontal one
// rise by it, and an offset of 0 lie within zeroOffset.
struct StatedLine {
    bool Vertical = false;
    std::size_t Slope = 0;  // or the lean of a vertical line
    std::size_t Offset = 0;

    // How far p lies off the line, along Y (or X for a vertical line).
    Real Off(const std::vector<Real>& x, Real px, Real py) const
    {
        return Vertical ? px - (x[Offset] + x[Slope] * py) : py - (x[Slope] * px + x[Offset]);
    }
    // How far the unit direction u turns off the line's.
    Real Turn(const std::vector<Real>& x, Real ux, Real uy) const
    {
        return Vertical ? ux - x[Slope] * uy : uy - x[Slope] * ux;
    }
    // Two points of the line, a unit apart along it.
    void Points(const std::vector<Real>& x, Real p[2][2]) const
    {
        const Real rise = x[Slope];
        const Real length = std::hypot(1.0L, rise);
        p[0][0] = Vertical ? x[Offset] : 0.0L;
        p[0][1] = Vertical ? 0.0L : x[Offset];
        p[1][0] = p[0][0] + (Vertical ? rise : 1.0L) / length;
        p[1][1] = p[0][1] + (Vertical ? 1.0L : rise) / length;
    }
};

// "x = c" or "y = c": a line along an axis, within NoiseShare of it.
StatedLine AxisLine(Statement& statement, bool vertical, Stated offset)
{
    return {vertical, statement.Add({0.0L, NoiseShare}), statement.Add(offset)};
}

std::optional<StatedLine> ReadLine(Reader& in, Statement& statement, Real zeroOffset)
{
    if (in.Take("x = ")) {
        const auto offset = in.Number(zeroOffset);
        if (!offset)
            return std::nullopt;
        return AxisLine(statement, true, *offset);
    }
    if (!in.Take("y = "))
        return std::nullopt;
    const auto number = in.Number(zeroOffset);
    if (number && !in.Take("·x"))
        return AxisLine(statement, false, *number);
    StatedLine line;
    Stated slope{1.0L, 0.5e-5L};  // "x" is a slope of 1 in six digits
    if (number)
        slope = *number;
    else if (in.Take(Minus + "x"))
        slope.Value = -1.0L;
    else if (!in.Take("x"))
        return std::nullopt;
    line.Slope = statement.Add(slope);
    Stated offset{0.0L, zeroOffset};
    const Real sign = in.Take(" + ") ? 1.0L : in.Take(" " + Minus + " ") ? -1.0L : 0.0L;
    if (sign != 0.0L) {
        const auto value = in.Number(zeroOffset);
        if (!value)
            return std::nullopt;
        offset = {sign * value->Value, value->Rounding};
    }
    line.Offset = statement.Add(offset);
    return line;
}

// "X" or "Y", within NoiseShare of the axis, or "(ux, uy)".
std::optional<std::pair<std::size_t, std::size_t>> ReadDirection(Reader& in, Statement& statement)
{
    if (in.Take("X"))
        return std::pair{statement.Add({1.0L, 0.0L}), statement.Add({0.0L, NoiseShare})};
    if (in.Take("Y"))
        return std::pair{statement.Add({0.0L, NoiseShare}), statement.Add({1.0L, 0.0L})};
    return ReadPoint(in, statement, NoiseShare);
}

struct Expected {
    std::vector<Real> Actual;
    std::vector<Real> Allowance;
};

// The plain name read back: what kind it is, and whether what it states of
// the matrix holds. The names allow each cell of L to differ from the kind's
// by NoiseShare of the largest cell, and each cell of T by NoiseShare of the
// largest of that and of T's cells; what the kind keeps (the trace and
// determinant of a shear, the determinant of a scale that keeps a line) holds
// within NoiseShare of its own terms.
struct NameReading {
    std::string Kind;
    ::testing::AssertionResult Result = ::testing::AssertionSuccess();
};

NameReading CheckName(const std::string& name, const TMatrix& M)
{
    const Sizes size = SizesOf(M);
    const Real linear = NoiseShare * size.Linear;
    const Real translation = NoiseShare * size.Translation;
    const Real tx = M(2, 0);
    const Real ty = M(2, 1);
    const Expected cells{{M(0, 0), M(0, 1), M(1, 0), M(1, 1), tx, ty},
                         {linear, linear, linear, linear, translation, translation}};
    // Extra predictions: T again from a second kept point; the trace and the
    // determinant.
    const Expected secondPoint{{tx, ty}, {translation, translation}};
    const Expected trace{{static_cast<Real>(M(0, 0)) + M(1, 1)},
                         {NoiseShare * (std::fabs(M(0, 0)) + std::fabs(M(1, 1)) + 2.0L)}};
    const Expected det{{size.Det}, {NoiseShare * size.DetTerms}};

    const Affine own{M(0, 0), M(0, 1), M(1, 0), M(1, 1)};

    NameReading reading;
    Statement statement;
    Reader in(name);
    const auto unread = [&] {
        reading.Result = ::testing::AssertionFailure() << "cannot read the name at \"" << in.Rest() << "\"";
        return reading;
    };
    const auto check = [&](const char* kind, const Prediction& predict,
                           const std::vector<Expected>& more = {}) {
        reading.Kind = kind;
        if (!in.AtEnd())
            return unread();
        Expected all = cells;
        for (const Expected& e : more) {
            all.Actual.insert(all.Actual.end(), e.Actual.begin(), e.Actual.end());
            all.Allowance.insert(all.Allowance.end(), e.Allowance.begin(), e.Allowance.end());
        }
        reading.Result = statement.Predicts(predict, all.Actual, all.Allowance);
        return reading;
    };
    // The cells of m, then the translation that keeps the second point too.
    const auto keepingLine = [](const Affine& m, const StatedLine& line, const std::vector<Real>& x) {
        Real p[2][2];
        line.Points(x, p);
        std::vector<Real> result = CellsOf(Keeping(m, p[0][0], p[0][1]));
        const Affine second = Keeping(m, p[1][0], p[1][1]);
        result.push_back(second.Tx);
        result.push_back(second.Ty);
        return result;
    };

    if (name == "Тождественное преобразование") {
        reading.Kind = "identity";
        if (!(M == IdentityMatrix))
            reading.Result = ::testing::AssertionFailure() << "not the identity";
        return reading;
    }
    if (in.Take("Тождественное преобразование (с точностью до округления)"))
        return check("identity within rounding", [](const std::vector<Real>&) { return CellsOf(Affine{}); });
    if (in.Take("Перенос на ")) {
        const auto t = ReadPoint(in, statement, translation);
        if (!t)
            return unread();
        return check("translation", [t](const std::vector<Real>& x) {
            return CellsOf({1, 0, 0, 1, x[t->first], x[t->second]});
        });
    }
    if (in.Take("Отражение относительно точки ")) {
        const auto c = ReadPoint(in, statement, translation);
        if (!c)
            return unread();
        return check("reflection in a point", [c](const std::vector<Real>& x) {
            return CellsOf(Keeping({-1, 0, 0, -1}, x[c->first], x[c->second]));
        });
    }
    if (in.Take("Поворот на ")) {
        const auto degrees = in.Number(NoiseShare * 180);
        if (!degrees || !in.Take("° вокруг "))
            return unread();
        const std::size_t angle = statement.Add(*degrees);
        const auto c = ReadPoint(in, statement, translation);
        if (!c)
            return unread();
        return check("rotation", [angle, c, own](const std::vector<Real>& x) {
            const Real theta = x[angle] / 180 * Pi;
            const Affine turn{std::cos(theta), std::sin(theta), -std::sin(theta), std::cos(theta)};
            return AboutCentre(turn, own, x[c->first], x[c->second]);
        });
    }
    if (in.Take("Отражение относительно ")) {
        std::optional<StatedLine> line;
        if (in.Take("оси X"))
            line = AxisLine(statement, false, {0.0L, translation});
        else if (in.Take("оси Y"))
            line = AxisLine(statement, true, {0.0L, translation});
        else if (in.Take("прямой "))
            line = ReadLine(in, statement, translation);
        if (!line)
            return unread();
        // p × L = 2(p·u)u − p for the line's direction u; both points stay.
        return check(
            "reflection in a line",
            [line, keepingLine](const std::vector<Real>& x) {
                Real p[2][2];
                line->Points(x, p);
                const Real ux = UnitX(p[1][0] - p[0][0], p[1][1] - p[0][1]);
                const Real uy = UnitY(p[1][0] - p[0][0], p[1][1] - p[0][1]);
                return keepingLine({2 * ux * ux - 1, 2 * ux * uy, 2 * ux * uy, 2 * uy * uy - 1}, *line, x);
            },
            {secondPoint});
    }
    if (in.Take("Масштаб ×")) {
        const auto k1 = in.Number(0);
        if (!k1)
            return unread();
        const std::size_t first = statement.Add(*k1);
        if (in.Take(" относительно ")) {
            const auto c = ReadPoint(in, statement, translation);
            if (!c)
                return unread();
            return check("uniform scale", [first, c, own](const std::vector<Real>& x) {
                return AboutCentre({x[first], 0, 0, x[first]}, own, x[c->first], x[c->second]);
            });
        }
        if (!in.Take(" вдоль "))
            return unread();
        const bool alongX = name.find(" вдоль X и ×") != std::string::npos;
        const auto u = ReadDirection(in, statement);
        if (!u)
            return unread();
        if (in.Take(", неподвижна прямая ")) {
            const auto line = ReadLine(in, statement, translation);
            if (!line)
                return unread();
            // L = I + (k − 1)·uᵀu, its determinant k, keeping a line across u.
            return check("scale keeping a line",
                         [first, u, line, keepingLine](const std::vector<Real>& x) {
                             const Real ux = UnitX(x[u->first], x[u->second]);
                             const Real uy = UnitY(x[u->first], x[u->second]);
                             const Real k = x[first] - 1;
                             const Affine m{1 + k * ux * ux, k * ux * uy, k * ux * uy, 1 + k * uy * uy};
                             std::vector<Real> result = keepingLine(m, *line, x);
                             result.push_back(Det(m));
                             return result;
                         },
                         {secondPoint, det});
        }
        if (!in.Take(" и ×"))
            return unread();
        const auto k2 = in.Number(0);
        if (!k2 || !in.Take(" вдоль "))
            return unread();
        const std::size_t second = statement.Add(*k2);
        const auto v = ReadDirection(in, statement);
        if (!v || !in.Take(" относительно "))
            return unread();
        const auto c = ReadPoint(in, statement, translation);
        if (!c)
            return unread();
        // L = k1·uᵀu + k2·vᵀv about C.
        return check(alongX ? "scales along the axes" : "scales along two directions",
                     [first, second, u, v, c, own](const std::vector<Real>& x) {
                         const Real ux = UnitX(x[u->first], x[u->second]);
                         const Real uy = UnitY(x[u->first], x[u->second]);
                         const Real vx = UnitX(x[v->first], x[v->second]);
                         const Real vy = UnitY(x[v->first], x[v->second]);
                         const Real k = x[first];
                         const Real l = x[second];
                         const Affine m{k * ux * ux + l * vx * vx, k * ux * uy + l * vx * vy,
                                        k * ux * uy + l * vx * vy, k * uy * uy + l * vy * vy};
                         return AboutCentre(m, own, x[c->first], x[c->second]);
                     });
    }
    if (in.Take("Сдвиг вдоль ")) {
        // L = I + k·nᵀu with n = (u.Y, −u.X): trace 2, determinant 1.
        const auto shear = [](Real x, Real y, Real k) {
            const Real ux = UnitX(x, y);
            const Real uy = UnitY(x, y);
            return Affine{1 + k * uy * ux, k * uy * uy, -k * ux * ux, 1 - k * ux * uy};
        };
        const auto withTraceAndDet = [](const Affine& m, std::vector<Real> result) {
            result.push_back(m.A + m.D);
            result.push_back(Det(m));
            return result;
        };
        for (const bool alongX : {true, false}) {
            if (!in.Take(alongX ? "X: x' = x" : "Y: y' = y"))
                continue;
            const std::string other = alongX ? "y" : "x";
            const Real sign = in.Take(" + ") ? 1.0L : in.Take(" " + Minus + " ") ? -1.0L : 0.0L;
            if (sign == 0.0L)
                return unread();
            Stated coefficient{1.0L, 0.5e-5L};  // no number: 1 in six digits
            if (const auto number = in.Number(0)) {
                coefficient = *number;
                if (!in.Take("·"))
                    return unread();
            }
            // "(y − o)", "(y + o)" or "y" with o within rounding of 0.
            Stated offset{0.0L, translation};
            if (in.Take("(" + other)) {
                const Real offsetSign = in.Take(" + ") ? -1.0L : in.Take(" " + Minus + " ") ? 1.0L : 0.0L;
                const auto value = in.Number(translation);
                if (offsetSign == 0.0L || !value || !in.Take(")"))
                    return unread();
                offset = {offsetSign * value->Value, value->Rounding};
            } else if (!in.Take(other)) {
                return unread();
            }
            const std::size_t k = statement.Add({sign * coefficient.Value, coefficient.Rounding});
            const std::size_t lean = statement.Add({0.0L, NoiseShare});
            const std::size_t o = statement.Add(offset);
            // x' = x + k·(y − o) keeps (0, o); y' = y + k·(x − o) keeps (o, 0).
            return check(alongX ? "shear along X" : "shear along Y",
                         [alongX, shear, withTraceAndDet, k, lean, o](const std::vector<Real>& x) {
                             const Affine m = alongX ? shear(1, x[lean], -x[k]) : shear(x[lean], 1, x[k]);
                             return withTraceAndDet(
                                 m, CellsOf(alongX ? Keeping(m, 0, x[o]) : Keeping(m, x[o], 0)));
                         },
                         {trace, det});
        }
        const auto u = ReadPoint(in, statement, NoiseShare);
        if (!u || !in.Take(" с коэффициентом "))
            return unread();
        const auto coefficient = in.Number(0);
        if (!coefficient || !in.Take(", неподвижна прямая "))
            return unread();
        const std::size_t k = statement.Add(*coefficient);
        const auto line = ReadLine(in, statement, translation);
        if (!line)
            return unread();
        return check("shear along a direction",
                     [shear, withTraceAndDet, keepingLine, u, k, line](const std::vector<Real>& x) {
                         const Affine m = shear(x[u->first], x[u->second], x[k]);
                         return withTraceAndDet(m, keepingLine(m, *line, x));
                     },
                     {secondPoint, trace, det});
    }
    return unread();
}

// "Перенос: (x, y)".
::testing::AssertionResult CheckTranslation(const std::string& text, const TMatrix& M)
{
    Reader in(text);
    Statement statement;
    const Real zero = NoiseShare * SizesOf(M).Translation;
    const auto t = in.Take("Перенос: ") ? ReadPoint(in, statement, zero) : std::nullopt;
    if (!t || !in.AtEnd())
        return ::testing::AssertionFailure() << "cannot read the translation at \"" << in.Rest() << "\"";
    return statement.Predicts(
        [t](const std::vector<Real>& x) {
            return std::vector{x[t->first], x[t->second]};
        },
        {M(2, 0), M(2, 1)}, {0, 0});
}

// "Определитель 0: …" exactly when the determinant is within its rounding;
// otherwise the determinant, its size and its sign.
::testing::AssertionResult CheckDeterminant(const std::string& text, const TMatrix& M)
{
    Reader in(text);
    Statement statement;
    const Sizes size = SizesOf(M);
    const bool within = DeterminantWithinRounding(M);
    if (in.Take("Определитель 0: плоскость сжимается в ")) {
        if (!within)
            return ::testing::AssertionFailure()
                   << "a determinant of " << static_cast<double>(size.Det) << " above its rounding bound "
                   << static_cast<double>(DeterminantRoundingBound(M)) << " said to be 0";
        const Real tx = M(2, 0);
        const Real ty = M(2, 1);
        const Real zero = NoiseShare * size.Translation;
        if (in.Take("точку ")) {
            const auto p = ReadPoint(in, statement, zero);
            if (!p || !in.AtEnd() || size.Linear != 0)
                return ::testing::AssertionFailure() << "not a collapse onto a point: " << text;
            return statement.Predicts(
                [p](const std::vector<Real>& x) {
                    return std::vector{x[p->first], x[p->second]};
                },
                {tx, ty}, {0, 0});
        }
        const auto line = in.Take("прямую ") ? ReadLine(in, statement, zero) : std::nullopt;
        if (!line || !in.AtEnd())
            return ::testing::AssertionFailure() << "cannot read the line at \"" << in.Rest() << "\"";
        // T lies on the line, and both rows of L run along it: the longer one
        // as the text computes it, the other within the determinant's bound.
        const Real rows[2][2] = {{M(0, 0), M(0, 1)}, {M(1, 0), M(1, 1)}};
        const Real lengths[2] = {std::hypot(rows[0][0], rows[0][1]), std::hypot(rows[1][0], rows[1][1])};
        const Real turn = DeterminantRoundingBound(M) / (lengths[0] * lengths[1]);
        return statement.Predicts(
            [&](const std::vector<Real>& x) {
                std::vector<Real> off{line->Off(x, tx, ty)};
                for (int r = 0; r < 2; ++r)
                    off.push_back(lengths[r] == 0
                                      ? 0.0L
                                      : line->Turn(x, rows[r][0] / lengths[r], rows[r][1] / lengths[r]));
                return off;
            },
            {0, 0, 0}, {0, turn, turn});
    }
    if (within)
        return ::testing::AssertionFailure()
               << "a determinant within its rounding not said to be 0: " << text;
    if (!in.Take("Определитель "))
        return ::testing::AssertionFailure() << "no determinant: " << text;
    const auto d = in.Number(0);
    if (!d || !in.Take(": площади умножаются на "))
        return ::testing::AssertionFailure() << "cannot read the determinant at \"" << in.Rest() << "\"";
    const auto area = in.Number(0);
    const bool kept = in.Take(", ориентация сохраняется");
    if (!area || !(kept || in.Take(", ориентация меняется на зеркальную")) || !in.AtEnd())
        return ::testing::AssertionFailure() << "cannot read the area at \"" << in.Rest() << "\"";
    if (area->Value != std::fabs(d->Value) || kept != (d->Value > 0) || kept != (size.Det > 0))
        return ::testing::AssertionFailure()
               << "the area or the orientation is not the determinant's: " << text;
    const std::size_t i = statement.Add(*d);
    return statement.Predicts([i](const std::vector<Real>& x) { return std::vector{x[i]}; }, {size.Det}, {0});
}

// "Линейная часть = сдвиг вдоль X на k·y · масштаб ×sx вдоль X и ×sy вдоль Y
// · поворот на θ° (слева направо: p' = p × M)": ShearX(k) × diag(sx, sy) ×
// R(θ) is L. A factor reads as 0 within the rounding of what it is computed
// from: the shear within NoiseShare of |second row| / sx, sy when the
// determinant is within its bound, θ within NoiseShare of a half turn.
::testing::AssertionResult CheckDecomposition(const std::string& text, const TMatrix& M)
{
    const Real a = M(0, 0);
    const Real b = M(0, 1);
    const Real c = M(1, 0);
    const Real d = M(1, 1);
    const Real sx = std::hypot(a, b);
    Reader in(text);
    Statement statement;
    const auto shear = in.Take("Линейная часть = сдвиг вдоль X на ")
                           ? in.Number(sx == 0 ? 0.0L : NoiseShare * std::hypot(c, d) / sx)
                           : std::nullopt;
    const auto scaleX = shear && in.Take("·y · масштаб ×") ? in.Number(0) : std::nullopt;
    const auto scaleY = scaleX && in.Take(" вдоль X и ×")
                            ? in.Number(sx == 0 ? 0.0L : DeterminantRoundingBound(M) / sx)
                            : std::nullopt;
    const auto degrees =
        scaleY && in.Take(" вдоль Y · поворот на ") ? in.Number(NoiseShare * 180) : std::nullopt;
    if (!degrees || !in.Take("° (слева направо: p' = p × M)") || !in.AtEnd())
        return ::testing::AssertionFailure() << "cannot read the decomposition at \"" << in.Rest() << "\"";
    statement.Add(*shear);
    statement.Add(*scaleX);
    statement.Add(*scaleY);
    statement.Add(*degrees);
    return statement.Predicts(
        [](const std::vector<Real>& x) {
            const Real k = x[0];
            const Real theta = x[3] / 180 * Pi;
            const Real cosine = std::cos(theta);
            const Real sine = std::sin(theta);
            return std::vector{x[1] * cosine, x[1] * sine, k * x[1] * cosine - x[2] * sine,
                               k * x[1] * sine + x[2] * cosine};
        },
        {a, b, c, d}, {0, 0, 0, 0});
}

// ---------------------------------------------------------------------------
// Random presses of the five commands, with large and tiny amounts.

class RandomPresses {
public:
    explicit RandomPresses(std::uint64_t seed) : random_(seed) {}

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Index(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double Power(double low, double high)
    {
        return std::pow(10.0, std::uniform_real_distribution(low, high)(random_));
    }
    double Signed(double v) { return Chance(0.5) ? v : -v; }

    TPoint Point()
    {
        switch (Index(4)) {
        case 0:
            return {Signed(Power(-3, 3)), 0.0};
        case 1:
            return {0.0, Signed(Power(-3, 3))};
        default:
            return {Signed(Power(-3, 3)), Signed(Power(-3, 3))};
        }
    }

    // One press of the command, in the mode, with its inputs.
    TCommandPlan Plan(int command, int mode, const TCommandInputs& inputs)
    {
        switch (command) {
        case 0:
            return TranslationPlan(mode, Signed(Power(-6, 6)), inputs);
        case 1: {
            const double factors[] = {1.25, 0.8, Power(-6, 6), 1.0 + Signed(Power(-9, -5))};
            return ScalingPlan(mode, factors[Index(4)], inputs);
        }
        case 2:
            return ShearPlan(mode, Chance(0.2) ? Signed(0.1) : Signed(Power(-6, 6)), inputs);
        case 3:
            return ReflectionPlan(mode, inputs);
        default: {
            const double angles[] = {
                RotationAngle(15 * (1 + Index(12)), Chance(0.5) ? TButtonSide::Left : TButtonSide::Right),
                std::uniform_real_distribution(-3.14, 3.14)(random_), Signed(Power(-8, -1))};
            return RotationPlan(mode % 3, angles[Index(3)], inputs);
        }
        }
    }

private:
    std::mt19937_64 random_;
};

TEST_F(MatrixWordsTest, EveryStatedNumberRecomposesToTheMatrix)
{
    RandomPresses random(17);
    std::map<std::string, int> kinds;
    int collapses = 0;
    int hiddenByTheLargestCell = 0;
    int checked = 0;
    for (int n = 0; n < 6000; ++n) {
        std::vector<TPoint> figure;
        figure.reserve(3);
        for (int i = 0; i < 3; ++i)
            figure.push_back(random.Point());
        SetFigure(figure, {{1, 2}, {2, 3}});
        // A product repeats one command about one reference, so that it is
        // of one kind; or one command in two modes; or scalings and shears
        // along the axes, whose cells lie far apart; or any presses at all.
        const int theme = random.Index(4);
        const int command = random.Index(5);
        const int modes[2] = {random.Index(4), random.Index(4)};
        const TCommandInputs inputs = Inputs(random.Point(), 1 + random.Index(3), 1 + random.Index(2));
        const int presses = random.Chance(0.1) ? 47 : 1 + random.Index(6);
        try {
            for (int p = 0; p < presses; ++p) {
                switch (theme) {
                case 0:
                    ExecutePlan(random.Plan(command, modes[0], inputs));
                    break;
                case 1:
                    ExecutePlan(random.Plan(command, modes[random.Index(2)], inputs));
                    break;
                case 2:
                    ExecutePlan(random.Plan(1 + random.Index(2), random.Index(2), inputs));
                    break;
                default:
                    ExecutePlan(
                        random.Plan(random.Index(5), random.Index(4),
                                    Inputs(random.Point(), 1 + random.Index(3), 1 + random.Index(2))));
                }
            }
        } catch (const std::exception&) {
            continue;  // beyond the range of a double: the press is refused
        }
        const TMatrix M = CurrentMatrix;
        const std::vector<std::string> lines = Lines(MatrixDescriptionText(M));
        SCOPED_TRACE(::testing::PrintToString(M));
        SCOPED_TRACE(MatrixDescriptionText(M));
        ASSERT_GE(lines.size(), 3U);
        const bool named = lines[0].rfind("Перенос: ", 0) != 0;
        ASSERT_EQ(lines.size(), named ? 4U : 3U);
        const std::size_t first = named ? 1 : 0;
        if (named) {
            const NameReading name = CheckName(lines[0], M);
            ++kinds[name.Kind];
            ASSERT_TRUE(name.Result) << name.Kind;
        }
        ASSERT_TRUE(CheckTranslation(lines[first], M));
        ASSERT_TRUE(CheckDeterminant(lines[first + 1], M));
        ASSERT_TRUE(CheckDecomposition(lines[first + 2], M));
        ++checked;
        const Sizes size = SizesOf(M);
        collapses += DeterminantWithinRounding(M) ? 1 : 0;
        hiddenByTheLargestCell +=
            !DeterminantWithinRounding(M) && std::fabs(size.Det) <= NoiseShare * size.Linear * size.Linear
                ? 1
                : 0;
    }
    // The products reach every kind of name, collapses as far as the cells
    // can tell, and many determinants that are small beside the largest cell.
    EXPECT_GT(checked, 5000);
    for (const char* kind :
         {"identity within rounding", "translation", "reflection in a point", "rotation",
          "reflection in a line", "uniform scale", "scale keeping a line", "scales along the axes",
          "scales along two directions", "shear along X", "shear along Y", "shear along a direction"})
        EXPECT_GT(kinds[kind], 0) << kind;
    EXPECT_GT(collapses, 0);
    EXPECT_GT(hiddenByTheLargestCell, 100);
}

}  // namespace
