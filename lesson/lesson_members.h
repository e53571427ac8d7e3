#pragma once

#include <utility>

#include "transforms/commands.h"

// The words of a lesson's document that its writer and its reader share: the
// format's name and version, the commands' names, and which members a press
// of each command and mode has.

inline constexpr char LessonFormatName[] = "affinelab-lesson";
inline constexpr int LessonFormatVersion = 1;

// The commands by their names in a lesson, in the order of TCommandKind.
inline constexpr std::pair<TCommandKind, const char*> LessonCommandNames[] = {
    {TCommandKind::Translation, "translation"},
    {TCommandKind::Scaling, "scaling"},
    {TCommandKind::Shear, "shear"},
    {TCommandKind::Reflection, "reflection"},
    {TCommandKind::Rotation, "rotation"},
};

const char* LessonCommandName(TCommandKind command);

// Whether the press's mode reads P: along OP, in OP, about P.
bool ReadsP(const TPress& press);

// The items of the command's group.
int ModeCount(TCommandKind command);

// The member that holds a command's amount: "amount", "angle" for a
// rotation, none (null) for a reflection.
const char* AmountMember(TCommandKind command);
