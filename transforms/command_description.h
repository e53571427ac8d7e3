#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "geometry/matrix.h"
#include "transforms/frames.h"

// What one press composed, as a small value: the command, its mode and
// amount, the inputs it read, and how it placed its elementary matrix. A plan
// carries it beside its matrices; the window keeps the last one and turns it
// into text only when a tooltip asks for it.

enum class TCommandKind { Translation, Scaling, Shear, Reflection, Rotation };

// The kinds of matrix a press composes, each built from at most two values.
enum class TFactorKind {
    Translation,  // TranslationMatrix(A, B)
    AlignToY,     // AlignToYMatrix(U), U = (A, B)
    AlignFromY,   // AlignFromYMatrix(U), U = (A, B)
    ScaleX,       // ScaleXMatrix(A)
    ScaleY,       // ScaleYMatrix(A)
    ShearX,       // ShearXMatrix(A)
    ShearY,       // ShearYMatrix(A)
    NegateX,      // NegateXMatrix()
    NegateXY,     // NegateXYMatrix()
    Rotation,     // RotationMatrix(A), A the angle in radians
};

// One matrix of a press, by name and values.
struct TFactor {
    TFactorKind Kind = TFactorKind::Translation;
    double A = 0.0;
    double B = 0.0;

    friend bool operator==(const TFactor&, const TFactor&) = default;
};

// The matrix the factor names, built exactly as the commands build it.
TMatrix FactorMatrix(const TFactor& factor);

// The factor in the window's words: "T(−4, 0)", "поворот U к оси Y",
// "поворот от оси Y к U", "масштаб вдоль X ×1.25", "сдвиг вдоль X на 0.1·y",
// "сдвиг вдоль Y на −0.1·x", "отражение x → −x", "отражение (x, y) → (−x, −y)",
// "поворот на 15°". The direction of the two alignments is named U.
std::string FactorText(const TFactor& factor);

// How a press placed its elementary matrix X (the sequences of frames.h).
enum class TFrameKind {
    None,            // composed nothing: a mode outside the group, or reflection in OP with P at the origin
    Standard,        // X alone
    AboutPoint,      // AboutPointSequence(Point, X)
    AlongDirection,  // AlongDirectionSequence(U, X)
    AlongEdge,       // AlongEdgeSequence(Point, U, X)
};

struct TCommandDescription {
    TCommandKind Command = TCommandKind::Translation;
    int Mode = 0;             // the ItemIndex of the command's group
    double Amount = 0.0;      // the step, the factor or the angle in radians; 0 for reflection
    std::int32_t Number = 0;  // the vertex or edge number the mode read; 0 when it read none
    bool ReadP = false;       // whether the mode read point P
    TPoint P;                 // its value, when it did
    TFrameKind Frame = TFrameKind::None;
    TPoint Point;        // AboutPoint: the centre; AlongEdge: the edge's first vertex A
    TPoint U{0.0, 1.0};  // AlongDirection and AlongEdge: the direction
    TFactor X;           // the elementary matrix in standard position

    friend bool operator==(const TCommandDescription&, const TCommandDescription&) = default;
};

// The factors of a press in the order they were composed, in place.
class TFactorList {
public:
    // Throws std::length_error beyond TMatrixSequence::Capacity.
    void Append(const TFactor& factor);
    std::size_t Size() const { return size_; }
    const TFactor& operator[](std::size_t i) const { return items_[i]; }
    const TFactor* begin() const { return items_.data(); }
    const TFactor* end() const { return items_.data() + size_; }

private:
    std::array<TFactor, TMatrixSequence::Capacity> items_{};
    std::size_t size_ = 0;
};

// The factors the description's frame composes, in order: those of the
// sequence functions of frames.h, named.
TFactorList Factors(const TCommandDescription& description);

// The press and its chain of factors, with the values they use:
// "перенос вдоль ребра 3 на +0.2 = T(−4, 0) · поворот U к оси Y · T(0, 0.2) ·
// поворот от оси Y к U · T(4, 0), U = (0, 1)".
std::string CommandText(const TCommandDescription& description);
