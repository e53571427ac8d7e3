#pragma once

#include <string>

#include "transforms/commands.h"

// What a press of a command button will do with the mode and the inputs now
// chosen, in words, for the explanation of the button (Shift+F1): the
// reference named with its place ("вокруг т. P (1, 2)", "вдоль ребра 3 (из
// вершины 1 в вершину 2)"), the amount and its sense ("на 15° против часовой
// стрелки", "на 0.2 вправо"), and what stays in place. A plan that composes
// nothing says why (CommandText). UTF-8, the first letter in upper case.
std::string PressPreviewText(const TCommandPlan& plan);
