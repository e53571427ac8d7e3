/*
 * Writes the whole step protocol as LaTeX or Markdown source, in row or column notation. Both
 * exports follow one path: an optional task heading, an introduction stating the notation, the
 * steps passed by ForEachRow to the format's step writer, and an optional closing result, all
 * appended to one string. ForEachRow joins the row from ProtocolRow with the factor matrices from
 * WrittenStep, so the writers receive matrices already transposed and ordered, and use the
 * notation only for signs, factor numbers, table headers and the place of the previous matrix.
 * Words taken from rows or tasks are escaped before markup is put around them.
 */
#include "history/protocol_export.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "geometry/format_number.h"
#include "geometry/matrix_text.h"
#include "geometry/words.h"
#include "history/protocol.h"
#include "transforms/factor_text.h"
#include "transforms/factors.h"

namespace {

// Factors written on one line of a LaTeX display before it breaks, so that a
// step of five exact matrices stays within the width of a page.
constexpr std::size_t FactorsPerLine = 2;

struct TReplacement {
    std::string_view From;
    std::string_view To;
};

// Replaces every occurrence of the table's texts, the longest first where one
// begins another; other bytes are kept as they are (UTF-8 passes through).
std::string Escaped(std::string_view text, const std::vector<TReplacement>& table)
{
    std::string result;
    // One pass over the source: output isn't scanned again, so the braces written as part of a
    // backslash's replacement aren't escaped in turn. From must not be empty, or i would stop
    // advancing.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const TReplacement& r : table) {
            if (text.substr(i, r.From.size()) == r.From) {
                result += r.To;
                i += r.From.size();
                replaced = true;
                break;
            }
        }
        // Bytes are copied singly, yet a match can't start in the middle of a character, since a
        // UTF-8 sequence never begins with a continuation byte.
        if (!replaced)
            result += text[i++];
    }
    return result;
}

std::string LatexWords(std::string_view text)
{
    // For text outside displays: symbols such as × and ° bring their own dollar signs, which would
    // end math mode if used inside a formula.
    static const std::vector<TReplacement> table = {
        {"\\", "\\textbackslash{}"},
        {"{", "\\{"},
        {"}", "\\}"},
        {"#", "\\#"},
        {"$", "\\$"},
        {"%", "\\%"},
        {"&", "\\&"},
        {"_", "\\_"},
        {"~", "\\textasciitilde{}"},
        {"^", "\\textasciicircum{}"},
        {"−", "$-$"},
        {"×", "$\\times$"},
        {"·", "$\\cdot$"},
        {"°", "$^\\circ$"},
        {"→", "$\\to$"},
    };
    return Escaped(text, table);
}

std::string MarkdownWords(std::string_view text)
{
    // Signs such as × and · stay as they are; only characters Markdown may read as markup get a
    // backslash.
    static const std::vector<TReplacement> table = {
        {"\\", "\\\\"}, {"*", "\\*"}, {"_", "\\_"}, {"`", "\\`"}, {"[", "\\["},
        {"]", "\\]"},   {"<", "\\<"}, {">", "\\>"}, {"|", "\\|"}, {"#", "\\#"},
    };
    return Escaped(text, table);
}

// "₁₂" for 12: a step's number as a subscript in plain text.
std::string SubscriptDigits(std::uint64_t n)
{
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (char c : std::to_string(n))
        text += digits[c - '0'];
    return text;
}

// What a state's row says about the step that left it, as the notation writes it.
struct TStep {
    TNotation Notation = TNotation::Rows;
    TProtocolRow Row;
    std::vector<TWrittenFactor> Factors;  // written order; empty for the first state and a replacement
    bool Marked = false;                  // the current state, with undone steps after it
};

// Every row of the protocol, in order.
template <typename Write>
void ForEachRow(const THistory& history, TNotation notation, Write write)
{
    for (std::size_t i = 0; i < ProtocolRowCount(history); ++i) {
        TStep step;
        step.Notation = notation;
        step.Row = ProtocolRow(history, i, notation);
        if (!step.Row.Gap) {
            // WrittenStep reads the state before this one, so the first state is left without
            // factors.
            if (step.Row.State > 0)
                step.Factors = WrittenStep(history, step.Row.State, notation).Factors;
            // With nothing to redo the current row is simply the last one, and Marked stays false.
            step.Marked = step.Row.Current && history.CanRedo();
        }
        write(step);
    }
}

