// What assistive technology reads of the program's fields: the value whole,
// as one run of text, and the spin fields as spin buttons with a value. (The
// value-change event after a step reaches nothing on the offscreen platform,
// which has no accessibility bridge; orca-probe shows it spoken.)
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <utility>

#include "app/controls/accessible_fields.h"
#include "app/controls/spin_field.h"

// The interfaces that the tests query belong to Qt's cache, which drops them with their widget, so
// no test deletes one.
class TestAccessibleFields : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        // Has to run before the first query for a field: Qt caches the interface made for a widget
        // and would not ask a later factory about it.
        InstallAccessibleFields();
    }

    // The rows hold characters at which a number could break into several runs: the point, the
    // sign and the exponent letter.
    void aFieldsValueIsOneRunOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << QStringLiteral("0.97");
        QTest::newRow("negative") << QStringLiteral("-0.26");
        QTest::newRow("scientific") << QStringLiteral("1.2E3");
        QTest::newRow("one digit") << QStringLiteral("1");
    }

    void aFieldsValueIsOneRunOfText()
    {
        QFETCH(QString, text);
        QLineEdit field;
        field.setText(text);
        field.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Value), text);
        QAccessibleTextInterface* textOf = iface->textInterface();
        QVERIFY(textOf != nullptr);
        QCOMPARE(textOf->characterCount(), text.size());
        QCOMPARE(textOf->text(0, textOf->characterCount()), text);
        // Every offset, the end included, lies in the one run over the text.
        for (int offset = 0; offset <= text.size(); ++offset) {
            // Both start at -1, which no run has, so a call that left them alone would fail. For
            // "0.97" the offsets 0 to 4 must each give 0 and 4.
            int start = -1;
            int end = -1;
            textOf->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, static_cast<int>(text.size()));
        }
        QVERIFY(iface->state().editable);
        QVERIFY(iface->editableTextInterface() != nullptr);
    }

    // The edits build on one another, so their order matters: 1.25 becomes 3.25, then 3, then 4,
    // and stays 4 once the field is read-only.
    void aFieldCanBeReadAndEditedThroughItsInterface()
    {
        QLineEdit field;
        field.setText(QStringLiteral("1.25"));
        field.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
        QAccessibleTextInterface* textOf = iface->textInterface();
        // The first argument is the index of the selection and the end is exclusive: 1 to 3 covers
        // characters 1 and 2 of 1.25.
        textOf->setSelection(0, 1, 3);
        int start = 0;
        int end = 0;
        textOf->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(1, 3));
        QCOMPARE(field.selectedText(), QStringLiteral(".2"));
        QCOMPARE(textOf->selectionCount(), 1);
        textOf->removeSelection(0);
        QCOMPARE(textOf->selectionCount(), 0);
        textOf->setCursorPosition(2);
        QCOMPARE(textOf->cursorPosition(), 2);
        // The offset -2 stands for the cursor, put at 2 just before, so the character at index 2
        // is read.
        QCOMPARE(textOf->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), QStringLiteral("2"));
        // The characters lie left to right, each where the field draws it.
        const QRect first = textOf->characterRect(0);
        const QRect second = textOf->characterRect(1);
        QVERIFY(first.isValid() && second.isValid());
        QCOMPARE(second.left(), first.left() + field.fontMetrics().horizontalAdvance(u'1'));
        QCOMPARE(textOf->offsetAtPoint(second.center()), 1);

        iface->editableTextInterface()->replaceText(0, 1, QStringLiteral("3"));
        QCOMPARE(field.text(), QStringLiteral("3.25"));
        iface->editableTextInterface()->deleteText(1, 4);
        QCOMPARE(field.text(), QStringLiteral("3"));
        iface->setText(QAccessible::Value, QStringLiteral("4"));
        QCOMPARE(field.text(), QStringLiteral("4"));
        field.setReadOnly(true);
        QVERIFY(iface->state().readOnly);
        iface->editableTextInterface()->insertText(0, QStringLiteral("9"));
        QCOMPARE(field.text(), QStringLiteral("4"));
    }

    // A null result leaves the widget to Qt's own interface. Qt asks a factory by class name,
    // going from the widget's class up through its bases, so a line edit offered under the name
    // QWidget has to be declined too.
    void aHiddenTextIsLeftToQt()
    {
        QLineEdit field;
        field.setEchoMode(QLineEdit::Password);
        QCOMPARE(AccessibleFieldFactory(QStringLiteral("QLineEdit"), &field), nullptr);
        QLineEdit plain;
        QCOMPARE(AccessibleFieldFactory(QStringLiteral("QWidget"), &plain), nullptr);
    }

    void aSpinFieldIsASpinButtonWithAValue()
    {
        SpinField field;
        field.SetMinValue(-95);
        field.SetMaxValue(120);
        field.SetIncrement(5);
        field.SetValue(15);
        field.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("15"));
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->currentValue().toInt(), 15);
        QCOMPARE(value->minimumValue().toInt(), -95);
        QCOMPARE(value->maximumValue().toInt(), 120);
        QCOMPARE(value->minimumStepSize().toInt(), 5);
        // 200 is above the maximum and is clamped to 120, whose three characters give the run from
        // 0 to 3 below.
        value->setCurrentValue(200);
        QCOMPARE(field.text(), QStringLiteral("120"));
        // One run of text here too.
        int start = -1;
        int end = -1;
        iface->textInterface()->attributes(1, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 3));
        // Equal limits are no limits.
        field.SetMinValue(1);
        field.SetMaxValue(1);
        // The value interface was fetched before the limits changed, so it has to read them from
        // the field at each call.
        QVERIFY(value->minimumValue().toInt() < -1000000 && value->maximumValue().toInt() > 1000000);
    }
};

// Supplies a main with a QApplication, without which no widget can be made.
QTEST_MAIN(TestAccessibleFields)
#include "tst_accessible_fields.moc"
