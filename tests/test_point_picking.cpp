// A click on the picture: the fit turned back, and the vertex within reach.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "view/point_picking.h"
#include "view/view_fit.h"

namespace {

// Checks the way from a click back to the figure: a pixel is turned into a world point by
// inverting the fit, and a vertex is picked by its distance in pixels. Each test builds its fit
// with FitView, then takes vertex pixels from PixelX and PixelY of that same fit, so no expected
// pixel is written by hand. The picker answers with an optional zero-based index.
TEST(PointPicking, TheWorldPointOfAPixelIsTheFitTurnedBack)
{
    const std::vector<TVertex> source = {{-3, -1, 1}, {5, 2, 1}, {0.25, 7, 1}};
    const std::vector<TVertex> current = {{1, 1, 1}, {2, -4, 1}, {-6, 0.5, 1}};
    for (const auto& [width, height] : {std::pair{679, 488}, std::pair{300, 900}, std::pair{1, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " × " + std::to_string(height));
        const TViewFit fit = FitView(current, source, 3, width, height);
        for (const TVertex& v : source) {
            const TWorldPoint back = WorldPointAt(fit, fit.PixelX(v.X), fit.PixelY(v.Y));
            EXPECT_NEAR(back.X, v.X, 1e-12);
            EXPECT_NEAR(back.Y, v.Y, 1e-12);
        }
        // Up on the surface is up in the world; right is right.
        const TWorldPoint topLeft = WorldPointAt(fit, 0, 0);
        const TWorldPoint bottomRight = WorldPointAt(fit, width, height);
        EXPECT_LT(topLeft.X, bottomRight.X);
        EXPECT_GT(topLeft.Y, bottomRight.Y);
    }
}

TEST(PointPicking, AVertexIsFoundWithinSixPixelsOnly)
{
    const std::vector<TVertex> source = {{0, 0, 1}, {10, 0, 1}, {10, 10, 1}};
    const TViewFit fit = FitView(source, source, 3, 600, 600);
    const double x = fit.PixelX(10), y = fit.PixelY(0);
    struct TCase {
        const char* Name;
        double Dx, Dy;
        bool Found;
    };
    // Distance is straight-line and the limit is inclusive: offset (3, -4) gives the root of 9 +
    // 16 = 5, and exactly 6 is still found, while (5, 5) misses at 7.07 though neither part alone
    // passes 6.
    const TCase cases[] = {
        {"on it", 0, 0, true},
        {"6 px to the right", 6, 0, true},
        {"3, 4 away: 5 px", 3, -4, true},
        {"6.01 px up", 0, -6.01, false},
        {"5, 5 away: 7.07 px", 5, 5, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto found = VertexNear(fit, source, source.size(), x + c.Dx, y + c.Dy, 6.0);
        EXPECT_EQ(found.has_value(), c.Found);
        if (c.Found) {
            EXPECT_EQ(*found, 1u);
        }
    }
    // Of two within reach, the nearer.
    const std::vector<TVertex> close = {{0, 0, 1}, {0.05, 0, 1}, {10, 10, 1}};
    const TViewFit tight = FitView(close, close, 3, 100, 100);
    // The click lies 0.1 px left of vertex 1 with vertex 0 also in reach, so a search stopping at
    // its first hit would return 0.
    const auto nearer = VertexNear(tight, close, 3, tight.PixelX(0.05) - 0.1, tight.PixelY(0), 6.0);
    ASSERT_TRUE(nearer.has_value());
    EXPECT_EQ(*nearer, 1u);
}

}  // namespace
