#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;
class TFigurePainter;
struct TPictureDescription;

// The picture of the figure view outside the window: an image exactly as the
// surface shows it, and a PNG or SVG file of it.

// The picture, painted as the surface paints it, in an image of its size.
QImage PictureImage(TFigurePainter& painter, const TPictureDescription& picture);

// Writes the picture as SVG to the device: every distinct line of both
// figures as a vector line, in table order, whatever the figure's size, with
// the busy cursor shown meanwhile.
void WriteSvgPicture(QIODevice& device, TFigurePainter& painter, const TPictureDescription& picture);

// Writes the picture to a file: SVG when the name ends in ".svg" (any case),
// PNG otherwise. The SVG draws the same lines, colours and widths. Throws
// std::runtime_error with a message naming the file when it cannot be written.
void SavePicture(const QString& fileName, TFigurePainter& painter, const TPictureDescription& picture);
