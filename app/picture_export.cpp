// The picture as an image and as PNG or SVG files.
#include "app/picture_export.h"

#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <exception>
#include <stdexcept>

#include <sys/stat.h>

#include "app/figure_painter.h"
#include "app/form1_texts.h"
#include "app/picture_description.h"
#include "app/save_dialog.h"
#include "app/translated_text.h"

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

[[noreturn]] void FailToSave(const QString& fileName, const QString& reason,
                             const char* failedText = Texts::SavePictureFailed)
{
    throw std::runtime_error(Tr(failedText).arg(fileName, reason).toStdString());
}

// The format the name's extension asks for; any other extension is refused.
TPictureFormat FormatOf(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    if (extension.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return TPictureFormat::Svg;
    if (extension.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        return TPictureFormat::Png;
    FailToSave(fileName, Tr(Texts::PictureFormatUnknown));
}

// Refuses a name that is already taken by anything but a plain file, as seen
// through symbolic links: QSaveFile would rename its new file over it, and a
// device or a pipe would be replaced by a picture.
void RefuseAllButPlainFiles(const QString& fileName, const char* failedText)
{
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return;  // nothing there yet, or what cannot be looked at: QSaveFile says why
    const char* reason = Texts::TargetIsSpecial;
    if (S_ISDIR(info.st_mode))
        reason = Texts::TargetIsFolder;
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        reason = Texts::TargetIsDevice;
    else if (S_ISFIFO(info.st_mode))
        reason = Texts::TargetIsPipe;
    else if (S_ISSOCK(info.st_mode))
        reason = Texts::TargetIsSocket;
    FailToSave(fileName, Tr(reason), failedText);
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
        FailToSave(fileName, writer.errorString());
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
    SaveExportFile(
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
                FailToSave(fileName, QString::fromUtf8(error.what()));
            }
            if (format == TPictureFormat::Png)
                bytes = PngOf(image, fileName);
            return bytes;
        },
        Texts::SavePictureFailed);
}

void SaveExportFile(const QString& fileName, const std::function<QByteArray()>& makeBytes,
                    const char* failedText)
{
    // Refused before the bytes are made, which may take a while (a large SVG).
    RefuseAllButPlainFiles(fileName, failedText);
    // Made in full first, so a failure to make them writes nothing; QSaveFile
    // then replaces the file only once all of them are written.
    const QByteArray bytes = makeBytes();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        FailToSave(fileName, file.errorString(), failedText);
    if (file.write(bytes) != bytes.size() || !file.commit())
        FailToSave(fileName, file.errorString(), failedText);
    RememberSavedFile(fileName);
}
