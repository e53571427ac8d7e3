#pragma once

#include <array>
#include <cstddef>
#include <variant>

#include "geometry/matrix.h"
#include "geometry/point.h"

// A step of CurrentMatrix as a list of factors: the one description of what a
// step multiplies in. Each factor is a kind of transformation with its own
// parameters; FactorMatrix derives its matrix and FactorText its words, and
// ApplyFactors composes the list's matrices one Compose each, so the list is
// all that a press, its tooltip, and whatever replays or animates a step need.
//
// A command's plan places its core factor (its own transformation, defined
// about the origin and along the axes) in a frame: the frame factors before
// it carry the command's reference (P, the vertex, the edge) into standard
// position and those after it carry it back. A motion of the step grows the
// core factor from nothing to its full amount and keeps the frame factors
// whole; each kind below says what its amount is.

enum class TAxis { X, Y };

// Moves every point by Vector: TranslationMatrix. Full amount: the vector.
struct TTranslationFactor {
    TPoint Vector;

    friend bool operator==(const TTranslationFactor&, const TTranslationFactor&) = default;
};

// The turn that carries the direction U onto the +Y axis (ToY, AlignToYMatrix)
// or the +Y axis back onto U (FromY, AlignFromYMatrix), built from U's two
// components. Only frames use it.
enum class TAlignSense { ToY, FromY };
struct TAlignmentFactor {
    TAlignSense Sense = TAlignSense::ToY;
    TPoint U{0.0, 1.0};

    friend bool operator==(const TAlignmentFactor&, const TAlignmentFactor&) = default;
};

// Multiplies the coordinate of Axis by Factor, the other one staying:
// ScaleXMatrix or ScaleYMatrix. Full amount: the factor (1 is none).
struct TScalingFactor {
    TAxis Axis = TAxis::Y;
    double Factor = 1.0;

    friend bool operator==(const TScalingFactor&, const TScalingFactor&) = default;
};

// Moves points along Axis in proportion to the other coordinate: along X,
// x' = x + Amount·y (ShearXMatrix); along Y, y' = y + Amount·x (ShearYMatrix).
// Full amount: Amount (0 is none).
struct TShearFactor {
    TAxis Axis = TAxis::Y;
    double Amount = 0.0;

    friend bool operator==(const TShearFactor&, const TShearFactor&) = default;
};

// The mirror in standard position: the Y axis, x → −x (NegateXMatrix), or the
// origin, (x, y) → (−x, −y), a half turn (NegateXYMatrix). A mirror has no
// amount: it is there whole or not at all.
enum class TMirror { YAxis, Origin };
struct TReflectionFactor {
    TMirror Mirror = TMirror::YAxis;

    friend bool operator==(const TReflectionFactor&, const TReflectionFactor&) = default;
};

// A turn about the origin by Degrees, counter-clockwise for a positive angle,
// as the press turns it (the right button's degrees negated). Its matrix is
// RotationMatrix(RotationRadians(...)). Full amount: the angle.
struct TRotationFactor {
    double Degrees = 0.0;

    friend bool operator==(const TRotationFactor&, const TRotationFactor&) = default;
};

// A matrix given as a whole: the one typed into the nine fields.
struct TTypedMatrixFactor {
    TMatrix Matrix = IdentityMatrix;

    friend bool operator==(const TTypedMatrixFactor&, const TTypedMatrixFactor&) = default;
};

// The identity matrix, as "Начальная" sets it.
struct TIdentityFactor {
    friend bool operator==(const TIdentityFactor&, const TIdentityFactor&) = default;
};

using TFactorKind = std::variant<TTranslationFactor, TAlignmentFactor, TScalingFactor, TShearFactor,
                                 TReflectionFactor, TRotationFactor, TTypedMatrixFactor, TIdentityFactor>;

// What a factor is to its step.
enum class TFactorRole {
    Core,         // the command's own transformation, in standard position
    Frame,        // a change of frame before the core, or its inverse after it
    Replacement,  // a matrix that takes the place of CurrentMatrix instead of being composed onto it
};

