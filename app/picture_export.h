#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class TFigurePainter;
struct TOverlayDescription;

// The picture of the figure view outside the window: an image exactly as the
// surface shows it, and a PNG or SVG file of it.

// The picture of the given size, painted as the surface paints it, with the
// overlays beneath the figures when given.
QImage PictureImage(TFigurePainter& painter, QSize size, int currentVertex, int currentEdge,
                    const TOverlayDescription* overlays = nullptr);

// Writes the picture to the file. The extension decides the format, in any
// case: ".svg" draws the same lines, colours and widths as vectors, ".png" is
// the image; any other extension is refused, and a name whose last part has
// none gets ".png", as the save dialog gives it by default. A name taken
// by anything but a plain file (a folder, a device, a named pipe, a socket) is
// refused and left as it is; a symbolic link to a plain file is written
// through. Every failure, refusals included, throws std::runtime_error with a
// message naming the file and the reason, and a refusal writes nothing.
void SavePicture(const QString& fileName, TFigurePainter& painter, QSize size, int currentVertex,
                 int currentEdge, const TOverlayDescription* overlays = nullptr);

// The one way a file leaves the program (the picture, the protocol): a name
// taken by anything but a plain file is refused as above, and the bytes, made
// in full before, replace the file only once all of them are written
// (QSaveFile), so a failure leaves what was there. Any failure throws
// std::runtime_error with failedText, whose %1 is the file's name and %2 the
// reason.
void SaveExportFile(const QString& fileName, const QByteArray& bytes, const char* failedText);
