/*
 * Checks a group of radio buttons as one control: selection by index, mouse and arrow keys, the
 * way Tab enters and leaves, and the sharing of the frame among the rows. Each test builds its own
 * group from the same texts, so nothing passes between tests but the application style set once at
 * the start. A test with a _data partner runs once per row of that table. Tests that send input or
 * measure geometry first show the window and wait for it.
 */
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/controls/option_group.h"

namespace {

const QStringList Items = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"),
                           QStringLiteral("fourth")};

// Asks each button for its own state instead of trusting ItemIndex, so a second button left
// checked is caught even when the index is right.
int CheckedCount(const OptionGroup& group)
{
    int checked = 0;
    for (int i = 0; i < group.Count(); ++i)
        checked += group.Button(i)->isChecked() ? 1 : 0;
    return checked;
}

// A size in pixels, not points, keeps text widths and row heights independent of the screen's
// resolution. The tests that use fixed group sizes rely on that.
QFont WindowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

}  // namespace

class TestOptionGroup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWithTheFirstItemSelected();
    void setItemIndex_data();
    void setItemIndex();
    void clickingSelectsAndOneStaysSelected_data();
    void clickingSelectsAndOneStaysSelected();
    void arrowKeysMoveTheSelection_data();
    void arrowKeysMoveTheSelection();
    void tabEntersAtTheSelectedItemAndLeavesTheGroup();
    void optionsAreSpreadEvenlyUnderTheCaption_data();
    void optionsAreSpreadEvenlyUnderTheCaption();
};

void TestOptionGroup::initTestCase()
{
    // Qt Test calls this once before the first test. A fixed style keeps the indicator's size and
    // the clickable area from following the desktop's native look.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TestOptionGroup::startsWithTheFirstItemSelected()
{
    OptionGroup group(QStringLiteral("caption"), Items);
    QCOMPARE(group.title(), QStringLiteral("caption"));
    QCOMPARE(group.Count(), 4);
    for (int i = 0; i < group.Count(); ++i)
        QCOMPARE(group.Item(i), Items.at(i));
    // No SetItemIndex call comes before this, so it is the state the constructor leaves.
    QCOMPARE(group.ItemIndex(), 0);
    QVERIFY(group.Button(0)->isChecked());
    QCOMPARE(CheckedCount(group), 1);
}

void TestOptionGroup::setItemIndex_data()
{
    // An index outside the items is clamped to the nearest end: with four items -1 selects 0 and 7
    // selects 3.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::newRow("second") << 1 << 1;
    QTest::newRow("last") << 3 << 3;
    QTest::newRow("first again") << 0 << 0;
    QTest::newRow("below the items") << -1 << 0;
    QTest::newRow("beyond the items") << 7 << 3;
}

void TestOptionGroup::setItemIndex()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    OptionGroup group(QStringLiteral("caption"), Items);
    // No row expects 2, so each row has to move the selection. Starting at 0, "first again" and
    // "below the items" would pass even if the call did nothing.
    group.SetItemIndex(2);
    group.SetItemIndex(index);
    QCOMPARE(group.ItemIndex(), selected);
    QVERIFY(group.Button(selected)->isChecked());
    QCOMPARE(CheckedCount(group), 1);
}

void TestOptionGroup::clickingSelectsAndOneStaysSelected_data()
{
    // Where on the item's row the click lands, from the row's left edge.
    QTest::addColumn<int>("fromLeft");
    // A row sets one of the two offsets and leaves the other at -1, meaning unused.
    QTest::addColumn<int>("fromRight");
    QTest::newRow("on the indicator") << 7 << -1;
    QTest::newRow("on the text") << 30 << -1;
    QTest::newRow("on the empty right end of the row") << -1 << 3;
}

