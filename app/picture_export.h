#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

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

// Writes the picture to the file. The extension decides the format, in any
// case: ".svg" draws the same lines, colours and widths as vectors, ".png" is
// the image; any other extension is refused, and a name whose last part has
// none gets ".png", as the save dialog gives it by default. A name taken
// by anything but a plain file (a folder, a device, a named pipe, a socket) is
// refused and left as it is (SaveFile, app/saved_file.h); a symbolic link to a plain file is written
// through. Every failure, refusals included, throws std::runtime_error with a
// message naming the file and the reason, and a refusal writes nothing.
// The picture is described by describe only once the name is accepted, so
// that a picture that cannot be described is a failure to save it too.
void SavePicture(const QString& fileName, TFigurePainter& painter,
                 const std::function<TPictureDescription()>& describe);
