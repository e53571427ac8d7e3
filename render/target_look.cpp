#include "render/target_look.h"

#include <QBrush>
#include <QList>

namespace TargetLook {

QColor Colour()
{
    return {204, 102, 0};
}

QPen Pen()
{
    constexpr double Width = 2.0;
    QPen pen(QBrush(Colour()), Width, Qt::CustomDashLine, Qt::FlatCap, Qt::BevelJoin);
    // The pattern is in units of the pen's width: 6 pixels on, 4 off.
    pen.setDashPattern({6.0 / Width, 4.0 / Width});
    return pen;
}

}  // namespace TargetLook
