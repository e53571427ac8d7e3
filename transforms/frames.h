#pragma once

#include <cstdint>

#include "geometry/point.h"

// The readers of a command's reference: the direction of the line OP, the
// current vertex and the current edge, each read afresh at every press. A
// command places its core factor in the frame they give (transforms/factors.h).

// The current edge as the commands use it: its first vertex A and the unit
// direction U from A towards its second vertex.
struct TEdgeFrame {
    TPoint A;
    TPoint U{0.0, 1.0};

    friend bool operator==(const TEdgeFrame&, const TEdgeFrame&) = default;
};

// The unit direction from the origin towards P; (0, 1) when P is exactly the
// origin. The length is formed without overflow or underflow on the way; only a
// length beyond the largest double is the floating-point overflow.
TPoint OPDirection(TPoint P);

// X and Y of vertex number k (counted from 1) in CurrentVertices, the figure as
// the last UpdateAll left it. A number outside 1..VertexCount throws
// std::runtime_error "В фигуре нет вершины <k>".
TPoint VertexPoint(std::int32_t k);

// Edge number e (counted from 1): its first vertex A and the unit direction U
// from A towards its second vertex, both from CurrentVertices; U is (0, 1) when
// the two vertices coincide. An edge number outside 1..EdgeCount throws
// "В фигуре нет ребра <e>"; an edge naming a vertex outside the figure
// throws the vertex message.
TEdgeFrame EdgeDirection(std::int32_t e);
