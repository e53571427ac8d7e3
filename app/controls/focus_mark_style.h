#pragma once

#include <QColor>
#include <QProxyStyle>

class QStyle;

// Fusion with a keyboard focus mark that stands out: a ring two pixels wide
// in FocusMarkColor round a button (once the keyboard has moved the focus,
// as Fusion shows it) and round an edit field with the focus, at least 3:1
// against the face and the field it surrounds and against the outline it
// covers. Everything else is Fusion's own.
class FocusMarkStyle : public QProxyStyle {
public:
    explicit FocusMarkStyle(QStyle* base);

    static QColor FocusMarkColor() { return {0, 84, 147}; }
    static constexpr int FocusMarkWidth = 2;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
