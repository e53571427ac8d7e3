// Undo, redo and the protocol of steps, as a user meets them: the keys and the
// menu items, what the window shows after going back and forward, the
// protocol window with its rows, and its exports.
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/protocol_model.h"
#include "app/protocol_row_delegate.h"
#include "app/protocol_window.h"
#include "form1_fixture.h"
#include "history/matrix_tooltip.h"
#include "history/protocol.h"
#include "history/protocol_export.h"
#include "when_shown.h"

namespace {

// Everything the window shows of a state: the matrix to the bit, the nine
// fields with their tooltips and descriptions, the table's transformed cells
// with their hints, and the picture.
struct TShown {
    // Compared as raw bytes, so two matrices whose numbers print alike but differ in the last bit,
    // or in the sign of a zero, count as different.
    QByteArray MatrixBits;
    QStringList Fields;
    QStringList Tooltips;
    QStringList Descriptions;
    QStringList Table;
    QImage Picture;

    friend bool operator==(const TShown&, const TShown&) = default;
};

// Takes a snapshot to compare before and after a step. It reads the global CurrentMatrix beside
// the form's own widgets, so the form must be the one that matrix belongs to.
TShown Shown(TForm1& f)
{
    // Lets queued updates run first; a snapshot taken earlier could still hold the fields or the
    // layout of the previous state.
    QCoreApplication::processEvents();
    TShown shown;
    // This constructor copies the bytes, so the snapshot stays as it was when CurrentMatrix
    // changes later. The sizeof is that of the whole array, which makes every cell part of the
    // comparison.
    shown.MatrixBits =
        QByteArray(reinterpret_cast<const char*>(CurrentMatrix.Cell), sizeof CurrentMatrix.Cell);
    for (int i = 0; i < 9; ++i) {
        shown.Fields << f.MatrixEdits[i]->text();
        // The nine fields run row by row: field 5 is row 5 / 3 = 1, column 5 % 3 = 2. The text is
        // worked out from the matrix and LastAction, not read from the widget, so a LastAction
        // that undo failed to restore can show here too.
        shown.Tooltips << QString::fromStdString(
            MatrixFieldTooltipText(CurrentMatrix, i / 3, i % 3, f.LastAction));
        shown.Descriptions << f.MatrixEdits[i]->accessibleDescription();
    }
    // Row 0 is left out. A grid with a RowCount of 6 gives 5 × 2 = 10 texts, so a changed number
    // of rows also makes two snapshots unequal.
    for (int row = 1; row < f.SG->RowCount(); ++row)
        for (int col = 3; col <= 4; ++col)
            shown.Table << f.SG->Cell(col, row);
    // Turned into an image because QImage compares by its pixels, while QPixmap has no such
    // comparison.
    shown.Picture = f.PaintBox1->grab().toImage();
    return shown;
}

// Fills the fields row by row and applies nothing: the matrix changes only when BitBtn3 is clicked
// afterwards. The list must hold at least nine texts, as it is indexed without a check.
void TypeMatrix(TForm1& f, const QStringList& cells)
{
    for (int i = 0; i < 9; ++i)
        f.MatrixEdits[i]->setText(cells[i]);
}

// Sends a press and a release to the middle of the button, so the click passes through the
// widget's own event handling, unlike the tests that call a handler such as BitBtn4Click directly.
void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// QTest offers the key to the shortcuts before the widget gets it. The window's action therefore
// takes Ctrl+Z, unless the focused widget claims the key for itself, as a line edit does.
void Undo(QWidget* focus)
{
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
}

// Counts the rows a list paints and the sizes it asks for.
class CountingDelegate : public TProtocolRowDelegate {
public:
    using TProtocolRowDelegate::TProtocolRowDelegate;
    // Mutable because paint() and sizeHint() are const in the base class, and the counting happens
    // inside them.
    mutable int Painted = 0;
    mutable int Sized = 0;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++Painted;
        TProtocolRowDelegate::paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++Sized;
        return TProtocolRowDelegate::sizeHint(option, index);
    }
};

}  // namespace

