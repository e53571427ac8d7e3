// What a screen reader reads of the window: every field by its own name and
// with its value whole, the two reflection buttons told apart, the exact
// value in words, a table cell with its vertex and column, the vertex, edge
// and angle fields as spin buttons.
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "form1_fixture.h"

namespace {

// Reads the form's widgets through Qt's accessibility interfaces and compares the answers with
// fixed texts, roles and numbers. Each test starts the window through the shared fixture, turns a
// widget into its interface with Of, and goes on to the text, table or value interface it needs.
// Of ends the run when there is no interface, so its callers use the result unchecked. Two tests
// first press BitBtn12, so that rounded texts differ from the exact values behind them.
QAccessibleInterface* Of(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr)
        qFatal("no accessible interface");
    return iface;
}

// Whether every offset of the text lies in one attribute run over all of it.
bool OneRun(QAccessibleInterface* iface)
{
    QAccessibleTextInterface* text = iface->textInterface();
    const int count = text->characterCount();
    // The last offset is count itself, the place after the final character, and it must report the
    // same run. An empty text is still asked once, at offset 0, and must answer 0 to 0.
    for (int offset = 0; offset <= count; ++offset) {
        // Starting at -1 makes a call that leaves the outputs untouched count as a failure.
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        if (start != 0 || end != count)
            return false;
    }
    return true;
}

}  // namespace

class TestForm1Accessible : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

private slots:
    void everyFieldHasItsNameAndItsWholeValue()
    {
        TForm1& f = window_.Start();
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);  // the matrix of a turn by 15°
        QList<QLineEdit*> fields(f.MatrixEdits.begin(), f.MatrixEdits.end());
        // The spin fields are line edits too, so one loop covers the matrix, P and the three
        // numbers.
        fields << f.Edit1 << f.Edit2 << f.SE1 << f.SE2 << f.SE3;
        for (QLineEdit* field : fields) {
            QAccessibleInterface* iface = Of(field);
            // The expected name is the widget's own property, so this checks that it is passed on.
            // The wording itself is pinned by the tests below, for P and for the spin fields.
            QCOMPARE(iface->text(QAccessible::Name), field->accessibleName());
            QCOMPARE(iface->text(QAccessible::Value), field->text());
            QVERIFY2(OneRun(iface), qPrintable(field->accessibleName()));
        }
        // The fields run row by row: index 0 is cos 15° = 0.9659, shown as 0.97, and index 3, the
        // start of the second row, is -sin 15° = -0.2588, shown as -0.26.
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("0.97"));
        QCOMPARE(f.MatrixEdits[3]->text(), QStringLiteral("-0.26"));
        QCOMPARE(Of(f.MatrixEdits[1])->text(QAccessible::Description),
                 QStringLiteral("точное значение 0.25881904510252074"));
        // A whole number is described as a bare 1, without padding zeros.
        QCOMPARE(Of(f.MatrixEdits[8])->text(QAccessible::Description), QStringLiteral("точное значение 1"));
    }

    void theFieldsOfPAreNamedNotByTheirLabels()
    {
        TForm1& f = window_.Start();
        const struct {
            QLineEdit* field;
            const char* name;
        } cases[] = {{f.Edit1, "Точка P, X"}, {f.Edit2, "Точка P, Y"}};
        for (const auto& c : cases) {
            QAccessibleInterface* iface = Of(c.field);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
            // A label relation would make the screen reader say "X=" or "Y=".
            QVERIFY(iface->relations(QAccessible::Labelled).isEmpty());
        }
    }

    void theReflectionButtonsAreToldApart()
    {
        TForm1& f = window_.Start();
        QAccessibleInterface* left = Of(f.BitBtn10);
        QAccessibleInterface* right = Of(f.BitBtn11);
        QCOMPARE(left->role(), QAccessible::Button);
        QCOMPARE(left->text(QAccessible::Name), QStringLiteral("Отображение, левая кнопка"));
        QCOMPARE(right->text(QAccessible::Name), QStringLiteral("Отображение, правая кнопка"));
        QCOMPARE(left->text(QAccessible::Description), QStringLiteral("Делает то же, что и правая кнопка"));
        QCOMPARE(right->text(QAccessible::Description), QStringLiteral("Делает то же, что и левая кнопка"));
        // No two buttons of the window share a name.
        QStringList names;
        for (GlyphButton* button : f.findChildren<GlyphButton*>())
            names << Of(button)->text(QAccessible::Name);
        // The set drops repeats, so equal sizes mean distinct names; two nameless buttons would
        // collide here as well.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    void aCellSaysItsVertexColumnAndExactValue()
    {
        TForm1& f = window_.Start();
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QAccessibleTableInterface* table = Of(f.SG)->tableInterface();
        QVERIFY(table != nullptr);
        QAccessibleInterface* cell = table->cellAt(1, 2);  // vertex 2, " Xнов"
        QVERIFY(cell != nullptr);
        // The column is the header's to say: a screen reader says it as the
        // column changes, and the name does not repeat it.
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Вершина 2: 1.90"));
        QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("точное значение 1.9318516525781366"));
        QCOMPARE(table->cellAt(4, 0)->text(QAccessible::Name), QStringLiteral("Вершина 5: 1.00"));
        // The table shows the rounded text; the tooltip the bare exact value.
        QCOMPARE(f.SG->model()->index(1, 2).data(Qt::DisplayRole).toString(), QStringLiteral("1.90"));
        QCOMPARE(f.SG->model()->index(1, 2).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("1.9318516525781366"));
    }

    void theNumberFieldsAreSpinButtons()
    {
        TForm1& f = window_.Start();
        const struct {
            SpinField* field;
            const char* name;
            int value, minimum, maximum, step;
        } cases[] = {
            {f.SE1, "Вершина", 1, 1, 5, 1},
            {f.SE2, "Ребро", 1, 1, 6, 1},
            {f.SE3, "Угол пов.", 15, -95, 120, 5},
        };
        for (const auto& c : cases) {
            QAccessibleInterface* iface = Of(c.field);
            QCOMPARE(iface->role(), QAccessible::SpinBox);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
            QAccessibleValueInterface* value = iface->valueInterface();
            QVERIFY(value != nullptr);
            QCOMPARE(value->currentValue().toInt(), c.value);
            QCOMPARE(value->minimumValue().toInt(), c.minimum);
            QCOMPARE(value->maximumValue().toInt(), c.maximum);
            QCOMPARE(value->minimumStepSize().toInt(), c.step);
        }
        // One press of Up adds the step of 5 to 15, and the interface must report the new value at
        // once.
        QTest::keyClick(f.SE3, Qt::Key_Up);
        QCOMPARE(Of(f.SE3)->valueInterface()->currentValue().toInt(), 20);
    }
};

QTEST_MAIN(TestForm1Accessible)
#include "tst_form1_accessible.moc"
