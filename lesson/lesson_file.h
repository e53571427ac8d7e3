#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include "geometry/model.h"
#include "history/history.h"
#include "history/lesson.h"
#include "lesson/lesson_task.h"

// A lesson file, ".affinelab": opened whole or not at all.

// The largest file read as a lesson: what the figure loader's limits allow
// (MaxVertices vertices and MaxEdges edges) and the history keeps
// (DefaultStepLimit steps after the load), each written with its longest
// numbers, and room for a task besides.
inline constexpr std::int64_t MaxLessonBytes = std::int64_t{MaxVertices} * 64 + std::int64_t{MaxEdges} * 32 +
                                               std::int64_t{THistory::DefaultStepLimit + 1} * 1024 +
                                               (std::int64_t{1} << 20);

// Whether a file is a lesson: its name ends in ".affinelab", in any case.
// Any other file is a figure file.
bool IsLessonFile(const QString& fileName);

// What an opened lesson gives the window: its figure as the model holds it
// and its whole history, the cursor on the state that was current.
struct TOpenedLesson {
    TFigure Figure;
    THistory History;
    std::optional<TLessonTask> Task;  // when the lesson holds one
};

// Reads the lesson file, its text (ParseLesson), its states (ReplayLesson)
// and its task (ReadLessonTask), whose solution, when given, is replayed
// after the lesson's current state and must reach the target.
// Every refusal throws std::runtime_error with one message naming the file
// and what is wrong: "Не удалось открыть урок «…»: …". A file that is not a
// plain file or is larger than MaxLessonBytes is refused before it is read.
TOpenedLesson OpenLesson(const QString& fileName);

// The session as the text of a lesson file (LessonOf, LessonJson), with the
// task when one is given (LessonTaskJson); throws std::runtime_error with the
// reason when there is no lesson to save.
QByteArray SessionLessonBytes(const THistory& history, const TFigure& figure,
                              const TLessonTask* task = nullptr);
