// The drawing surface: repaint requests and the decision of each paint event,
// the focus frame, and the picture in words.
#include "app/paint_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

namespace {

// The picture as an image, described by what it shows.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<const TPaintBox*>(widget())->Description();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // The handler covers the whole surface, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void TPaintBox::SetPaintHandler(PaintHandler handler)
{
    handler_ = std::move(handler);
}

void TPaintBox::SetDescriber(Describer describer)
{
    describer_ = std::move(describer);
}

QString TPaintBox::Description() const
{
    return describer_ ? describer_() : QString();
}

void TPaintBox::RequestPicture()
{
    // Inside the paint event the picture is painted anyway; a hidden surface
    // gets a full paint when it is shown.
    if (painting_ || !isVisible())
        return;
    pictureWanted_ = true;
    update();
}

bool TPaintBox::event(QEvent* event)
{
    // The tooltip is made when it is asked for, as the picture is then.
    if (event->type() == QEvent::ToolTip) {
        const QString text = Description();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void TPaintBox::focusInEvent(QFocusEvent* event)
{
    RequestPicture();
    QWidget::focusInEvent(event);
}

void TPaintBox::focusOutEvent(QFocusEvent* event)
{
    RequestPicture();
    QWidget::focusOutEvent(event);
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    refreshWanted_ = true;
    QWidget::resizeEvent(event);
}

void TPaintBox::showEvent(QShowEvent* event)
{
    refreshWanted_ = true;
    QWidget::showEvent(event);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    const bool fullRefresh = refreshWanted_ || !pictureWanted_;
    pictureWanted_ = false;
    refreshWanted_ = false;
    QPainter painter(this);
    if (!handler_)
        return;
    painting_ = true;
    // The handler reports its own errors; the flag must not outlive the event anyway.
    struct EndPainting {
        bool& painting;
        ~EndPainting() { painting = false; }
    } end{painting_};
    painter.save();
    handler_(painter, fullRefresh);
    painter.restore();
    if (hasFocus())
        PaintFocusFrame(painter);
}

void TPaintBox::PaintFocusFrame(QPainter& painter) const
{
    // The palette's highlight, as the focus of the window's other controls.
    const QColor colour = palette().color(QPalette::Highlight);
    const int w = width();
    const int h = height();
    const int f = FocusFrameWidth;
    painter.fillRect(0, 0, w, f, colour);
    painter.fillRect(0, h - f, w, f, colour);
    painter.fillRect(0, f, f, h - 2 * f, colour);
    painter.fillRect(w - f, f, f, h - 2 * f, colour);
}

QAccessibleInterface* PaintBoxFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(TPaintBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<TPaintBox*>(object);
    return box == nullptr ? nullptr : new AccessiblePicture(box);
}
