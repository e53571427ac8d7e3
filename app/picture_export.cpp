// The picture as an image and as PNG or SVG files.
#include "app/picture_export.h"

#include <QBuffer>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <exception>

#include "app/form1_texts.h"
#include "app/saved_file.h"
#include "app/translated_text.h"
#include "render/figure_painter.h"
#include "render/picture_description.h"

namespace {

enum class TPictureFormat { Png, Svg };

// The name a picture is saved under: a name whose last part has no extension
// gets ".png"; any other name, or a folder's, is kept as it is.
QString PictureFileName(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (file.fileName().isEmpty() || file.fileName().contains(u'.') || file.isDir())
        return fileName;
    return fileName + QStringLiteral(".png");
}

[[noreturn]] void FailToSavePicture(const QString& fileName, const QString& reason)
{
    FailToSave(fileName, reason, Texts::SavePictureFailed);
}

// The format the name's extension asks for; any other extension is refused.
TPictureFormat FormatOf(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    if (extension.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return TPictureFormat::Svg;
    if (extension.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        return TPictureFormat::Png;
    FailToSavePicture(fileName, Tr(Texts::PictureFormatUnknown));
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

QByteArray PngOf(const QImage& image, const QString& fileName)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        FailToSavePicture(fileName, writer.errorString());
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

void SavePicture(const QString& chosenName, TFigurePainter& figurePainter,
                 const std::function<TPictureDescription()>& describe)
{
    const QString fileName = PictureFileName(chosenName);
    SaveFile(
        fileName,
        [&] {
            const TPictureFormat format = FormatOf(fileName);
            QByteArray bytes;
            QImage image;
            try {
                const TPictureDescription picture = describe();
                if (format == TPictureFormat::Svg)
                    bytes = SvgOf(figurePainter, picture);
                else
                    image = PictureImage(figurePainter, picture);
            } catch (const std::exception& error) {
                FailToSavePicture(fileName, QString::fromUtf8(error.what()));
            }
            if (format == TPictureFormat::Png)
                bytes = PngOf(image, fileName);
            return bytes;
        },
        Texts::SavePictureFailed);
}
