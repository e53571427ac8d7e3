#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/matrix.h"
#include "tasks/task_feedback.h"

// A task as a teacher writes it into a lesson: what to reach, how it is
// checked, and what the learner may use on the way.

// The commands a task may allow, named in the file as "translation",
// "scaling", "shear", "reflection", "rotation", "matrix" (a typed matrix, or
// one made from point pairs) and "reset" ("Начальная").
enum class TTaskCommand { Translation, Scaling, Shear, Reflection, Rotation, Matrix, Reset };

inline constexpr TTaskCommand AllTaskCommands[] = {
    TTaskCommand::Translation, TTaskCommand::Scaling, TTaskCommand::Shear, TTaskCommand::Reflection,
    TTaskCommand::Rotation,    TTaskCommand::Matrix,  TTaskCommand::Reset};

std::string_view TaskCommandName(TTaskCommand command);
std::optional<TTaskCommand> TaskCommandNamed(std::string_view name);

// A text in one or several languages, in the order the file gives them; a
// plain string is one text of no language.
struct TTaskText {
    std::vector<std::pair<std::string, std::string>> ByLanguage;  // language code ("ru", "en") and text

    friend bool operator==(const TTaskText&, const TTaskText&) = default;
};

// The text in the window's language where it is given; else the Russian; else
// the first given.
std::string TextFor(const TTaskText& text, std::string_view language);

// How near counts as equal may be no more than a tenth of the target's extent.
inline constexpr double LargestTolerance = 0.1;
inline constexpr double DefaultTolerance = 1e-9;

bool ToleranceAllowed(double tolerance);

struct TTask {
    TTaskText Title;
    TTaskText Statement;
    TMatrix Target = IdentityMatrix;
    TTargetCheckKind Check = TTargetCheckKind::Figure;
    double Tolerance = DefaultTolerance;
    std::vector<TTaskCommand> Commands{std::begin(AllTaskCommands), std::end(AllTaskCommands)};
    std::optional<std::uint64_t> Steps;  // the most steps allowed

    bool Allows(TTaskCommand command) const;

    friend bool operator==(const TTask&, const TTask&) = default;
};
