/*
 * Tests how a SpinField reads its text as an integer, steps it by arrow button or cursor key,
 * holds it to its limits and tells others of a change through Changed. Qt Test calls the private
 * slots of TestSpinField in turn, and a slot with a partner ending in _data runs once for each row
 * that partner adds. A typical test builds a fresh field, gives it limits and an increment, sets a
 * start text or value and only then attaches a QSignalSpy, so that the setup is not counted. Tests
 * that move real focus or measure geometry show a window first, and those of a held arrow must let
 * the event loop run.
 */
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <limits>
#include <stdexcept>

#include "app/controls/announcer.h"
#include "app/controls/error_report.h"
#include "app/controls/spin_field.h"

namespace {

// Counts the keys the field refuses instead of beeping.
class CountingSpinField : public SpinField {
public:
    using SpinField::SpinField;
    // Starts at 0 with each instance, so a test reads only the refusals of the field it built
    // itself.
    int beeps = 0;

protected:
    // Does not call the base version: a refusal leaves nothing but the count.
    void Beep() override { ++beeps; }
};

// Equal min and max mean that the field has no limits, as the rows with 1 and 1 or 0 and 0 show.
// Call this before SetValue, which holds its value to the limits in force at that moment; changing
// the limits afterwards raises no Changed, even if the value then lies outside them.
void Configure(SpinField& field, int min, int max, int increment)
{
    field.SetMinValue(min);
    field.SetMaxValue(max);
    field.SetIncrement(increment);
}

enum class StepWay { Arrow, Key };

// Makes one step by the route a user would take. Only the sign of direction counts, and 0 would go
// down. The field steps when the arrow is pressed, not when it is released, so a click, which is
// both, makes a single step.
void Step(SpinField& field, StepWay way, int direction)
{
    if (way == StepWay::Arrow)
        QTest::mouseClick(direction > 0 ? field.UpButton() : field.DownButton(), Qt::LeftButton);
    else
        QTest::keyClick(&field, direction > 0 ? Qt::Key_Up : Qt::Key_Down);
}

using Action = std::function<void(SpinField&)>;

}  // namespace

// Lets Action serve as the type of a data column and be fetched again with QFETCH. The macro
// specializes a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestSpinField : public QObject {
    Q_OBJECT
private slots:
    // Qt Test recognises this name and runs it once, before the first test.
    void initTestCase();
    void runsUnderTheLocaleItWasGiven();

    // Only the names tie a test to its rows: QFETCH looks a column up by the name and type given
    // in the _data slot, so the two must be changed together.
    void valueFromText_data();
    void valueFromText();
    void typedKeys_data();
    void typedKeys();
    void pastedTextIsNotFiltered();
    void stepping_data();
    void stepping();
    void angleFieldStepsToEachLimitAndStays();
    void everyStepIsSpokenAndALimitSaysWhichItIs();
    void setValueKeepsWithinLimits_data();
    void setValueKeepsWithinLimits();
    void leavingTheField_data();
    void leavingTheField();
    void popupDoesNotLeaveTheField();
    void changedIsRaisedOncePerChange_data();
    void changedIsRaisedOncePerChange();
    void arrowsTakeNoFocusButFocusTheField();
    void arrowsSitInsideTheFrameOnTheRight();
    void arrowStepsWhenPressedAndRepeatsWhileHeld_data();
    void arrowStepsWhenPressedAndRepeatsWhileHeld();
    void heldArrowStopsAtAnErrorReport();
};

