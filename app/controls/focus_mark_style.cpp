/*
 * Paints every primitive through the base style first, then rings a focused button or line edit
 * panel on top.
 */
#include "app/controls/focus_mark_style.h"

#include <QPainter>
#include <QStyleOption>

FocusMarkStyle::FocusMarkStyle(QStyle* base) : QProxyStyle(base) {}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool focused = (option->state & State_HasFocus) != 0;
    const bool button = element == PE_PanelButtonCommand && (option->state & State_KeyboardFocusChange) != 0;
    const bool field = element == PE_PanelLineEdit;
    if (!focused || !(button || field))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    // With a 1-pixel pen drawRect reaches one pixel past the rectangle's width and height, hence
    // the extra -1 below: on a control 10 pixels wide the rings span columns 0 to 9 and 1 to 8.
    painter->setPen(QPen(FocusMarkColor(), 1));
    // Two rings of one pixel, the outer on the control's edge.
    for (int i = 0; i < FocusMarkWidth; ++i)
        painter->drawRect(option->rect.adjusted(i, i, -1 - i, -1 - i));
    painter->restore();
}
