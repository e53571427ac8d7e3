#include "app/controls/spin_field.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <limits>

#include "app/controls/announcer.h"
#include "app/controls/error_report.h"

namespace {

constexpr int ArrowWidth = 15;

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType direction)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(direction);
    button->setAutoRepeat(true);
    // The arrows step the field; the keyboard focus stays with the text.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// True when every character of a typed text is allowed.
bool AllTypable(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return SpinField::IsTypable(c); });
}

// A key that types characters into the text, as opposed to a shortcut
// (Ctrl+V and the like) or an editing key (Backspace, Delete, Escape, the
// arrows), which all keep their usual meaning.
bool TypesCharacters(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

SpinField::SpinField(QWidget* parent) : QLineEdit(parent)
{
    upButton_ = MakeArrow(this, Qt::UpArrow);
    downButton_ = MakeArrow(this, Qt::DownArrow);
    // An auto-repeating button signals pressed() when it goes down and at
    // every repeat while it is held: each one is a step. The field takes the
    // focus first, so that a field being left is corrected before the step.
    connect(upButton_, &QToolButton::pressed, this, &SpinField::FocusFromArrow);
    connect(downButton_, &QToolButton::pressed, this, &SpinField::FocusFromArrow);
    connect(upButton_, &QToolButton::pressed, this, &SpinField::StepUp);
    connect(downButton_, &QToolButton::pressed, this, &SpinField::StepDown);
    // QLineEdit reports a change of the text once and says nothing when the
    // same text is set again, which is exactly the field's change event.
    connect(this, &QLineEdit::textChanged, this, &SpinField::Changed);
    setTextMargins(0, 0, ArrowWidth, 0);
    setText(QStringLiteral("0"));
    PlaceButtons();
}

std::optional<std::int32_t> SpinField::IntegerOf(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // The magnitude may reach 2^31 for a negative number.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool SpinField::IsTypable(QChar character)
{
    const char16_t c = character.unicode();
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == DecimalSeparator;
}

int SpinField::Value() const
{
    return IntegerOf(text()).value_or(minValue_);
}

int SpinField::CheckValue(int value) const
{
    if (minValue_ == maxValue_)
        return value;
    if (value < minValue_)
        return minValue_;
    if (value > maxValue_)
        return maxValue_;
    return value;
}

void SpinField::SetValue(int value)
{
    setText(QString::number(CheckValue(value)));
}

void SpinField::StepUp()
{
    Step(increment_);
}

void SpinField::StepDown()
{
    Step(-std::int64_t{increment_});
}

void SpinField::Step(std::int64_t delta)
{
    // A step could raise another report over the one the user is reading.
    if (ErrorReportOpen())
        return;
    if (isReadOnly()) {
        Beep();
        return;
    }
    const std::int64_t next = std::clamp<std::int64_t>(
        Value() + delta, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const int before = Value();
    SetValue(static_cast<int>(next));
    const int after = Value();
    // A screen reader speaks the new value after a step, and only then: a
    // value sent at every change of the text would be the minimum while the
    // user empties the field to type another number. A value that stays is
    // not spoken again (Orca passes over a change to the value it last said),
    // so every step that changes the value sends it.
    if (after != before) {
        QAccessibleValueChangeEvent changed(this, after);
        QAccessible::updateAccessibility(&changed);
    }
    // At a limit, which limit it is: after the value it reached, or with the
    // value when the step is refused there.
    const bool limited = minValue_ != maxValue_ && limitAnnouncer_ != nullptr;
    if (limited && (after == maxValue_ || after == minValue_)) {
        const QString& words = after == maxValue_ ? lastWords_ : firstWords_;
        limitAnnouncer_->Say(after != before ? words : text() + QStringLiteral(", ") + words);
    }
}

void SpinField::SetLimitWords(const QString& first, const QString& last)
{
    firstWords_ = first;
    lastWords_ = last;
    if (limitAnnouncer_ == nullptr)
        limitAnnouncer_ = new Announcer(this);
}

QString SpinField::LimitSaid() const
{
    return limitAnnouncer_ != nullptr ? limitAnnouncer_->LastSaid() : QString();
}

void SpinField::SetArrowAccessibleNames(const QString& up, const QString& down)
{
    upButton_->setAccessibleName(up);
    downButton_->setAccessibleName(down);
}

void SpinField::Beep()
{
    QApplication::beep();
}

void SpinField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (event->key() == Qt::Key_Up)
            StepUp();
        else
            StepDown();
        event->accept();
        return;
    }
    if (IsEnterKey(event->key()) || (TypesCharacters(*event) && !AllTypable(event->text()))) {
        Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinField::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method is typed text too.
    if (AllTypable(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Beep();
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
}

void SpinField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup menu or a switch to another window does not leave the field.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // A text that is no integer reads as the minimum, which is within the
    // limits, so it stays as it is.
    const int value = Value();
    if (CheckValue(value) != value)
        SetValue(value);
}

void SpinField::FocusFromArrow()
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void SpinField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButtons();
}

void SpinField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        PlaceButtons();
}

void SpinField::PlaceButtons()
{
    // Inside the frame, on the right, the up arrow over the down arrow.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int upHeight = inner.height() / 2;
    const int left = inner.right() + 1 - ArrowWidth;
    upButton_->setGeometry(left, inner.top(), ArrowWidth, upHeight);
    downButton_->setGeometry(left, inner.top() + upHeight, ArrowWidth, inner.height() - upHeight);
}
