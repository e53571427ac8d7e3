/*
 * Works out from a press's command and mode which members its step has in a lesson, by short rules
 * on the mode's number.
 */
#include "lesson/lesson_members.h"

const char* LessonCommandName(TCommandKind command)
{
    for (const auto& [kind, name] : LessonCommandNames)
        if (kind == command)
            return name;
    return "";
}

bool ReadsP(const TPress& press)
{
    switch (press.Command) {
    case TCommandKind::Rotation:
        // Modes count from 0: a rotation reads P in its second mode, the other commands in their
        // third.
        return press.Mode == 1;
    default:
        return press.Mode == 2;
    }
}

int ModeCount(TCommandKind command)
{
    return command == TCommandKind::Rotation ? 3 : 4;
}

const char* AmountMember(TCommandKind command)
{
    switch (command) {
    case TCommandKind::Reflection:
        return nullptr;
    case TCommandKind::Rotation:
        return "angle";
    default:
        return "amount";
    }
}
