/*
 * Makes a learner's lesson of the session: the matrix shown becomes the target, the steps up to it
 * the solution if asked for, and the states are cut back to the loaded figure.
 */
#include "lesson/new_task_lesson.h"

#include <cstddef>
#include <string>
#include <utility>

#include "geometry/words.h"
#include "lesson/lesson_json.h"
#include "lesson/lesson_task.h"

TLesson NewTaskLesson(const THistory& history, const TFigure& figure, TTask task, bool keepSolution)
{
    TLesson lesson = LessonOf(history, figure);
    task.Target = history.CurrentState().Matrix;
    TLessonTask written{std::move(task), {}};
    if (keepSolution && lesson.Current > 0) {
        // A solution is replayed from the start, so every step of it is needed.
        if (lesson.Dropped > 0)
            throw TLessonError(Say(Word("Words", "решение не сохранить: шаги 1–%1 отброшены"),
                                   {std::to_string(lesson.Dropped)}));
        // States[0] is the load, so with Current 3 the solution is States[1] to States[3], without
        // the undone states after them; the copy must come before the resize drops them.
        const auto begin = lesson.States.begin() + 1;
        written.Solution.assign(begin, begin + static_cast<std::ptrdiff_t>(lesson.Current));
    }
    // The learner starts from the loaded figure.
    lesson.States.resize(1);
    lesson.Current = 0;
    lesson.Dropped = 0;
    lesson.Task = LessonTaskJson(written);
    return lesson;
}

QByteArray NewTaskLessonBytes(const THistory& history, const TFigure& figure, TTask task, bool keepSolution)
{
    return LessonJson(NewTaskLesson(history, figure, std::move(task), keepSolution));
}
