#pragma once

#include <optional>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "render/picture_description.h"
#include "transforms/overlay_legend.h"

// The overlays of the items given, of the given matrix (CurrentMatrix, or a
// frame's), added to a picture of its red figure; P is left out when none.
// Reads no control, so a picture made away from the window (an animation's
// frame) gets the overlays the window's picture gets.
TPictureDescription WithOverlays(TPictureDescription picture, const TMatrix& matrix,
                                 const TOverlayItems& items, std::optional<TPoint> P);
