#pragma once

#include <string>

#include "geometry/matrix.h"
#include "history/last_action.h"

// The texts behind the window's numbers: the tooltips of the nine matrix
// fields, built only when a tooltip is asked for.
//   field (r, c)   MatrixFieldTooltipText(CurrentMatrix, r, c, last action)
//   table cell     ExactNumberText(value)   (geometry/format_number.h)
// and the accessible description of each is ExactNumberText of its value.

// What M does (MatrixDescriptionText), then the last action's line, if any;
// UTF-8 lines separated by "\n".
std::string MatrixTooltipText(const TMatrix& M, const TLastAction& last);

// The tooltip of the matrix field of row r and column c, both from 0 (it
// shows cell (r, c)): the exact text of the cell (ExactNumberText), then
// MatrixTooltipText.
std::string MatrixFieldTooltipText(const TMatrix& M, int r, int c, const TLastAction& last);
