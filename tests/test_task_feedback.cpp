// What the learner is told about a task: reached or not, every classic mistake
// that applies, and the hints, each checked against the matrices that make it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figure_builder.h"
#include "geometry/matrix.h"
#include "tasks/task.h"
#include "tasks/task_feedback.h"
#include "transforms/elementary_matrices.h"

namespace {

const std::vector<TVertex> HouseVertices = Points({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 3}});
// Edges name vertices by position counted from 1, so {3, 5} joins (2, 2) to (1, 3).
const std::vector<TEdge> HouseEdges{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {3, 5}, {5, 4}};
// An F has no symmetry, so no other map covers its image.
const std::vector<TVertex> FVertices = Points({{0, 0}, {0, 4}, {2, 4}, {0, 2}, {1, 2}});
const std::vector<TEdge> FEdges{{1, 2}, {2, 3}, {4, 5}};

// Points are rows multiplied from the left, so a acts first and b second; swapping the arguments
// swaps the order of the steps.
TMatrix Times(const TMatrix& a, const TMatrix& b)
{
    TMatrix c;
    MultMatrix(a, b, c);
    return c;
}

TMatrix Turn(double degrees)
{
    return RotationMatrix(degrees * std::numbers::pi / 180.0);
}

// The centre is moved to the origin, turned about and moved back, so (x, y) stays put.
// TurnAbout(90, 1, 2) carries the origin to (−1, −2), then (2, −1), then (3, 1).
TMatrix TurnAbout(double degrees, double x, double y)
{
    return Times(Times(TranslationMatrix(-x, -y), Turn(degrees)), TranslationMatrix(x, y));
}

TMatrix Scale(double k)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = k;
    m(1, 1) = k;
    return m;
}

TMatrix MirrorInXAxis()
{
    TMatrix m = IdentityMatrix;
    m(1, 1) = -1.0;
    return m;
}

TMatrix ShearAlongX(double k)
{
    TMatrix m = IdentityMatrix;
    // Row 1, column 0 adds k·y to x: with k = 0.5 the point (2, 4) goes to (4, 4).
    m(1, 0) = k;
    return m;
}

// The Figure check compares where the figure lands, so a symmetric figure would let several maps
// pass; the default F leaves just the target map, within 1e-9.
TTaskJudge FigureJudge(const TMatrix& target, const std::vector<TVertex>& vertices = FVertices,
                       const std::vector<TEdge>& edges = FEdges)
{
    return TTaskJudge({vertices, edges}, target, TTargetCheckKind::Figure, 1e-9);
}

// Road holds the starting matrix, the steps in order and the matrix they lead to; a case must keep
// the three in agreement.
struct TMissCase {
    std::string Name;
    TTaskJudge Judge;
    TTaskRoad Road;
    std::vector<std::string> Lines;
};

