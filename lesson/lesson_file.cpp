/*
 * Carries a lesson between a file's bytes and a live history with its figure. Opening runs as a
 * chain: the bytes are read under a size limit, parsed, replayed into a history, and a task, when
 * present, is read and checked against the same figure and states. The task comes last because its
 * solution goes on from the lesson's own states. A TLessonError from the steps after reading is
 * turned at the end into a std::runtime_error that names the file. Saving goes the other way and
 * stops at the bytes, writing no file itself.
 */
#include "lesson/lesson_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string>

#include "geometry/words.h"
#include "history/lesson_replay.h"
#include "lesson/json_reader.h"
#include "lesson/lesson_json.h"
#include "tasks/task_feedback.h"

namespace {

constexpr char OpenFailed[] = QT_TRANSLATE_NOOP("Texts", "Не удалось открыть урок «%1»: %2");

// A refusal in the window's language, as the window's own texts are said.
QString Said(const char* source)
{
    return QCoreApplication::translate("Texts", source);
}

[[noreturn]] void Refuse(const QString& fileName, const QString& reason)
{
    // The two-argument arg() fills both places in one pass, so a file name that itself holds "%2"
    // is not filled with the reason.
    throw std::runtime_error(Said(OpenFailed).arg(fileName, reason).toStdString());
}

QByteArray LessonBytes(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Existence is asked first: isFile() is false for a missing file too, which would then be
    // refused as not a plain file.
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
    // An empty result may be an empty file or a failed read, so the error state decides, not the
    // size.
    if (file.error() != QFileDevice::NoError)
        Refuse(fileName, file.errorString());
    // A file of exactly MaxLessonBytes passes; the one byte asked for beyond it shows that there
    // is more.
    if (bytes.size() > MaxLessonBytes)
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "файл длиннее %1 байт")).arg(MaxLessonBytes));
    return bytes;
}

// The task's target must take the lesson's figure where the doubles reach;
// its solution, replayed as the steps after the task's start (the lesson's
// current state) by the lesson's own replay, must reach the target.
void CheckTask(const TLesson& lesson, const TLessonTask& task)
{
    const TFigure figure = LessonModelFigure(lesson.Figure);
    // Optional so that the judge can be built inside the try and still be used after it.
    std::optional<TTaskJudge> judge;
    try {
        judge.emplace(TFigureTables{figure.Vertices, figure.Edges}, task.Task.Target, task.Task.Check,
                      task.Task.Tolerance);
    } catch (const std::invalid_argument&) {
        TJsonReader::Refuse("task.target", Say(Word("Words", "цель уводит фигуру за пределы чисел double")));
    }
    // Without a solution the target has still been checked against the figure above.
    if (task.Solution.empty())
        return;
    TLesson solved;
    solved.Figure = lesson.Figure;
    // Copies the states up to and including the current one, which needs Current to be an index
    // into States. With Current 2 of five states, states 0, 1 and 2 are kept, a solution of two
    // becomes states 3 and 4, and solved.Current is 4.
    solved.States.assign(lesson.States.begin(),
                         lesson.States.begin() + static_cast<std::ptrdiff_t>(lesson.Current) + 1);
    solved.States.insert(solved.States.end(), task.Solution.begin(), task.Solution.end());
    solved.Current = solved.States.size() - 1;
    solved.Dropped = lesson.Dropped;
    try {
        ReplayLesson(solved);
    } catch (const TLessonError& error) {
        TJsonReader::Refuse("task.solution", error.what());
    }
    // Only the last state is judged; those on the way need not reach the target.
    if (!judge->Reaches(solved.States.back().Matrix))
        TJsonReader::Refuse("task.solution", Say(Word("Words", "решение не достигает цели")));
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
        std::optional<TLessonTask> task;
        if (lesson.Task) {
            task = ReadLessonTask(*lesson.Task);
            CheckTask(lesson, *task);
        }
        return {LessonModelFigure(lesson.Figure), std::move(history), std::move(task)};
    } catch (const TLessonError& error) {
        // Refuse never returns, so the handlers need no value to return.
        Refuse(fileName, QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        Refuse(fileName, Said(QT_TRANSLATE_NOOP("Texts", "не хватило памяти")));
    }
}

QByteArray SessionLessonBytes(const THistory& history, const TFigure& figure, const TLessonTask* task)
{
    TLesson lesson = LessonOf(history, figure);
    if (task != nullptr)
        lesson.Task = LessonTaskJson(*task);
    return LessonJson(lesson);
}