void TestSpinField::initTestCase()
{
    // Fixes the style, so that the geometry and the arrow tests do not depend on the style of the
    // desktop they run on.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TestSpinField::runsUnderTheLocaleItWasGiven()
{
    // The second run of this test sets a comma locale; it must really be in
    // force, or that run would prove nothing.
    const char* wanted = std::getenv("AFFINELAB_COMMA_LOCALE");
    if (!wanted)
        QSKIP("normal run");
    // Asks for the system's locale, not the default one a program can set for itself. Under it
    // "1,5" must still be no integer and a typed comma must still be refused.
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

void TestSpinField::valueFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Limits -95 … 120: a text that is no integer reads as -95.
    QTest::newRow("plain") << "15" << 15;
    QTest::newRow("negative") << "-95" << -95;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("leading zeros") << "0012" << 12;
    // Reading does not apply the limits: 200 stays 200 here, and is cut to 120 only by a step, by
    // SetValue or on leaving the field.
    QTest::newRow("above the maximum is read as written") << "200" << 200;
    QTest::newRow("below the minimum is read as written") << "-300" << -300;
    QTest::newRow("largest 32-bit") << "2147483647" << std::numeric_limits<int>::max();
    QTest::newRow("smallest 32-bit") << "-2147483648" << std::numeric_limits<int>::min();
    // The fallback is the minimum, not 0. Value() alone therefore cannot tell an unreadable text
    // from a real -95; only text() can.
    QTest::newRow("empty") << "" << -95;
    QTest::newRow("lone minus") << "-" << -95;
    QTest::newRow("lone plus") << "+" << -95;
    QTest::newRow("fraction") << "1.5" << -95;
    QTest::newRow("decimal comma") << "1,5" << -95;
    QTest::newRow("trailing point") << "5." << -95;
    QTest::newRow("two signs") << "--5" << -95;
    QTest::newRow("sign after digits") << "5-" << -95;
    QTest::newRow("space before") << " 5" << -95;
    QTest::newRow("exponent") << "1e3" << -95;
    // One more than the largest int. It has to fall back to the minimum, not wrap round to a
    // negative number or stop at 2147483647.
    QTest::newRow("beyond 32 bits") << "2147483648" << -95;
    QTest::newRow("beyond 32 bits below") << "-2147483649" << -95;
    QTest::newRow("many digits") << "99999999999999999999" << -95;
    // U+0663 is a digit to Unicode, but only the ASCII digits count here.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << -95;
}

void TestSpinField::valueFromText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    SpinField field;
    Configure(field, -95, 120, 5);
    field.setText(text);
    // Shows that setText kept the text as it was, so the value below is really read from this text
    // and not from a corrected one.
    QCOMPARE(field.text(), text);
    QCOMPARE(field.Value(), value);
}

void TestSpinField::typedKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    // The columns are declared as int, and the type of each streamed value must match its column,
    // so the Qt enumerators in these rows are converted by hand.
    const int none = Qt::NoModifier;
    QTest::newRow("digit") << "1" << 1 << int(Qt::Key_5) << "5" << none << "15" << 0;
    QTest::newRow("plus") << "" << 0 << int(Qt::Key_Plus) << "+" << none << "+" << 0;
    QTest::newRow("minus") << "" << 0 << int(Qt::Key_Minus) << "-" << none << "-" << 0;
    // The point is let through although "1." is no integer and would read as the minimum: keys are
    // judged by their character, not by the text they lead to.
    QTest::newRow("decimal point") << "1" << 1 << int(Qt::Key_Period) << "." << none << "1." << 0;
    QTest::newRow("keypad digit") << "1" << 1 << int(Qt::Key_7) << "7" << int(Qt::KeypadModifier) << "17"
                                  << 0;
    QTest::newRow("decimal comma refused") << "1" << 1 << int(Qt::Key_Comma) << "," << none << "1" << 1;
    QTest::newRow("Latin letter refused") << "1" << 1 << int(Qt::Key_A) << "a" << none << "1" << 1;
    QTest::newRow("capital letter refused")
        << "1" << 1 << int(Qt::Key_E) << "E" << int(Qt::ShiftModifier) << "1" << 1;
    // The letter has no key code of its own here, so the refusal must rest on the text of the
    // event.
    QTest::newRow("Cyrillic letter refused")
        << "1" << 1 << int(Qt::Key_unknown) << QString::fromUtf8("ф") << none << "1" << 1;
    QTest::newRow("space refused") << "1" << 1 << int(Qt::Key_Space) << " " << none << "1" << 1;
    QTest::newRow("Return refused") << "1" << 1 << int(Qt::Key_Return) << "\r" << none << "1" << 1;
    QTest::newRow("keypad Enter refused")
        << "1" << 1 << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << "1" << 1;
    QTest::newRow("Backspace") << "12" << 2 << int(Qt::Key_Backspace) << "\b" << none << "1" << 0;
    QTest::newRow("Delete") << "12" << 0 << int(Qt::Key_Delete) << "\x7f" << none << "2" << 0;
    // Editing and control keys carry a text too, such as "\x1b" here, yet must not count as
    // refused characters: no beep, and the field's own text stays.
    QTest::newRow("Escape") << "12" << 2 << int(Qt::Key_Escape) << "\x1b" << none << "12" << 0;
    QTest::newRow("Home") << "12" << 2 << int(Qt::Key_Home) << "" << none << "12" << 0;
    QTest::newRow("Left") << "12" << 2 << int(Qt::Key_Left) << "" << none << "12" << 0;
    QTest::newRow("Ctrl+A") << "12" << 2 << int(Qt::Key_A) << "\x01" << int(Qt::ControlModifier) << "12" << 0;
    // The text of this event is a plain "x", which would be refused if typed; with Ctrl it is a
    // command. Nothing is selected, so the cut removes nothing.
    QTest::newRow("Ctrl+X") << "12" << 2 << int(Qt::Key_X) << "x" << int(Qt::ControlModifier) << "12" << 0;
}

