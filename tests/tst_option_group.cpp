#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/controls/option_group.h"

namespace {

const QStringList Items = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"),
                           QStringLiteral("fourth")};

int CheckedCount(const OptionGroup& group)
{
    int checked = 0;
    for (int i = 0; i < group.Count(); ++i)
        checked += group.Button(i)->isChecked() ? 1 : 0;
    return checked;
}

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
    void clickingSelectsAndOneStaysSelected();
    void arrowKeysMoveTheSelection();
    void tabEntersAtTheSelectedItemAndLeavesTheGroup();
    void optionsAreSpreadEvenlyUnderTheCaption_data();
    void optionsAreSpreadEvenlyUnderTheCaption();
};

void TestOptionGroup::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TestOptionGroup::startsWithTheFirstItemSelected()
{
    OptionGroup group(QStringLiteral("caption"), Items);
    QCOMPARE(group.title(), QStringLiteral("caption"));
    QCOMPARE(group.Count(), 4);
    for (int i = 0; i < group.Count(); ++i)
        QCOMPARE(group.Item(i), Items.at(i));
    QCOMPARE(group.ItemIndex(), 0);
    QVERIFY(group.Button(0)->isChecked());
    QCOMPARE(CheckedCount(group), 1);
}

void TestOptionGroup::setItemIndex_data()
{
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
    group.SetItemIndex(2);
    group.SetItemIndex(index);
    QCOMPARE(group.ItemIndex(), selected);
    QVERIFY(group.Button(selected)->isChecked());
    QCOMPARE(CheckedCount(group), 1);
}

void TestOptionGroup::clickingSelectsAndOneStaysSelected()
{
    OptionGroup group(QStringLiteral("caption"), Items);
    group.resize(113, 81);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // A click on the item's indicator, where a user aims.
    const QPoint indicator(7, group.Button(2)->height() / 2);
    QTest::mouseClick(group.Button(2), Qt::LeftButton, {}, indicator);
    QCOMPARE(group.ItemIndex(), 2);
    QTest::mouseClick(group.Button(2), Qt::LeftButton, {}, indicator);
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(CheckedCount(group), 1);
}

void TestOptionGroup::arrowKeysMoveTheSelection()
{
    OptionGroup group(QStringLiteral("caption"), Items);
    group.setFont(WindowFont());
    group.resize(113, 81);
    group.show();
    QVERIFY(QTest::qWaitForWindowActive(&group));
    group.Button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(group.ItemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(group.ItemIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(group.ItemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), group.Button(1));
    QCOMPARE(CheckedCount(group), 1);
}

void TestOptionGroup::tabEntersAtTheSelectedItemAndLeavesTheGroup()
{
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
    QCOMPARE(QApplication::focusWidget(), group->Button(2));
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

    const int captionBottom = group.fontMetrics().height();
    const QRect first = group.Button(0)->geometry();
    QVERIFY2(first.top() >= captionBottom, "the first option overlaps the caption");
    for (int i = 0; i < count; ++i) {
        const QRect button = group.Button(i)->geometry();
        QVERIFY(group.rect().contains(button));
        QCOMPARE(button.height(), first.height());
        QCOMPARE(button.top(), first.top() + i * first.height());
        QCOMPARE(button.left(), first.left());
        // Each option has room for its own indicator and text line.
        QVERIFY(button.height() >= group.fontMetrics().height());
    }
    // The column fills the frame below the caption rather than bunching at the top.
    const QRect last = group.Button(count - 1)->geometry();
    QVERIFY(last.bottom() - first.top() + 1 >= (height - captionBottom) * 3 / 4);
}

QTEST_MAIN(TestOptionGroup)
#include "tst_option_group.moc"
