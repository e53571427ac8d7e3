// The same product in row and in column notation: for random sessions the
// column form's transposed factors, multiplied in reversed order, give the
// transpose of the row form's product bit for bit; and the protocol's rows
// and exports written in columns show exactly the transposes.
#include <gtest/gtest.h>

#include <string>

#include "geometry/format_number.h"
#include "geometry/matrix_text.h"
#include "history/notation.h"
#include "history/protocol.h"
#include "history/protocol_export.h"
#include "random_session.h"
#include "transforms/command_description.h"
#include "transforms/commands.h"
#include "transforms_support.h"

namespace {

// Adds nothing to TransformsTest; its tests make their own histories, while NotationTexts below
// starts each test from one already recorded.
class Notation : public TransformsTest {};

// Each composed step is checked three ways: the factors mirror each other, the row product is the
// matrix the history holds, and the column product is its transpose. SameBits allows no rounding
// difference, so the grouping of the multiplications matters too.
TEST_F(Notation, ColumnProductIsTheTransposeOfTheRowProductBitForBit)
{
    // Counts the steps that reach the end of the checks, so that the test cannot pass by skipping
    // them all.
    std::size_t composed = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Every fourth seed gets a limit of 20 steps: seed 4 acts 50 times against it, which gives
        // the history a chance to drop states.
        RandomSession session(seed, seed % 4 == 0 ? 20 : THistory::DefaultStepLimit);
        session.Load();
        // Sessions grow with the seed, from 35 acts at seed 1 to 230 at seed 40.
        for (int i = 0; i < 30 + 5 * static_cast<int>(seed); ++i)
            ASSERT_NO_FATAL_FAILURE(session.Act());
        const THistory& history = session.History();
        // The first state kept after a gap was composed onto a state that is gone.
        const std::size_t first = history.DroppedSteps() > 0 ? 2 : 1;
        for (std::size_t s = first; s < history.Size(); ++s) {
            if (history.State(s).Action.Factors().IsReplacement())
                continue;
            SCOPED_TRACE("state " + std::to_string(s));
            const TWrittenStep rows = WrittenStep(history, s, TNotation::Rows);
            const TWrittenStep columns = WrittenStep(history, s, TNotation::Columns);
            // Must be fatal: the mirrored index below is size() - 1 - f in unsigned arithmetic,
            // and with fewer columns than rows it would wrap round and read out of range.
            ASSERT_EQ(rows.Factors.size(), columns.Factors.size());
            for (std::size_t f = 0; f < rows.Factors.size(); ++f) {
                // Since (A·B·C)ᵀ = Cᵀ·Bᵀ·Aᵀ, row factors 0, 1, 2 are matched with column factors
                // 2, 1, 0. The name goes with its factor to the new place.
                const TWrittenFactor& column = columns.Factors[columns.Factors.size() - 1 - f];
                EXPECT_TRUE(SameBits(column.Matrix, Transposed(rows.Factors[f].Matrix)));
                EXPECT_EQ(column.Name, rows.Factors[f].Name);
            }
            const TMatrix rowProduct = WrittenProduct(rows, TNotation::Rows);
            const TMatrix columnProduct = WrittenProduct(columns, TNotation::Columns);
            // Tied to the recorded state first; without this the two products could agree with
            // each other and both be wrong.
            ASSERT_TRUE(SameBits(rowProduct, history.State(s).Matrix))
                << ::testing::PrintToString(rowProduct);
            ASSERT_TRUE(SameBits(columnProduct, Transposed(rowProduct)))
                << ::testing::PrintToString(columnProduct) << " against "
                << ::testing::PrintToString(Transposed(rowProduct));
            ASSERT_TRUE(SameBits(columnProduct, columns.After));
            ++composed;
        }
    }
    // The sessions composed steps of several factors, not only replacements.
    EXPECT_GT(composed, 300u);
}

// Multiplying the columns' factors in the rows' order is no longer the
// transpose: the order matters, so the test above can fail.
TEST_F(Notation, TheOrderOfTheColumnsProductMatters)
{
    THistory history({IdentityMatrix, TLastAction::FigureLoaded("House.txt")});
    SetFigure({{1, 1}, {2, 3}}, {{1, 2}});
    const TCommandPlan turn = RotationPlan(1, RotationDegrees(30, TButtonSide::Left),
                                           {[] {
                                                return TPoint{1, 2};
                                            },
                                            [] { return 1; }, [] { return 1; }});
    ExecutePlan(turn);
    history.Record({CurrentMatrix, TLastAction::Command(turn)});
    TWrittenStep columns = WrittenStep(history, 1, TNotation::Columns);
    ASSERT_EQ(columns.Factors.size(), 3u);
    // The control: before the swap the product is right, so the mismatch below can come only from
    // the order.
    EXPECT_TRUE(SameBits(WrittenProduct(columns, TNotation::Columns), Transposed(CurrentMatrix)));
    // With three factors, swapping the ends reverses the whole list: Cᵀ, Bᵀ, Aᵀ becomes Aᵀ, Bᵀ,
    // Cᵀ, the rows' order.
    std::swap(columns.Factors.front(), columns.Factors.back());
    EXPECT_FALSE(SameBits(WrittenProduct(columns, TNotation::Columns), Transposed(CurrentMatrix)));
}