void TestSpinField::typedKeys()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    CountingSpinField field;
    Configure(field, -95, 120, 5);
    field.setText(start);
    // The place matters to the keys that edit: Delete at 0 turns "12" into "2", Backspace at 2
    // turns it into "1".
    field.setCursorPosition(cursor);
    QSignalSpy changed(&field, &SpinField::Changed);
    // Sends the event with a text of the row's choosing, which keyClick would derive from the key
    // itself.
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(field.text(), expected);
    QCOMPARE(field.beeps, beeps);
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
}

void TestSpinField::pastedTextIsNotFiltered()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("x1,5"));
    // Some platforms offer no working clipboard; reading the text back finds that out, and the
    // test is then skipped instead of failing.
    if (clipboard->text() != QStringLiteral("x1,5"))
        QSKIP("no clipboard on this platform");
    CountingSpinField field;
    field.setText(QStringLiteral("7"));
    field.setCursorPosition(1);
    QSignalSpy changed(&field, &SpinField::Changed);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    // Pasting goes past the filter for typed keys: the letter and the comma arrive without a beep,
    // and the four characters raise Changed once. The result is no integer, so the field reads as
    // its minimum.
    QCOMPARE(field.text(), QStringLiteral("7x1,5"));
    QCOMPARE(field.beeps, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.Value(), field.MinValue());
}

void TestSpinField::stepping_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");

    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();
    QTest::newRow("up within the limits") << -95 << 120 << 5 << "15" << 1 << 2 << "25";
    QTest::newRow("down within the limits") << -95 << 120 << 5 << "15" << -1 << 3 << "0";
    QTest::newRow("up stops at the maximum") << -95 << 120 << 5 << "115" << 1 << 3 << "120";
    QTest::newRow("down stops at the minimum") << -95 << 120 << 5 << "-85" << -1 << 4 << "-95";
    QTest::newRow("typed above the maximum, up") << -95 << 120 << 5 << "200" << 1 << 1 << "120";
    // The step is taken from the typed value and the limits are applied afterwards: 200 - 5 = 195,
    // which is cut to 120. Cutting first would give 115. In the next row -300 + 5 = -295 likewise
    // becomes -95, not -90.
    QTest::newRow("typed above the maximum, down") << -95 << 120 << 5 << "200" << -1 << 1 << "120";
    QTest::newRow("typed below the minimum, up") << -95 << 120 << 5 << "-300" << 1 << 1 << "-95";
    // "1.5" reads as the minimum, so one step up gives -95 + 5 = -90.
    QTest::newRow("fraction steps from the minimum") << -95 << 120 << 5 << "1.5" << 1 << 1 << "-90";
    QTest::newRow("empty steps from the minimum") << -95 << 120 << 5 << "" << 1 << 1 << "-90";
    QTest::newRow("empty steps down to the minimum") << -95 << 120 << 5 << "" << -1 << 1 << "-95";
    // With min and max both 1 the value runs freely: 1, 2, 3, 4.
    QTest::newRow("equal limits step beyond, up") << 1 << 1 << 1 << "1" << 1 << 3 << "4";
    QTest::newRow("equal limits step beyond, down") << 1 << 1 << 1 << "1" << -1 << 3 << "-2";
    QTest::newRow("designed zero limits") << 0 << 0 << 1 << "0" << 1 << 2 << "2";
    // Without limits the range of int is still the bound. The first step reaches 2147483647 and
    // the other two must leave it there instead of overflowing.
    QTest::newRow("no limits, top of the 32-bit range")
        << 0 << 0 << 1 << "2147483646" << 1 << 3 << QString::number(intMax);
    QTest::newRow("no limits, bottom of the 32-bit range")
        << 0 << 0 << 1 << "-2147483647" << -1 << 3 << QString::number(intMin);
    // -1 - 2147483647 is exactly the smallest int, so the first step just fits and the second has
    // to stay put.
    QTest::newRow("largest increment") << 0 << 0 << intMax << "-1" << -1 << 2 << QString::number(intMin);
}

