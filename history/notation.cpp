/*
 * Rewrites matrices and step factors in row or column notation, leaving the history itself
 * untouched. Columns need two changes made together, transposing the matrices and reversing the
 * factors, because (M × F)ᵀ = Fᵀ × Mᵀ. WrittenStep applies both when it collects a step, and
 * WrittenProduct must be given the same notation, since TWrittenStep doesn't record which one it
 * was built with.
 */
#include "history/notation.h"

#include <algorithm>

#include "transforms/command_description.h"
#include "transforms/factor_text.h"
#include "transforms/prose_number.h"

TMatrix Transposed(const TMatrix& m)
{
    TMatrix t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t(c, r) = m(r, c);
    return t;
}

TMatrix WrittenMatrix(const TMatrix& m, TNotation notation)
{
    return notation == TNotation::Columns ? Transposed(m) : m;
}

std::string WrittenFactorChain(const TFactorList& factors, TNotation notation)
{
    if (notation == TNotation::Rows || factors.Empty())
        return FactorChainText(factors);
    std::string text;
    // The test compares before it decrements, so three factors are visited as 2, 1, 0 and the
    // unsigned index ends the loop in time.
    for (std::size_t i = factors.Size(); i-- > 0;) {
        text += FactorText(factors[i]);
        if (i > 0)
            text += " · ";
    }
    const TFrame& frame = factors.Frame();
    if (frame.Kind == TFrameKind::AlongDirection || frame.Kind == TFrameKind::AlongEdge)
        text += ", U = " + ProsePoint(frame.U.X, frame.U.Y);
    return text;
}

TWrittenStep WrittenStep(const THistory& history, std::size_t state, TNotation notation)
{
    TWrittenStep step;
    // The state must be at least 1: the subtraction is unsigned and would wrap at 0.
    step.Before = WrittenMatrix(history.State(state - 1).Matrix, notation);
    step.After = WrittenMatrix(history.State(state).Matrix, notation);
    const TFactorList& factors = history.State(state).Action.Factors();
    // A replacement gets no factor list, so WrittenProduct gives Before for it, not After.
    if (!factors.IsReplacement())
        for (const TFactor& f : factors)
            step.Factors.push_back({FactorText(f), WrittenMatrix(FactorMatrix(f), notation)});
    if (notation == TNotation::Columns)
        std::reverse(step.Factors.begin(), step.Factors.end());
    return step;
}

TMatrix WrittenProduct(const TWrittenStep& step, TNotation notation)
{
    TMatrix product = step.Before;
    // Columns walk the list from its end, where the reversal put the step's first factor: the list
    // F₂, F₁ gives F₂ × (F₁ × Before).
    if (notation == TNotation::Rows)
        for (const TWrittenFactor& f : step.Factors)
            MultMatrix(product, f.Matrix, product);
    else
        for (std::size_t i = step.Factors.size(); i-- > 0;)
            MultMatrix(step.Factors[i].Matrix, product, product);
    return product;
}

std::string NotationReading(TNotation notation)
{
    return notation == TNotation::Rows ? "p' = p × M, читается слева направо"
                                       : "p' = M · p, читается справа налево";
}
