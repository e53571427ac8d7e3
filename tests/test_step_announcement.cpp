// What is said after a step: the step in the protocol's words, then the kind
// of the whole matrix now, whatever came before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "history/matrix_tooltip.h"
#include "transforms/command_description.h"
#include "transforms/commands.h"
#include "transforms/matrix_description.h"
#include "transforms/step_announcement.h"
#include "transforms_support.h"

namespace {

// Checks the sentences spoken after a step, comparing whole Russian strings for presses, undo,
// redo, loads, unchanged steps and refused fields. A press goes through ExecutePlan, which changes
// the shared CurrentMatrix, and the sentence then joins the plan's own words with the kind of the
// accumulated matrix. Presses within one test therefore build on each other, and their order
// matters. The other tests pass matrices and words straight to the text functions.
TCommandInputs Inputs(TPoint P, std::int32_t vertex = 1, std::int32_t edge = 1)
{
    // The values are captured by copy, so the readers stay valid after this call returns.
    return {[P] { return P; }, [vertex] { return vertex; }, [edge] { return edge; }};
}

// Presses the plan on CurrentMatrix and gives what is said after it.
std::string Pressed(const TCommandPlan& plan)
{
    EXPECT_TRUE(ExecutePlan(plan));
    // The words come from the plan and the kind from CurrentMatrix, so the press has to be
    // executed first.
    return StepAnnouncementText(TStepSense::Done, TLastAction::Command(plan).Words(), CurrentMatrix);
}

using StepAnnouncementTest = TransformsTest;

TEST_F(StepAnnouncementTest, APressSaysItselfThenTheWholeMatrix)
{
    SetFigure({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    const TCommandInputs inputs = Inputs({1, 2}, 1, 2);
    // After an earlier press the first line of the matrix's words is the
    // translation; the announcement names the step and the kind instead.
    EXPECT_EQ(Pressed(RotationPlan(0, RotationDegrees(15, TButtonSide::Left), inputs)),
              "Поворот вокруг (0,0) на +15°. Теперь: поворот на 15° вокруг (0, 0)");
    // The same plan again: the step's half stays +15° while the kind adds up, 15 + 15 = 30.
    EXPECT_EQ(Pressed(RotationPlan(0, RotationDegrees(15, TButtonSide::Left), inputs)),
              "Поворот вокруг (0,0) на +15°. Теперь: поворот на 30° вокруг (0, 0)");
    // 30 − 30 = 0, so the kind must come out as the identity although the matrix is a product of
    // rounded rotations.
    EXPECT_EQ(Pressed(RotationPlan(0, RotationDegrees(30, TButtonSide::Right), inputs)),
              "Поворот вокруг (0,0) на −30°. Теперь: тождественное преобразование");
    EXPECT_EQ(Pressed(ShearPlan(0, ShearStep(TButtonSide::Left), inputs)),
              "Сдвиг вдоль ОХ на −0.1. Теперь: сдвиг вдоль X: x' = x − 0.1·y");
    // The shear must go first, or the next kind would describe shear and reflection together. The
    // matrix is assigned without a plan, so the refresh is called by hand.
    CurrentMatrix = IdentityMatrix;
    UpdateAll();
    // Edge 2 runs from (1, 0) to (1, 1).
    EXPECT_EQ(Pressed(ReflectionPlan(3, inputs)),
              "Отражение относительно ребра 2. Теперь: отражение относительно прямой x = 1");
    // The reflection in x = 1 takes x to 2 − x, and this one then negates it, giving x − 2. The
    // opposite order would give x + 2.
    EXPECT_EQ(Pressed(ReflectionPlan(0, inputs)),
              "Отражение относительно ОY (пункт «Относ-но ОХ»). Теперь: перенос на (−2, 0)");
    EXPECT_EQ(Pressed(TranslationPlan(1, TranslationStep(TButtonSide::Right), inputs)),
              "Перенос вдоль ОY на +0.2. Теперь: перенос на (−2, 0.2)");
}

TEST_F(StepAnnouncementTest, EveryKindOfMatrixIsOneLine)
{
    // Points are row vectors, so translations stand in the third row. The fourth matrix has
    // determinant 1·4 − 2·2 = 0 and sends (x, y) to (x + 2y, 2x + 4y), hence the line y = 2·x.
    const struct {
        TMatrix matrix;
        const char* kind;
    } cases[] = {
        {IdentityMatrix, "Тождественное преобразование"},
        {Rows(1, 0, 0, 0, 1, 0, 0.2, 0, 1), "Перенос на (0.2, 0)"},
        {Rows(1, 1, 0, 0, 2, 0, 0, 0, 1), "Аффинное преобразование общего вида, определитель 2"},
        {Rows(1, 2, 0, 2, 4, 0, 0, 0, 1), "Вырожденное преобразование: плоскость сжимается в прямую y = 2·x"},
        {Rows(0, 0, 0, 0, 0, 0, 1, 2, 1), "Вырожденное преобразование: плоскость сжимается в точку (1, 2)"},
        {Rows(1, 0, 0.5, 0, 1, 0, 0, 0, 1),
         "Проективное преобразование: третий столбец (0.5, 0, 1), а не (0, 0, 1)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatrixKindText(c.matrix), c.kind);
        EXPECT_EQ(MatrixKindText(c.matrix).find('\n'), std::string::npos);
    }
    // A named kind is the first line of the matrix in words.
    const TMatrix turn = RotationMatrix(0.3);
    const std::string words = MatrixDescriptionText(turn);
    // If the description has no line break, find gives npos and substr takes the whole text.
    EXPECT_EQ(MatrixKindText(turn), words.substr(0, words.find('\n')));
}

TEST_F(StepAnnouncementTest, UndoRedoAndTheOtherActionsSayWhatTheyDid)
{
    // A turn by zero is the identity, so the kind must follow the matrix, whatever step the words
    // name.
    const TMatrix turn = RotationMatrix(0.0);
    EXPECT_EQ(StepAnnouncementText(TStepSense::Undone, "поворот вокруг (0,0) на +15°", turn),
              "Отменено: поворот вокруг (0,0) на +15°. Теперь: тождественное преобразование");
    // The stored words start with a capital, which must become small after the colon.
    EXPECT_EQ(
        StepAnnouncementText(TStepSense::Redone, "Матрица введена вручную", Rows(2, 0, 0, 0, 2, 0, 0, 0, 1)),
        "Повторено: матрица введена вручную. Теперь: масштаб ×2 относительно (0, 0)");
    EXPECT_EQ(StepAnnouncementText(TStepSense::Done, TLastAction::IdentityReset().Words(), IdentityMatrix),
              "Единичная матрица. Теперь: тождественное преобразование");
    // State 0 is announced as the beginning, without a number, and the path is cut to the file
    // name.
    EXPECT_EQ(StateReachedText(0, TLastAction::FigureLoaded("/data/House.txt").Words(), IdentityMatrix),
              "Начало: загружена фигура House.txt. Теперь: тождественное преобразование");
    // The step moved by 0.2, but the kind gives the whole shift, 0.6.
    EXPECT_EQ(StateReachedText(3, "перенос вдоль ОХ на +0.2", Rows(1, 0, 0, 0, 1, 0, 0.6, 0, 1)),
              "Шаг 3: перенос вдоль ОХ на +0.2. Теперь: перенос на (0.6, 0)");
    EXPECT_EQ(UnchangedStepText(TLastAction::IdentityReset().Words()),
              "Единичная матрица. Матрица не изменилась");
    EXPECT_EQ(RefusedFieldText(1, 1), "Не применено: строка 1, столбец 1 — не число");
    // Unequal numbers show that row and column are not swapped, which (1, 1) cannot.
    EXPECT_EQ(RefusedFieldText(3, 2), "Не применено: строка 3, столбец 2 — не число");
}

TEST(StepAnnouncementCase, TheFirstLetterChangesCaseAndNothingElse)
{
    // In UTF-8 the small letters from р to я, and ё, have a different first byte from their
    // capitals, so changing the second byte alone would not do. Ё also lies outside the run from А
    // to Я.
    const struct {
        const char* text;
        const char* capital;
        const char* small;
    } cases[] = {
        {"сдвиг", "Сдвиг", "сдвиг"},
        {"Поворот", "Поворот", "поворот"},
        {"ярко", "Ярко", "ярко"},
        {"Яркий", "Яркий", "яркий"},
        {"ёж", "Ёж", "ёж"},
        {"Ёж", "Ёж", "ёж"},
        {"абв", "Абв", "абв"},
        {"П", "П", "п"},
        {"x' = x", "X' = x", "x' = x"},
        {"(0, 0)", "(0, 0)", "(0, 0)"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithCapital(c.text), c.capital) << c.text;
        EXPECT_EQ(WithSmallFirst(c.text), c.small) << c.text;
    }
}

}  // namespace
