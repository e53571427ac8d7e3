// The protocol of steps: its rows, the gap, and its LaTeX and Markdown texts.
#include <gtest/gtest.h>

#include <string>

#include "geometry/matrix_text.h"
#include "history/history.h"
#include "history/matrix_tooltip.h"
#include "history/protocol.h"
#include "history/protocol_export.h"
#include "transforms/command_description.h"
#include "transforms/commands.h"
#include "transforms_support.h"

namespace {

// Checks how a history of matrices and actions becomes a protocol: rows for display, then LaTeX
// and Markdown documents. The fixture changes CurrentMatrix first and records it with its action
// second, giving a load and four steps, the last of them undone. Tests of dropped steps build
// their own short-limited histories instead. Three numberings meet here: the state's index in the
// history, the row's index in the protocol, and the step number shown to the user; they agree
// until steps are dropped.
TCommandInputs NoInputs()
{
    // The values are P, vertex and edge; the edge number 1 selects the edge when a plan is built
    // with mode 3.
    return {[] { return TPoint{1, 2}; }, [] { return 1; }, [] { return 1; }};
}

// Doubles X only and leaves Y alone. The result equals no other matrix in the fixture's history,
// so a row showing the wrong state's matrix fails.
TMatrix Doubled()
{
    return Rows(2, 0, 0, 0, 1, 0, 0, 0, 1);
}

// A short lesson: the house loaded, moved along X, stretched along X, a
// typed matrix, "Начальная"; then "Начальная" undone.
class ProtocolTest : public TransformsTest {
protected:
    void SetUp() override
    {
        TransformsTest::SetUp();
        SetFigure({{0, 0}, {1, 0}, {1, 1}}, {{1, 2}, {2, 3}});
        // State 0 takes CurrentMatrix as it stands, and the rows expect the identity there, so no
        // step may run before this. The path is given in full, but the protocol shows just
        // House.txt.
        history_.Start({CurrentMatrix, TLastAction::FigureLoaded("/data/House.txt")});
        Press(TranslationPlan(0, TranslationStep(TButtonSide::Right), NoInputs()));
        // Scaling after the translation also scales the offset already in the matrix: 0.2 × 1.25 =
        // 0.25, the value expected in row 2.
        Press(ScalingPlan(0, ScaleFactor(TButtonSide::Right), NoInputs()));
        // A typed matrix replaces the current one, so the 1.25 and 0.25 of the step before must
        // not appear in state 3.
        Replace(TypedMatrixReplacement(Doubled()), TLastAction::MatrixTyped(Doubled()));
        Replace(IdentityReplacement(), TLastAction::IdentityReset());
        // Undo moves the current state from 4 back to 3 but keeps state 4, so the protocol still
        // has five rows and the exports can mark the following steps as undone.
        history_.Undo();
    }

    // The plan must run before the record is made, since the history stores the matrix reached
    // after the step; the same plan supplies the words and factors of its row.
    void Press(const TCommandPlan& plan)
    {
        ExecutePlan(plan);
        history_.Record({CurrentMatrix, TLastAction::Command(plan)});
    }

    // The matrix comes from the replacement and the words from the action, with nothing here tying
    // them together, so callers must pass a matching pair.
    void Replace(const TFactorList& replacement, const TLastAction& action)
    {
        ApplyFactors(replacement);
        history_.Record({CurrentMatrix, action});
    }

