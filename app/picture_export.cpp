// The picture as an image and as PNG or SVG files.
#include "app/picture_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <stdexcept>

#include "app/figure_painter.h"
#include "app/form1_texts.h"

namespace {

[[noreturn]] void FailToSave(const QString& fileName, const QString& reason, const char* failedText)
{
    throw std::runtime_error(QString::fromUtf8(failedText).arg(fileName, reason).toStdString());
}

QByteArray SvgOf(TFigurePainter& figurePainter, QSize size, int currentVertex, int currentEdge)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("affinelab"));
    QPainter painter(&svg);
    figurePainter.Paint(painter, size, currentVertex, currentEdge);
    painter.end();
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

QImage PictureImage(TFigurePainter& figurePainter, QSize size, int currentVertex, int currentEdge)
{
    // The format of the window's own surface, so the pixels are the same.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    figurePainter.Paint(painter, size, currentVertex, currentEdge);
    return image;
}

void SavePicture(const QString& fileName, TFigurePainter& figurePainter, QSize size, int currentVertex,
                 int currentEdge)
{
    // The picture is made in full first, so a failure to paint it writes nothing.
    const QByteArray bytes = fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
                                 ? SvgOf(figurePainter, size, currentVertex, currentEdge)
                                 : PngOf(PictureImage(figurePainter, size, currentVertex, currentEdge));
    SaveExportFile(fileName, bytes, Texts::SavePictureFailed);
}

void SaveExportFile(const QString& fileName, const QByteArray& bytes, const char* failedText)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        FailToSave(fileName, file.errorString(), failedText);
    if (file.write(bytes) != bytes.size() || !file.commit())
        FailToSave(fileName, file.errorString(), failedText);
}