// The number of the i-th written factor: in column notation the newest stands first.
std::size_t FactorNumber(const TStep& step, std::size_t i)
{
    // With three factors in columns, positions 0, 1, 2 get numbers 3, 2, 1, so F₁ names the factor
    // applied first in both notations.
    return step.Notation == TNotation::Rows ? i + 1 : step.Factors.size() - i;
}

constexpr TWord CurrentMark = Word("Words", " (текущее состояние; следующие шаги отменены)");

void WriteLatexStep(std::string& text, const TStep& step)
{
    const TProtocolRow& row = step.Row;
    if (row.Gap) {
        text += "\\noindent " + LatexWords(row.Words) + "\n\n";
        return;
    }
    const std::string number = std::to_string(row.Number);
    text += "\\noindent\\textbf{" + Say(Word("Words", "Шаг %1."), {number}) + "} " + LatexWords(row.Words);
    if (step.Marked)
        text += LatexWords(Say(CurrentMark));
    if (!row.Factors.empty())
        text += "\\\\\n" + Say(Word("Words", "Множители: %1"), {LatexWords(row.Factors)});
    // The ampersand before the equals sign is the alignment point of align*; later lines open with
    // one too, so they line up under the first.
    text += "\n\\begin{align*}\nM_{" + number + "} &=";
    // Without factor matrices, as for the first state or a replacement, the display is just M_n =
    // matrix. Otherwise the product comes first and the result follows on its own line.
    if (!step.Factors.empty()) {
        const std::string before = "M_{" + std::to_string(row.Number - 1) + "}";
        const bool rows = step.Notation == TNotation::Rows;
        if (rows)
            text += " " + before;
        for (std::size_t i = 0; i < step.Factors.size(); ++i) {
            // With five factors the break falls before indexes 2 and 4, giving lines of 2, 2 and
            // 1. The previous matrix isn't counted, so it shares a line with factors.
            if (i > 0 && i % FactorsPerLine == 0)
                text += " \\\\\n&\\quad";
            // In rows the previous matrix already stands on the left, so a sign goes before each
            // factor; in columns the first factor opens the product and takes none.
            if (rows)
                text += " \\times\n" + MatrixAsLatexText(step.Factors[i].Matrix);
            else
                text += (i > 0 ? " \\cdot\n" : "\n") + MatrixAsLatexText(step.Factors[i].Matrix);
        }
        if (!rows)
            text += " \\cdot " + before;
        text += "\\\\\n&=";
    }
    text += "\n" + MatrixAsLatexText(row.Matrix) + "\\end{align*}\n\n";
}

// Expects m already written in the notation, which here picks only the column headings.
void WriteMarkdownMatrix(std::string& text, const TMatrix& m, TNotation notation)
{
    // A row of the window's matrix gives X', Y', W'; a column of the textbook's multiplies X, Y, W.
    text += notation == TNotation::Rows ? "| X' | Y' | W' |\n|---:|---:|---:|\n"
                                        : "| X | Y | W |\n|---:|---:|---:|\n";
    for (int r = 0; r < 3; ++r) {
        text += "|";
        for (int c = 0; c < 3; ++c)
            text += " " + ExactNumberText(m(r, c)) + " |";
        text += "\n";
    }
    text += "\n";
}

