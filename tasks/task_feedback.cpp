#include "tasks/task_feedback.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "geometry/matrix_algebra.h"
#include "transforms/matrix_description.h"

namespace {

std::vector<TVertex> Copied(std::span<const TVertex> vertices)
{
    return {vertices.begin(), vertices.end()};
}

TMatrix Transposed(const TMatrix& m)
{
    TMatrix t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t(r, c) = m(c, r);
    return t;
}

// What is left: D with now × D = target, rounded to doubles; nothing when the
// matrix now is singular, from which no map reaches an invertible target.
bool Remaining(const TMatrix& now, const TMatrix& target, TMatrix& remaining)
{
    const TWideMatrix wideNow = Widened(now);
    const TDeterminant det = Determinant(wideNow);
    if (det.WithinRounding)
        return false;
    const TWideMatrix d = Product(Inverse(wideNow, det.Value), Widened(target));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto cell = static_cast<double>(d.Cell[r][c]);
            if (!std::isfinite(cell))
                return false;
            remaining(r, c) = cell;
        }
    // An affine map left over reads as one: the products leave its third
    // column as exact as the two matrices allow.
    if (std::fabs(remaining(0, 2)) <= 1e-12 && std::fabs(remaining(1, 2)) <= 1e-12 &&
        std::fabs(remaining(2, 2) - 1.0) <= 1e-12) {
        remaining(0, 2) = 0.0;
        remaining(1, 2) = 0.0;
        remaining(2, 2) = 1.0;
    }
    return true;
}

// The first line of the matrix in words: its plain name, when it has one.
std::string FirstLine(const TMatrix& m)
{
    const std::string words = MatrixDescriptionText(m);
    return words.substr(0, words.find('\n'));
}

// The words' name with a small first letter, to follow "осталось: ".
std::string Lowered(std::string name)
{
    // Every name begins with one of these Cyrillic capitals (two bytes each).
    static constexpr std::pair<std::string_view, std::string_view> Capitals[] = {
        {"П", "п"}, {"О", "о"}, {"М", "м"}, {"С", "с"}, {"Т", "т"}, {"Л", "л"}};
    for (const auto& [upper, lower] : Capitals)
        if (name.starts_with(upper))
            return std::string(lower) + name.substr(upper.size());
    return name;
}

// Which of the words' plain names the map left has, by its first word.
enum class TLeftKind {
    None,
    Identity,
    Translation,
    Rotation,
    Reflection,
    Scaling,
    Shear,
    Affine,
    Projective
};

TLeftKind KindOf(const TMatrix& m, const std::string& firstLine)
{
    if (m(0, 2) != 0.0 || m(1, 2) != 0.0 || m(2, 2) != 1.0)
        return TLeftKind::Projective;
    static constexpr std::pair<std::string_view, TLeftKind> Kinds[] = {
        {"Тождественное", TLeftKind::Identity}, {"Перенос на", TLeftKind::Translation},
        {"Поворот", TLeftKind::Rotation},       {"Отражение", TLeftKind::Reflection},
        {"Масштаб", TLeftKind::Scaling},        {"Сдвиг", TLeftKind::Shear}};
    for (const auto& [word, kind] : Kinds)
        if (firstLine.starts_with(word))
            return kind;
    return TLeftKind::Affine;
}

std::string KindWord(TLeftKind kind)
{
    switch (kind) {
    case TLeftKind::Identity:
        return "ничего";
    case TLeftKind::Translation:
        return "перенос";
    case TLeftKind::Rotation:
        return "поворот";
    case TLeftKind::Reflection:
        return "отражение";
    case TLeftKind::Scaling:
        return "масштаб";
    case TLeftKind::Shear:
        return "сдвиг";
    case TLeftKind::Projective:
        return "проективное преобразование";
    case TLeftKind::None:
    case TLeftKind::Affine:
        break;
    }
    return "аффинное преобразование";
}

// A composite map in full: its translation, determinant and decomposition, as
// the words give them, on one line.
std::string AllWords(const TMatrix& m)
{
    std::string words = MatrixDescriptionText(m);
    std::replace(words.begin(), words.end(), '\n', ';');
    std::string spaced;
    for (char ch : words) {
        spaced += ch;
        if (ch == ';')
            spaced += ' ';
    }
    return Lowered(spaced);
}

