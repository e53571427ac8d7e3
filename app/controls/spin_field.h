#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

class Announcer;
class QToolButton;

// An integer field with up and down arrow buttons (the vertex, edge and angle
// fields).
//
// The value is the integer written in the text; a text that is no integer
// (empty, a lone sign, 1.5) reads as the minimum. Only digits, "+", "-", the
// decimal separator and control keys other than Enter can be typed; any other
// typed key is refused with a beep. Pasted text is not filtered. The arrows and
// the Up and Down keys add or subtract the increment; an arrow steps when it is
// pressed and repeats while it is held, and no step starts while an error
// report is open. Setting the value keeps it within the limits; leaving the
// field moves a value outside them to the nearer limit. Equal limits mean no
// limit at all. Every change of the text raises Changed() once; setting the
// text the field already holds raises nothing. After each step, assistive
// technology is told the new value; a step that ends at a limit, or that the
// limit refuses, says the value with the limit's words instead.
class SpinField : public QLineEdit {
    Q_OBJECT
public:
    // The program's one decimal separator, whatever the user's locale.
    static constexpr char16_t DecimalSeparator = u'.';

    explicit SpinField(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int value);

    // The limits are stored as they are given; the text is not touched.
    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }

    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }

    // A value brought within the limits: below the minimum gives the minimum,
    // otherwise above the maximum gives the maximum. Equal limits keep any value.
    int CheckValue(int value) const;

    // What the up and down arrows do.
    void StepUp();
    void StepDown();

    // Names of the arrow buttons for assistive technology.
    void SetArrowAccessibleNames(const QString& up, const QString& down);
    // The words said with the value when a step ends at a limit, or is
    // refused there: "120, последняя". Without them a step at a limit that
    // changes nothing says nothing.
    void SetLimitWords(const QString& first, const QString& last);
    // What was said at a limit, last; empty before the first time.
    QString LimitSaid() const;

    QToolButton* UpButton() const { return upButton_; }
    QToolButton* DownButton() const { return downButton_; }

    // The integer a text holds: an optional sign and decimal digits, nothing
    // else, within the 32-bit range.
    static std::optional<std::int32_t> IntegerOf(QStringView text);

    // Whether a character may be typed into the field.
    static bool IsTypable(QChar character);

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Refuses a key. Virtual so that tests can count refusals.
    virtual void Beep();

private:
    void Step(std::int64_t delta);
    void PlaceButtons();
    void FocusFromArrow();

    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    QString firstWords_;
    QString lastWords_;
    Announcer* limitAnnouncer_ = nullptr;
};
