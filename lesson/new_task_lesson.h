#pragma once

#include <QByteArray>

#include "geometry/model.h"
#include "history/history.h"
#include "history/lesson.h"
#include "tasks/task.h"

// "Сохранить как задание…": the session made a new task for a learner. The
// figure is the session's and its load is the task's start; the matrix
// shown is the target. The steps from the load to the state shown are the
// task's solution when the teacher keeps it, and are not in the file
// otherwise; undone steps after the state shown never are.

// The lesson of the new task; task.Target is replaced by the matrix shown.
// Throws TLessonError when there is no lesson to save (no figure loaded) or
// when a solution is asked for whose first steps the history has dropped.
TLesson NewTaskLesson(const THistory& history, const TFigure& figure, TTask task, bool keepSolution);

// Its file's text (LessonJson, with the task's member).
QByteArray NewTaskLessonBytes(const THistory& history, const TFigure& figure, TTask task, bool keepSolution);
