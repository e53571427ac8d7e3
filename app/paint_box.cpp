#include "app/paint_box.h"

#include <QPainter>
#include <utility>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the whole surface, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TPaintBox::SetHandlers(std::function<void()> onPaint, std::function<void()> onPicture)
{
    onPaint_ = std::move(onPaint);
    onPicture_ = std::move(onPicture);
}

void TPaintBox::RequestPicture()
{
    // A hidden surface gets a full paint event when it is shown.
    if (!isVisible())
        return;
    pictureRequested_ = true;
    update();
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter_ = &painter;
    const bool pictureOnly = pictureRequested_;
    pictureRequested_ = false;
    const auto& handler = pictureOnly ? onPicture_ : onPaint_;
    // The handlers report their own errors; the painter must not outlive the event anyway.
    struct ClearPainter {
        QPainter*& painter;
        ~ClearPainter() { painter = nullptr; }
    } clear{painter_};
    if (handler)
        handler();
}
