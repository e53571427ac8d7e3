/*
 * Builds the factor list of a step and applies it to the shared CurrentMatrix. PlacedFactors wraps
 * a core in the translations and turns its frame calls for, while the two replacement builders
 * make a list of one. ApplyFactors walks the list from the front, gets each matrix through
 * FactorMatrix, whose std::visit picks the MatrixOf overload for the kind held, and composes or
 * assigns it by role.
 */
#include "transforms/factors.h"

#include <numbers>
#include <stdexcept>

#include "geometry/model.h"
#include "geometry/words.h"
#include "transforms/elementary_matrices.h"

namespace {

TMatrix MatrixOf(const TTranslationFactor& f)
{
    return TranslationMatrix(f.Vector.X, f.Vector.Y);
}

// U must have length 1 for the two senses to cancel: their product has Ux² + Uy² on the diagonal,
// so U = (0, 2) would leave a fourfold scale in the step.
TMatrix MatrixOf(const TAlignmentFactor& f)
{
    return f.Sense == TAlignSense::ToY ? AlignToYMatrix(f.U) : AlignFromYMatrix(f.U);
}

TMatrix MatrixOf(const TScalingFactor& f)
{
    return f.Axis == TAxis::X ? ScaleXMatrix(f.Factor) : ScaleYMatrix(f.Factor);
}

TMatrix MatrixOf(const TShearFactor& f)
{
    return f.Axis == TAxis::X ? ShearXMatrix(f.Amount) : ShearYMatrix(f.Amount);
}

TMatrix MatrixOf(const TReflectionFactor& f)
{
    return f.Mirror == TMirror::YAxis ? NegateXMatrix() : NegateXYMatrix();
}

TMatrix MatrixOf(const TRotationFactor& f)
{
    return RotationMatrix(RotationRadians(f));
}

TMatrix MatrixOf(const TTypedMatrixFactor& f)
{
    return f.Matrix;
}

TMatrix MatrixOf(const TIdentityFactor&)
{
    return IdentityMatrix;
}

}  // namespace

double RotationRadians(const TRotationFactor& rotation)
{
    // For −90 degrees the quotient is −0.5 and the result −π/2.
    return (rotation.Degrees / 180.0) * std::numbers::pi;
}

TMatrix FactorMatrix(const TFactorKind& kind)
{
    return std::visit([](const auto& f) { return MatrixOf(f); }, kind);
}

TMatrix FactorMatrix(const TFactor& factor)
{
    return FactorMatrix(factor.Kind);
}

TFrame StandardFrame()
{
    return TFrame{TFrameKind::Standard, TPoint{0.0, 0.0}, TPoint{0.0, 1.0}};
}

TFrame AboutPointFrame(TPoint centre)
{
    return TFrame{TFrameKind::AboutPoint, centre, TPoint{0.0, 1.0}};
}

TFrame AlongDirectionFrame(TPoint U)
{
    return TFrame{TFrameKind::AlongDirection, TPoint{0.0, 0.0}, U};
}

TFrame AlongEdgeFrame(TPoint A, TPoint U)
{
    return TFrame{TFrameKind::AlongEdge, A, U};
}

const TFactor* TFactorList::Core() const
{
    // The pointer leads into this list's own array, so it must not outlive the list.
    for (const TFactor& f : *this)
        if (f.Role == TFactorRole::Core)
            return &f;
    return nullptr;
}

void TFactorList::Append(TFactorRole role, const TFactorKind& kind)
{
    if (size_ == Capacity)
        throw std::length_error(Say(Word("Words", "Шаг составляется не более чем из пяти матриц")));
    items_[size_++] = TFactor{role, kind};
}

TFactorList PlacedFactors(const TFactorKind& core, const TFrame& frame)
{
    const TTranslationFactor toOrigin{{-frame.Point.X, -frame.Point.Y}};
    const TTranslationFactor back{frame.Point};
    const TAlignmentFactor toY{TAlignSense::ToY, frame.U};
    const TAlignmentFactor fromY{TAlignSense::FromY, frame.U};
    const bool moves = frame.Kind == TFrameKind::AboutPoint || frame.Kind == TFrameKind::AlongEdge;
    const bool turns = frame.Kind == TFrameKind::AlongDirection || frame.Kind == TFrameKind::AlongEdge;

    TFactorList list;
    list.frame_ = frame;
    // Points are row vectors, so the factor appended first acts first. The turn goes about the
    // origin, hence toOrigin precedes toY, and the way back undoes them in reverse: in a frame
    // about (2, 1), that point goes to (0, 0), a rotation leaves it there, and back returns it to
    // (2, 1).
    if (moves)
        list.Append(TFactorRole::Frame, toOrigin);
    if (turns)
        list.Append(TFactorRole::Frame, toY);
    list.Append(TFactorRole::Core, core);
    if (turns)
        list.Append(TFactorRole::Frame, fromY);
    if (moves)
        list.Append(TFactorRole::Frame, back);
    return list;
}

TFactorList IdentityReplacement()
{
    TFactorList list;
    list.Append(TFactorRole::Replacement, TIdentityFactor{});
    return list;
}

TFactorList TypedMatrixReplacement(const TMatrix& matrix)
{
    TFactorList list;
    list.Append(TFactorRole::Replacement, TTypedMatrixFactor{matrix});
    return list;
}

void ApplyFactors(const TFactorList& factors)
{
    const TMatrix before = CurrentMatrix;
    try {
        for (const TFactor& f : factors) {
            // A replacement discards whatever CurrentMatrix held, so it is assigned and not
            // composed.
            if (f.Role == TFactorRole::Replacement)
                CurrentMatrix = FactorMatrix(f);
            else
                Compose(FactorMatrix(f));
        }
    } catch (...) {
        // A step changes the matrix as a whole or not at all, so the picture
        // never shows a half-done change of frame.
        CurrentMatrix = before;
        throw;
    }
}
