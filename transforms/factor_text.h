#pragma once

#include <string>

#include "transforms/factors.h"

// A factor in the window's words, with its values: "T(−4, 0)",
// "поворот U к оси Y", "поворот от оси Y к U", "масштаб вдоль X ×1.25",
// "сдвиг вдоль X на 0.1·y", "сдвиг вдоль Y на −0.1·x", "отражение x → −x",
// "отражение (x, y) → (−x, −y)", "поворот на 15°", "введённая матрица",
// "единичная матрица". The direction of the two alignments is named U; its
// value is the frame's (TFactorList::Frame).
std::string FactorText(const TFactorKind& kind);
std::string FactorText(const TFactor& factor);
