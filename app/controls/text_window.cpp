/*
 * Builds a separate window around one read-only text view with a row of buttons beneath it. The
 * constructor creates both, and the other methods act on them, so text and buttons can be set
 * before or after showing. Nothing here asks Qt to delete the window on close, so closing hides it
 * and ShowAndFocus can bring it back.
 */
#include "app/controls/text_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

TextWindow::TextWindow(const QString& title, QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(title);
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    // A caret that the arrow keys move, and text that can be selected and
    // copied, as in any document.
    view_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setAccessibleName(title);
    view_->setTabChangesFocus(true);

    buttons_ = new QHBoxLayout;
    // The stretch comes first, so buttons added later gather at the row's far end in call order.
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(buttons_);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // The keyboard goes back to the window it came from, as a dialog's would.
    connect(escape, &QShortcut::activated, this, [this, owner] {
        close();
        // A hidden or null owner is left alone.
        if (owner != nullptr && owner->isVisible())
            owner->activateWindow();
    });
    resize(600, 560);
}

void TextWindow::SetTitle(const QString& title)
{
    setWindowTitle(title);
    view_->setAccessibleName(title);
}

void TextWindow::SetText(const QString& text)
{
    view_->setPlainText(text);
}

QString TextWindow::Text() const
{
    return view_->toPlainText();
}

QPushButton* TextWindow::AddButton(const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    buttons_->addWidget(button);
    return button;
}

void TextWindow::ShowAndFocus()
{
    // Without this, a reopened window would keep its old caret position and selection.
    view_->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}