TEST(TaskFeedback, everyMistakeThatAppliesIsNamedInOrderBeforeThePlainMiss)
{
    // The two orders send the origin to (0, 1) and to (1, 0); their difference is the translation
    // (−1, 1) that the first case expects.
    const TMatrix slideThenTurn = Times(TranslationMatrix(1, 0), Turn(90));
    const TMatrix turnThenSlide = Times(Turn(90), TranslationMatrix(1, 0));
    // The rows are (2, 0, 0), (1, 2, 0), (3, 4, 1). The matrix is not symmetric, so its transpose
    // differs, with 3 and 4 in the last column.
    const TMatrix affine = Times(Times(ShearAlongX(0.5), Scale(2)), TranslationMatrix(3, 4));
    TMatrix transposed;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            transposed(r, c) = affine(c, r);
    // What is left takes the reached position to the target: from Scale(0.5) to Scale(2) it is ×4,
    // from a slide of (1, 2) to one of (3, 5) it is (2, 3). In the last case the reversed slides
    // give (1, 1) again, so the order is not blamed.
    const std::vector<TMissCase> cases{
        {"the product in the wrong order",
         FigureJudge(slideThenTurn),
         {IdentityMatrix, {Turn(90), TranslationMatrix(1, 0)}, turnThenSlide},
         // What turning first leaves differs by a translation: both are said.
         {"Порядок умножения: те же шаги в обратном порядке дают цель", "Осталось только: перенос на (−1, 1)",
          "Цель не достигнута"}},
        {"the matrix written for column vectors",
         TTaskJudge({FVertices, FEdges}, affine, TTargetCheckKind::Matrix, 1e-9),
         {IdentityMatrix, {transposed}, transposed},
         {"Матрица записана для столбцов: здесь точки — строки, p' = p × M, и цель даёт транспонированная",
          "Цель не достигнута"}},
        {"a mirror image of the target",
         FigureJudge(IdentityMatrix),
         {IdentityMatrix, {MirrorInXAxis()}, MirrorInXAxis()},
         {"Фигура зеркальна цели: осталось отражение", "Цель не достигнута"}},
        {"only a translation left",
         FigureJudge(TranslationMatrix(3, 5)),
         {IdentityMatrix, {TranslationMatrix(1, 2)}, TranslationMatrix(1, 2)},
         {"Осталось только: перенос на (2, 3)", "Цель не достигнута"}},
        {"only a turn left",
         FigureJudge(TurnAbout(90, 1, 2)),
         {IdentityMatrix, {}, IdentityMatrix},
         {"Осталось только: поворот на 90° вокруг (1, 2)", "Цель не достигнута"}},
        {"only a scaling left",
         FigureJudge(Scale(2)),
         {IdentityMatrix, {Scale(0.5)}, Scale(0.5)},
         {"Осталось только: масштаб ×4 относительно (0, 0)", "Цель не достигнута"}},
        {"a shear left is no classic mistake",
         FigureJudge(ShearAlongX(0.5)),
         {IdentityMatrix, {}, IdentityMatrix},
         {"Цель не достигнута"}},
        {"steps that commute are no wrong order",
         FigureJudge(TranslationMatrix(5, 5)),
         {IdentityMatrix, {TranslationMatrix(1, 0), TranslationMatrix(0, 1)}, TranslationMatrix(1, 1)},
         {"Осталось только: перенос на (4, 4)", "Цель не достигнута"}},
    };
    // Whole lists are compared, so an extra line, a lost one or a changed order fails.
    for (const TMissCase& c : cases)
        EXPECT_EQ(MissLines(DiagnoseMiss(c.Judge, c.Road)), c.Lines) << c.Name;
}

TEST(TaskFeedback, aSymmetricFigureReachedByAnotherRoadCountsAndItsMirrorIsNoMistake)
{
    // The house is symmetric about x = 1: the mirror in that line covers it.
    const TMatrix mirrorInItsAxis =
        Times(Times(TranslationMatrix(-1, 0), MirrorInXAxis()), TranslationMatrix(1, 0));
    const TMatrix mirrorX = Times(Times(TranslationMatrix(-1, 0),
                                        [] {
                                            TMatrix m = IdentityMatrix;
                                            // Negating x between slides of −1 and +1 gives x' = 2
                                            // − x: the left wall lands on the right one and (1, 3)
                                            // stays.
                                            m(0, 0) = -1.0;
                                            return m;
                                        }()),
                                  TranslationMatrix(1, 0));
    const TTaskJudge judge = FigureJudge(IdentityMatrix, HouseVertices, HouseEdges);
    EXPECT_TRUE(judge.Reaches(mirrorX));
    // The slides along x cancel round a mirror that changes only y, so this map sends the roof's
    // top (1, 3) to (1, −3), off the figure.
    EXPECT_FALSE(judge.Reaches(mirrorInItsAxis));
    EXPECT_TRUE(judge.Reaches(IdentityMatrix));
}

