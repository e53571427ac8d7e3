#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

#include <vector>

#include "transforms/matrix_invariants.h"
#include "transforms/overlay_legend.h"

// The look of what the picture draws on request: colours of their own,
// none of them the axes' blue or the figures' black, red, purple and green,
// each dark enough on white and told apart in grey by its line style too.
namespace OverlayLook {

// The fixed point and the invariant lines: orange; dashed, a line of fixed
// points solid, what a singular matrix presses the plane onto dash-dotted.
QColor InvariantColour();
// The unit square's image: teal for a positive determinant, pink (hatched)
// for a negative one, grey (unshaded) for one that reads as 0.
QColor PositiveColour();
QColor NegativeColour();
QColor ZeroColour();
// The unit square and the basis themselves: dark grey, dotted.
QColor BasisColour();
// The horizon: olive, dash-dot-dotted.
QColor HorizonColour();
// P, the line OP (dotted) and the numbers: brown.
QColor LabelColour();
QColor LegendTextColour();

// Every colour above, for the tests that keep them apart from the figures'.
std::vector<QColor> Colours();

QPen LinePen(TLineRole role);
QPen PointPen();
QPen UnitSquarePen();
QPen BasisPen();
QPen ImagePen(const TUnitSquareImage& square);
QBrush ImageBrush(const TUnitSquareImage& square);
QPen HorizonPen();
QPen LineOPPen();
QPen PointPPen();
// The sample before a legend line: the look of what it names, the image's by
// its sign.
QPen SamplePen(TLegendSample sample, const TUnitSquareImage& square);
QPen LegendFrame();
QBrush LegendFill();

// Pixels, so that the picture and its exports look the same on any screen.
QFont Font();

inline constexpr double BorderArrowLength = 16.0;
inline constexpr double ArrowHead = 7.0;
inline constexpr double CrossHalf = 5.0;
inline constexpr double DotRadius = 3.0;
inline constexpr double LegendPadding = 5.0;
inline constexpr double LegendSampleWidth = 18.0;
inline constexpr double LegendRowGap = 2.0;
inline constexpr double LegendNarrowest = 180.0;
inline constexpr double LegendWidest = 380.0;

}  // namespace OverlayLook
