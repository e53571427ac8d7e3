#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;

// A window of text to read: not modal, owned by another window and destroyed
// with it, its text in a read-only view that takes the focus, so that a
// screen reader reads it at once and line by line, and the keyboard moves
// through it. Escape closes it and gives the keyboard back to its owner.
class TextWindow : public QWidget {
    Q_OBJECT
public:
    TextWindow(const QString& title, QWidget* owner);

    // The window's title, which also names its text for screen readers.
    void SetTitle(const QString& title);
    void SetText(const QString& text);
    QString Text() const;
    QPlainTextEdit* View() const { return view_; }

    // A button under the text, in the keyboard order after it.
    QPushButton* AddButton(const QString& caption);

    // Shows the window, or brings it back to the front, with the focus in the
    // text at its start.
    void ShowAndFocus();

private:
    QPlainTextEdit* view_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};
