// The legend of what the picture draws on request: the items in menu order,
// each item's lines only while it is on, with what only the picture knows.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "transforms/elementary_matrices.h"
#include "transforms/overlay_legend.h"
#include "transforms_support.h"

namespace {

// Each test takes a matrix, the switched-on items and an optional P through OverlayGeometry, then
// hands the geometry and a set of facts to OverlayLegend. Texts strips the resulting lines to
// their wording, so a whole legend compares as one vector; the samples test collects the drawn
// marks instead. The tests share no state, only the turn built by TurnAboutP.
std::vector<std::string> Texts(const std::vector<TLegendLine>& lines)
{
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const TLegendLine& line : lines)
        texts.push_back(line.Text);
    return texts;
}

// A rotation by 30° about (1, 2).
TMatrix TurnAboutP()
{
    // Points are rows, so the factors act from left to right: P goes to the origin, the turn
    // leaves it there, and the last translation brings it back to (1, 2). Swapping the factors
    // would move the fixed point.
    TMatrix M = TranslationMatrix(-1, 2 * -1.0);
    MultMatrix(M, RotationMatrix(3.141592653589793 / 6), M);
    MultMatrix(M, TranslationMatrix(1, 2), M);
    return M;
}

TEST(OverlayLegend, NothingOnSaysNothing)
{
    // The turn has a fixed point and P is given, so the empty legend is due to the items being off
    // and not to a lack of things to say.
    const TOverlayGeometry geometry = OverlayGeometry(TurnAboutP(), {}, TPoint{1, 2});
    EXPECT_TRUE(OverlayLegend(geometry, {}).empty());
    EXPECT_FALSE(geometry.Items.Any());
}