// Each test takes its window from the fixture and counts on a history that holds one state, the
// load. History.Size() counts states, so n steps after a load make n + 1.
class TestForm1History : public QObject {
    Q_OBJECT

private:
    // Its reports list gains an entry when a press or the start-up load fails. A test that ends
    // with reports.isEmpty() thus also shows that none of its steps failed on the way.
    Form1Fixture window_;

    TForm1& Start() { return window_.Start(); }

    // Opens the protocol window with Ctrl+H and waits until it is active.
    TProtocolWindow& OpenProtocol(TForm1& f)
    {
        // The key is sent to a control of the main window, whose shortcut opens the protocol. This
        // also works a second time, after the protocol window was closed.
        QTest::keyClick(f.BitBtn5, Qt::Key_H, Qt::ControlModifier);
        // The pointer is tested before it is waited on. qFatal ends the whole run, since a
        // function that returns a reference has nothing to return on failure and QVERIFY can only
        // leave a void function.
        if (f.ProtocolWindow == nullptr || !QTest::qWaitForWindowActive(f.ProtocolWindow))
            qFatal("the protocol window did not open");
        return *f.ProtocolWindow;
    }

    // The menu items of the picture, by caption, as the menu shows them.
    QMap<QString, bool> PictureMenuEnabled(TForm1& f)
    {
        // Keyed by caption, so a comparison does not depend on the order of the items, but two
        // items with the same caption would become one entry.
        QMap<QString, bool> enabled;
        // Set up before the signal is emitted: the map is returned straight after the emit, so the
        // menu must be shown, read and closed while the emit is still running.
        WhenShown<QMenu>(&f, [&](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (!action->isSeparator())
                    enabled[action->text()] = action->isEnabled();
            menu.close();
        });
        // Emitting the signal stands in for a right click; the point is in PaintBox1's own
        // coordinates.
        emit f.PaintBox1->customContextMenuRequested(QPoint(5, 5));
        return enabled;
    }

private slots:
    // Each row runs the test below once, on a newly started window, with its own kind of third
    // step.
    void undoShowsExactlyWhatTheWindowShowedBefore_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("a press") << "press";
        QTest::newRow("an apply") << "apply";
        QTest::newRow("a reset") << "reset";
    }

    // Takes a snapshot before and after one step, then goes back and forward between the two with
    // the keys and expects each snapshot to return exactly, matrix bits and picture included.
    void undoShowsExactlyWhatTheWindowShowedBefore()
    {
        QFETCH(QString, step);
        TForm1& f = Start();
        // Something to go back to: a turn about vertex 3 and a step along edge 2.
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        f.RadioGroup5->Button(2)->click();
        f.RadioGroup1->Button(3)->click();
        Click(f.BitBtn12);
        Click(f.BitBtn5);
        // Taken two steps away from the load, so the reset has something to change. At the
        // identity it would be no step at all, as aChangeOfNoBitIsNoStep shows, and the undo would
        // go back too far.
        const TShown before = Shown(f);
        const TLastAction lastBefore = f.LastAction;

        if (step == "press") {
            Click(f.BitBtn7);  // scaling by 1.25: rounding that ÷1.25 would not undo
        } else if (step == "apply") {
            // Numbers such as 1.1 and 0.3 have no exact binary form, so calculating back could
            // miss the old matrix by a bit; only a state kept whole passes the comparison.
            TypeMatrix(f, {"1.1", "0.3", "0", "-0.2", "0.9", "0", "0.7", "1e-3", "1"});
            Click(f.BitBtn3);
        } else {
            Click(f.BitBtn2);
        }
        const TShown after = Shown(f);
        const TLastAction lastAfter = f.LastAction;
        // Without these two checks, an undo that did nothing would pass the comparisons below
        // whenever the step itself had changed nothing.
        QVERIFY(after.MatrixBits != before.MatrixBits);
        QVERIFY(after.Picture != before.Picture);

        // Wherever the focus is, but in a field: a button, the grid, an option.
        for (QWidget* focus : {static_cast<QWidget*>(f.BitBtn5), static_cast<QWidget*>(f.SG),
                               static_cast<QWidget*>(f.RadioGroup3->Button(0))}) {
            // Each round goes back, forward with Ctrl+Y, back, and forward with Ctrl+Shift+Z. It
            // ends in the state it began in, so the next widget starts from the same place.
            focus->setFocus();
            Undo(focus);
            QVERIFY(Shown(f) == before);
            QVERIFY(f.LastAction == lastBefore);
            QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
            QVERIFY(Shown(f) == after);
            QVERIFY(f.LastAction == lastAfter);
            Undo(focus);
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(Shown(f) == after);
        }
        // P, the spin fields and the modes are inputs, not steps.
        QCOMPARE(f.SE1->Value(), 3);
        QCOMPARE(f.SE2->Value(), 2);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 3);
        QVERIFY(window_.reports.isEmpty());
    }

    void theMenuItemsAreEnabledOnlyWithSomewhereToGo()
    {
        TForm1& f = Start();
        using Items = QMap<QString, bool>;
        // The whole map is compared, so an item added to the menu, removed or renamed fails here
        // until this list is brought up to date.
        const Items none{{"Отменить", false},
                         {"Повторить", false},
                         {"Протокол…", true},
                         {"Задание…", true},
                         {"Матрица по точкам…", true},
                         {"Сохранить урок…", true},
                         {"Сохранить как задание…", true},
                         {"Показывать движение", true},
                         {"Неподвижные точки и инвариантные прямые", true},
                         {"Единичный квадрат и базис", true},
                         {"Горизонт", true},
                         {"Подписи: P, ОP, номера вершин", true},
                         {"Сохранить рисунок…", true},
                         {"Копировать рисунок", true},
                         {"Сохранить анимацию…", true},
                         {"Язык", true},
                         {"Справка", true},
                         {"О программе", true}};
        QCOMPARE(PictureMenuEnabled(f), none);
        // Disabled, the keys do nothing.
        Undo(f.BitBtn5);
        // Only the load is in the history here, so the matrix must still be the one the window
        // started with.
        QVERIFY(CurrentMatrix == IdentityMatrix);

        Click(f.BitBtn5);
        // A copy with one entry changed: a press may enable undo and must leave every other item
        // as it was.
        Items pressed = none;
        pressed["Отменить"] = true;
        QCOMPARE(PictureMenuEnabled(f), pressed);

        // The menu's own items act as the keys do.
        WhenShown<QMenu>(&f, [](QMenu& menu) {
            // Making the item active and pressing Return triggers it and closes the menu, so this
            // handler needs no close() of its own.
            for (QAction* action : menu.actions())
                if (action->text() == QStringLiteral("Отменить"))
                    menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        emit f.PaintBox1->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(CurrentMatrix == IdentityMatrix);
        Items undone = none;
        undone["Повторить"] = true;
        QCOMPARE(PictureMenuEnabled(f), undone);
        // The lists are compared in order as well, and the order matters: a menu shows the first
        // shortcut of an action, so Ctrl+Shift+Z is the one shown for redo.
        QCOMPARE(f.UndoAction->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QCOMPARE(f.RedoAction->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                                 QKeySequence(QStringLiteral("Ctrl+Y"))}));
        QVERIFY(window_.reports.isEmpty());
    }

    // Tries a reset, a reflection and an apply that each give back the same matrix, and then input
    // that cannot be used. The history must still hold the load alone.
    void aChangeOfNoBitIsNoStep()
    {
        TForm1& f = Start();
        Click(f.BitBtn2);  // "Начальная" at the identity
        f.RadioGroup4->Button(2)->click();
        f.Edit1->setText(QStringLiteral("0"));
        f.Edit2->setText(QStringLiteral("0"));
        Click(f.BitBtn10);  // a reflection in OP with P at the origin
        TypeMatrix(f, {"1", "0", "0", "0", "1", "0", "0", "0", "1"});
        Click(f.BitBtn3);  // the identity applied onto itself
        // The comma makes the first text unreadable as a number here; with a point it would be a
        // valid matrix and a step.
        TypeMatrix(f, {"1,5", "0", "0", "0", "1", "0", "0", "0", "1"});
        Click(f.BitBtn3);  // a field that is no number: nothing at all
        QCOMPARE(f.History.Size(), 1u);
        QVERIFY(!f.UndoAction->isEnabled());

        // A press that fails adds no step either.
        f.SE2->setText(QStringLiteral("9"));  // the house has 6 edges
        f.RadioGroup1->Button(3)->click();
        Click(f.BitBtn5);
        // One report in all: the failed press made it, and the unreadable field before it made
        // none.
        QCOMPARE(window_.reports.size(), 1);
        QCOMPARE(f.History.Size(), 1u);
    }

    void undoNeverGoesBackAcrossALoad()
    {
        TForm1& f = Start();
        Click(f.BitBtn5);
        Click(f.BitBtn7);
        // The load and two presses. The load that follows starts a new history of one state
        // instead of adding a fourth.
        QCOMPARE(f.History.Size(), 3u);
        window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Square.txt"));
        QCOMPARE(f.History.Size(), 1u);
        QVERIFY(!f.UndoAction->isEnabled());
        Undo(f.BitBtn5);
        // Still the four vertices of the square: an undo that crossed the load would have brought
        // back the figure before it.
        QCOMPARE(VertexCount, 4);
        QVERIFY(CurrentMatrix == IdentityMatrix);
        // The load is itself the first state's action, which is why its text, with the name of the
        // file, can be read from the history.
        QCOMPARE(QString::fromStdString(f.History.CurrentState().Action.Text()),
                 QStringLiteral("Загружена фигура Square.txt"));
        // A load that fails changes nothing, the history included.
        Click(f.BitBtn5);
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Absent.txt")));
        // The new load and the one press after it; the failed load has neither emptied the history
        // nor added to it.
        QCOMPARE(f.History.Size(), 2u);
        QVERIFY(f.UndoAction->isEnabled());
    }

    void aFailedStartUpLoadIsTheFirstState()
    {
        QTemporaryDir empty;
        // The folder holds no figure to load, so starting up makes one report, yet the window
        // still has a first state that undo can return to.
        TForm1& f = window_.Start(empty.path());
        QCOMPARE(window_.reports.size(), 1);
        Click(f.BitBtn2);
        QVERIFY(CurrentMatrix == IdentityMatrix);
        Undo(f.BitBtn5);
        // The state of the failed start is a value-initialised TMatrix, not the identity, and this
        // is why the reset above counted as a step.
        QVERIFY(CurrentMatrix == TMatrix{});
        // Undo moves the cursor and removes nothing, so the undone reset is still one of the two
        // states.
        QCOMPARE(f.History.Size(), 2u);
    }

    void editFieldsKeepTheirOwnUndo()
    {
        TForm1& f = Start();
        Click(f.BitBtn5);
        // One step is in the history, so a Ctrl+Z that reached the window instead of the field
        // would change the matrix and be noticed.
        const TMatrix moved = CurrentMatrix;
        const QList<QLineEdit*> fields = {f.Edit1, f.MatrixEdits[4], f.SE3};
        for (QLineEdit* field : fields) {
            const QString text = field->text();
            field->setFocus();
            // End drops any selection and puts the caret last, so the 5 is appended: a text of 0
            // becomes 05.
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_5);
            QCOMPARE(field->text(), text + "5");
            Undo(field);
            QCOMPARE(field->text(), text);  // the field's own undo
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
            QVERIFY(CurrentMatrix == moved);  // never the window's
            // setText also clears the line edit's own undo history, so the field is left as it was
            // found.
            field->setText(text);
        }
        // Undo still possible and redo not: the cursor of the window's history has not moved
        // through all three fields.
        QVERIFY(f.UndoAction->isEnabled());
        QVERIFY(!f.RedoAction->isEnabled());
    }

    void theProtocolWindowListsEveryStateBesideTheMainOne()
    {
        TForm1& f = Start();
        // Kept to show below that opening the protocol takes no room from the picture.
        const QRect layout = f.PaintBox1->geometry();
        TProtocolWindow& protocol = OpenProtocol(f);
        // Checks the model's signals and indexes for as long as it lives and turns a broken rule
        // into a failed test, so it stays in scope while the steps below change the list.
        QAbstractItemModelTester tester(protocol.Model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(protocol.isWindow());
        QCOMPARE(protocol.parentWidget(), &f);
        QCOMPARE(protocol.windowTitle(), QStringLiteral("Протокол"));
        // With this attribute off, a protocol window left open does not keep the application
        // running once the last main window is closed.
        QVERIFY(!protocol.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(protocol.CopyLatexButton()->text(), QStringLiteral("Копировать протокол для LaTeX"));
        QCOMPARE(protocol.SaveButton()->text(), QStringLiteral("Сохранить протокол…"));
        QCOMPARE(f.PaintBox1->geometry(), layout);
        QCOMPARE(protocol.Model()->rowCount(), 1);

        // The list follows each step, and marks the current state.
        f.activateWindow();
        // The protocol window was the active one, and the main window's shortcuts answer only
        // while their own window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        Click(f.BitBtn5);
        Click(f.BitBtn7);
        Click(f.BitBtn13);
        QCOMPARE(protocol.Model()->rowCount(), 4);
        // The load and three steps are states 0 to 3; one undo puts the cursor on 2, so row 2
        // alone must carry the mark of the current state below.
        Undo(f.BitBtn5);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(protocol.List());
        QVERIFY(list != nullptr);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Шаги"));
        for (int row = 0; row < 4; ++row) {
            const TProtocolRow expected = ProtocolRow(f.History, static_cast<std::size_t>(row));
            const QModelIndex index = protocol.Model()->index(row);
            const QString text = QString::fromStdString(ProtocolRowText(expected));
            QCOMPARE(index.data().toString(), text);
            QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), text);
            QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(),
                     QString::fromStdString(ProtocolRowExactText(expected)));
            QVERIFY(index.data(Qt::ToolTipRole)
                        .toString()
                        .endsWith(QString::fromStdString(ProtocolRowExactText(expected))));
            QCOMPARE(text.endsWith(QStringLiteral("; текущее состояние")), row == 2);
        }
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            names << list->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains(QString::fromStdString(ProtocolRowText(ProtocolRow(f.History, 1)))),
                 qPrintable(names.join("\n")));
        QVERIFY(window_.reports.isEmpty());

        // A new step after going back drops the steps ahead from the list too.
        Click(f.BitBtn9);
        // Again four rows: the load, the two steps kept, and the new step in place of the undone
        // one.
        QCOMPARE(protocol.Model()->rowCount(), 4);
        QVERIFY(protocol.Model()->index(3).data().toString().contains(QStringLiteral("сдвиг")));
        QCOMPARE(protocol.List()->currentIndex().row(), 3);

        // Closing the main window closes it; closing it alone loses nothing.
        protocol.close();
        QVERIFY(!protocol.isVisible());
        OpenProtocol(f);
        // Closing the window did not touch the history, so the reopened list has the same rows.
        QCOMPARE(protocol.Model()->rowCount(), 4);
        f.close();
        QVERIFY(!protocol.isVisible());
    }

    void choosingARowMovesToItsState()
    {
        TForm1& f = Start();
        Click(f.BitBtn5);
        const TShown first = Shown(f);
        Click(f.BitBtn7);
        Click(f.BitBtn9);
        const TShown last = Shown(f);
        TProtocolWindow& protocol = OpenProtocol(f);
        QListView* list = protocol.List();

        // A click on row 1: as two undos.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(protocol.Model()->index(1)).center());
        // The cursor went from 3 to 1 at once. The states ahead are kept, as redo being enabled
        // shows.
        QCOMPARE(f.History.Cursor(), 1u);
        QVERIFY(Shown(f) == first);
        QVERIFY(f.RedoAction->isEnabled());

        // The arrows move through the list; Enter chooses.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        // The highlighted row is now 3 while the window is still at state 1: moving through the
        // list alone changes no state, and only Return does.
        QCOMPARE(f.History.Cursor(), 1u);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.History.Cursor(), 3u);
        QVERIFY(Shown(f) == last);

        // The keys work in the protocol window as in the main one.
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.History.Cursor(), 2u);
        QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.History.Cursor(), 3u);
        QVERIFY(Shown(f) == last);
        // Escape closes it.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!protocol.isVisible());
        QVERIFY(window_.reports.isEmpty());
    }

    // Fills the history past its limit with the protocol open, then checks what is kept, how much
    // of the list is painted, and that a step from the load clears the gap left by the dropped
    // steps.
    void tenThousandStepsAreKeptAndOnlyVisibleRowsLaidOut()
    {
        TForm1& f = Start();
        TProtocolWindow& protocol = OpenProtocol(f);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Left and right along X, alternately: every press a new matrix.
        const int steps = static_cast<int>(THistory::DefaultStepLimit) + 3;
        // One press of BitBtn4 to two of BitBtn5. The handler is called directly with the button
        // as its sender, which spares more than ten thousand mouse events.
        for (int i = 0; i < steps; ++i)
            f.BitBtn4Click(i % 3 == 0 ? f.BitBtn4 : f.BitBtn5);
        // The load is kept on top of the limit: 10003 steps with 10000 kept leave 10001 states and
        // 3 dropped.
        QCOMPARE(f.History.Size(), THistory::DefaultStepLimit + 1);
        QCOMPARE(f.History.DroppedSteps(), 3u);
        // One row more than there are states: the load, the row that tells of the gap, and the
        // 10000 kept steps make 10002.
        QCOMPARE(protocol.Model()->rowCount(), static_cast<int>(THistory::DefaultStepLimit) + 2);
        QCOMPARE(protocol.Model()->index(1).data().toString(),
                 QStringLiteral("Шаги 1–3 отброшены (хранятся последние 10000)"));
        // The gap's row stands for no state, so it must not be possible to choose it.
        QVERIFY(!(protocol.Model()->flags(protocol.Model()->index(1)) & Qt::ItemIsSelectable));

        // Given the list as parent because setItemDelegate does not take ownership; the list then
        // deletes it.
        auto* counting = new CountingDelegate(protocol.List());
        protocol.List()->setItemDelegate(counting);
        // A new delegate makes the list lay itself out again. That work has to be over before the
        // counters are set to zero, or it would be counted with the repaint.
        QCoreApplication::processEvents();
        counting->Painted = 0;
        counting->Sized = 0;
        protocol.List()->viewport()->repaint();
        // The whole rows that fit, and two more for rows cut at the top and the bottom: a viewport
        // of 300 pixels with rows of 20 gives 300 / 20 + 2 = 17.
        const int visible = protocol.List()->viewport()->height() /
                                protocol.List()->visualRect(protocol.Model()->index(0)).height() +
                            2;
        QVERIFY2(counting->Painted > 0 && counting->Painted <= visible,
                 qPrintable(QString::number(counting->Painted)));
        // The bound does not grow with the number of rows, so a list that asked for the size of
        // each of its 10002 rows would fail.
        QVERIFY2(counting->Sized <= 4, qPrintable(QString::number(counting->Sized)));

        // An undo and a redo repaint the two rows whose mark of the current
        // state moved, and nothing else of the list.
        for (const bool undo : {true, false, true, false}) {
            // Delivers what the previous round left waiting, so that only the repaints of this
            // undo or redo are counted.
            QCoreApplication::processEvents();
            counting->Painted = 0;
            if (undo)
                f.UndoClick();
            else
                f.RedoClick();
            QCoreApplication::processEvents();
            QCOMPARE(counting->Painted, 2);
        }

        // Undo goes back to the load across the gap.
        f.ChooseState(0);
        // The load is still there although steps 1 to 3 were dropped: dropping takes the oldest
        // steps, never state 0.
        QVERIFY(CurrentMatrix == IdentityMatrix);
        QVERIFY(protocol.Model()->index(0).data().toString().endsWith(QStringLiteral("текущее состояние")));

        // A new step from there drops every step ahead, the gap's with them:
        // it is step 1, in the list and in the exports.
        f.BitBtn4Click(f.BitBtn5);
        // The count of dropped steps starts again from zero, because no step after the gap is left
        // for it to stand before.
        QCOMPARE(f.History.DroppedSteps(), 0u);
        QCOMPARE(protocol.Model()->rowCount(), 2);
        const QString step = protocol.Model()->index(1).data().toString();
        QVERIFY2(step.startsWith(QStringLiteral("1. ")), qPrintable(step));
        const QString latex = QString::fromStdString(ProtocolLatexText(f.History));
        QVERIFY2(latex.contains(QStringLiteral("M_{1} &= M_{0}")), qPrintable(latex));
        QVERIFY2(!latex.contains(QStringLiteral("отброшен")), qPrintable(latex));
        QVERIFY(window_.reports.isEmpty());
    }

    // The protocol's own keys: Ctrl+Home and Enter go back to the load.
    void aStepFromTheLoadChosenInTheListLeavesNoGap()
    {
        TForm1& f = Start();
        // A limit of three lets a few presses do what takes thousands with the default. The
        // history is replaced before the protocol window is opened.
        f.History = THistory(f.History.CurrentState(), 3);
        TProtocolWindow& protocol = OpenProtocol(f);
        // Five steps with three kept drop the first two, so the list has a gap between the load
        // and step 3.
        for (int i = 0; i < 5; ++i)
            f.BitBtn4Click(i % 2 == 0 ? f.BitBtn5 : f.BitBtn4);
        protocol.List()->setFocus();
        QTest::keyClick(protocol.List(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(protocol.List(), Qt::Key_Return);
        QCOMPARE(f.History.Cursor(), 0u);
        f.BitBtn6Click(f.BitBtn7);
        QStringList rows;
        for (int row = 0; row < protocol.Model()->rowCount(); ++row)
            rows << protocol.Model()->index(row).data().toString();
        // The load and the new step: the gap's row has gone together with the steps that followed
        // it.
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows[1].startsWith(QStringLiteral("1. ")), qPrintable(rows.join('\n')));
        QCOMPARE(protocol.List()->currentIndex().row(), 1);
        QVERIFY(window_.reports.isEmpty());
    }

    void theListFollowsEveryKindOfChange()
    {
        // A history that keeps three steps, so that a few presses drop the
        // oldest; the model tester checks every change the list is told of.
        TForm1& f = Start();
        f.History = THistory(f.History.CurrentState(), 3);
        TProtocolWindow& protocol = OpenProtocol(f);
        QAbstractItemModelTester tester(protocol.Model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // What the open list says, to be compared with texts built afresh from the history, so a
        // row that the model failed to insert, remove or change shows up.
        const auto rowTexts = [&] {
            QStringList texts;
            for (int row = 0; row < protocol.Model()->rowCount(); ++row)
                texts << protocol.Model()->index(row).data().toString();
            return texts;
        };
        const auto expectedTexts = [&] {
            QStringList texts;
            for (std::size_t row = 0; row < ProtocolRowCount(f.History); ++row)
                texts << QString::fromStdString(ProtocolRowText(ProtocolRow(f.History, row)));
            return texts;
        };
        // Run in order, each from the state the one before it left. The indexes tested in the loop
        // below count from 0, so an action added in the middle shifts them.
        const std::function<void()> actions[] = {
            [&] { f.BitBtn4Click(f.BitBtn5); },
            [&] { f.BitBtn6Click(f.BitBtn7); },
            [&] { f.UndoClick(); },
            [&] { f.UndoClick(); },
            [&] { f.BitBtn8Click(f.BitBtn9); },  // drops the step ahead
            [&] { f.BitBtn4Click(f.BitBtn5); },
            [&] { f.BitBtn4Click(f.BitBtn5); },  // three steps kept
            [&] { f.BitBtn4Click(f.BitBtn5); },  // the first drop: the gap
            [&] { f.BitBtn4Click(f.BitBtn5); },  // and the next
            [&] { f.ChooseState(0); },
            [&] { f.RedoClick(); },
            [&] { f.BitBtn2Click(f.BitBtn2); },  // drops two ahead
            [&] { f.ChooseState(0); },
            [&] { f.BitBtn8Click(f.BitBtn9); },  // drops the steps ahead and the gap
            [&] { window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Triangle.txt")); },
            [&] { f.BitBtn4Click(f.BitBtn5); },
        };
        for (std::size_t i = 0; i < std::size(actions); ++i) {
            actions[i]();
            // Actions 4 to 8 put five steps on the load; three are kept, so two are dropped.
            if (i == 8)
                QCOMPARE(f.History.DroppedSteps(), 2u);
            // Action 13 is a step taken from state 0, so the gap goes with the steps ahead.
            if (i == 13)
                QCOMPARE(f.History.DroppedSteps(), 0u);
            QCOMPARE(rowTexts(), expectedTexts());
            // Row and state differ while there is a gap: after action 8 the cursor is 3, but the
            // load and the gap's row come before the three steps, so the current row is 4.
            const int current = static_cast<int>(ProtocolRowOfState(f.History, f.History.Cursor()));
            QCOMPARE(protocol.List()->currentIndex().row(), current);
        }
        // The last two actions, a load and one press, leave two rows whatever came before.
        QCOMPARE(protocol.Model()->rowCount(), 2);
        QVERIFY(window_.reports.isEmpty());
    }

    void theProtocolIsCopiedAndSavedForTeachers()
    {
        TForm1& f = Start();
        Click(f.BitBtn5);
        Click(f.BitBtn13);
        TProtocolWindow& protocol = OpenProtocol(f);
        const QString latex = QString::fromStdString(ProtocolLatexText(f.History));
        const QString markdown = QString::fromStdString(ProtocolMarkdownText(f.History));
        QVERIFY(latex.contains(QStringLiteral("\\textbf{Шаг 2.} поворот вокруг (0,0) на $-$15$^\\circ$")));

        // Emptied first, so that text already on the clipboard cannot make the comparison pass.
        QGuiApplication::clipboard()->clear();
        Click(protocol.CopyLatexButton());
        QCOMPARE(QGuiApplication::clipboard()->text(), latex);

        QTemporaryDir folder;
        // The ending of the name chooses the format, and the capital letters in lesson.MD check
        // that the choice ignores case.
        struct Case {
            const char* name;
            const QString* text;
        };
        for (const Case& c : {Case{"lesson.tex", &latex}, Case{"lesson.MD", &markdown}}) {
            const QString name = folder.filePath(QString::fromUtf8(c.name));
            f.SaveProtocolTo(name);
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), *c.text);
        }

        // Another extension, or a folder that is not there: one message, and
        // nothing written.
        const QString other = folder.filePath(QStringLiteral("lesson.txt"));
        const QString nowhere = folder.filePath(QStringLiteral("no such folder/lesson.tex"));
        for (const QString& name : {other, nowhere}) {
            // Caught by hand because the message is examined too; QFAIL covers the case where the
            // call returns without an error.
            try {
                f.SaveProtocolTo(name);
                QFAIL("no error");
            } catch (const std::runtime_error& error) {
                const QString message = QString::fromUtf8(error.what());
                QVERIFY2(message.startsWith(
                             QStringLiteral("Не удалось сохранить протокол в файл «%1»: ").arg(name)),
                         qPrintable(message));
                // The fixed part of the message is 41 characters without the name, so more than 45
                // means that at least five characters of a reason follow the colon.
                QVERIFY(message.size() > name.size() + 45);
            }
            QVERIFY(!QFile::exists(name));
        }
        // The two failed saves have left the file written earlier in place.
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("lesson.tex"))));

        // The button asks where, offering both formats; cancelled, nothing.
        QStringList filters;
        // Set up before the click, as the dialog is answered while the click is being handled. The
        // filters are copied out because the dialog may not outlive it.
        WhenShown<QFileDialog>(&f, [&filters](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            dialog.reject();
        });
        Click(protocol.SaveButton());
        QCOMPARE(filters, QStringList({"Протокол LaTeX (*.tex)", "Протокол Markdown (*.md)"}));
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestForm1History)
#include "tst_form1_history.moc"
