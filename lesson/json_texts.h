#pragma once

#include <string>

#include "geometry/matrix.h"
#include "history/lesson.h"

// The texts of a lesson's values as its writer writes them, for the lesson
// and its task alike: numbers by JsonNumberText.

// A JSON string, with Qt's escapes.
std::string StringText(const std::string& text);
// [[m11, m12, m13], [m21, m22, m23], [m31, m32, m33]]
std::string MatrixText(const TMatrix& m);
// {"step": {…}, "matrix": […]}, on one line.
std::string StateText(const TLessonState& state);
