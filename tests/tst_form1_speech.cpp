// What the window hands screen readers beyond the announcement of a step:
// Shift+F1 explains every control, and what a command button's press will do
// with the mode now chosen.
#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/controls/announcer.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/protocol_window.h"
#include "form1_fixture.h"

namespace {

// Every control the keyboard reaches by Tab, as the window's focus chain has
// them.
QList<QWidget*> TabStops(TForm1& f)
{
    QList<QWidget*> stops;
    QWidget* w = &f;
    do {
        w = w->nextInFocusChain();
        if (w != &f && w->isVisibleTo(&f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0)
            stops << w;
    } while (w != &f);
    return stops;
}

}  // namespace

class TestForm1Speech : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

private slots:
    void shiftF1ExplainsEveryControl()
    {
        TForm1& f = window_.Start();
        const QList<QWidget*> stops = TabStops(f);
        // The table, nine fields, three buttons, the five groups' options,
        // ten arrow buttons, P's two fields, three spin fields, the picture.
        QVERIFY2(stops.size() >= 30, qPrintable(QString::number(stops.size())));
        for (QWidget* control : stops) {
            const QString text = f.ExplanationOf(control);
            const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            QVERIFY2(!text.isEmpty(), qPrintable(name));
            // Never only the control's name or caption.
            QVERIFY2(text != name, qPrintable(name));
            QVERIFY2(text.size() > name.size() + 10, qPrintable(name + u'|' + text));
        }
        // Each of the five groups is among them, by its chosen option.
        for (OptionGroup* group : f.findChildren<OptionGroup*>())
            QVERIFY2(stops.contains(group->Button(group->ItemIndex())), qPrintable(group->title()));
        QVERIFY(window_.reports.isEmpty());
    }

