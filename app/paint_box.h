#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// The drawing surface of the figure view: the one road of a repaint.
//
// Qt paints only inside the paint event, so the program never paints the
// surface itself. When the program wants the picture (a command ran, a spin
// field changed) it calls RequestPicture(), which stores "picture wanted" and
// calls update(). The paint event then decides once what the paint is:
//   - the picture only, when the program's request is its only cause;
//   - a full refresh (the model recomputed, the fields and the table rewritten,
//     then the picture), when the window system asked: first showing,
//     resizing, or any paint the program did not request, also when Qt has
//     merged it with a request of the program.
// Then it runs the one paint handler with the painter and that decision.
// Requests made while the handler runs (the full refresh asks for the picture
// it is about to paint) are absorbed, so a paint never asks for another.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter& painter, bool fullRefresh)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    void SetPaintHandler(PaintHandler handler);

    // Asks for a repaint that paints the picture only.
    void RequestPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PaintHandler handler_;
    bool pictureWanted_ = false;
    bool refreshWanted_ = false;
    bool painting_ = false;
};