TEST(OverlayLegend, EachItemInMenuOrder)
{
    const TOverlayItems all{true, true, true, true};
    struct Row {
        const char* Name;
        TMatrix Matrix;
        // Empty stands for coordinates that do not read as numbers; the legend then says so in a
        // line of its own instead of leaving P out.
        std::optional<TPoint> P;
        TLegendFacts Facts;
        std::vector<std::string> Lines;
    };
    // The linear part of a 30° turn has the eigenvalues 0.866 ± 0.5i, so no direction is kept.
    const std::string noLines =
        "Инвариантных прямых нет: собственные значения линейной части не вещественные";
    // The images are the matrix's first two rows, (cos 30°, sin 30°) and (−sin 30°, cos 30°), and
    // 0.866025² + 0.5² gives the area 1.
    const std::string turnedSquare =
        "Образ единичного квадрата: площадь со знаком 1 (определитель), ориентация "
        "сохраняется; e₁ → (0.866025, 0.5), e₂ → (−0.5, 0.866025)";
    const std::string numbers = "Номера вершин красной фигуры; номер текущего ребра в скобках: [3]";
    // In the projective row the third column makes W = 0.5·x + 1, which is 0 at x = −2, the
    // horizon. P at the origin fixes no direction for the line OP, so the text gives the line the
    // commands take, x = 0.
    const Row rows[] = {
        {"a turn about P, everything seen",
         TurnAboutP(),
         TPoint{1, 2},
         {.FixedPointInside = true, .Numbers = TVertexNumbers::Shown, .CurrentEdge = 3},
         {"Неподвижная точка (1, 2)", noLines, turnedSquare, "P = (1, 2), прямая ОP: y = 2·x", numbers}},
        {"the fixed point outside, P unreadable, too many vertices",
         TurnAboutP(),
         std::nullopt,
         {.FixedPointInside = false, .Numbers = TVertexNumbers::TooMany},
         {"Неподвижная точка (1, 2) вне рисунка: стрелка у края указывает на неё", noLines, turnedSquare,
          "Точка P не показана: её координаты не число",
          "Номера вершин не показаны: в рисунке больше 300 вершин"}},
        {"projective, numbers overlapping",
         Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1),
         TPoint{0, 0},
         {.Numbers = TVertexNumbers::Overlapping},
         {"Проективное преобразование: неподвижные точки не показаны",
          "Образ единичного квадрата при проективном преобразовании: площадь не указана",
          "Горизонт (точки, у которых W становится 0): x = −2",
          "P = (0, 0), прямая ОP, как её берут команды: x = 0",
          "Номера вершин не показаны: подписи налегают друг на друга"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const TOverlayGeometry geometry = OverlayGeometry(row.Matrix, all, row.P);
        const std::vector<TLegendLine> legend = OverlayLegend(geometry, row.Facts);
        EXPECT_EQ(Texts(legend), row.Lines);
        // The lines come grouped by item, in the menu's order.
        for (std::size_t i = 1; i < legend.size(); ++i)
            EXPECT_LE(legend[i - 1].Item, legend[i].Item) << i;
    }
}

// Each line shows beside it the look of what it names, and nothing when it
// names nothing drawn.
TEST(OverlayLegend, SamplesOfWhatIsDrawn)
{
    const TOverlayItems all{true, true, true, true};
    struct Row {
        const char* Name;
        TMatrix Matrix;
        std::vector<TLegendSample> Samples;
    };
    using S = TLegendSample;
    // The scales with the shift (1, 1) fix (−1, −0.5), since 2·(−1) + 1 = −1 and 3·(−0.5) + 1 =
    // −0.5. In the singular matrix onto a line the second row is three times the first, so the
    // determinant is 0.1·0.6 − 0.2·0.3 = 0. The last matrix has W = 2 everywhere, which never
    // becomes 0, hence no horizon sample.
    const Row rows[] = {
        {"a turn about P", TurnAboutP(), {S::Point, S::None, S::Square, S::LineOP, S::None}},
        {"a mirror in the Y axis",
         Rows(-1, 0, 0, 0, 1, 0, 0, 0, 1),
         {S::FixedPointsLine, S::None, S::Square, S::LineOP, S::None}},
        {"scales along X and Y",
         Rows(2, 0, 0, 0, 3, 0, 1, 1, 1),
         {S::Point, S::InvariantLine, S::Square, S::LineOP, S::None}},
        {"a translation",
         Rows(1, 0, 0, 0, 1, 0, 1, 1, 1),
         {S::None, S::InvariantLine, S::Square, S::LineOP, S::None}},
        {"singular onto a line",
         Rows(0.1, 0.2, 0, 0.3, 0.6, 0, 0, 0, 1),
         {S::ImageLine, S::Square, S::LineOP, S::None}},
        {"singular onto a point", Rows(0, 0, 0, 0, 0, 0, 1, 2, 1), {S::Point, S::Square, S::LineOP, S::None}},
        {"projective",
         Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1),
         {S::None, S::Square, S::Horizon, S::LineOP, S::None}},
        {"projective without a horizon",
         Rows(1, 0, 0, 0, 1, 0, 0, 0, 2),
         {S::None, S::Square, S::None, S::LineOP, S::None}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        std::vector<TLegendSample> samples;
        for (const TLegendLine& line : OverlayLegend(OverlayGeometry(row.Matrix, all, TPoint{1, 2}), {}))
            samples.push_back(line.Sample);
        EXPECT_EQ(samples, row.Samples);
    }
}

TEST(OverlayLegend, OnlyTheItemsOn)
{
    const TMatrix M = TurnAboutP();
    const TOverlayGeometry horizonOnly = OverlayGeometry(M, {.Horizon = true}, TPoint{1, 2});
    EXPECT_TRUE(OverlayLegend(horizonOnly, {}).empty()) << "an affine matrix has no horizon to name";
    // Labels alone gives two lines, one for P and one for the vertex numbers. The facts name no
    // current edge, so the second line lacks the part in brackets.
    const TOverlayGeometry labels = OverlayGeometry(M, {.Labels = true}, TPoint{1, 2});
    const std::vector<TLegendLine> legend = OverlayLegend(labels, {});
    ASSERT_EQ(legend.size(), 2U);
    EXPECT_EQ(legend[0].Item, TLegendItem::Labels);
    EXPECT_EQ(legend[1].Text, "Номера вершин красной фигуры");
    EXPECT_TRUE(labels.Invariants.Lines.empty());
    EXPECT_FALSE(labels.Square.Drawable);
}

}  // namespace
