#include "tasks/task_feedback.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "geometry/matrix_algebra.h"
#include "geometry/words.h"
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
    // Every Russian name begins with one of these Cyrillic capitals (two
    // bytes each); an English one with a Latin capital.
    static constexpr std::pair<std::string_view, std::string_view> Capitals[] = {
        {"П", "п"}, {"О", "о"}, {"М", "м"}, {"С", "с"}, {"Т", "т"}, {"Л", "л"}, {"В", "в"}, {"А", "а"}};
    for (const auto& [upper, lower] : Capitals)
        if (name.starts_with(upper))
            return std::string(lower) + name.substr(upper.size());
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

// What a word of the matrix in words says before its first %1, in the
// language chosen: the name's own beginning, whatever the amounts.
std::string Opening(const TWord& word)
{
    const std::string said = Say(word, {"\x01", "\x01", "\x01", "\x01", "\x01"});
    return said.substr(0, said.find('\x01'));
}

// The longest beginning the openings of a kind's words share.
std::string SharedOpening(std::initializer_list<TWord> words)
{
    std::string shared;
    bool first = true;
    for (const TWord& word : words) {
        const std::string opening = Opening(word);
        if (first) {
            shared = opening;
            first = false;
            continue;
        }
        std::size_t same = 0;
        while (same < shared.size() && same < opening.size() && shared[same] == opening[same])
            ++same;
        shared.resize(same);
    }
    return shared;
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
    // The names as the matrix in words says them now, in either language.
    const std::pair<std::string, TLeftKind> kinds[] = {
        {SharedOpening({Word("Words", "Тождественное преобразование"),
                        Word("Words", "Тождественное преобразование (с точностью до округления)")}),
         TLeftKind::Identity},
        {Opening(Word("Words", "Перенос на %1")), TLeftKind::Translation},
        {Opening(Word("Words", "Поворот на %1 вокруг %2")), TLeftKind::Rotation},
        {SharedOpening({Word("Words", "Отражение относительно оси Y"),
                        Word("Words", "Отражение относительно оси X"),
                        Word("Words", "Отражение относительно прямой %1"),
                        Word("Words", "Отражение относительно точки %1")}),
         TLeftKind::Reflection},
        {SharedOpening({Word("Words", "Масштаб ×%1 %2, неподвижна прямая %3"),
                        Word("Words", "Масштаб ×%1 вдоль X и ×%2 вдоль Y относительно %3"),
                        Word("Words", "Масштаб ×%1 %2 и ×%3 %4 относительно %5"),
                        Word("Words", "Масштаб ×%1 относительно %2")}),
         TLeftKind::Scaling},
        {SharedOpening({Word("Words", "Сдвиг вдоль X: %1"), Word("Words", "Сдвиг вдоль Y: %1"),
                        Word("Words", "Сдвиг %1 с коэффициентом %2, неподвижна прямая %3")}),
         TLeftKind::Shear}};
    for (const auto& [opening, kind] : kinds)
        if (!opening.empty() && firstLine.starts_with(opening))
            return kind;
    return TLeftKind::Affine;
}

std::string KindWord(TLeftKind kind)
{
    switch (kind) {
    case TLeftKind::Identity:
        return Say(Word("Task", "ничего"));
    case TLeftKind::Translation:
        return Say(Word("Task", "перенос"));
    case TLeftKind::Rotation:
        return Say(Word("Task", "поворот"));
    case TLeftKind::Reflection:
        return Say(Word("Task", "отражение"));
    case TLeftKind::Scaling:
        return Say(Word("Task", "масштаб"));
    case TLeftKind::Shear:
        return Say(Word("Task", "сдвиг"));
    case TLeftKind::Projective:
        return Say(Word("Task", "проективное преобразование"));
    case TLeftKind::None:
    case TLeftKind::Affine:
        break;
    }
    return Say(Word("Task", "аффинное преобразование"));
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
        lines.push_back(Say(Word("Task", "Порядок умножения: те же шаги в обратном порядке дают цель")));
    if (report.ColumnVectors)
        lines.push_back(Say(Word("Task", "Матрица записана для столбцов: здесь точки — строки, p' = p × M, и "
                                         "цель даёт транспонированная")));
    if (report.Mirrored)
        lines.push_back(Say(Word("Task", "Фигура зеркальна цели: осталось отражение")));
    if (!report.OnlyLeft.empty())
        lines.push_back(Say(Word("Task", "Осталось только: %1"), {report.OnlyLeft}));
    lines.push_back(Say(Word("Task", "Цель не достигнута")));
    return lines;
}

namespace {

std::string RussianStepsWord(std::uint64_t steps)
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

}  // namespace

std::string StepsWord(std::uint64_t steps)
{
    // The count said with its noun, the count then taken off again.
    const auto count = static_cast<std::int64_t>(steps);
    const std::string number = std::to_string(steps);
    const std::string said =
        SayCount(CountWord("Task", "%n шагов"), count, number + " " + RussianStepsWord(steps));
    return said.starts_with(number + " ") ? said.substr(number.size() + 1) : said;
}

std::string ReachedText(std::uint64_t steps)
{
    const std::string number = std::to_string(steps);
    return SayCount(CountWord("Task", "Цель достигнута за %n шагов"), static_cast<std::int64_t>(steps),
                    "Цель достигнута за " + number + " " + RussianStepsWord(steps));
}

std::string HintText(const TMatrix& now, const TMatrix& target, int press)
{
    TMatrix left;
    if (!Remaining(now, target, left))
        return Say(Word("Task", "из вырожденного положения цель не достичь: нажмите «Сначала»"));
    const std::string name = FirstLine(left);
    const TLeftKind kind = KindOf(left, name);
    const TWord remains = Word("Task", "осталось: %1");
    if (press <= 1)
        return Say(remains, {KindWord(kind)});
    if (kind == TLeftKind::Affine || kind == TLeftKind::Projective)
        return Say(remains, {KindWord(kind) + "; " + AllWords(left)});
    return Say(remains, {Lowered(name)});
}
