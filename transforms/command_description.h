#pragma once

#include <string>

#include "transforms/commands.h"

// What one press composed, in words: the press, then the chain of its factors
// with the values they use, then the inputs it read:
// "перенос вдоль ребра 3 на +0.2 = T(−4, 0) · поворот U к оси Y · T(0, 0.2) ·
// поворот от оси Y к U · T(4, 0), U = (0, 1)". The factors' words are
// FactorText's; only the press and its inputs are said here.
std::string CommandText(const TCommandPlan& plan);
