#pragma once

// One button press as the window makes it, for the command tests: the
// command, its group's ItemIndex, the button and, for rotation, the degrees
// of SE3; and the plan the window asks for.

#include <cstdint>

#include "transforms/commands.h"

enum class Command { Translate, Scale, Shear, Reflect, Rotate };

inline const char* NameOf(Command c)
{
    switch (c) {
    case Command::Translate:
        return "translate";
    case Command::Scale:
        return "scale";
    case Command::Shear:
        return "shear";
    case Command::Reflect:
        return "reflect";
    case Command::Rotate:
        return "rotate";
    }
    return "?";
}

struct Press {
    Command command;
    int mode;
    TButtonSide side = TButtonSide::Right;
    std::int32_t degrees = 0;
};

inline TCommandPlan PlanOf(const Press& p, const TCommandInputs& in)
{
    switch (p.command) {
    case Command::Translate:
        return TranslationPlan(p.mode, TranslationStep(p.side), in);
    case Command::Scale:
        return ScalingPlan(p.mode, ScaleFactor(p.side), in);
    case Command::Shear:
        return ShearPlan(p.mode, ShearStep(p.side), in);
    case Command::Reflect:
        return ReflectionPlan(p.mode, in);
    case Command::Rotate:
        return RotationPlan(p.mode, RotationDegrees(p.degrees, p.side), in);
    }
    return {};
}
