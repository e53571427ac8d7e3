// The picture as an image and as PNG or SVG files.
#include "app/picture_export.h"

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <stdexcept>

#include "app/figure_painter.h"
#include "app/form1_texts.h"

namespace {

[[noreturn]] void FailToSave(const QString& fileName, const QString& reason)
{
    throw std::runtime_error(QString::fromUtf8(Texts::SavePictureFailed).arg(fileName, reason).toStdString());
}

// The busy cursor for as long as it lives.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

QByteArray SvgOf(TFigurePainter& figurePainter, const TPictureDescription& picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteSvgPicture(buffer, figurePainter, picture);
    return buffer.data();
}

QByteArray PngOf(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

}  // namespace

void WriteSvgPicture(QIODevice& device, TFigurePainter& figurePainter, const TPictureDescription& picture)
{
    // Every distinct line of a large figure is written, which takes a while.
    const TBusyCursor busy;
    const QSize size = picture.Size;
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("affinelab"));
    QPainter painter(&svg);
    figurePainter.Paint(painter, picture);
    painter.end();
}

QImage PictureImage(TFigurePainter& figurePainter, const TPictureDescription& picture)
{
    // The format of the window's own surface, so the pixels are the same.
    QImage image(picture.Size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    figurePainter.Paint(painter, picture);
    return image;
}

void SavePicture(const QString& fileName, TFigurePainter& figurePainter, const TPictureDescription& picture)
{
    // The picture is made in full first, so a failure to paint it writes nothing;
    // QSaveFile then replaces the file only once all of it is written.
    const QByteArray bytes = fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
                                 ? SvgOf(figurePainter, picture)
                                 : PngOf(PictureImage(figurePainter, picture));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        FailToSave(fileName, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        FailToSave(fileName, file.errorString());
}
