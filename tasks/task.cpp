/*
 * Maps commands to their file names and back through one constant table, picks a text by language,
 * and checks tolerances and allowed commands, keeping no state between calls.
 */
#include "tasks/task.h"

#include <algorithm>
#include <cmath>

namespace {

// Both look-ups scan this table, so a command without a row gets an empty name and cannot be read
// back.
constexpr std::pair<TTaskCommand, std::string_view> CommandNames[] = {
    {TTaskCommand::Translation, "translation"},
    {TTaskCommand::Scaling, "scaling"},
    {TTaskCommand::Shear, "shear"},
    {TTaskCommand::Reflection, "reflection"},
    {TTaskCommand::Rotation, "rotation"},
    {TTaskCommand::Matrix, "matrix"},
    {TTaskCommand::Reset, "reset"}};

}  // namespace

std::string_view TaskCommandName(TTaskCommand command)
{
    for (const auto& [each, name] : CommandNames)
        if (each == command)
            return name;
    return {};
}

std::optional<TTaskCommand> TaskCommandNamed(std::string_view name)
{
    for (const auto& [command, each] : CommandNames)
        if (each == name)
            return command;
    return std::nullopt;
}

std::string TextFor(const TTaskText& text, std::string_view language)
{
    // The outer loop ranks languages above file order: asked for "en" with "de" and "ru" given, it
    // returns "ru".
    for (std::string_view wanted : {language, std::string_view("ru")})
        for (const auto& [code, words] : text.ByLanguage)
            if (code == wanted)
                return words;
    return text.ByLanguage.empty() ? std::string() : text.ByLanguage.front().second;
}

bool ToleranceAllowed(double tolerance)
{
    // NaN fails the first comparison and is refused; 0.1 itself passes.
    return tolerance > 0.0 && tolerance <= LargestTolerance;
}

bool TTask::Allows(TTaskCommand command) const
{
    return std::find(Commands.begin(), Commands.end(), command) != Commands.end();
}