// An isometry that mirrors: the linear part orthogonal and of determinant −1,
// each within the tolerance.
bool MirroringIsometry(const TMatrix& d, double tolerance)
{
    if (d(0, 2) != 0.0 || d(1, 2) != 0.0 || d(2, 2) != 1.0)
        return false;
    const long double a = d(0, 0), b = d(0, 1), c = d(1, 0), e = d(1, 1);
    const long double allowed = std::max(static_cast<long double>(tolerance), 1e-12L);
    return std::fabs(a * a + b * b - 1.0L) <= allowed && std::fabs(c * c + e * e - 1.0L) <= allowed &&
           std::fabs(a * c + b * e) <= allowed && std::fabs(a * e - b * c + 1.0L) <= allowed;
}

}  // namespace

TTaskJudge::TTaskJudge(TFigureTables source, const TMatrix& target, TTargetCheckKind check, double tolerance)
    : source_(Copied(source.Vertices)),
      edges_(source.Edges.begin(), source.Edges.end()),
      target_(target),
      check_(check),
      tolerance_(tolerance),
      targetFigure_(TFigureTables{}, tolerance)
{
    if (check_ == TTargetCheckKind::Figure) {
        std::vector<TVertex> targetVertices;
        if (!TransformVertices(source_, target_, targetVertices))
            throw std::invalid_argument("the target carries the figure beyond the numbers");
        targetFigure_ = TTargetFigure({targetVertices, edges_}, tolerance_);
    }
}

bool TTaskJudge::Reaches(const TMatrix& m, std::span<const TVertex> reached) const
{
    if (check_ == TTargetCheckKind::Matrix)
        return MatrixReachesTarget(m, target_, tolerance_);
    return targetFigure_.IsReachedBy({reached, edges_});
}

bool TTaskJudge::Reaches(const TMatrix& m) const
{
    if (check_ == TTargetCheckKind::Matrix)
        return MatrixReachesTarget(m, target_, tolerance_);
    std::vector<TVertex> reached;
    if (!TransformVertices(source_, m, reached))
        return false;  // the figure cannot be carried by it at all
    return Reaches(m, reached);
}

TMissReport DiagnoseMiss(const TTaskJudge& judge, const TTaskRoad& road)
{
    TMissReport report;
    if (road.Steps.size() >= 2) {
        TMatrix reversed = road.Start;
        for (auto step = road.Steps.rbegin(); step != road.Steps.rend(); ++step)
            MultMatrix(reversed, *step, reversed);
        report.OrderReversed = !SameBits(reversed, road.Now) && judge.Reaches(reversed);
    }
    report.ColumnVectors = judge.Reaches(Transposed(road.Now));
    TMatrix left;
    if (!Remaining(road.Now, judge.Target(), left))
        return report;
    report.Mirrored = MirroringIsometry(left, 1e-9);
    const std::string name = FirstLine(left);
    switch (KindOf(left, name)) {
    case TLeftKind::Translation:
    case TLeftKind::Rotation:
    case TLeftKind::Scaling:
        report.OnlyLeft = Lowered(name);
        break;
    default:
        break;
    }
    return report;
}

std::vector<std::string> MissLines(const TMissReport& report)
{
    std::vector<std::string> lines;
    if (report.OrderReversed)
        lines.emplace_back("Порядок умножения: те же шаги в обратном порядке дают цель");
    if (report.ColumnVectors)
        lines.emplace_back(
            "Матрица записана для столбцов: здесь точки — строки, p' = p × M, и цель даёт транспонированная");
    if (report.Mirrored)
        lines.emplace_back("Фигура зеркальна цели: осталось отражение");
    if (!report.OnlyLeft.empty())
        lines.push_back("Осталось только: " + report.OnlyLeft);
    lines.emplace_back("Цель не достигнута");
    return lines;
}

std::string StepsWord(std::uint64_t steps)
{
    const std::uint64_t lastTwo = steps % 100;
    const std::uint64_t last = steps % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return "шагов";
    if (last == 1)
        return "шаг";
    if (last >= 2 && last <= 4)
        return "шага";
    return "шагов";
}

std::string ReachedText(std::uint64_t steps)
{
    return "Цель достигнута за " + std::to_string(steps) + " " + StepsWord(steps);
}

std::string HintText(const TMatrix& now, const TMatrix& target, int press)
{
    TMatrix left;
    if (!Remaining(now, target, left))
        return "из вырожденного положения цель не достичь: нажмите «Сначала»";
    const std::string name = FirstLine(left);
    const TLeftKind kind = KindOf(left, name);
    if (press <= 1)
        return "осталось: " + KindWord(kind);
    if (kind == TLeftKind::Affine || kind == TLeftKind::Projective)
        return "осталось: " + KindWord(kind) + "; " + AllWords(left);
    return "осталось: " + Lowered(name);
}
