#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleInterface;
class QObject;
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
//
// The surface takes the keyboard focus by Tab (not by a click, so a mouse user
// meets nothing new), and shows it by a frame along its edges, painted over
// the picture only while it has the focus: a picture saved or copied, and the
// surface without the focus, hold the figures' pixels alone. Gaining or losing
// the focus repaints the picture only, as a program's request does. What the
// picture shows in words (the describer's text) is its tooltip and, asked
// for only when wanted, its accessible description.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter& painter, bool fullRefresh)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    void SetPaintHandler(PaintHandler handler);

    // Asks for a repaint that paints the picture only.
    void RequestPicture();

    using Describer = std::function<QString()>;
    void SetDescriber(Describer describer);
    // What the picture shows, in words; empty without a describer.
    QString Description() const;

    // The focus frame's width in pixels, along each edge.
    static constexpr int FocusFrameWidth = 2;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PaintFocusFrame(QPainter& painter) const;

    PaintHandler handler_;
    Describer describer_;
    bool pictureWanted_ = false;
    bool refreshWanted_ = false;
    bool painting_ = false;
};

// A factory for QAccessible::installFactory: the picture as an image whose
// description is the describer's text, every other class left to the next
// factory.
QAccessibleInterface* PaintBoxFactory(const QString& className, QObject* object);