void TestSpinField::stepping()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, increment);
    QFETCH(QString, start);
    QFETCH(int, direction);
    QFETCH(int, steps);
    QFETCH(QString, expected);

    // Arrow and key must give the same result, each from a fresh field so that the first pass
    // leaves nothing behind for the second.
    for (StepWay way : {StepWay::Arrow, StepWay::Key}) {
        SpinField field;
        Configure(field, min, max, increment);
        field.setText(start);
        for (int i = 0; i < steps; ++i)
            Step(field, way, direction);
        // The row's name does not tell which way was used, so the message adds it to the text that
        // was found.
        QVERIFY2(field.text() == expected,
                 qPrintable(
                     QStringLiteral("%1 by %2").arg(field.text(), way == StepWay::Arrow ? "arrow" : "key")));
    }
}

void TestSpinField::angleFieldStepsToEachLimitAndStays()
{
    SpinField field;
    Configure(field, -95, 120, 5);
    field.SetValue(15);
    QList<int> up;
    // From 15 it takes 21 steps of 5 to reach 120; the last two of the 23 are refused and read 120
    // again.
    for (int i = 0; i < 23; ++i) {
        Step(field, StepWay::Arrow, 1);
        up.append(field.Value());
    }
    QList<int> expectedUp;
    for (int v = 20; v <= 120; v += 5)
        expectedUp.append(v);
    expectedUp << 120 << 120;
    QCOMPARE(up, expectedUp);

    field.SetValue(15);
    QList<int> down;
    // From 15 down to -95 is 110, or 22 steps of 5; the other two stay at -95.
    for (int i = 0; i < 24; ++i) {
        Step(field, StepWay::Key, -1);
        down.append(field.Value());
    }
    QList<int> expectedDown;
    for (int v = 10; v >= -95; v -= 5)
        expectedDown.append(v);
    expectedDown << -95 << -95;
    QCOMPARE(down, expectedDown);
}

void TestSpinField::everyStepIsSpokenAndALimitSaysWhichItIs()
{
    SpinField field;
    Configure(field, -95, 120, 5);
    field.SetLimitWords(QStringLiteral("первая"), QStringLiteral("последняя"));
    field.SetValue(105);
    // Looked up after SetLimitWords, because a field that was given no words has no Announcer
    // child, as the end of this test shows.
    Announcer* limit = field.findChild<Announcer*>();
    QVERIFY(limit != nullptr);
    QStringList lines;
    connect(limit, &Announcer::Spoken, this, [&lines](const QString& line) { lines << line; });
    // 110 and 115 are their values alone (the field's value changes); 120
    // is its value and then the limit's word, the refused step past it the
    // value with the word.
    for (int i = 0; i < 2; ++i)
        Step(field, i % 2 == 0 ? StepWay::Key : StepWay::Arrow, 1);
    QCOMPARE(field.Value(), 115);
    QVERIFY(lines.isEmpty());
    for (int i = 0; i < 2; ++i)
        Step(field, i % 2 == 0 ? StepWay::Key : StepWay::Arrow, 1);
    QCOMPARE(lines, (QStringList{"последняя", "120, последняя"}));
    Step(field, StepWay::Key, -1);
    QCOMPARE(lines.size(), 2);
    // Setting a value inside the limits is no step to a limit. The next step gives -90, still
    // silent; the one after reaches -95 and says the word alone, and the refused one says the
    // value with it.
    field.SetValue(-85);
    Step(field, StepWay::Key, -1);
    QCOMPARE(lines.size(), 2);
    Step(field, StepWay::Key, -1);
    Step(field, StepWay::Arrow, -1);
    QCOMPARE(lines.mid(2), (QStringList{"первая", "-95, первая"}));
    // LimitSaid gives back the last line spoken about a limit, here that of the refused step.
    QCOMPARE(field.LimitSaid(), QStringLiteral("-95, первая"));
    // Equal limits are no limits: nothing is the last.
    Configure(field, 0, 0, 1);
    field.SetValue(7);
    Step(field, StepWay::Key, 1);
    QCOMPARE(field.Value(), 8);
    QCOMPARE(lines.size(), 4);
    // A field without the words says nothing of its limits.
    SpinField plain;
    Configure(plain, 1, 2, 1);
    Step(plain, StepWay::Key, 1);
    Step(plain, StepWay::Key, 1);
    QVERIFY(plain.findChild<Announcer*>() == nullptr);
    QCOMPARE(plain.LimitSaid(), QString());
}

