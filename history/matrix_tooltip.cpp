/*
 * Stacks tooltip lines: the exact cell value goes above the shared matrix description, and the
 * last action's line is added only when it has text.
 */
#include "history/matrix_tooltip.h"

#include "geometry/format_number.h"
#include "transforms/matrix_description.h"

std::string MatrixTooltipText(const TMatrix& M, const TLastAction& last)
{
    std::string text = MatrixDescriptionText(M);
    const std::string action = last.Text();
    if (!action.empty())
        text += "\n" + action;
    return text;
}

std::string MatrixFieldTooltipText(const TMatrix& M, int r, int c, const TLastAction& last)
{
    return ExactNumberText(M(r, c)) + "\n" + MatrixTooltipText(M, last);
}
