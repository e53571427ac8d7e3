// What a command button's explanation says its press will do, for every
// command and mode, and that the sense it names is the sense the press moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "transforms/commands.h"
#include "transforms/press_preview.h"
#include "transforms_support.h"

namespace {

// Builds command plans from fixed inputs and checks them two ways: the text that describes a plan,
// then the matrix left after it is executed. The inputs are callables returning captured values,
// with vertices and edges counted from 1. The figure and CurrentMatrix are shared state: SetFigure
// comes before the plans that use a vertex or edge, and the matrix goes back to the identity
// before each later execution, so that its entries show one press alone.
TCommandInputs Inputs(TPoint P, std::int32_t vertex, std::int32_t edge)
{
    return {[P] { return P; }, [vertex] { return vertex; }, [edge] { return edge; }};
}

using PressPreviewTest = TransformsTest;

TEST_F(PressPreviewTest, EveryModeSaysItsReferenceAmountAndSense)
{
    // The unit square; vertex 2 is (1, 0), edge 2 runs from it up to (1, 1).
    SetFigure({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    const TCommandInputs in = Inputs({1, 2}, 2, 2);
    const TCommandInputs atOrigin = Inputs({0, 0}, 2, 2);
    // The mode number is read per command: 1 is ОY for translation and scaling, but the vertex for
    // reflection and point P for rotation. Translation and rotation turn the sign of the amount
    // into a direction and print its absolute value, so -30 becomes 30° clockwise; shear keeps the
    // sign in its text.
    const struct {
        TCommandPlan plan;
        const char* preview;
    } cases[] = {
        {TranslationPlan(0, 0.2, in), "Перенос вдоль ОХ на 0.2 вправо"},
        {TranslationPlan(1, -0.2, in), "Перенос вдоль ОY на 0.2 вниз"},
        {TranslationPlan(2, 0.2, in), "Перенос вдоль ОP, т. P (1, 2), на 0.2 от (0, 0) в сторону P"},
        {TranslationPlan(3, -0.2, in),
         "Перенос вдоль ребра 2 (из вершины 2 в вершину 3) на 0.2 от вершины 3 в сторону вершины 2"},
        {ScalingPlan(0, 1.25, in), "Масштаб ×1.25 вдоль ОХ (растяжение), неподвижна ось ОY"},
        {ScalingPlan(1, 0.8, in), "Масштаб ×0.8 вдоль ОY (сжатие), неподвижна ось ОХ"},
        {ScalingPlan(3, 0.8, in),
         "Масштаб ×0.8 вдоль ребра 2 (из вершины 2 в вершину 3) (сжатие), неподвижна прямая через вершину 2 "
         "поперёк ребра"},
        {ShearPlan(0, -0.1, in), "Сдвиг вдоль ОХ на −0.1, неподвижна ось ОХ"},
        {ShearPlan(2, 0.1, in), "Сдвиг вдоль ОP, т. P (1, 2), на +0.1, неподвижна прямая ОP"},
        {ReflectionPlan(0, in), "Отражение относительно оси ОY: знак X меняется (пункт «Относ-но ОХ»)"},
        {ReflectionPlan(1, in), "Отражение относительно вершины 2 (1, 0)"},
        {ReflectionPlan(2, in), "Отражение относительно прямой ОP, т. P (1, 2)"},
        {ReflectionPlan(2, atOrigin),
         "Отражение относительно ОP: P = (0, 0) не задаёт прямую, матрицы не умножались"},
        {ReflectionPlan(3, in), "Отражение относительно прямой ребра 2 (из вершины 2 в вершину 3)"},
        {RotationPlan(1, 15, in), "Поворот вокруг т. P (1, 2) на 15° против часовой стрелки"},
        {RotationPlan(2, -30, in), "Поворот вокруг вершины 2 (1, 0) на 30° по часовой стрелке"},
        {RotationPlan(0, 0, in), "Поворот вокруг (0, 0) на 0°: матрица не изменится"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PressPreviewText(c.plan), c.preview);
}

TEST_F(PressPreviewTest, TheSenseSaidIsTheSenseThePressMoves)
{
    SetFigure({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    const TCommandInputs in = Inputs({1, 2}, 2, 2);
    // Along edge 2 from vertex 3 towards vertex 2: down.
    ASSERT_TRUE(ExecutePlan(TranslationPlan(3, -0.2, in)));
    // Edge 2 points along (0, 1), so -0.2 along it is the offset (0, -0.2); it sits in row 2
    // because points are rows multiplied from the left.
    EXPECT_NEAR(CurrentMatrix(2, 1), -0.2, 1e-15);
    EXPECT_NEAR(CurrentMatrix(2, 0), 0.0, 1e-15);
    // Towards P from the origin: both coordinates grow.
    CurrentMatrix = IdentityMatrix;
    ASSERT_TRUE(ExecutePlan(TranslationPlan(2, 0.2, in)));
    EXPECT_GT(CurrentMatrix(2, 0), 0.0);
    EXPECT_GT(CurrentMatrix(2, 1), 0.0);
    // Counter-clockwise: (1, 0) turns up.
    CurrentMatrix = IdentityMatrix;
    ASSERT_TRUE(ExecutePlan(RotationPlan(0, 15, in)));
    // Row 0 holds where the direction (1, 0) goes; its Y entry is sin 15°, about 0.26, and would
    // be negative for a clockwise turn.
    EXPECT_GT(CurrentMatrix(0, 1), 0.0);
    // A shear keeps its line: along ОХ the X axis stays, along ОP the line ОP.
    CurrentMatrix = IdentityMatrix;
    ASSERT_TRUE(ExecutePlan(ShearPlan(0, -0.1, in)));
    EXPECT_EQ(CurrentMatrix(0, 0), 1.0);
    EXPECT_EQ(CurrentMatrix(0, 1), 0.0);
    CurrentMatrix = IdentityMatrix;
    ASSERT_TRUE(ExecutePlan(ShearPlan(2, 0.1, in)));
    // P = (1, 2) lies on the fixed line, so (1, 2, 1) times the matrix must give P again, up to
    // rounding.
    const double x = CurrentMatrix(0, 0) * 1 + CurrentMatrix(1, 0) * 2 + CurrentMatrix(2, 0);
    const double y = CurrentMatrix(0, 1) * 1 + CurrentMatrix(1, 1) * 2 + CurrentMatrix(2, 1);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
}

}  // namespace