struct TFactor {
    TFactorRole Role = TFactorRole::Core;
    TFactorKind Kind;

    friend bool operator==(const TFactor&, const TFactor&) = default;
};

// (Degrees / 180) × π, dividing first. RotationRadians of −d is exactly the
// negation of RotationRadians of d: the quotient and the product round alike
// on either side of 0.
double RotationRadians(const TRotationFactor& rotation);

// The factor's matrix, from the builders of elementary_matrices.h.
TMatrix FactorMatrix(const TFactorKind& kind);
TMatrix FactorMatrix(const TFactor& factor);

// Where a plan puts its core factor: the core is defined about the origin and
// along the +Y axis, and the frame moves that origin to Point and turns that
// axis onto U. So the centre of a rotation or of a reflection in a vertex is
// Point, and the mirror line of a reflection runs through Point along U; in
// the standard frame Point is the origin and U is (0, 1).
enum class TFrameKind {
    Standard,        // the core alone
    AboutPoint,      // T(−Point), core, T(Point)
    AlongDirection,  // AlignToY(U), core, AlignFromY(U): through the origin
    AlongEdge,       // T(−Point), AlignToY(U), core, AlignFromY(U), T(Point)
};

struct TFrame {
    TFrameKind Kind = TFrameKind::Standard;
    TPoint Point;
    TPoint U{0.0, 1.0};

    friend bool operator==(const TFrame&, const TFrame&) = default;
};

TFrame StandardFrame();
TFrame AboutPointFrame(TPoint centre);
TFrame AlongDirectionFrame(TPoint U);
TFrame AlongEdgeFrame(TPoint A, TPoint U);

// The factors of one step in the order they are composed, held in place (a
// step has at most five). A list is empty (the step composes nothing), a core
// placed in a frame (PlacedFactors), or one replacement (IdentityReplacement,
// TypedMatrixReplacement); only those functions make one.
class TFactorList {
public:
    static constexpr std::size_t Capacity = 5;

    TFactorList() = default;

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    const TFactor& operator[](std::size_t i) const { return items_[i]; }
    const TFactor* begin() const { return items_.data(); }
    const TFactor* end() const { return items_.data() + size_; }

    // The core factor; null when the list is empty or a replacement.
    const TFactor* Core() const;
    // The frame the core was placed in; Standard when there is no core.
    const TFrame& Frame() const { return frame_; }
    bool IsReplacement() const { return size_ == 1 && items_[0].Role == TFactorRole::Replacement; }

    friend bool operator==(const TFactorList&, const TFactorList&) = default;

    friend TFactorList PlacedFactors(const TFactorKind& core, const TFrame& frame);
    friend TFactorList IdentityReplacement();
    friend TFactorList TypedMatrixReplacement(const TMatrix& matrix);

private:
    void Append(TFactorRole role, const TFactorKind& kind);

    std::array<TFactor, Capacity> items_{};
    std::size_t size_ = 0;
    TFrame frame_;
};

// The core in its frame: the frame factors of TFrameKind in order, with the
// core in the middle. Each translation and alignment of the frame is its own
// factor, even when it is the identity (Point at the origin, U = (0, 1)), so
// the step multiplies exactly these matrices.
TFactorList PlacedFactors(const TFactorKind& core, const TFrame& frame);

// A step that sets CurrentMatrix to the identity, or to a typed matrix.
TFactorList IdentityReplacement();
TFactorList TypedMatrixReplacement(const TMatrix& matrix);

// Composes each factor's matrix into CurrentMatrix with its own Compose, in
// order; the matrices are never multiplied together first, so the accumulated
// matrix is exactly this chain of products. A replacement sets CurrentMatrix
// to its matrix instead. All or nothing: if any Compose fails, CurrentMatrix
// returns to its value before the first one and the error propagates.
void ApplyFactors(const TFactorList& factors);
