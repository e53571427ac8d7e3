#include "lesson/lesson_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string>

#include "history/lesson_replay.h"
#include "lesson/lesson_json.h"

namespace {

constexpr char OpenFailed[] = QT_TRANSLATE_NOOP("Texts", "Не удалось открыть урок «%1»: %2");

// A refusal in the window's language, as the window's own texts are said.
QString Said(const char* source)
{
    return QCoreApplication::translate("Texts", source);
}

[[noreturn]] void Refuse(const QString& fileName, const QString& reason)
{
    throw std::runtime_error(Said(OpenFailed).arg(fileName, reason).toStdString());
}

QByteArray LessonBytes(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "файл не найден")));
    if (info.isDir())
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "это папка, а не файл")));
    if (!info.isFile())
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "это не обычный файл")));
    if (info.size() > MaxLessonBytes)
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "в файле %1 байт, а урок занимает не больше %2"))
                             .arg(info.size())
                             .arg(MaxLessonBytes));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(fileName, file.errorString());
    // Read no further than the limit, should the file have grown meanwhile.
    QByteArray bytes = file.read(MaxLessonBytes + 1);
    if (file.error() != QFileDevice::NoError)
        Refuse(fileName, file.errorString());
    if (bytes.size() > MaxLessonBytes)
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "файл длиннее %1 байт")).arg(MaxLessonBytes));
    return bytes;
}

}  // namespace

bool IsLessonFile(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".affinelab"), Qt::CaseInsensitive);
}

TOpenedLesson OpenLesson(const QString& fileName)
{
    const QByteArray bytes = LessonBytes(fileName);
    try {
        const TLesson lesson = ParseLesson(bytes);
        THistory history = ReplayLesson(lesson);
        return {LessonModelFigure(lesson.Figure), std::move(history), std::nullopt};
    } catch (const TLessonError& error) {
        Refuse(fileName, QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "не хватило памяти")));
    }
}

QByteArray SessionLessonBytes(const THistory& history, const TFigure& figure)
{
    return LessonJson(LessonOf(history, figure));
}