void TestSpinField::setValueKeepsWithinLimits_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("within") << -95 << 120 << 15 << "15";
    QTest::newRow("at the minimum") << -95 << 120 << -95 << "-95";
    QTest::newRow("below the minimum") << -95 << 120 << -96 << "-95";
    QTest::newRow("above the maximum") << -95 << 120 << 121 << "120";
    QTest::newRow("equal limits keep any value") << 1 << 1 << 500 << "500";
    QTest::newRow("equal limits keep a negative value") << 0 << 0 << -7 << "-7";
    // A figure without vertices: minimum 1, maximum 0.
    QTest::newRow("crossed limits, at the minimum") << 1 << 0 << 1 << "0";
    // The crossed rows fix the order of the checks: the minimum comes first, and a value raised to
    // it is not then cut to the maximum. So -5 becomes 1 and stays 1, while 1, which is not below
    // the minimum, is cut to 0. std::clamp could not stand in here, as its behaviour is undefined
    // when the bounds are crossed.
    QTest::newRow("crossed limits, below the minimum") << 1 << 0 << -5 << "1";
}

void TestSpinField::setValueKeepsWithinLimits()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(QString, text);
    SpinField field;
    Configure(field, min, max, 1);
    field.SetValue(value);
    QCOMPARE(field.text(), text);
}

void TestSpinField::leavingTheField_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");

    QTest::newRow("above the maximum") << -95 << 120 << "200"
                                       << "120";
    QTest::newRow("below the minimum") << -95 << 120 << "-200"
                                       << "-95";
    QTest::newRow("within") << -95 << 120 << "50"
                            << "50";
    // Text that is no integer is left for the user to see and mend; it is not replaced by the
    // minimum it reads as.
    QTest::newRow("fraction stays") << -95 << 120 << "1.5"
                                    << "1.5";
    QTest::newRow("empty stays") << -95 << 120 << ""
                                 << "";
    QTest::newRow("lone sign stays") << -95 << 120 << "-"
                                     << "-";
    // 7 lies within the limits, so the text is not written anew as "7".
    QTest::newRow("leading zeros stay") << -95 << 120 << "007"
                                        << "007";
    QTest::newRow("equal limits keep anything") << 1 << 1 << "500"
                                                << "500";
}

void TestSpinField::leavingTheField()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, typed);
    QFETCH(QString, left);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new SpinField(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    Configure(*field, min, max, 5);
    window.show();
    // Focus moves between widgets only in an active window; without this wait the hasFocus checks
    // could fail by chance.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::TabFocusReason);
    QVERIFY(field->hasFocus());
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);

    // Attached after the typing, which raises Changed for each character, so that only a
    // correction made on leaving is counted.
    QSignalSpy changed(field, &SpinField::Changed);
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(other->hasFocus());
    QCOMPARE(field->text(), left);
    QCOMPARE(changed.count(), left == typed ? 0 : 1);
}

void TestSpinField::popupDoesNotLeaveTheField()
{
    SpinField field;
    Configure(field, -95, 120, 5);
    field.setText(QStringLiteral("200"));
    // Opening a popup, such as a context menu, takes the focus with this reason, but the user has
    // not finished with the field. The events are sent by hand, so no window or real focus is
    // needed.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&field, &popup);
    QCOMPARE(field.text(), QStringLiteral("200"));
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &tab);
    QCOMPARE(field.text(), QStringLiteral("120"));
}

