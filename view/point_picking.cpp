/*
 * Both functions work through the fit that placed the figures: one inverts it, the other compares
 * vertices with the click in pixels.
 */
#include "view/point_picking.h"

#include <cmath>

TWorldPoint WorldPointAt(const TViewFit& fit, double px, double py)
{
    // A surface without width or height gives K = 0, which cannot be inverted.
    if (fit.K == 0.0 || fit.Unit == 0.0)
        return {};
    return {(px / fit.K + fit.X0) / fit.Unit, ((fit.H - py) / fit.K + fit.Y0) / fit.Unit};
}

std::optional<std::size_t> VertexNear(const TViewFit& fit, const std::vector<TVertex>& vertices,
                                      std::size_t count, double px, double py, double reach)
{
    std::optional<std::size_t> nearest;
    double best = reach;
    for (std::size_t i = 0; i < count && i < vertices.size(); ++i) {
        const double distance =
            std::hypot(fit.UncheckedPixelX(vertices[i].X) - px, fit.UncheckedPixelY(vertices[i].Y) - py);
        // With reach 5, distances 5, 3, 3 give index 1: the reach itself counts, later ties lose.
        // A NaN distance fails the first test.
        if (distance <= best && (!nearest || distance < best)) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}
