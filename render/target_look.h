#pragma once

#include <QColor>
#include <QPen>

// The look of a task's target figure: a colour no other part of the picture
// uses, dashed so that it stays told apart from the figures in grey too.
namespace TargetLook {

// (204, 102, 0).
QColor Colour();

// 2 pixels wide, dashes of 6 pixels and gaps of 4, flat ends so that a dash
// is as long as it says.
QPen Pen();

}  // namespace TargetLook