void TestSpinField::changedIsRaisedOncePerChange_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("changes");

    // Each starts from the text "15" with the limits -95 … 120, step 5.
    QTest::newRow("same value set") << Action([](SpinField& f) { f.SetValue(15); }) << 0;
    QTest::newRow("same text set") << Action([](SpinField& f) { f.setText(QStringLiteral("15")); }) << 0;
    // The first call changes "15" to "120"; the second is cut to 120, finds the same text and
    // raises nothing.
    QTest::newRow("value clamped to the text it has") << Action([](SpinField& f) {
        f.SetValue(120);
        f.SetValue(500);
    }) << 1;
    QTest::newRow("other value set") << Action([](SpinField& f) { f.SetValue(20); }) << 1;
    QTest::newRow("other text set") << Action([](SpinField& f) { f.setText(QStringLiteral("abc")); }) << 1;
    QTest::newRow("text emptied") << Action([](SpinField& f) { f.setText(QString()); }) << 1;
    // 15 lies below the new minimum, yet changing the limits does not touch the text.
    QTest::newRow("limits changed") << Action([](SpinField& f) {
        f.SetMinValue(20);
        f.SetMaxValue(30);
    }) << 0;
    // The text becomes "150", above the maximum. Typing is not held to the limits, so this is one
    // change and not a second one for a correction.
    QTest::newRow("digit typed") << Action([](SpinField& f) { QTest::keyClick(&f, Qt::Key_0); }) << 1;
    QTest::newRow("letter refused") << Action([](SpinField& f) { QTest::keyClick(&f, Qt::Key_Q); }) << 0;
    QTest::newRow("two digits typed")
        << Action([](SpinField& f) { QTest::keyClicks(&f, QStringLiteral("00")); }) << 2;
    QTest::newRow("stepped up") << Action([](SpinField& f) { f.StepUp(); }) << 1;
    // The one change is that of SetValue; both steps are refused at 120.
    QTest::newRow("stepped at the maximum") << Action([](SpinField& f) {
        f.SetValue(120);
        f.StepUp();
        f.StepUp();
    }) << 1;
    QTest::newRow("arrow clicked") << Action([](SpinField& f) {
        QTest::mouseClick(f.DownButton(), Qt::LeftButton);
    }) << 1;
    QTest::newRow("Up key") << Action([](SpinField& f) { QTest::keyClick(&f, Qt::Key_Up); }) << 1;
}

void TestSpinField::changedIsRaisedOncePerChange()
{
    // The rows wrap their lambdas in Action because the column's type must match exactly; a bare
    // lambda has a type of its own.
    QFETCH(Action, action);
    QFETCH(int, changes);
    SpinField field;
    Configure(field, -95, 120, 5);
    field.SetValue(15);
    QSignalSpy changed(&field, &SpinField::Changed);
    action(field);
    QCOMPARE(changed.count(), changes);
}