void WriteMarkdownStep(std::string& text, const TStep& step)
{
    const TProtocolRow& row = step.Row;
    if (row.Gap) {
        // Escaping comes before the asterisks are added, so an asterisk in the words can't close
        // the italics.
        text += "*" + MarkdownWords(row.Words) + "*\n\n";
        return;
    }
    const std::string m = "M" + SubscriptDigits(row.Number);
    text +=
        "## " + Say(Word("Words", "Шаг %1."), {std::to_string(row.Number)}) + " " + MarkdownWords(row.Words);
    if (step.Marked)
        text += Say(CurrentMark);
    text += "\n\n";
    if (!row.Factors.empty())
        text += Say(Word("Words", "Множители: %1"), {MarkdownWords(row.Factors)}) + "\n\n";
    if (!step.Factors.empty()) {
        const std::string before = "M" + SubscriptDigits(row.Number - 1);
        const bool rows = step.Notation == TNotation::Rows;
        // For step 3 with two factors, rows give M₃ = M₂ × F₁ × F₂ and columns M₃ = F₂ · F₁ · M₂.
        text += m + " = " + (rows ? before : "");
        for (std::size_t i = 0; i < step.Factors.size(); ++i)
            text += std::string(rows    ? " × "
                                : i > 0 ? " · "
                                        : "") +
                    "F" + SubscriptDigits(FactorNumber(step, i));
        text += (rows ? "" : " · " + before) + "\n\n";
        // The factor tables follow in the order of the formula above, so in columns the highest
        // number comes first.
        for (std::size_t i = 0; i < step.Factors.size(); ++i) {
            text += "F" + SubscriptDigits(FactorNumber(step, i)) + " — " +
                    MarkdownWords(step.Factors[i].Name) + ":\n\n";
            WriteMarkdownMatrix(text, step.Factors[i].Matrix, step.Notation);
        }
    }
    text += m + ":\n\n";
    WriteMarkdownMatrix(text, row.Matrix, step.Notation);
}

// The task's title as a heading and its statement as a paragraph of each
// format, before the protocol; its result after it, set apart in bold.
std::string LatexTaskHead(const TProtocolTask& task)
{
    std::string text = "\\section*{" + LatexWords(task.Title) + "}\n\n";
    // An empty statement is left out together with its paragraph break.
    if (!task.Statement.empty())
        text += "\\noindent " + LatexWords(task.Statement) + "\n\n";
    return text;
}

std::string LatexTaskEnd(const TProtocolTask& task)
{
    return "\\noindent\\textbf{" + LatexWords(task.Result) + "}\n";
}

std::string MarkdownTaskHead(const TProtocolTask& task)
{
    std::string text = "# " + MarkdownWords(task.Title) + "\n\n";
    if (!task.Statement.empty())
        text += MarkdownWords(task.Statement) + "\n\n";
    return text;
}

std::string MarkdownTaskEnd(const TProtocolTask& task)
{
    return "**" + MarkdownWords(task.Result) + "**\n";
}

}  // namespace

std::string ProtocolLatexText(const THistory& history, TNotation notation,
                              const std::optional<TProtocolTask>& task)
{
    std::string text = task ? LatexTaskHead(*task) : std::string();
    // This text goes out unescaped because it is meant to be LaTeX comments: each line of words
    // starts with a percent sign, and one without it would be typeset as prose.
    text +=
        notation == TNotation::Rows
            ? Say(Word("Words", "% Протокол шагов. Точки — строки: p' = p × M; каждый шаг умножает "
                                "матрицу справа:\n% M_k = M_{k-1} × F_1 × … × F_n. Нужен пакет amsmath.\n\n"))
            : Say(Word("Words",
                       "% Протокол шагов. Точки — столбцы: p' = M · p, читается справа налево; каждая "
                       "матрица —\n% транспонированная матрица окна, каждый шаг умножает матрицу "
                       "слева:\n% M_k = F_n · … · F_1 · M_{k-1}. Нужен пакет amsmath.\n\n"));
    ForEachRow(history, notation, [&text](const TStep& step) { WriteLatexStep(text, step); });
    if (task)
        text += LatexTaskEnd(*task);
    return text;
}

std::string ProtocolMarkdownText(const THistory& history, TNotation notation,
                                 const std::optional<TProtocolTask>& task)
{
    std::string text = task ? MarkdownTaskHead(*task) : std::string();
    // The formula uses the same M and F names with subscripts that WriteMarkdownStep prints for
    // the steps.
    text +=
        notation == TNotation::Rows
            ? Say(Word("Words", "# Протокол шагов\n\nТочки — строки: p' = p × M; каждый шаг умножает "
                                "матрицу справа: Mₖ = Mₖ₋₁ × F₁ × … × Fₙ.\n\n"))
            : Say(Word("Words", "# Протокол шагов\n\nТочки — столбцы: p' = M · p, читается справа налево; "
                                "каждая матрица — транспонированная матрица окна, каждый шаг умножает "
                                "матрицу слева: Mₖ = Fₙ · … · F₁ · Mₖ₋₁.\n\n"));
    ForEachRow(history, notation, [&text](const TStep& step) { WriteMarkdownStep(text, step); });
    if (task)
        text += MarkdownTaskEnd(*task);
    return text;
}
