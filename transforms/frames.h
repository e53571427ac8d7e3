#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "geometry/matrix.h"

// The change-of-frame pieces that the five commands share. A command's
// elementary matrix is defined about the origin or along the +Y axis; to make it
// act about a point or along a direction, the command composes a change of frame
// before it and the inverse change after it, one Compose per matrix.

// A point or a direction in the plane. A direction has length 1, or is the
// default (0, 1).
struct TPoint {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The current edge as the commands use it: its first vertex A and the unit
// direction U from A towards its second vertex.
struct TEdgeFrame {
    TPoint A;
    TPoint U{0.0, 1.0};

    friend bool operator==(const TEdgeFrame&, const TEdgeFrame&) = default;
};

// The matrices of one press, in the order they are composed. The longest
// sequence of any command has five matrices, so it lives in place, without
// allocation.
class TMatrixSequence {
public:
    static constexpr std::size_t Capacity = 5;

    TMatrixSequence() = default;
    TMatrixSequence(std::initializer_list<TMatrix> matrices);

    // Throws std::length_error beyond Capacity.
    void Append(const TMatrix& matrix);

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    const TMatrix& operator[](std::size_t i) const { return items_[i]; }
    const TMatrix* begin() const { return items_.data(); }
    const TMatrix* end() const { return items_.data() + size_; }

    friend bool operator==(const TMatrixSequence& a, const TMatrixSequence& b);

private:
    std::array<TMatrix, Capacity> items_{};
    std::size_t size_ = 0;
};

// Builders: each starts from IdentityMatrix and overwrites only the cells named.
// [[1, 0, 0], [0, 1, 0], [Dx, Dy, 1]]: moves every point by (Dx, Dy).
TMatrix TranslationMatrix(double Dx, double Dy);
// [[Uy, Ux, 0], [−Ux, Uy, 0], [0, 0, 1]]: the rotation that carries U onto (0, 1).
TMatrix AlignToYMatrix(TPoint U);
// [[Uy, −Ux, 0], [Ux, Uy, 0], [0, 0, 1]]: its inverse, carrying (0, 1) back onto U.
TMatrix AlignFromYMatrix(TPoint U);

// The unit direction from the origin towards P; (0, 1) when P is exactly the
// origin. The length is formed without overflow or underflow on the way; only a
// length beyond the largest double is the floating-point overflow.
TPoint OPDirection(TPoint P);

// X and Y of vertex number k (counted from 1) in CurrentVertices, the figure as
// the last UpdateAll left it. A number outside 1..VertexCount throws
// std::runtime_error "Vertex <k> is not in the figure".
TPoint VertexPoint(std::int32_t k);

// Edge number e (counted from 1): its first vertex A and the unit direction U
// from A towards its second vertex, both from CurrentVertices; U is (0, 1) when
// the two vertices coincide. An edge number outside 1..EdgeCount throws
// "Edge <e> is not in the figure"; an edge naming a vertex outside the figure
// throws the vertex message.
TEdgeFrame EdgeDirection(std::int32_t e);

// The three frame sequences, as the command plans hand them to ComposeSequence:
// TranslationMatrix(−Cx, −Cy), X, TranslationMatrix(Cx, Cy): X about C.
TMatrixSequence AboutPointSequence(TPoint C, const TMatrix& X);
// AlignToYMatrix(U), X, AlignFromYMatrix(U): X along U through the origin.
TMatrixSequence AlongDirectionSequence(TPoint U, const TMatrix& X);
// TranslationMatrix(−Ax, −Ay), AlignToYMatrix(U), X, AlignFromYMatrix(U),
// TranslationMatrix(Ax, Ay): X along U through A.
TMatrixSequence AlongEdgeSequence(TPoint A, TPoint U, const TMatrix& X);

// Composes each matrix of the sequence into CurrentMatrix with its own Compose,
// in order; the matrices are never multiplied together first, so the
// accumulated matrix is exactly this chain of products. All or nothing: if any
// Compose fails, CurrentMatrix returns to its value before the first one and
// the error propagates.
void ComposeSequence(const TMatrixSequence& matrices);