void TestOptionGroup::clickingSelectsAndOneStaysSelected()
{
    QFETCH(int, fromLeft);
    QFETCH(int, fromRight);
    OptionGroup group(QStringLiteral("caption"), Items);
    group.setFont(WindowFont());
    group.resize(113, 81);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QRadioButton* button = group.Button(2);
    // With fromLeft 30 the click lands at x = 30; with -1 and fromRight 3 it lands at width - 3,
    // which is known only once the button has its size.
    const int x = fromLeft >= 0 ? fromLeft : button->width() - fromRight;
    const QPoint at(x, button->height() / 2);
    // The designed group is wider than any text, so the row's right end is
    // empty.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 30 < button->width());
    // The group starts at item 0, so the first click has to move the selection. The second, on the
    // same spot, shows that clicking a checked option does not clear it.
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    QCOMPARE(group.ItemIndex(), 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(CheckedCount(group), 1);
}

void TestOptionGroup::arrowKeysMoveTheSelection_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    // Qt Test wants streamed values to have the column's declared type, so keys and modifiers
    // travel as int and are cast back in the test.
    const int none = Qt::NoModifier;
    QTest::newRow("Down") << 4 << 1 << int(Qt::Key_Down) << none << 2;
    QTest::newRow("Right") << 4 << 1 << int(Qt::Key_Right) << none << 2;
    QTest::newRow("Up") << 4 << 2 << int(Qt::Key_Up) << none << 1;
    QTest::newRow("Left") << 4 << 2 << int(Qt::Key_Left) << none << 1;
    QTest::newRow("Down wraps to the first") << 4 << 3 << int(Qt::Key_Down) << none << 0;
    QTest::newRow("Right wraps to the first") << 4 << 3 << int(Qt::Key_Right) << none << 0;
    QTest::newRow("Up wraps to the last") << 4 << 0 << int(Qt::Key_Up) << none << 3;
    QTest::newRow("Left wraps to the last") << 4 << 0 << int(Qt::Key_Left) << none << 3;
    QTest::newRow("three items, Down wraps") << 3 << 2 << int(Qt::Key_Down) << none << 0;
    QTest::newRow("keypad Down") << 4 << 1 << int(Qt::Key_Down) << int(Qt::KeypadModifier) << 2;
    QTest::newRow("Shift+Down wraps too") << 4 << 3 << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 0;
}

void TestOptionGroup::arrowKeysMoveTheSelection()
{
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    OptionGroup group(QStringLiteral("caption"), Items.mid(0, count));
    group.setFont(WindowFont());
    group.resize(121, 81);
    group.SetItemIndex(from);
    group.show();
    // Waits for an active window, not just an exposed one: until then QApplication::focusWidget()
    // may be null and the key would have no receiver.
    QVERIFY(QTest::qWaitForWindowActive(&group));
    group.Button(from)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(group.ItemIndex(), to);
    // Focus has to move together with the selection, otherwise the next arrow key would start from
    // the old button.
    QCOMPARE(QApplication::focusWidget(), group.Button(to));
    QCOMPARE(CheckedCount(group), 1);
    // Tab now enters the group at the newly selected item only.
    for (int i = 0; i < count; ++i)
        QCOMPARE(group.Button(i)->focusPolicy(), i == to ? Qt::StrongFocus : Qt::ClickFocus);
}

void TestOptionGroup::tabEntersAtTheSelectedItemAndLeavesTheGroup()
{
    // The window owns the three children. Their order of creation gives the Tab order: line edit,
    // group, line edit.
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* group = new OptionGroup(QStringLiteral("caption"), Items, &window);
    auto* after = new QLineEdit(&window);
    before->setGeometry(0, 0, 100, 20);
    group->setGeometry(0, 30, 113, 81);
    after->setGeometry(0, 120, 100, 20);
    group->SetItemIndex(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    // Item 2 is selected, so entering at the first button would fail here.
    QCOMPARE(QApplication::focusWidget(), group->Button(2));
    // One more Tab must skip the fourth button, which also lies ahead, and leave the group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QCOMPARE(group->ItemIndex(), 2);
}

void TestOptionGroup::optionsAreSpreadEvenlyUnderTheCaption_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("count");
    QTest::newRow("four items, narrow group") << 113 << 81 << 4;
    QTest::newRow("four items, wide group") << 121 << 81 << 4;
    QTest::newRow("three items") << 121 << 81 << 3;
}

void TestOptionGroup::optionsAreSpreadEvenlyUnderTheCaption()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, count);
    OptionGroup group(QStringLiteral("Перенос фигуры"), Items.mid(0, count));
    group.setFont(WindowFont());
    group.resize(width, height);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));

    // One line of the group's font stands for the caption's depth.
    const int captionBottom = group.fontMetrics().height();
    const QRect first = group.Button(0)->geometry();
    QVERIFY2(first.top() >= captionBottom, "the first option overlaps the caption");
    for (int i = 0; i < count; ++i) {
        const QRect button = group.Button(i)->geometry();
        QVERIFY(group.rect().contains(button));
        QCOMPARE(button.height(), first.height());
        // The step between rows equals the row height, so neighbours neither overlap nor leave a
        // gap.
        QCOMPARE(button.top(), first.top() + i * first.height());
        QCOMPARE(button.left(), first.left());
        // Each option has room for its own indicator and text line.
        QVERIFY(button.height() >= group.fontMetrics().height());
    }
    // The column fills the frame below the caption rather than bunching at the top.
    const QRect last = group.Button(count - 1)->geometry();
    // QRect::bottom() is top + height - 1, hence the + 1 for the full span. If the font's line
    // were 13 pixels high, a group 81 high would need (81 - 13) * 3 / 4 = 51 pixels of options.
    QVERIFY(last.bottom() - first.top() + 1 >= (height - captionBottom) * 3 / 4);
}

QTEST_MAIN(TestOptionGroup)
#include "tst_option_group.moc"
