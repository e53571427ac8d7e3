#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/model.h"
#include "view/view_fit.h"

// What a click on the picture points at: the fit turned back, and the vertex
// of a table whose pixel lies within a reach of the click.

struct TWorldPoint {
    double X = 0.0;
    double Y = 0.0;
};

// The world point at pixel (px, py): x = (px / K + X0) / Unit and
// y = ((H − py) / K + Y0) / Unit; the origin for a fit of scale 0.
TWorldPoint WorldPointAt(const TViewFit& fit, double px, double py);

// The first count vertices' nearest to pixel (px, py) whose pixel
// (PixelX, PixelY unchecked) lies within reach pixels of it, the first of
// equals; none when no vertex does.
std::optional<std::size_t> VertexNear(const TViewFit& fit, const std::vector<TVertex>& vertices,
                                      std::size_t count, double px, double py, double reach);