    // Begun by Start in SetUp, so each test gets the same five states. The exports are read from
    // here, not from CurrentMatrix.
    THistory history_;
};

TEST_F(ProtocolTest, EveryStateIsARowWithItsWordsFactorsAndMatrix)
{
    ASSERT_EQ(ProtocolRowCount(history_), 5u);
    struct Expected {
        const char* words;
        const char* factors;
        TMatrix matrix;
        const char* text;
    };
    // Matrices are compared exactly, while the row text is rounded: 1.25 is expected as 1.30
    // there. That is why the exact text of row 2 is checked separately below.
    const Expected rows[] = {
        {"Загружена фигура House.txt", "", IdentityMatrix,
         "0. Загружена фигура House.txt; матрица: 1.00 0.00 0.00 | 0.00 1.00 0.00 | 0.00 0.00 1.00"},
        {"перенос вдоль ОХ на +0.2", "T(0.2, 0)", Rows(1, 0, 0, 0, 1, 0, 0.2, 0, 1),
         "1. перенос вдоль ОХ на +0.2; множители: T(0.2, 0); матрица: 1.00 0.00 0.00 | 0.00 1.00 0.00 | "
         "0.20 0.00 1.00"},
        {"масштаб вдоль ОХ ×1.25", "масштаб вдоль X ×1.25", Rows(1.25, 0, 0, 0, 1, 0, 0.25, 0, 1),
         "2. масштаб вдоль ОХ ×1.25; множители: масштаб вдоль X ×1.25; матрица: 1.30 0.00 0.00 | "
         "0.00 1.00 0.00 | 0.25 0.00 1.00"},
        {"Матрица введена вручную", "введённая матрица", Doubled(),
         "3. Матрица введена вручную; множители: введённая матрица; матрица: 2.00 0.00 0.00 | "
         "0.00 1.00 0.00 | 0.00 0.00 1.00; текущее состояние"},
        {"Единичная матрица", "единичная матрица", IdentityMatrix,
         "4. Единичная матрица; множители: единичная матрица; матрица: 1.00 0.00 0.00 | 0.00 1.00 0.00 | "
         "0.00 0.00 1.00"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TProtocolRow row = ProtocolRow(history_, i);
        EXPECT_FALSE(row.Gap);
        EXPECT_EQ(row.State, i);
        EXPECT_EQ(row.Number, i);
        EXPECT_EQ(row.Current, i == 3);
        EXPECT_EQ(row.Words, rows[i].words);
        EXPECT_EQ(row.Factors, rows[i].factors);
        EXPECT_EQ(row.Matrix, rows[i].matrix);
        EXPECT_EQ(ProtocolRowText(row), rows[i].text);
        // With nothing dropped, state and row map to each other unchanged in both directions; the
        // gap test below covers the shifted case.
        EXPECT_EQ(ProtocolRowOfState(history_, i), i);
        EXPECT_EQ(ProtocolStateOfRow(history_, i), i);
    }
    // The exact values behind the rounded ones.
    EXPECT_EQ(ProtocolRowExactText(ProtocolRow(history_, 2)),
              "Матрица после шага, точно: 1.25 0 0 | 0 1 0 | 0.25 0 1");
    // The words of a press are the tooltip's, in two parts.
    const TLastAction& press = history_.State(1).Action;
    EXPECT_EQ(press.Text(), "Последняя команда: " + ProtocolRow(history_, 1).Words + " = " +
                                ProtocolRow(history_, 1).Factors);
}

TEST_F(ProtocolTest, TheGapSaysWhichStepsAreGone)
{
    // A limit of 3 counts steps without the load: after seven steps, states 1 to 3 are steps 5 to
    // 7 and state 0 is still the load, leaving 7 - 3 = 4 dropped.
    THistory history({IdentityMatrix, TLastAction::FigureLoaded("House.txt")}, 3);
    for (int i = 1; i <= 7; ++i) {
        // The X offset equals the step number, so each matrix tells which step it came from.
        const TMatrix m = Rows(1, 0, 0, 0, 1, 0, i, 0, 1);
        history.Record({m, TLastAction::MatrixTyped(m)});
    }
    ASSERT_EQ(history.DroppedSteps(), 4u);
    ASSERT_EQ(ProtocolRowCount(history), 5u);  // the load, the gap, steps 5 to 7
    const TProtocolRow gap = ProtocolRow(history, 1);
    EXPECT_TRUE(gap.Gap);
    EXPECT_EQ(gap.Number, 1u);
    EXPECT_EQ(gap.LastNumber, 4u);
    EXPECT_EQ(gap.Words, "Шаги 1–4 отброшены (хранятся последние 3)");
    EXPECT_EQ(ProtocolRowText(gap), gap.Words);
    EXPECT_EQ(ProtocolRowExactText(gap), "");
    // The gap row stands for no single state, so callers must handle an empty result before using
    // it as a history index.
    EXPECT_EQ(ProtocolStateOfRow(history, 1), std::nullopt);
    for (std::size_t state = 1; state < history.Size(); ++state) {
        SCOPED_TRACE(state);
        const std::size_t row = ProtocolRowOfState(history, state);
        // The gap takes one row and stands for four steps: state 1 is in row 2, has number 5 and
        // carries offset 5.
        EXPECT_EQ(row, state + 1);
        EXPECT_EQ(ProtocolStateOfRow(history, row), state);
        EXPECT_EQ(ProtocolRow(history, row).Number, state + 4);
        EXPECT_EQ(ProtocolRow(history, row).Matrix(2, 0), static_cast<double>(state + 4));
    }
    EXPECT_TRUE(ProtocolRow(history, 4).Current);

    // One dropped step needs the singular wording, which a limit of 1 and two steps produce. A
    // default TLastAction as state 0 stands for no figure loaded.
    THistory once({IdentityMatrix, TLastAction()}, 1);
    once.Record({Doubled(), TLastAction::MatrixTyped(Doubled())});
    once.Record({IdentityMatrix, TLastAction::IdentityReset()});
    EXPECT_EQ(ProtocolRow(once, 1).Words, "Шаг 1 отброшен (хранятся последние 1)");
    // A window that loaded no figure starts from nothing loaded.
    EXPECT_EQ(ProtocolRow(once, 0).Words, "Начало: фигура не загружена");
}

TEST_F(ProtocolTest, LatexWritesEveryStepAsAProductOfExactMatrices)
{
    const std::string identity = MatrixAsLatexText(IdentityMatrix);
    // The whole document is compared, so blank lines and line ends count too. Pressed steps show
    // the product and then its result; the load, the typed matrix and the reset show a result
    // only, because they don't multiply the previous matrix. The × in the words is written as
    // $\times$.
    const std::string expected =
        "% Протокол шагов. Точки — строки: p' = p × M; каждый шаг умножает матрицу справа:\n"
        "% M_k = M_{k-1} × F_1 × … × F_n. Нужен пакет amsmath.\n"
        "\n"
        "\\noindent\\textbf{Шаг 0.} Загружена фигура House.txt\n"
        "\\begin{align*}\n"
        "M_{0} &=\n" +
        identity +
        "\\end{align*}\n"
        "\n"
        "\\noindent\\textbf{Шаг 1.} перенос вдоль ОХ на +0.2\\\\\n"
        "Множители: T(0.2, 0)\n"
        "\\begin{align*}\n"
        "M_{1} &= M_{0} \\times\n"
        "\\begin{pmatrix}\n1 & 0 & 0 \\\\\n0 & 1 & 0 \\\\\n0.2 & 0 & 1\n\\end{pmatrix}\n"
        "\\\\\n"
        "&=\n"
        "\\begin{pmatrix}\n1 & 0 & 0 \\\\\n0 & 1 & 0 \\\\\n0.2 & 0 & 1\n\\end{pmatrix}\n"
        "\\end{align*}\n"
        "\n"
        "\\noindent\\textbf{Шаг 2.} масштаб вдоль ОХ $\\times$1.25\\\\\n"
        "Множители: масштаб вдоль X $\\times$1.25\n"
        "\\begin{align*}\n"
        "M_{2} &= M_{1} \\times\n"
        "\\begin{pmatrix}\n1.25 & 0 & 0 \\\\\n0 & 1 & 0 \\\\\n0 & 0 & 1\n\\end{pmatrix}\n"
        "\\\\\n"
        "&=\n"
        "\\begin{pmatrix}\n1.25 & 0 & 0 \\\\\n0 & 1 & 0 \\\\\n0.25 & 0 & 1\n\\end{pmatrix}\n"
        "\\end{align*}\n"
        "\n"
        "\\noindent\\textbf{Шаг 3.} Матрица введена вручную (текущее состояние; следующие шаги "
        "отменены)\\\\\n"
        "Множители: введённая матрица\n"
        "\\begin{align*}\n"
        "M_{3} &=\n"
        "\\begin{pmatrix}\n2 & 0 & 0 \\\\\n0 & 1 & 0 \\\\\n0 & 0 & 1\n\\end{pmatrix}\n"
        "\\end{align*}\n"
        "\n"
        "\\noindent\\textbf{Шаг 4.} Единичная матрица\\\\\n"
        "Множители: единичная матрица\n"
        "\\begin{align*}\n"
        "M_{4} &=\n" +
        identity +
        "\\end{align*}\n"
        "\n";
    EXPECT_EQ(ProtocolLatexText(history_), expected);
}

TEST_F(ProtocolTest, MarkdownWritesEveryMatrixAsATable)
{
    // Each pressed step has a formula, a table for its factor and a table for its result, while
    // replacing steps go straight to the result. Step numbers become Unicode subscripts, and ×
    // stays a plain character, unlike in LaTeX.
    const std::string expected =
        "# Протокол шагов\n"
        "\n"
        "Точки — строки: p' = p × M; каждый шаг умножает матрицу справа: Mₖ = Mₖ₋₁ × F₁ × … × Fₙ.\n"
        "\n"
        "## Шаг 0. Загружена фигура House.txt\n"
        "\n"
        "M₀:\n"
        "\n"
        "| X' | Y' | W' |\n|---:|---:|---:|\n| 1 | 0 | 0 |\n| 0 | 1 | 0 |\n| 0 | 0 | 1 |\n"
        "\n"
        "## Шаг 1. перенос вдоль ОХ на +0.2\n"
        "\n"
        "Множители: T(0.2, 0)\n"
        "\n"
        "M₁ = M₀ × F₁\n"
        "\n"
        "F₁ — T(0.2, 0):\n"
        "\n"
        "| X' | Y' | W' |\n|---:|---:|---:|\n| 1 | 0 | 0 |\n| 0 | 1 | 0 |\n| 0.2 | 0 | 1 |\n"
        "\n"
        "M₁:\n"
        "\n"
        "| X' | Y' | W' |\n|---:|---:|---:|\n| 1 | 0 | 0 |\n| 0 | 1 | 0 |\n| 0.2 | 0 | 1 |\n"
        "\n"
        "## Шаг 2. масштаб вдоль ОХ ×1.25\n"
        "\n"
        "Множители: масштаб вдоль X ×1.25\n"
        "\n"
        "M₂ = M₁ × F₁\n"
        "\n"
        "F₁ — масштаб вдоль X ×1.25:\n"
        "\n"
        "| X' | Y' | W' |\n|---:|---:|---:|\n| 1.25 | 0 | 0 |\n| 0 | 1 | 0 |\n| 0 | 0 | 1 |\n"
        "\n"
        "M₂:\n"
        "\n"
        "| X' | Y' | W' |\n|---:|---:|---:|\n| 1.25 | 0 | 0 |\n| 0 | 1 | 0 |\n| 0.25 | 0 | 1 |\n"
        "\n"
        "## Шаг 3. Матрица введена вручную (текущее состояние; следующие шаги отменены)\n"
        "\n"
        "Множители: введённая матрица\n"
        "\n"
        "M₃:\n"
        "\n"
        "| X' | Y' | W' |\n|---:|---:|---:|\n| 2 | 0 | 0 |\n| 0 | 1 | 0 |\n| 0 | 0 | 1 |\n"
        "\n"
        "## Шаг 4. Единичная матрица\n"
        "\n"
        "Множители: единичная матрица\n"
        "\n"
        "M₄:\n"
        "\n"
        "| X' | Y' | W' |\n|---:|---:|---:|\n| 1 | 0 | 0 |\n| 0 | 1 | 0 |\n| 0 | 0 | 1 |\n"
        "\n";
    EXPECT_EQ(ProtocolMarkdownText(history_), expected);
}

TEST_F(ProtocolTest, LongStepsBreakTheirLinesAndWordsAreEscaped)
{
    // A translation along an edge multiplies five matrices; the display
    // breaks after every second one.
    SetFigure({{0, 0}, {3, 4}}, {{1, 2}});
    THistory history({IdentityMatrix, TLastAction::FigureLoaded("мой_дом 100%.txt")});
    // The edge from (0, 0) to (3, 4) has length 5, so U = (3/5, 4/5) = (0.6, 0.8). The five
    // factors move the edge's start to the origin, turn U onto the Y axis, shift by -0.2, then
    // undo the turn and the move.
    const TCommandPlan plan = TranslationPlan(3, TranslationStep(TButtonSide::Left), NoInputs());
    ExecutePlan(plan);
    history.Record({CurrentMatrix, TLastAction::Command(plan)});
    const std::string latex = ProtocolLatexText(history);
    EXPECT_NE(latex.find("\\textbf{Шаг 0.} Загружена фигура мой\\_дом 100\\%.txt\n"), std::string::npos);
    EXPECT_NE(latex.find("\\textbf{Шаг 1.} перенос вдоль ребра 1 на $-$0.2\\\\\n"
                         "Множители: T(0, 0) $\\cdot$ поворот U к оси Y $\\cdot$ T(0, $-$0.2) $\\cdot$ "
                         "поворот от оси Y к U $\\cdot$ T(0, 0), U = (0.6, 0.8)\n"),
              std::string::npos);
    std::string product = "M_{1} &= M_{0}";
    // Expected matrices come from the plan's own factors, so no rotation decimals are typed here.
    // Breaks before indices 2 and 4 split the five factors into lines of two, two and one.
    for (std::size_t i = 0; i < plan.Factors.Size(); ++i) {
        if (i == 2 || i == 4)
            product += " \\\\\n&\\quad";
        product += " \\times\n" + MatrixAsLatexText(FactorMatrix(plan.Factors[i]));
    }
    product += "\\\\\n&=\n" + MatrixAsLatexText(CurrentMatrix) + "\\end{align*}\n";
    EXPECT_NE(latex.find(product), std::string::npos) << latex;
    // Undone steps after the current state are marked only when there are some.
    EXPECT_EQ(latex.find("текущее состояние"), std::string::npos);

    const std::string markdown = ProtocolMarkdownText(history);
    // Markdown escapes the underscore but leaves the percent sign alone, which LaTeX would read as
    // the start of a comment.
    EXPECT_NE(markdown.find("## Шаг 0. Загружена фигура мой\\_дом 100%.txt\n"), std::string::npos);
    EXPECT_NE(markdown.find("M₁ = M₀ × F₁ × F₂ × F₃ × F₄ × F₅\n"), std::string::npos);
    // The third factor is the shift itself; its minus is the typographic sign, not a hyphen.
    EXPECT_NE(markdown.find("F₃ — T(0, −0.2):\n"), std::string::npos);
}

TEST_F(ProtocolTest, TheExportsSayWhereTheGapIs)
{
    // Twelve steps with a limit of 2 drop steps 1 to 10, so the notice must stand between the load
    // and step 11 in both exports.
    THistory history({IdentityMatrix, TLastAction::FigureLoaded("House.txt")}, 2);
    for (int i = 1; i <= 12; ++i) {
        const TMatrix m = Rows(1, 0, 0, 0, 1, 0, i, 0, 1);
        history.Record({m, TLastAction::MatrixTyped(m)});
    }
    const std::string latex = ProtocolLatexText(history);
    EXPECT_NE(latex.find("\\end{align*}\n\n\\noindent Шаги 1–10 отброшены (хранятся последние 2)\n\n"
                         "\\noindent\\textbf{Шаг 11.}"),
              std::string::npos);
    const std::string markdown = ProtocolMarkdownText(history);
    EXPECT_NE(markdown.find("\n*Шаги 1–10 отброшены (хранятся последние 2)*\n\n## Шаг 11. "),
              std::string::npos);
    // A two-digit number needs every digit turned into a subscript.
    EXPECT_NE(markdown.find("M₁₂:\n"), std::string::npos);
}

// After the steps ahead of the load are dropped, no gap is left: the new
// step is step 1 in the rows and in the exports.
TEST_F(ProtocolTest, ANewStepFromTheLoadLeavesNoGap)
{
    THistory history({IdentityMatrix, TLastAction::FigureLoaded("House.txt")}, 2);
    for (int i = 1; i <= 5; ++i) {
        const TMatrix m = Rows(1, 0, 0, 0, 1, 0, i, 0, 1);
        history.Record({m, TLastAction::MatrixTyped(m)});
    }
    // Five steps with a limit of 2 have dropped three. Recording from the load discards the kept
    // steps 4 and 5 as well, so the count of dropped steps must not carry over to the new branch.
    history.MoveTo(0);
    history.Record({Doubled(), TLastAction::MatrixTyped(Doubled())});
    ASSERT_EQ(ProtocolRowCount(history), 2u);
    const TProtocolRow step = ProtocolRow(history, 1);
    EXPECT_FALSE(step.Gap);
    EXPECT_EQ(step.Number, 1u);
    EXPECT_EQ(ProtocolRowText(step).rfind("1. ", 0), 0u) << ProtocolRowText(step);
    const std::string latex = ProtocolLatexText(history);
    // The searched stem is part of both the singular and the plural notice, so neither may appear.
    EXPECT_EQ(latex.find("отброшен"), std::string::npos) << latex;
    EXPECT_NE(latex.find("\\textbf{Шаг 1.}"), std::string::npos) << latex;
    EXPECT_NE(latex.find("M_{1} &="), std::string::npos) << latex;
    // A stale count would number the new step 3 + 1 = 4.
    EXPECT_EQ(latex.find("M_{4}"), std::string::npos) << latex;
    const std::string markdown = ProtocolMarkdownText(history);
    EXPECT_NE(markdown.find("## Шаг 1. "), std::string::npos) << markdown;
}

}  // namespace

TEST_F(ProtocolTest, WithATaskBothExportsBeginWithItAndEndWithItsResult)
{
    const TProtocolTask task{"Дом_1 на 50%", "Перенесите дом #2 вправо.", "Цель достигнута за 4 шага"};
    struct TCase {
        const char* Name;
        std::string Plain;
        std::string WithTask;
        std::string Head;
        std::string End;
    };
    // The plain texts of the first two cases use the default notation and the task texts name
    // Rows, so equality also requires Rows to be the default. Underscore and # are escaped in both
    // formats, % in LaTeX only.
    const TCase cases[] = {
        {"LaTeX", ProtocolLatexText(history_), ProtocolLatexText(history_, TNotation::Rows, task),
         "\\section*{Дом\\_1 на 50\\%}\n\n\\noindent Перенесите дом \\#2 вправо.\n\n",
         "\\noindent\\textbf{Цель достигнута за 4 шага}\n"},
        {"Markdown", ProtocolMarkdownText(history_), ProtocolMarkdownText(history_, TNotation::Rows, task),
         "# Дом\\_1 на 50%\n\nПеренесите дом \\#2 вправо.\n\n", "**Цель достигнута за 4 шага**\n"},
        {"LaTeX in columns", ProtocolLatexText(history_, TNotation::Columns),
         ProtocolLatexText(history_, TNotation::Columns, task),
         "\\section*{Дом\\_1 на 50\\%}\n\n\\noindent Перенесите дом \\#2 вправо.\n\n",
         "\\noindent\\textbf{Цель достигнута за 4 шага}\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The task goes around the protocol, which stays exactly as without one.
        EXPECT_EQ(c.WithTask, c.Head + c.Plain + c.End);
    }

    // No statement, no paragraph for it; a missed target is said as it is.
    const TProtocolTask bare{"Поворот", "", "Цель не достигнута"};
    // An empty statement must leave out its whole paragraph, including the \noindent and the blank
    // line after it; the title and the result remain.
    const std::string latex = ProtocolLatexText(history_, TNotation::Rows, bare);
    EXPECT_EQ(latex, "\\section*{Поворот}\n\n" + ProtocolLatexText(history_) +
                         "\\noindent\\textbf{Цель не достигнута}\n");
    const std::string markdown = ProtocolMarkdownText(history_, TNotation::Rows, bare);
    EXPECT_EQ(markdown, "# Поворот\n\n" + ProtocolMarkdownText(history_) + "**Цель не достигнута**\n");
}