// Each test starts with the same history of three states: 0 the loaded figure, 1 the shear, 2 the
// translation. The tests read the shear by its index 1, so a step put in before it would break
// them.
class NotationTexts : public TransformsTest {
protected:
    void SetUp() override
    {
        TransformsTest::SetUp();
        SetFigure({{0, 0}, {1, 0}, {1, 1}}, {{1, 2}, {2, 3}});
        history_.Start({CurrentMatrix, TLastAction::FigureLoaded("House.txt")});
        const TCommandInputs inputs = {[] { return TPoint{1, 2}; }, [] { return 1; }, [] { return 1; }};
        // A shear along OP: U turned onto Y, the shear, turned back; three factors that do not commute.
        Press(ShearPlan(2, ShearStep(TButtonSide::Right), inputs));
        Press(TranslationPlan(0, TranslationStep(TButtonSide::Right), inputs));
    }

    // Applies the plan, then records it with the matrix it left. In the other order the state
    // would hold the matrix from before the step.
    void Press(const TCommandPlan& plan)
    {
        ExecutePlan(plan);
        history_.Record({CurrentMatrix, TLastAction::Command(plan)});
    }

    THistory history_;
};

TEST_F(NotationTexts, RowsInColumnsShowTheTransposeAndTheFactorsReversed)
{
    for (std::size_t i = 0; i < ProtocolRowCount(history_); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const TProtocolRow rows = ProtocolRow(history_, i);
        const TProtocolRow columns = ProtocolRow(history_, i, TNotation::Columns);
        EXPECT_TRUE(SameBits(columns.Matrix, Transposed(rows.Matrix)));
        EXPECT_EQ(columns.Words, rows.Words);
        EXPECT_EQ(columns.Number, rows.Number);
        EXPECT_EQ(columns.Current, rows.Current);
        EXPECT_EQ(ProtocolRowText(columns).find("матрица: " + RoundedMatrixLine(Transposed(rows.Matrix))) !=
                      std::string::npos,
                  true)
            << ProtocolRowText(columns);
        EXPECT_EQ(ProtocolRowExactText(columns),
                  "Матрица после шага, точно: " + ExactMatrixLine(Transposed(rows.Matrix)));
    }
    const TProtocolRow shear = ProtocolRow(history_, 1);
    const TProtocolRow shearColumns = ProtocolRow(history_, 1, TNotation::Columns);
    const TFactorList& factors = history_.State(1).Action.Factors();
    ASSERT_EQ(factors.Size(), 3u);
    // U is (1, 2) divided by its length √5, to six decimals. It is a direction and not a factor,
    // so it stays at the end in both notations.
    const std::string direction = ", U = (0.447214, 0.894427)";
    EXPECT_EQ(shear.Factors, FactorText(factors[0]) + " · " + FactorText(factors[1]) + " · " +
                                 FactorText(factors[2]) + direction);
    EXPECT_EQ(shearColumns.Factors, FactorText(factors[2]) + " · " + FactorText(factors[1]) + " · " +
                                        FactorText(factors[0]) + direction);
}

TEST_F(NotationTexts, ExportsSayTheirNotationAndWriteTheTransposes)
{
    const std::string rowsLatex = ProtocolLatexText(history_);
    const std::string columnsLatex = ProtocolLatexText(history_, TNotation::Columns);
    // rfind from position 0 can match only at the very start, so this checks that the export
    // begins with the notation line.
    EXPECT_EQ(rowsLatex.rfind("% Протокол шагов. Точки — строки: p' = p × M", 0), 0u);
    EXPECT_EQ(columnsLatex.rfind("% Протокол шагов. Точки — столбцы: p' = M · p, читается справа налево", 0),
              0u);
    const std::string columnsMarkdown = ProtocolMarkdownText(history_, TNotation::Columns);
    EXPECT_NE(columnsMarkdown.find("Точки — столбцы: p' = M · p, читается справа налево"), std::string::npos);
    EXPECT_EQ(columnsMarkdown.find("Точки — строки"), std::string::npos);

    const TFactorList& factors = history_.State(1).Action.Factors();
    const TMatrix after = history_.State(1).Matrix;
    // Step 1: M₁ = F₃ · F₂ · F₁ · M₀, each matrix the transpose of the window's.
    std::string expected = "M_{1} &=\n" + MatrixAsLatexText(Transposed(FactorMatrix(factors[2])));
    expected += " \\cdot\n" + MatrixAsLatexText(Transposed(FactorMatrix(factors[1])));
    expected += " \\\\\n&\\quad \\cdot\n" + MatrixAsLatexText(Transposed(FactorMatrix(factors[0])));
    expected += " \\cdot M_{0}\\\\\n&=\n" + MatrixAsLatexText(Transposed(after));
    EXPECT_NE(columnsLatex.find(expected), std::string::npos) << columnsLatex;
    EXPECT_NE(columnsMarkdown.find("M₁ = F₃ · F₂ · F₁ · M₀\n"), std::string::npos) << columnsMarkdown;
    EXPECT_NE(columnsMarkdown.find("F₃ — " + FactorText(factors[2])), std::string::npos);
    std::string table = "| X | Y | W |\n|---:|---:|---:|\n";
    // Row r of the table is column r of the recorded matrix, which writes the transpose without
    // calling Transposed.
    for (int r = 0; r < 3; ++r)
        table += "| " + ExactNumberText(after(0, r)) + " | " + ExactNumberText(after(1, r)) + " | " +
                 ExactNumberText(after(2, r)) + " |\n";
    EXPECT_NE(columnsMarkdown.find("M₁:\n\n" + table), std::string::npos) << columnsMarkdown;
    // The rows' export is what it was.
    EXPECT_NE(rowsLatex.find("M_{1} &= M_{0} \\times\n" + MatrixAsLatexText(FactorMatrix(factors[0]))),
              std::string::npos);
}

}  // namespace
