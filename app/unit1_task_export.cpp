// An open task in the protocol's exports: what was asked before the steps,
// and whether it was reached after them, so that a learner hands in the
// worked solution.
#include <QCoreApplication>

#include <string>

#include "app/language.h"
#include "app/unit1.h"
#include "tasks/task.h"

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

std::optional<TProtocolTask> TForm1::ProtocolTask() const
{
    const TLessonTask* open = OpenTask();
    if (open == nullptr || taskProgress_ == nullptr)
        return std::nullopt;
    const std::string language = LanguageCode();
    // The result as the task window states it: "Цель достигнута за N шагов"
    // or "Цель не достигнута".
    return TProtocolTask{TextFor(open->Task.Title, language), TextFor(open->Task.Statement, language),
                         TaskStateText().toStdString()};
}
