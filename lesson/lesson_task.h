#pragma once

#include <string>
#include <vector>

#include "history/lesson.h"
#include "tasks/task.h"

// A lesson's task: the task as the teacher wrote it into the member "task",
// and the states that reach its target when the file gives them, written as
// the lesson's own "states" are.
struct TLessonTask {
    TTask Task;
    std::vector<TLessonState> Solution;  // empty when the file gives none

    friend bool operator==(const TLessonTask&, const TLessonTask&) = default;
};

// The task of a lesson from the member's JSON text (TLesson::Task), every
// member checked for its type and range; throws TLessonError naming the
// member ("«task.target»: …").
TLessonTask ReadLessonTask(const std::string& json);

// The member's JSON text, as the lesson's writer puts it after "task": .
std::string LessonTaskJson(const TLessonTask& task);