    void aCommandButtonSaysWhatItsPressWillDoNow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("about the origin") << 0 << "Поворот вокруг (0, 0) на 15° против часовой стрелки"
                                          << "Поворот вокруг (0, 0) на 15° по часовой стрелке";
        QTest::newRow("about P") << 1 << "Поворот вокруг т. P (1, 2) на 15° против часовой стрелки"
                                 << "Поворот вокруг т. P (1, 2) на 15° по часовой стрелке";
        QTest::newRow("about a vertex")
            << 2 << "Поворот вокруг вершины 1 (0, 0) на 15° против часовой стрелки"
            << "Поворот вокруг вершины 1 (0, 0) на 15° по часовой стрелке";
    }

    void aCommandButtonSaysWhatItsPressWillDoNow()
    {
        QFETCH(int, mode);
        QFETCH(QString, left);
        QFETCH(QString, right);
        TForm1& f = window_.Start();
        f.RadioGroup5->SetItemIndex(mode);
        const QStringList leftLines = f.ExplanationOf(f.BitBtn12).split(u'\n');
        QCOMPARE(leftLines.front(), left);
        QVERIFY(leftLines.at(1).startsWith(QStringLiteral("Множители: ")));
        QCOMPARE(leftLines.back(), QStringLiteral("Поворот: на угол против часовой стрелки"));
        QCOMPARE(f.ExplanationOf(f.BitBtn13).section(u'\n', 0, 0), right);
        // The group says its chosen item and both presses.
        const QString group = f.ExplanationOf(f.RadioGroup5->Button(mode));
        QVERIFY2(group.startsWith(QStringLiteral("Поворот: выбран пункт «%1» (%2 из 3)")
                                      .arg(f.RadioGroup5->Item(mode).trimmed())
                                      .arg(mode + 1)),
                 qPrintable(group));
        QVERIFY2(group.contains(QStringLiteral("Левая кнопка: ") + left), qPrintable(group));
        QVERIFY2(group.contains(QStringLiteral("Правая кнопка: ") + right), qPrintable(group));
        // The angle field's value and the mode are read as the press reads them.
        f.SE3->SetValue(-30);
        QVERIFY(f.ExplanationOf(f.BitBtn12).startsWith(left.section(u' ', 0, -6)));
        QVERIFY2(f.ExplanationOf(f.BitBtn12).contains(QStringLiteral("на 30° по часовой стрелке")),
                 qPrintable(f.ExplanationOf(f.BitBtn12)));
        QVERIFY(window_.reports.isEmpty());
    }

    void theFieldsAndButtonsWithoutATooltipSayWhatTheyAreFor()
    {
        TForm1& f = window_.Start();
        QCOMPARE(f.ExplanationOf(f.SE1),
                 QStringLiteral(
                     "Вершина 1 из 5, сейчас в (0, 0): зелёное кольцо на рисунке. Её берут отражение "
                     "«Относ-но вершины» и поворот «Вокруг вершины». Стрелки вверх и вниз меняют номер."));
        QVERIFY(f.ExplanationOf(f.SE2).startsWith(QStringLiteral("Ребро 1 из 6, из вершины 1 в вершину 2:")));
        QVERIFY(f.ExplanationOf(f.SE3).startsWith(
                    QStringLiteral("Угол поворота 15° (от −95° до 120°, шаг 5°).")) ||
                f.ExplanationOf(f.SE3).startsWith(
                    QStringLiteral("Угол поворота 15° (от -95° до 120°, шаг 5°).")));
        QVERIFY(f.ExplanationOf(f.Edit2).startsWith(QStringLiteral("Точка P, Y: 2.0. Точка P = (1, 2):")));
        QVERIFY(f.ExplanationOf(f.BitBtn1).startsWith(QStringLiteral("Открыть (Ctrl+O): загрузить фигуру")));
        QVERIFY(
            f.ExplanationOf(f.BitBtn2).startsWith(QStringLiteral("Начальная: заменить матрицу единичной")));
        QVERIFY(f.ExplanationOf(f.BitBtn3).startsWith(QStringLiteral("Применить матрицу: заменить матрицу")));

        // A field of P that is not a number: the field and every press that
        // needs P say so, and no message box opens.
        f.Edit1->setText(QStringLiteral("abc"));
        f.RadioGroup5->SetItemIndex(1);
        QCOMPARE(
            f.ExplanationOf(f.Edit1),
            QStringLiteral("Точка P, X: «abc» — не число; команды, которым нужна точка P, не выполнятся."));
        QCOMPARE(f.ExplanationOf(f.Edit2), f.ExplanationOf(f.Edit1));
        QCOMPARE(f.ExplanationOf(f.BitBtn12).section(u'\n', 0, 0),
                 QStringLiteral("Нажатие не выполнится: 'abc' is not a valid floating point value"));
        // A mode that does not read P still explains its press.
        f.RadioGroup5->SetItemIndex(0);
        QVERIFY(f.ExplanationOf(f.BitBtn12).startsWith(QStringLiteral("Поворот вокруг (0, 0)")));
        QVERIFY(window_.reports.isEmpty());
    }

    void theProtocolSaysEachStateAsItIsPlayedAndGivesTheKeyboardBack()
    {
        TForm1& f = window_.Start();
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        f.BitBtn13->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.BitBtn13, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(f.ProtocolWindow != nullptr && QTest::qWaitForWindowActive(f.ProtocolWindow));
        TProtocolWindow& protocol = *f.ProtocolWindow;
        // It opens on the current state's row, with the keyboard.
        QTRY_COMPARE(QApplication::focusWidget(), protocol.List());
        QCOMPARE(protocol.List()->currentIndex().row(), 2);

        // Space on "Воспроизвести": the keyboard moves to "Стоп", and each
        // state is said as the picture reaches it, one line at a time.
        protocol.PlayButton()->setFocus(Qt::TabFocusReason);
        QSignalSpy spoken(f.MatrixAnnouncer, &Announcer::Spoken);
        QTest::keyClick(protocol.PlayButton(), Qt::Key_Space);
        QVERIFY(f.PlayingProtocol());
        QCOMPARE(QApplication::focusWidget(), protocol.StopButton());
        QCOMPARE(spoken.size(), 1);
        QCOMPARE(spoken.back().front().toString(),
                 QStringLiteral("Начало: загружена фигура House.txt. Теперь: тождественное преобразование"));
        QTRY_COMPARE(spoken.size(), 2);
        QCOMPARE(protocol.List()->currentIndex().row(), 1);
        QCOMPARE(spoken.back().front().toString(),
                 QStringLiteral("Шаг 1: поворот вокруг (0,0) на +15°. Теперь: поворот на 15° вокруг (0, 0)"));
        QTRY_COMPARE(spoken.size(), 3);
        QCOMPARE(spoken.back().front().toString(),
                 QStringLiteral("Шаг 2: поворот вокруг (0,0) на +15°. Теперь: поворот на 30° вокруг (0, 0)"));
        QTRY_VERIFY(!f.PlayingProtocol());
        QCOMPARE(spoken.size(), 3);
        // At its end the keyboard is on "Воспроизвести" again.
        QCOMPARE(QApplication::focusWidget(), protocol.PlayButton());

        // Escape closes it; the main window's button has the keyboard again.
        QTest::keyClick(protocol.PlayButton(), Qt::Key_Escape);
        QVERIFY(!protocol.isVisible());
        QTRY_VERIFY(f.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), f.BitBtn13);
        // And so does closing it, from whatever control of the main window.
        f.Edit1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.Edit1, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(&protocol));
        protocol.close();
        QTRY_VERIFY(f.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), f.Edit1);
        QVERIFY(window_.reports.isEmpty());
    }

    void theTableSaysTheCurrentCellAndMovesFromItByRowAndColumn()
    {
        TForm1& f = window_.Start();
        // The window opens on the table, on vertex 1's loaded X.
        QCOMPARE(QApplication::focusWidget(), f.SG);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.SG);
        const auto focused = [table] {
            QAccessibleInterface* cell = table->focusChild();
            return cell != nullptr ? cell->text(QAccessible::Name) : QString();
        };
        QCOMPARE(f.SG->currentIndex(), f.SG->model()->index(0, 0));
        QCOMPARE(focused(), QStringLiteral("Вершина 1: 0.00"));
        // The first Down goes to vertex 2, in the same column; each move
        // names one cell, and the column is left to its header.
        const struct {
            Qt::Key key;
            int row, col;
            const char* name;
        } moves[] = {
            {Qt::Key_Down, 2, 1, "Вершина 2: 2.00"},
            {Qt::Key_Right, 2, 2, "Вершина 2: 0.00"},
            {Qt::Key_Down, 3, 2, "Вершина 3: 2.00"},
            {Qt::Key_Up, 2, 2, "Вершина 2: 0.00"},
        };
        for (const auto& m : moves) {
            QTest::keyClick(f.SG, m.key);
            QCOMPARE(f.SG->Row(), m.row);
            QCOMPARE(f.SG->Col(), m.col);
            QCOMPARE(focused(), QString::fromUtf8(m.name));
            QAccessibleTableCellInterface* cell = table->focusChild()->tableCellInterface();
            QVERIFY(cell != nullptr);
            const QList<QAccessibleInterface*> headers = cell->columnHeaderCells();
            // Qt makes the header cells afresh for each call and leaves them to the caller.
            const QString header =
                headers.size() == 1 ? headers.front()->text(QAccessible::Name).trimmed() : QString();
            const auto count = headers.size();
            for (QAccessibleInterface* made : headers)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
            QCOMPARE(count, 1);
            QVERIFY(!focused().contains(header));
        }
        // Leaving and coming back by Tab: the same cell again.
        QTest::keyClick(f.SG, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f.SG);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.SG);
        QCOMPARE(focused(), QStringLiteral("Вершина 2: 0.00"));
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestForm1Speech)
#include "tst_form1_speech.moc"
