// Any bytes as a lesson file: ParseLesson and ReplayLesson either give a
// history or refuse with a TLessonError and its reason; the model they find
// is the model they leave; and a lesson that opens is written again as text
// that opens to the same lesson and is written as the same bytes. A task's
// member is read the same way, and one that is read is written again as text
// that reads to the same task.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <QByteArray>

#include "finding.h"
#include "geometry/model.h"
#include "history/lesson.h"
#include "history/lesson_replay.h"
#include "lesson/lesson_json.h"
#include "lesson/lesson_task.h"

namespace {

// What the lesson's replay must leave as it found it: a model with a figure
// and a matrix of its own.
void SetWindowModel()
{
    ReplaceFigure({2, {{0, 0, 1}, {1, 2, 1}}, 1, {{1, 2}}});
    CurrentMatrix = IdentityMatrix;
    CurrentMatrix(2, 0) = 7;
}

bool WindowModelKept()
{
    return VertexCount == 2 && EdgeCount == 1 && SourceVertices.size() == 2 && SourceVertices[1].Y == 2 &&
           Edges.size() == 1 && Edges[0].B == 2 && CurrentMatrix(2, 0) == 7;
}

bool SameLesson(const TLesson& a, const TLesson& b)
{
    if (a.States.size() != b.States.size() || !(a.Figure == b.Figure) || a.Current != b.Current ||
        a.Dropped != b.Dropped)
        return false;
    for (std::size_t i = 0; i < a.States.size(); ++i)
        if (!SameBits(a.States[i].Matrix, b.States[i].Matrix) ||
            !SameBits(a.States[i].Step.Typed, b.States[i].Step.Typed))
            return false;
    return true;
}

// The task's member is read or refused with its reason; a task read is
// written as text that reads to the same task and is written the same.
void CheckTask(const std::string& json)
{
    TLessonTask task;
    try {
        task = ReadLessonTask(json);
    } catch (const TLessonError& error) {
        Require(*error.what() != '\0', "TLessonError without a reason");
        return;
    } catch (const std::exception& error) {
        Finding("the task reader threw an exception of another type", error.what());
    }
    const std::string written = LessonTaskJson(task);
    TLessonTask again;
    try {
        again = ReadLessonTask(written);
    } catch (const std::exception& error) {
        Finding("a task written again is refused", error.what());
    }
    Require(again == task, "a task written again reads as another");
    Require(LessonTaskJson(again) == written, "a task written twice gives other text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SetWindowModel();
    TLesson lesson;
    try {
        lesson = ParseLesson(bytes);
        ReplayLesson(lesson);
    } catch (const TLessonError& error) {
        Require(*error.what() != '\0', "TLessonError without a reason");
        Require(WindowModelKept(), "a refused lesson changed the model");
        return 0;
    } catch (const std::exception& error) {
        Finding("the lesson reader threw an exception of another type", error.what());
    } catch (...) {
        Finding("the lesson reader threw something that is not a std::exception");
    }
    Require(WindowModelKept(), "an opened lesson changed the model");
    if (lesson.Task)
        CheckTask(*lesson.Task);

    const QByteArray written = LessonJson(lesson);
    TLesson again;
    try {
        again = ParseLesson(written);
        ReplayLesson(again);
    } catch (const std::exception& error) {
        Finding("a lesson written again is refused", error.what());
    }
    Require(SameLesson(lesson, again), "a lesson written again reads as another");
    Require(LessonJson(again) == written, "a lesson written twice gives other bytes");
    return 0;
}
