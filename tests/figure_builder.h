#pragma once

// Figures for the tests, from plain coordinates: every vertex with W = 1, as a
// figure file gives it, and the counts those of the tables.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "geometry/model.h"

inline std::vector<TVertex> Points(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<TVertex> vertices;
    vertices.reserve(xy.size());
    for (const auto& [x, y] : xy)
        vertices.push_back({x, y, 1.0});
    return vertices;
}

// The same from anything with X and Y (points of the frames, say).
template <typename Points>
std::vector<TVertex> PointsOf(const Points& points)
{
    std::vector<TVertex> vertices;
    vertices.reserve(points.size());
    for (const auto& p : points)
        vertices.push_back({p.X, p.Y, 1.0});
    return vertices;
}

inline TFigure FigureOf(std::vector<TVertex> vertices, std::vector<TEdge> edges = {})
{
    const auto vertexCount = static_cast<std::int32_t>(vertices.size());
    const auto edgeCount = static_cast<std::int32_t>(edges.size());
    return {vertexCount, std::move(vertices), edgeCount, std::move(edges)};
}