void TestSpinField::arrowsTakeNoFocusButFocusTheField()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new SpinField(&window);
    auto* second = new SpinField(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    Configure(*first, -95, 120, 5);
    Configure(*second, 1, 8, 1);
    second->SetValue(1);
    first->SetArrowAccessibleNames(QStringLiteral("больше"), QStringLiteral("меньше"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(first->UpButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(first->DownButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(first->UpButton()->accessibleName(), QStringLiteral("больше"));
    QCOMPARE(first->DownButton()->accessibleName(), QStringLiteral("меньше"));

    // Typing 200 into the first field and then using the second one's arrow
    // leaves the first field, which therefore takes its maximum.
    first->setFocus(Qt::TabFocusReason);
    first->clear();
    QTest::keyClicks(first, QStringLiteral("200"));
    // The arrow itself cannot take the focus, so the click has to hand it to its field. The same
    // click also steps that field from 1 to 2.
    QTest::mouseClick(second->UpButton(), Qt::LeftButton);
    QVERIFY(second->hasFocus());
    QCOMPARE(second->text(), QStringLiteral("2"));
    QCOMPARE(first->text(), QStringLiteral("120"));
}

void TestSpinField::arrowsSitInsideTheFrameOnTheRight()
{
    SpinField field;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    field.setFont(font);
    field.resize(48, 30);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    const QRect up = field.UpButton()->geometry();
    const QRect down = field.DownButton()->geometry();
    QVERIFY(field.rect().contains(up));
    QVERIFY(field.rect().contains(down));
    QCOMPARE(up.left(), down.left());
    // QRect::bottom() is the last row inside the rectangle, so the added 1 means that the arrows
    // touch without a gap or an overlap.
    QCOMPARE(up.bottom() + 1, down.top());
    // An odd height cannot be halved evenly, so one pixel of difference is allowed.
    QVERIFY(qAbs(up.height() - down.height()) <= 1);
    // With a width of 48 the last column is 47, so the arrows' right edge must be at 44 or beyond,
    // leaving at most three columns for the frame.
    QVERIFY(up.right() >= field.width() - 4);
    // The text stops short of the arrows.
    QCOMPARE(field.textMargins().right(), up.width());
}

void TestSpinField::arrowStepsWhenPressedAndRepeatsWhileHeld_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("up") << 1;
    QTest::newRow("down") << -1;
}

void TestSpinField::arrowStepsWhenPressedAndRepeatsWhileHeld()
{
    QFETCH(int, direction);
    SpinField field;
    Configure(field, -95, 120, 5);
    field.SetValue(15);
    QToolButton* arrow = direction > 0 ? field.UpButton() : field.DownButton();
    QSignalSpy changed(&field, &SpinField::Changed);

    QTest::mousePress(arrow, Qt::LeftButton);
    // The button is still down here, so the first step must come from the press and not from the
    // release.
    QCOMPARE(field.Value(), 15 + 5 * direction);
    QCOMPARE(changed.count(), 1);
    // Runs the event loop until the repeats have brought at least three changes. The timeout is
    // generous because the pace of the repeats is not what is tested.
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 3, 5000);
    QTest::mouseRelease(arrow, Qt::LeftButton);
    const int released = field.Value();
    // Ties the value to the number of signals, however many repeats there were: after three
    // changes going up it is 15 + 5 * 3 = 30. The release must add no step.
    QCOMPARE(released, 15 + 5 * direction * int(changed.count()));
    // Gives a repeat that is still pending time to fire, which would move the value.
    QTest::qWait(300);
    QCOMPARE(field.Value(), released);
}

void TestSpinField::heldArrowStopsAtAnErrorReport()
{
    // The field's change fails at 25, as the vertex field's does at a row the
    // table lacks; the report stays open for a while, as a message box does.
    SpinField field;
    Configure(field, -95, 120, 5);
    field.SetValue(15);
    int reports = 0;
    QString stepsDuringReport;
    // Plays the part of an open message box. The wait runs the event loop inside the handler, so a
    // repeat of the held arrow could fire here, and then a direct step and a key are tried as
    // well.
    SetErrorReporter([&](const QString&, const QString&) {
        ++reports;
        const QString before = field.text();
        QTest::qWait(500);
        field.StepUp();
        QTest::keyClick(&field, Qt::Key_Down);
        // Stays empty if the text is the same as when the report opened; otherwise it keeps the
        // text found, so that a failure shows it.
        stepsDuringReport = field.text() == before ? QString() : field.text();
    });
    connect(&field, &SpinField::Changed, &field, [&field] {
        // The throw must not travel through Qt's signal delivery. The test counts on RunHandler to
        // catch it and pass it to the reporter set above.
        RunHandler([&field] {
            if (field.Value() == 25)
                throw std::runtime_error("Grid index out of range");
        });
    });

    // 20 on the press, 25 at the first repeat.
    QTest::mousePress(field.UpButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(reports, 1, 5000);
    // The button has not been released yet, so this wait checks that the repeats ended with the
    // report; another step would move the text past "25".
    QTest::qWait(300);
    QTest::mouseRelease(field.UpButton(), Qt::LeftButton);
    QTest::qWait(300);
    // The reporter refers to locals of this method, so it is replaced before they end, and before
    // the comparisons below, each of which returns on failure.
    SetErrorReporter({});
    QCOMPARE(reports, 1);
    QCOMPARE(stepsDuringReport, QString());
    QCOMPARE(field.text(), QStringLiteral("25"));
    QVERIFY(!field.UpButton()->isDown());
    // Once the report is over the field steps again.
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(field.text(), QStringLiteral("30"));
}

// Builds the application object, which has to exist before any widget, and runs the tests. The
// class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestSpinField)
#include "tst_spin_field.moc"