TEST(TaskFeedback, hintsSayFirstTheKindThenTheWholeMapLeft)
{
    const TMatrix target = TurnAbout(90, 1, 2);
    EXPECT_EQ(HintText(IdentityMatrix, target, 1), "осталось: поворот");
    EXPECT_EQ(HintText(IdentityMatrix, target, 2), "осталось: поворот на 90° вокруг (1, 2)");
    // What is left after a part of the road, not the whole target.
    EXPECT_EQ(HintText(TranslationMatrix(1, 0), TranslationMatrix(1, 5), 2), "осталось: перенос на (0, 5)");
    // From a collapsed plane no map is left.
    TMatrix collapsed = IdentityMatrix;
    // Every point now falls on the x axis. The determinant is 0, so no later map can bring the
    // lost y back.
    collapsed(1, 1) = 0.0;
    EXPECT_EQ(HintText(collapsed, target, 1), "из вырожденного положения цель не достичь: нажмите «Сначала»");
    // A map of no one kind says so, then what it does.
    const TMatrix composite = Times(ShearAlongX(1), Turn(30));
    EXPECT_EQ(HintText(IdentityMatrix, composite, 1), "осталось: аффинное преобразование");
    // The shear and the turn both keep the origin, hence the translation (0, 0); only the start of
    // the text is held fixed.
    EXPECT_TRUE(HintText(IdentityMatrix, composite, 2)
                    .starts_with("осталось: аффинное преобразование; перенос: (0, 0); "))
        << HintText(IdentityMatrix, composite, 2);
}

TEST(TaskFeedback, theReachedTextCountsStepsAsRussianDoes)
{
    struct TCount {
        std::uint64_t Steps;
        const char* Text;
    };
    // The last digit picks the word: 1 takes «шаг», 2 to 4 «шага», the rest «шагов». Numbers
    // ending in 11 to 14 take «шагов» whatever the last digit, which 11 and 112 test against 21
    // and 22.
    for (const TCount c :
         {TCount{1, "Цель достигнута за 1 шаг"}, TCount{2, "Цель достигнута за 2 шага"},
          TCount{5, "Цель достигнута за 5 шагов"}, TCount{11, "Цель достигнута за 11 шагов"},
          TCount{21, "Цель достигнута за 21 шаг"}, TCount{22, "Цель достигнута за 22 шага"},
          TCount{112, "Цель достигнута за 112 шагов"}, TCount{0, "Цель достигнута за 0 шагов"}})
        EXPECT_EQ(ReachedText(c.Steps), c.Text);
}

TEST(TaskFeedback, aTargetBeyondTheNumbersIsRefused)
{
    // The matrix itself is finite, but the vertex (2, 4) would land at (2e308, 4e308), past the
    // largest double, about 1.8e308. Building the judge throws, before a road is tried.
    EXPECT_THROW(FigureJudge(Scale(1e308)), std::invalid_argument);
}

}  // namespace

namespace {

TEST(TaskMembers, commandNamesReadBackAndTextsFallBackToRussianThenTheFirst)
{
    for (TTaskCommand command : AllTaskCommands)
        EXPECT_EQ(TaskCommandNamed(TaskCommandName(command)), command);
    EXPECT_EQ(TaskCommandNamed("Rotation"), std::nullopt);
    EXPECT_EQ(TaskCommandNamed("move"), std::nullopt);

    const TTaskText both{{{"en", "Turn the house"}, {"ru", "Поверните домик"}}};
    EXPECT_EQ(TextFor(both, "en"), "Turn the house");
    EXPECT_EQ(TextFor(both, "ru"), "Поверните домик");
    // German stands first in the list, yet Russian is taken before it; the first entry serves only
    // when neither the asked language nor Russian is there.
    EXPECT_EQ(TextFor(TTaskText{{{"de", "Dreh"}, {"ru", "Поверните"}}}, "en"), "Поверните");
    EXPECT_EQ(TextFor(TTaskText{{{"de", "Dreh"}, {"fr", "Tourne"}}}, "en"), "Dreh");
    EXPECT_EQ(TextFor(TTaskText{{{"", "Одна строка"}}}, "en"), "Одна строка");

    for (const double allowed : {1e-300, 1e-9, 1e-3, 0.1})
        EXPECT_TRUE(ToleranceAllowed(allowed)) << allowed;
    // The allowed range is above 0 and up to 0.1 inclusive; nextafter gives the very next double
    // past that end. NaN is refused too, though it compares neither below nor above a limit.
    for (const double refused : {0.0, -1e-9, std::nextafter(0.1, 1.0), 1.0, std::nan("")})
        EXPECT_FALSE(ToleranceAllowed(refused)) << refused;
}

}  // namespace
