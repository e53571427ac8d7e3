#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// The drawing surface of the figure view. Qt paints only inside the paint event,
// so a picture asked for at any other moment (a spin field changed, a command
// ran) is a repaint request. A paint event that the window system raises
// (first showing, uncovering, resizing) runs the full paint handler; a repaint
// the program requested paints the picture only, and neither requests another.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // OnPaint runs for the window system's paint events, OnPicture for the
    // repaints the program requested. Both paint through Painter().
    void SetHandlers(std::function<void()> onPaint, std::function<void()> onPicture);

    // True while a paint event is running; Painter() is valid only then.
    bool IsPainting() const { return painter_ != nullptr; }
    QPainter& Painter() const { return *painter_; }

    // Asks for a repaint that paints the picture only.
    void RequestPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onPaint_;
    std::function<void()> onPicture_;
    QPainter* painter_ = nullptr;
    bool pictureRequested_ = false;
};
