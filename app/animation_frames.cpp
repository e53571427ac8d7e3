#include "app/animation_frames.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <utility>

#include "app/picture_export.h"
#include "app/picture_overlays.h"
#include "render/picture_description.h"

namespace {

// The caption's margin around its line, in the window's units.
constexpr int CaptionMargin = 4;

}  // namespace

TFramePainter::TFramePainter(TFrameLook look) : look_(std::move(look))
{
    const QFontMetrics metrics(look_.CaptionFont);
    captionHeight_ = static_cast<int>(std::ceil((metrics.height() + 2 * CaptionMargin) * look_.PixelRatio));
}

QSize TFramePainter::FrameSize() const
{
    return {look_.PictureSize.width(), look_.PictureSize.height() + captionHeight_};
}

QImage TFramePainter::Paint(const TAnimationFrame& frame, const QString& caption)
{
    // The red figure as the window's frames make it, from the loaded figure
    // alone: a state's matrix gives CurrentVertices to the bit.
    vertices_.resize(SourceVertices.size());
    ApplyMatrix(SourceVertices, frame.Matrix, vertices_);
    TPictureDescription picture = WithOverlays(
        DescribePicture(look_.PictureSize, look_.CurrentVertex, look_.CurrentEdge, std::move(vertices_)),
        frame.Matrix, look_.Items, look_.P);
    const QImage shown = PictureImage(painter_, picture);
    vertices_ = std::move(picture.OwnTransformed);

    QImage image(FrameSize(), QImage::Format_ARGB32_Premultiplied);
    // The picture's rows as they are, so that its pixels are the saved picture's.
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(image.scanLine(y), shown.constScanLine(y),
                    static_cast<std::size_t>(shown.bytesPerLine()));

    QImage line(image.width(), captionHeight_, QImage::Format_ARGB32_Premultiplied);
    line.setDevicePixelRatio(look_.PixelRatio);
    line.fill(Qt::white);
    {
        QPainter painter(&line);
        painter.setFont(look_.CaptionFont);
        painter.setPen(Qt::black);
        const QRectF area = QRectF(QPointF(0, 0), line.deviceIndependentSize())
                                .adjusted(CaptionMargin, CaptionMargin, -CaptionMargin, -CaptionMargin);
        const QString text = QFontMetrics(look_.CaptionFont)
                                 .elidedText(caption, Qt::ElideRight, static_cast<int>(area.width()));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    for (int y = 0; y < captionHeight_; ++y)
        std::memcpy(image.scanLine(shown.height() + y), line.constScanLine(y),
                    static_cast<std::size_t>(line.bytesPerLine()));
    return image;
}
