#pragma once

#include <QBrush>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "view/view_fit.h"

class QPainter;
struct TOverlayDescription;

// How much work the painter hands out at a time, and from what size it draws
// through its layers. The window uses the defaults; the tests lower them, so
// that small figures take the paths of large ones.
struct TPaintTuning {
    std::size_t LayeredFromEdges = 4096;  // fewer edges go straight to the painter
    std::size_t EdgesPerTask = 4096;      // the fewest edges handed to a thread at once
    std::size_t VerticesPerTask = 8192;   // the fewest vertices handed to a thread at once
};

// Paints the figure view from the model onto any painter: a white background,
// the blue axes, the loaded figure in black (1 pixel), the transformed figure in
// red (2 pixels) with the current edge in purple, and the current vertex as a
// green ring filled white. Both figures are fitted afresh on every paint (see
// FitView); afterwards ScreenVertices holds the transformed figure's pixel
// positions.
//
// Drawing is aliased and every position is rounded half to even when it is
// drawn, so pictures are exact to the pixel. Edges of one colour are drawn
// with one opaque pen, so a run of them paints the union of their lines'
// pixels, whatever their order: Paint strokes each distinct line once, skips
// a line whose pixels the run has already covered, and splits the work of
// large figures over Qt's thread pool, each thread drawing into a layer of
// its own that the run's colour then fills in. The picture is the one that
// stroking every edge in table order gives (PaintEdgeByEdge).
class TFigurePainter {
public:
    explicit TFigurePainter(TPaintTuning tuning = {});
    ~TFigurePainter();
    TFigurePainter(const TFigurePainter&) = delete;
    TFigurePainter& operator=(const TFigurePainter&) = delete;

    // Paints the whole surface of the given size. currentVertex and currentEdge
    // count from 1; a number that names no vertex draws no marker, one that
    // names no edge marks none. An edge naming a vertex outside the figure is
    // not drawn. Errors of the arithmetic (FloatingPointError) end the picture
    // where they arise and propagate; what was drawn before stays drawn.
    // overlays, when given, are drawn first on the background, beneath the
    // axes and the figures.
    void Paint(QPainter& painter, QSize size, int currentVertex, int currentEdge,
               const TOverlayDescription* overlays = nullptr);

    // The same picture the plain way: every edge stroked on its own, in table
    // order, straight onto the painter. The measure that Paint is held to.
    void PaintEdgeByEdge(QPainter& painter, QSize size, int currentVertex, int currentEdge);

    // Rounded pixel position of a vertex; every vertex lies on the surface,
    // so 16 bits hold it, and the tables stay small in the cache.
    struct TPixel {
        std::int16_t X = 0;
        std::int16_t Y = 0;
    };

private:
    struct TRun;
    class TLineFilter;
    class TCoverage;
    class TTask;
    class TPicture;

    void PaintWith(QPainter& target, QSize size, int currentVertex, int currentEdge, bool edgeByEdge,
                   const TOverlayDescription* overlays);
    TViewFit Fit(int width, int height);
    void DrawEdgesOneByOne(QPainter& painter, const TViewFit& fit, std::size_t vertexCount,
                           std::size_t edgeCount, int currentEdge, QSize size);
    void DrawFigures(QPainter& painter, TPicture& picture, const TViewFit& fit, std::size_t vertexCount,
                     std::size_t edgeCount, int currentEdge, QSize size);
    void DrawRunsStraight(QPainter& painter, const std::vector<TRun>& runs, const QRect& reach,
                          bool reversible);
    void DrawRunsLayered(QPainter& painter, const std::vector<TRun>& runs, const QRect& reach);

    TPaintTuning tuning_;
    QPen axisPen_;
    QPen loadedPen_;
    QPen transformedPen_;
    QPen currentEdgePen_;
    QPen markerPen_;
    QBrush markerBrush_;

    // Kept between paints, so that a repaint of the same figure allocates nothing.
    std::vector<TPixel> loadedPixels_;
    std::vector<TPixel> transformedPixels_;
    std::unique_ptr<TLineFilter> straightFilter_;
    std::vector<QLineF> straightLines_;
    QImage picture_;
    std::vector<std::unique_ptr<TTask>> tasks_;
    std::vector<std::unique_ptr<TCoverage>> coverage_;
};
