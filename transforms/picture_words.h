#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "geometry/matrix.h"
#include "geometry/model.h"

// What the picture shows, in words, for screen readers and for the picture's
// tooltip: both figures' vertex and edge counts, the current edge and vertex,
// and the matrix in words.

struct TPictureFacts {
    // Of each figure: the red one is the black one transformed, so both have
    // as many vertices and edges.
    std::int64_t VertexCount = 0;
    std::int64_t EdgeCount = 0;
    // The numbers in the vertex and edge fields, and what they name when they
    // name a vertex or an edge of the figure: the transformed vertex where
    // the green ring is, the current edge's two vertex numbers.
    std::int64_t CurrentVertex = 0;
    std::optional<TVertex> CurrentVertexAt;
    std::int64_t CurrentEdge = 0;
    std::optional<TEdge> CurrentEdgeEnds;
    TMatrix Matrix;
};

// The facts as the model and the two fields give them; a number that names
// no vertex or edge of the figure leaves its part empty.
TPictureFacts PictureFactsOf(std::int64_t currentVertex, std::int64_t currentEdge);

// UTF-8 lines separated by "\n": the figures, the current edge, the current
// vertex (coordinates as the table shows them), then "Матрица:" and the
// matrix in words (MatrixDescriptionText).
std::string PictureWordsText(const TPictureFacts& facts);

// "1 вершина", "3 вершины", "5 вершин", "21 ребро", "12 рёбер": a count with
// the Russian noun in the form the number asks for.
std::string CountText(std::int64_t count, const char* one, const char* few, const char* many);

// A figure's count of vertices and of edges in the language chosen: in
// Russian CountText's, in another its translation's plural forms.
std::string VertexCountText(std::int64_t count);
std::string EdgeCountText(std::int64_t count);
