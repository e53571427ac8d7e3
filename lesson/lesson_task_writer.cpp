// LessonTaskJson: the task's member laid out as the lesson around it is,
// its members in the order the README lists them.
#include <string>

#include "lesson/json_numbers.h"
#include "lesson/json_texts.h"
#include "lesson/lesson_task.h"

namespace {

// A text of no language as one string; else an object of its languages in
// their order. A text of none is an empty string, which reads back, where an
// object of no language would not.
std::string TaskTextJson(const TTaskText& text)
{
    if (text.ByLanguage.empty())
        return "\"\"";
    if (text.ByLanguage.size() == 1 && text.ByLanguage.front().first.empty())
        return StringText(text.ByLanguage.front().second);
    std::string json = "{";
    for (const auto& [language, words] : text.ByLanguage)
        json += (json.size() > 1 ? ", " : "") + StringText(language) + ": " + StringText(words);
    return json + "}";
}

std::string CommandsJson(const std::vector<TTaskCommand>& commands)
{
    std::string json = "[";
    for (const TTaskCommand command : commands)
        json += (json.size() > 1 ? ", \"" : "\"") + std::string(TaskCommandName(command)) + "\"";
    return json + "]";
}

}  // namespace

std::string LessonTaskJson(const TLessonTask& lessonTask)
{
    const TTask& task = lessonTask.Task;
    std::string json = "{\n";
    json += "    \"title\": " + TaskTextJson(task.Title);
    if (!task.Statement.ByLanguage.empty())
        json += ",\n    \"statement\": " + TaskTextJson(task.Statement);
    json += ",\n    \"target\": " + MatrixText(task.Target);
    json += std::string(",\n    \"check\": ") +
            (task.Check == TTargetCheckKind::Matrix ? "\"matrix\"" : "\"figure\"");
    json += ",\n    \"tolerance\": " + JsonNumberText(task.Tolerance);
    json += ",\n    \"commands\": " + CommandsJson(task.Commands);
    if (task.Steps)
        json += ",\n    \"steps\": " + std::to_string(*task.Steps);
    if (!lessonTask.Solution.empty()) {
        json += ",\n    \"solution\": [";
        const char* separator = "\n";
        for (const TLessonState& state : lessonTask.Solution) {
            json += separator + std::string("      ") + StateText(state);
            separator = ",\n";
        }
        json += "\n    ]";
    }
    return json + "\n  }";
}
