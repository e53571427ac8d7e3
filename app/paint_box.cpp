// The drawing surface: repaint requests and the decision of each paint event.
#include "app/paint_box.h"

#include <QPainter>
#include <utility>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // The handler covers the whole surface, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TPaintBox::SetPaintHandler(PaintHandler handler)
{
    handler_ = std::move(handler);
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
    handler_(painter, fullRefresh);
}
