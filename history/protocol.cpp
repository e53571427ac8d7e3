/*
 * Maps the states of a history to list rows and renders a row as text. When steps were dropped, a
 * gap row is inserted at index 1; ProtocolRowCount, ProtocolRowOfState and ProtocolStateOfRow all
 * account for that shift and must agree with one another. ProtocolRow turns an index into a
 * TProtocolRow already written in the chosen notation, and the row text functions work from that
 * struct alone, without the history.
 */
#include "history/protocol.h"

#include "geometry/format_number.h"
#include "geometry/words.h"

namespace {

constexpr TWord NothingLoadedWords = Word("Words", "Начало: фигура не загружена");

bool HasGap(const THistory& history)
{
    return history.DroppedSteps() > 0;
}

std::string GapWords(const THistory& history)
{
    // Dropped steps are numbered from 1, so their count is also the number of the last one.
    const std::uint64_t last = history.DroppedSteps();
    const std::string limit = std::to_string(history.StepLimit());
    if (last == 1)
        return Say(Word("Words", "Шаг 1 отброшен (хранятся последние %1)"), {limit});
    return Say(Word("Words", "Шаги 1–%1 отброшены (хранятся последние %2)"), {std::to_string(last), limit});
}

template <typename CellText>
std::string MatrixLine(const TMatrix& m, CellText cellText)
{
    std::string text;
    for (int r = 0; r < 3; ++r) {
        if (r > 0)
            text += " | ";
        for (int c = 0; c < 3; ++c) {
            if (c > 0)
                text += " ";
            text += cellText(m(r, c));
        }
    }
    return text;
}

}  // namespace

std::size_t ProtocolRowCount(const THistory& history)
{
    return history.Size() + (HasGap(history) ? 1 : 0);
}

std::size_t ProtocolRowOfState(const THistory& history, std::size_t state)
{
    // With a gap, states 0, 1, 2 stand in rows 0, 2, 3; without one the two numbers are equal.
    return state == 0 || !HasGap(history) ? state : state + 1;
}

std::optional<std::size_t> ProtocolStateOfRow(const THistory& history, std::size_t row)
{
    // No upper bound is checked here, so the row must be below ProtocolRowCount before the result
    // is used as a state.
    if (row == 0 || !HasGap(history))
        return row;
    if (row == 1)
        return std::nullopt;
    return row - 1;
}

TProtocolRow ProtocolRow(const THistory& history, std::size_t row, TNotation notation)
{
    TProtocolRow result;
    const std::optional<std::size_t> state = ProtocolStateOfRow(history, row);
    if (!state) {
        // State keeps its default 0 here, which is also the index of the first state, so readers
        // must test Gap first.
        result.Gap = true;
        result.Number = 1;
        result.LastNumber = history.DroppedSteps();
        result.Words = GapWords(history);
        return result;
    }
    const THistoryState& s = history.State(*state);
    result.State = *state;
    result.Number = history.StepNumber(*state);
    result.Current = *state == history.Cursor();
    result.Words = s.Action.Kind() == TLastAction::TKind::None ? Say(NothingLoadedWords) : s.Action.Words();
    result.Factors = WrittenFactorChain(s.Action.Factors(), notation);
    result.Matrix = WrittenMatrix(s.Matrix, notation);
    return result;
}

std::string RoundedMatrixLine(const TMatrix& m)
{
    return MatrixLine(m, [](double v) { return FormatNumber(v); });
}

std::string ExactMatrixLine(const TMatrix& m)
{
    return MatrixLine(m, [](double v) { return ExactNumberText(v); });
}

std::string ProtocolRowText(const TProtocolRow& row)
{
    if (row.Gap)
        return row.Words;
    std::string text = std::to_string(row.Number) + ". " + row.Words;
    // A state with an empty factor chain skips this part, so the label doesn't stand without a
    // value.
    if (!row.Factors.empty())
        text += Say(Word("Words", "; множители: %1"), {row.Factors});
    text += Say(Word("Words", "; матрица: %1"), {RoundedMatrixLine(row.Matrix)});
    if (row.Current)
        text += Say(Word("Words", "; текущее состояние"));
    return text;
}

std::string ProtocolRowExactText(const TProtocolRow& row)
{
    if (row.Gap)
        return {};
    return Say(Word("Words", "Матрица после шага, точно: %1"), {ExactMatrixLine(row.Matrix)});
}
