/*
 * Holds the colours, pens, brushes and font of the overlays, so that their look is decided in one
 * place. The pens are built from the named colours through one helper, and the image's pen and
 * brush depend on the state of the unit square's image. SamplePen hands the legend the very pens
 * the drawing uses, so a change to one of them reaches both.
 */
#include "render/overlay_look.h"

#include <QGuiApplication>

#include "render/target_look.h"

namespace OverlayLook {

namespace {

// Flat caps end a stroke exactly at its end points, and dashes are not lengthened by their caps.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style)
{
    return QPen(QBrush(colour), width, style, Qt::FlatCap, Qt::MiterJoin);
}

}  // namespace

QColor InvariantColour()
{
    return {230, 120, 0};
}

QColor PositiveColour()
{
    return {0, 140, 140};
}

QColor NegativeColour()
{
    return {220, 60, 160};
}

QColor ZeroColour()
{
    return {120, 120, 120};
}

QColor BasisColour()
{
    return {96, 96, 96};
}

QColor HorizonColour()
{
    return {128, 128, 0};
}

QColor LabelColour()
{
    return {140, 80, 20};
}

QColor LegendTextColour()
{
    return {64, 64, 64};
}

// Lists the named colours above; a new one has to be added here by hand. The legend's frame and
// fill and the target's pen are not part of it.
std::vector<QColor> Colours()
{
    return {InvariantColour(), PositiveColour(), NegativeColour(), ZeroColour(),
            BasisColour(),     HorizonColour(),  LabelColour(),    LegendTextColour()};
}

QPen LinePen(TLineRole role)
{
    switch (role) {
    case TLineRole::FixedPoints:
        return Pen(InvariantColour(), 2, Qt::SolidLine);
    case TLineRole::Image:
        return Pen(InvariantColour(), 2, Qt::DashDotLine);
    case TLineRole::Invariant:
        // Leaves the switch for the return below, which also serves any value without a case.
        break;
    }
    return Pen(InvariantColour(), 1.5, Qt::DashLine);
}

QPen PointPen()
{
    return Pen(InvariantColour(), 2, Qt::SolidLine);
}

QPen UnitSquarePen()
{
    return Pen(BasisColour(), 1, Qt::DotLine);
}

QPen BasisPen()
{
    return Pen(BasisColour(), 1.5, Qt::SolidLine);
}

// Whether the map is affine is asked first, so the sign is not consulted otherwise. A negative
// area differs from a positive one in dashes as well as colour, so the two can be told apart
// without colour.
QPen ImagePen(const TUnitSquareImage& square)
{
    if (!square.Affine)
        return Pen(PositiveColour(), 1.5, Qt::DashLine);
    switch (square.Sign) {
    case TAreaSign::Positive:
        return Pen(PositiveColour(), 1.5, Qt::SolidLine);
    case TAreaSign::Negative:
        return Pen(NegativeColour(), 1.5, Qt::DashLine);
    case TAreaSign::Zero:
        break;
    }
    return Pen(ZeroColour(), 1.5, Qt::DotLine);
}

// Follows the same order of questions as ImagePen, and the two must agree on colour. A non-affine
// image and one of zero area stay unfilled.
QBrush ImageBrush(const TUnitSquareImage& square)
{
    if (!square.Affine)
        return Qt::NoBrush;
    switch (square.Sign) {
    case TAreaSign::Positive: {
        QColor fill = PositiveColour();
        // 56 of 255 is about 22 percent, so what lies beneath the fill shows through.
        fill.setAlpha(56);
        return fill;
    }
    case TAreaSign::Negative:
        return {NegativeColour(), Qt::BDiagPattern};
    case TAreaSign::Zero:
        break;
    }
    return Qt::NoBrush;
}

QPen HorizonPen()
{
    return Pen(HorizonColour(), 2, Qt::DashDotDotLine);
}

QPen LineOPPen()
{
    return Pen(LabelColour(), 1.5, Qt::DotLine);
}

QPen PointPPen()
{
    return Pen(LabelColour(), 1, Qt::SolidLine);
}

// The square is needed for one sample only: its pen changes with the image's state, and the legend
// has to show the current one.
QPen SamplePen(TLegendSample sample, const TUnitSquareImage& square)
{
    switch (sample) {
    case TLegendSample::Point:
        return PointPen();
    case TLegendSample::InvariantLine:
        return LinePen(TLineRole::Invariant);
    case TLegendSample::FixedPointsLine:
        return LinePen(TLineRole::FixedPoints);
    case TLegendSample::ImageLine:
        return LinePen(TLineRole::Image);
    case TLegendSample::Square:
        return ImagePen(square);
    case TLegendSample::Horizon:
        return HorizonPen();
    case TLegendSample::LineOP:
        return LineOPPen();
    case TLegendSample::Target:
        return TargetLook::Pen();
    case TLegendSample::None:
        break;
    }
    // A row without a sample gets a pen that draws nothing.
    return Qt::NoPen;
}

QPen LegendFrame()
{
    return Pen(QColor(160, 160, 160), 1, Qt::SolidLine);
}

QBrush LegendFill()
{
    // Nearly opaque, 235 of 255 or about 92 percent: text stays readable where the legend has to
    // cover a figure.
    return QColor(255, 255, 255, 235);
}

QFont Font()
{
    // Every property set, so that a painter takes none from its device (a
    // widget's painter would take the window's own font).
    QFont font = QGuiApplication::font();
    // A size in pixels suits boxes that are laid out in pixels, as it is not converted through a
    // device's resolution the way a point size is.
    font.setPixelSize(11);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace OverlayLook
