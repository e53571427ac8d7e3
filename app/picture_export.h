#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class TFigurePainter;

// The picture of the figure view outside the window: an image exactly as the
// surface shows it, and a PNG or SVG file of it.

// The picture of the given size, painted as the surface paints it.
QImage PictureImage(TFigurePainter& painter, QSize size, int currentVertex, int currentEdge);

// Writes the picture to a file: SVG when the name ends in ".svg" (any case),
// PNG otherwise. The SVG draws the same lines, colours and widths. Throws
// std::runtime_error with a message naming the file when it cannot be written.
void SavePicture(const QString& fileName, TFigurePainter& painter, QSize size, int currentVertex,
                 int currentEdge);

// The one way a file leaves the program (the picture, the protocol): the
// bytes, made in full before, replace the file only once all of them are
// written (QSaveFile), so a failure leaves what was there. Any failure throws
// std::runtime_error with failedText, whose %1 is the file's name and %2 the
// reason.
void SaveExportFile(const QString& fileName, const QByteArray& bytes, const char* failedText);
