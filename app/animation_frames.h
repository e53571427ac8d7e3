#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "app/animation_plan.h"
#include "geometry/model.h"
#include "geometry/point.h"
#include "render/figure_painter.h"
#include "transforms/overlay_legend.h"

// What the window shows besides the history, read from its controls once
// when an animation starts, so that the frames can be painted away from them.
struct TFrameLook {
    QSize PictureSize;     // in pixels of the screen: the picture's size × PixelRatio
    qreal PixelRatio = 1;  // for the caption's text
    int CurrentVertex = 0;
    int CurrentEdge = 0;
    TOverlayItems Items;
    std::optional<TPoint> P;
    QFont CaptionFont;
};

// Paints an animation's frames: the picture of the frame's matrix, as the
// window paints it (the state's own picture, pixel for pixel, for a state),
// with the caption line beneath it. It reads the loaded figure of the model
// and nothing else of it, and may run on any thread while that figure stays.
class TFramePainter {
public:
    explicit TFramePainter(TFrameLook look);

    // The frame's size: the picture with the caption line beneath.
    QSize FrameSize() const;
    int CaptionHeight() const { return captionHeight_; }

    // A FloatingPointError of the frame's figure propagates.
    QImage Paint(const TAnimationFrame& frame, const QString& caption);

private:
    TFrameLook look_;
    int captionHeight_ = 0;
    TFigurePainter painter_;
    std::vector<TVertex> vertices_;
};
