/*
 * Gathers from a finished picture description the parts that overlays depend on, describes the
 * overlays from them and the matrix's geometry, and returns the picture with its Overlays
 * replaced.
 */
#include "app/picture_overlays.h"

#include <QPoint>

#include <utility>

#include "render/overlay_description.h"

TPictureDescription WithOverlays(TPictureDescription picture, const TMatrix& matrix,
                                 const TOverlayItems& items, std::optional<TPoint> P)
{
    // With no item chosen the picture goes back as it came, its Overlays included.
    if (!items.Any())
        return picture;
    TOverlayScene scene;
    scene.Size = picture.Size;
    scene.Fit = picture.Fit;
    scene.Loaded = picture.Loaded.Vertices;
    scene.Transformed = picture.Transformed.Vertices;
    scene.Edges = picture.Transformed.Edges;
    if (!picture.Target.Edges.empty())
        scene.Target = picture.Target.Vertices;
    scene.AxisRow = picture.AxisRow;
    scene.AxisColumn = picture.AxisColumn;
    if (picture.CurrentEdge)
        scene.CurrentEdge = picture.CurrentEdge->Index;
    // The casts drop any fraction: 12.9 becomes 12.
    if (picture.CurrentVertex)
        scene.CurrentVertex =
            QPoint(static_cast<int>(picture.CurrentVertex->X), static_cast<int>(picture.CurrentVertex->Y));
    picture.Overlays = DescribeOverlays(scene, OverlayGeometry(matrix, items, P));
    return picture;
}
