// An open task in the protocol's exports: what was asked before the steps,
// and whether it was reached after them, so that a learner hands in the
// worked solution.
#include <QCoreApplication>

#include <span>
#include <stdexcept>
#include <string>

#include "app/language.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "geometry/words.h"
#include "tasks/task_feedback.h"

namespace {

std::string LanguageCode()
{
    const TLanguage language = CurrentLanguage(*QCoreApplication::instance());
    for (const TLanguageName& name : LanguageNames)
        if (name.Language == language)
            return std::string(name.Code);
    return "ru";
}

}  // namespace

std::uint64_t TForm1::OpenTaskSteps() const
{
    const std::uint64_t now = History.StepNumber(History.Cursor());
    return now > TaskStartStep_ ? now - TaskStartStep_ : 0;
}

std::optional<TProtocolTask> TForm1::ProtocolTask() const
{
    const TLessonTask* open = OpenTask();
    if (open == nullptr)
        return std::nullopt;
    const TTask& task = open->Task;
    const std::string language = LanguageCode();
    TProtocolTask written{TextFor(task.Title, language), TextFor(task.Statement, language), {}};
    bool reached = false;
    try {
        const TFigureTables figure{
            std::span<const TVertex>(SourceVertices).first(UsedEntries(VertexCount, SourceVertices)),
            std::span<const TEdge>(Edges).first(UsedEntries(EdgeCount, Edges))};
        const TTaskJudge judge(figure, task.Target, task.Check, task.Tolerance);
        const std::size_t count = UsedEntries(VertexCount, CurrentVertices);
        reached = judge.Reaches(CurrentMatrix, std::span<const TVertex>(CurrentVertices).first(count));
    } catch (const std::invalid_argument&) {
        // A target beyond the doubles is reached by nothing.
    }
    const std::uint64_t steps = OpenTaskSteps();
    written.Result = reached ? SayCount(CountWord("Words", "Цель достигнута за %n шагов"),
                                        static_cast<std::int64_t>(steps), ReachedText(steps))
                             : ::Say(Word("Words", "Цель не достигнута"));
    return written;
}
