#pragma once

#include <string>

#include "transforms/commands.h"

// What one press composed, in words: the press, then the chain of its factors
// with the values they use, then the inputs it read:
// "перенос вдоль ребра 3 на +0.2 = T(−4, 0) · поворот U к оси Y · T(0, 0.2) ·
// поворот от оси Y к U · T(4, 0), U = (0, 1)". The factors' words are
// FactorText's; only the press and its inputs are said here.
std::string CommandText(const TCommandPlan& plan);

// The same words in two parts, for a list of steps that shows the press and
// its factors side by side. PressText: the press and the inputs it read,
// without the factors ("поворот вокруг т. P на +15°, P = (1, 2)"); for a press
// that composed nothing it is CommandText. FactorChainText: the factors with
// their values and the direction U of the frame, if it has one
// ("поворот U к оси Y · T(0, 0.2) · поворот от оси Y к U, U = (0.6, 0.8)");
// empty for an empty list.
std::string PressText(const TCommandPlan& plan);
std::string FactorChainText(const TFactorList& factors);
