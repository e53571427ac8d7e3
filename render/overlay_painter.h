#pragma once

class QPainter;
struct TOverlayDescription;

// Draws what the picture shows on request (overlay_description.h) onto any
// painter, beneath what comes after it: the shaded shapes, the lines, the
// arrows, the marks, the texts, then the legend. The painter's state is
// left as it was.
void PaintOverlays(QPainter& painter, const TOverlayDescription& overlays);
