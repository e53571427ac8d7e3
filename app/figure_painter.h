#pragma once

#include <QBrush>
#include <QLineF>
#include <QPen>
#include <QSize>

#include <cstddef>
#include <vector>

class QPainter;

// Paints the figure view from the model onto any painter: a white background,
// the blue axes, the loaded figure in black (1 pixel), the transformed figure in
// red (2 pixels) with the current edge in purple, and the current vertex as a
// green ring filled white. Both figures are fitted afresh on every paint (see
// FitView); ScreenVertices holds the loaded figure's pixel positions while its
// edges are drawn and the transformed figure's afterwards.
//
// Drawing is aliased and every position is rounded half to even when it is
// drawn, so pictures are exact to the pixel. Consecutive edges of one colour go
// to the painter in one call, from a buffer that keeps its capacity between
// paints, so that large figures paint quickly.
class TFigurePainter {
public:
    TFigurePainter();

    // Paints the whole surface of the given size. currentVertex and currentEdge
    // count from 1; a number that names no vertex draws no marker, one that
    // names no edge marks none. An edge naming a vertex outside the figure is
    // not drawn. Errors of the arithmetic (FloatingPointError) end the picture
    // where they arise and propagate; what was drawn before stays drawn.
    void Paint(QPainter& painter, QSize size, int currentVertex, int currentEdge);

private:
    // Draws edges [begin, end) from ScreenVertices in one colour.
    void DrawEdges(QPainter& painter, const QPen& pen, std::size_t begin, std::size_t end,
                   std::size_t vertexCount, QSize size);
    void FlushLines(QPainter& painter);

    std::vector<QLineF> lines_;
    QPen axisPen_;
    QPen loadedPen_;
    QPen transformedPen_;
    QPen currentEdgePen_;
    QPen markerPen_;
    QBrush markerBrush_;
};
