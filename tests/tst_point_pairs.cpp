// "Матрица по точкам" as a user meets it: the window, the points picked on
// the picture, the solution applied as one step, the degenerate pairs said;
// and the protocol's notation switch against the transposes.
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "app/controls/announcer.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/text_window.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "app/point_pairs_window.h"
#include "app/protocol_model.h"
#include "app/protocol_window.h"
#include "form1_fixture.h"
#include "geometry/format_number.h"
#include "geometry/model.h"
#include "history/notation.h"
#include "history/protocol.h"
#include "history/protocol_export.h"
#include "transforms/point_pairs.h"
#include "transforms/step_announcement.h"
#include "view/point_picking.h"

namespace {

// Every text the window of point pairs shows or names, by where it is: the
// title, each control's text, name and tooltip, the headers, the cells'
// descriptions.
QMap<QString, QString> WindowTexts(TPointPairsWindow& w)
{
    // The keys must come out the same on every call, because the language test compares two whole
    // maps, taken before and after switching there and back.
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("title"), w.windowTitle());
    int i = 0;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        // An announcer keeps the words it said last, in the language they were said in, so it
        // would fail the search for Cyrillic after a switch. It is skipped before the counter
        // moves and so does not affect the other keys.
        if (qobject_cast<Announcer*>(widget) != nullptr)
            continue;
        // The class name alone would repeat; the running number keeps the keys apart, so that one
        // label's text does not replace another's.
        const QString where = QString::fromLatin1(widget->metaObject()->className()) + QString::number(i++);
        texts.insert(where + QStringLiteral(" name"), widget->accessibleName());
        texts.insert(where + QStringLiteral(" tip"), widget->toolTip());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.insert(where + QStringLiteral(" text"), button->text());
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.insert(where + QStringLiteral(" text"), label->text());
    }
    QTableWidget* table = w.Table();
    // Headers and cells are table items, not widgets, so findChildren does not reach them.
    for (int c = 0; c < table->columnCount(); ++c)
        texts.insert(QStringLiteral("header %1").arg(c), table->horizontalHeaderItem(c)->text());
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            // Both roles are read because assistive tools get a cell's name and its description
            // separately, and each has to follow the language.
            texts.insert(QStringLiteral("cell %1,%2 description").arg(r).arg(c),
                         table->item(r, c)->data(Qt::AccessibleDescriptionRole).toString());
            texts.insert(QStringLiteral("cell %1,%2 name").arg(r).arg(c),
                         table->item(r, c)->data(Qt::AccessibleTextRole).toString());
        }
    return texts;
}

// The basic Cyrillic block, which holds all Russian letters: one match in an English text means a
// string that was not translated.
const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

QString Exact(double v)
{
    // Must read back as the very same double: the retyped matrix is compared bit by bit with the
    // solved one.
    return QString::fromStdString(ExactNumberText(v));
}

QRect GlobalRect(const QWidget& w)
{
    // The client area in screen coordinates, without a window frame, so rectangles from different
    // windows can be compared.
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// Writes x, y, x′, y′ straight into the items, without the cell editor. The list must have four
// entries and the row must already exist, so the fourth pair needs the projective mode switched on
// first.
void SetRow(TPointPairsWindow& w, int row, const QStringList& cells)
{
    for (int c = 0; c < 4; ++c)
        w.Table()->item(row, c)->setText(cells[c]);
}

// Reads a pair back as text, not as numbers, so that an empty cell and the exact spelling can be
// checked as well.
QStringList Row(const TPointPairsWindow& w, int row)
{
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << w.Table()->item(row, c)->text();
    return cells;
}

}  // namespace

class TestPointPairs : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests; each one calls Start for its form. The reports it collects are
    // expected to stay empty, since this window says its errors in its own line and not in message
    // boxes.
    Form1Fixture window_;

    // Opens the window by Ctrl+Shift+P and waits until it is active.
    TPointPairsWindow& Open(TForm1& f)
    {
        // The shortcut is sent to a button of the main form, so the real key route is tested. A
        // failure ends the run with qFatal, because QVERIFY returns nothing and cannot be used in
        // a function that must return a reference.
        QTest::keyClick(f.BitBtn5, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // Active for the application too, so that its keys reach it.
        if (f.PointPairsWindow == nullptr ||
            !QTest::qWaitFor([&f] { return QApplication::activeWindow() == f.PointPairsWindow; }))
            qFatal("the window of point pairs did not open");
        return *f.PointPairsWindow;
    }

    // The pixel of a world point on the picture as it is painted.
    static QPoint PixelOf(TForm1& f, double x, double y)
    {
        // The fit is taken anew on each call for the current size of the paint box, so the pixel
        // stays right after the figure or the size has changed.
        const TViewFit fit = f.Describe(f.PaintBox1->size()).Fit;
        return {static_cast<int>(std::lround(fit.PixelX(x))), static_cast<int>(std::lround(fit.PixelY(y)))};
    }

private slots:
    // The language belongs to the whole application. Restoring it here, after every test, keeps a
    // failure in the middle of the language test from spoiling the ones that follow.
    void cleanup() { SetLanguage(*qApp, TLanguage::Russian); }

    void itIsAWindowOfItsOwnBesideThePanels()
    {
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        QVERIFY(w.isWindow());
        QVERIFY(!w.isModal());
        QCOMPARE(w.parentWidget(), &f);
        QCOMPARE(w.windowTitle(), QStringLiteral("Матрица по точкам"));
        // With this attribute set, closing the window could count toward ending the application;
        // as a helper of the main form it must not.
        QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(w.Table()->columnCount(), 4);
        QStringList headers;
        for (int c = 0; c < 4; ++c)
            headers << w.Table()->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"x", "y", "x′", "y′"}));
        QVERIFY(w.AffineButton()->isChecked());
        QCOMPARE(w.AffineButton()->text(), QStringLiteral("3 пары: аффинное"));
        QCOMPARE(w.ProjectiveButton()->text(), QStringLiteral("4 пары: проективное"));
        QCOMPARE(w.Table()->rowCount(), 3);
        QCOMPARE(w.VerticesButton()->text(), QStringLiteral("Вершины 1–3"));
        QCOMPARE(w.ApplyButton()->text(), QStringLiteral("Применить"));
        QCOMPARE(w.CopySystemButton()->text(), QStringLiteral("Копировать систему"));
        // The mode decides the number of rows and the button's range together: four pairs and 1–4,
        // and back to three below.
        w.ProjectiveButton()->click();
        QCOMPARE(w.Table()->rowCount(), 4);
        QCOMPARE(w.VerticesButton()->text(), QStringLiteral("Вершины 1–4"));
        w.AffineButton()->click();
        QCOMPARE(w.Table()->rowCount(), 3);

        // It covers neither the matrix panel nor the command buttons.
        const QRect placed = w.frameGeometry();
        QVERIFY(!placed.intersects(GlobalRect(*f.Panel1Scroll)));
        QVERIFY(!placed.intersects(GlobalRect(*f.VScroll)));

        // Every control has a name and a Shift+F1 text.
        const QList<QWidget*> controls = {w.Table(),          w.AffineButton(), w.ProjectiveButton(),
                                          w.VerticesButton(), w.ApplyButton(),  w.CopySystemButton(),
                                          w.MessageLine()};
        // The name is asked through the accessibility interface, as a screen reader gets it, and
        // so it may come from a control's text as well as from an explicit name. The tooltip
        // doubles as the Shift+F1 text.
        for (QWidget* control : controls) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            QVERIFY(a != nullptr);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(control->metaObject()->className()));
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(a->text(QAccessible::Name)));
        }
        w.ApplyButton()->setFocus();
        QTest::keyClick(w.ApplyButton(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(f.ExplanationWindow != nullptr && f.ExplanationWindow->isVisible());
        // The explanation must be the tooltip of the control that has the focus, which is why the
        // focus is set first.
        QCOMPARE(f.ExplanationWindow->View()->toPlainText(), w.ApplyButton()->toolTip());
        f.ExplanationWindow->close();

        // "Справка" lists the item with its key and where it is.
        const QString help = f.HelpText();
        QVERIFY2(help.contains(QStringLiteral("Матрица по точкам…")) &&
                     help.contains(QStringLiteral("Ctrl+Shift+P")),
                 qPrintable(help));
        QVERIFY(help.contains(QStringLiteral("Запись: M · p (столбцы)")));

        // Escape closes it and gives the keyboard back.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Escape is pressed in the table, with no cell being edited, so the table has to let the
        // key through to the window.
        w.Table()->setFocus();
        QTest::keyClick(w.Table(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f; }));
        QVERIFY(window_.reports.isEmpty());
    }

    void aCellIsEditedByF2AndEnterCommits()
    {
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        w.Table()->setFocus();
        // Row 1, column 2 counted from 0 is what the user knows as pair 2, x′; the accessible text
        // at the end of the test uses those words.
        w.Table()->setCurrentCell(1, 2);
        QTest::keyClick(w.Table(), Qt::Key_F2);
        // The editor exists only while a cell is being edited, so finding a visible one among the
        // table's children shows that F2 worked.
        auto* editor = w.Table()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr && editor->isVisible());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("-1.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits once the event loop runs.
        QTRY_COMPARE(w.Table()->item(1, 2)->text(), QStringLiteral("-1.5"));
        // A key that is not F2 edits nothing.
        w.Table()->setCurrentCell(0, 0);
        // By default a Qt table starts editing at any typed character; here the cell has to stay
        // empty.
        QTest::keyClick(w.Table(), Qt::Key_7);
        QCOMPARE(w.Table()->item(0, 0)->text(), QString());
        QCOMPARE(w.Table()->item(1, 2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Пара 2, x′: -1.5"));
    }

    void aClickOnThePicturePicksAVertexOrAPoint()
    {
        TForm1& f = window_.Start();  // House.txt: (0, 0), (2, 0), (2, 2), (0, 2), (1, 3)
        // Without the window, a click picks nothing (there is nothing to fill).
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, PixelOf(f, 2, 0));
        TPointPairsWindow& w = Open(f);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(Row(w, r), (QStringList{"", "", "", ""}));

        // Within 6 pixels of vertex 2: its exact coordinates, the first empty point.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, PixelOf(f, 2, 0) + QPoint(3, -4));
        QCOMPARE(Row(w, 0), (QStringList{"2", "0", "", ""}));
        // Elsewhere: the world point there, rounded to two decimals, the first empty target.
        const QPoint away = PixelOf(f, 1.37, 0.81);
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, away);
        // The expected target is worked out from the pixel clicked, not from (1.37, 0.81), because
        // rounding to a whole pixel has already moved the point a little.
        const TWorldPoint world = WorldPointAt(f.Describe(f.PaintBox1->size()).Fit, away.x(), away.y());
        const QStringList target = {Exact(std::round(world.X * 100) / 100),
                                    Exact(std::round(world.Y * 100) / 100)};
        QCOMPARE(Row(w, 0).mid(2), target);
        // Guards the reference itself: the point must still be within 0.05 of the place aimed at,
        // or the comparison above would prove little.
        QVERIFY(std::fabs(world.X - 1.37) < 0.05 && std::fabs(world.Y - 0.81) < 0.05);
        // The next vertex goes into the next pair; 7 pixels away is no vertex.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, PixelOf(f, 1, 3));
        QCOMPARE(Row(w, 1).mid(0, 2), (QStringList{"1", "3"}));
        // Pair 2 has its source from the click on (1, 3), so this point becomes its target. Had it
        // been taken for a vertex, the cells would hold exactly 0 and 2.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, PixelOf(f, 0, 2) + QPoint(7, 0));
        QCOMPARE(Row(w, 2).mid(0, 2), (QStringList{"", ""}));
        QVERIFY(!Row(w, 1)[2].isEmpty());
        // Nothing of the model changed.
        QVERIFY(CurrentMatrix == IdentityMatrix);
        // The history starts with one state, the untouched figure, so a size of 1 means that
        // picking made no step.
        QCOMPARE(f.History.Size(), 1u);

        // "Вершины 1–3" puts the figure's first vertices in, exactly.
        w.VerticesButton()->click();
        // The button overwrites what was picked: pair 1 held 2, 0 and pair 2 held 1, 3.
        QCOMPARE(Row(w, 0).mid(0, 2), (QStringList{"0", "0"}));
        QCOMPARE(Row(w, 1).mid(0, 2), (QStringList{"2", "0"}));
        QCOMPARE(Row(w, 2).mid(0, 2), (QStringList{"2", "2"}));
        QVERIFY(window_.reports.isEmpty());
    }

    void theVerticesButtonNeedsEnoughVertices()
    {
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        window_.Load(QStringLiteral("Triangle.txt"));
        QCOMPARE(VertexCount, 3);
        QVERIFY(w.VerticesButton()->isEnabled());
        w.ProjectiveButton()->click();
        // Three vertices suffice for three pairs but not for four, so the same figure enables the
        // button in one mode and disables it in the other.
        QVERIFY(!w.VerticesButton()->isEnabled());
        window_.Load(QStringLiteral("House.txt"));
        // The window stayed open and in projective mode while the figure changed, so the button
        // must follow a load by itself.
        QVERIFY(w.VerticesButton()->isEnabled());
    }

    void applyIsOneStepAsTheTypedMatrixWouldBe_data()
    {
        QTest::addColumn<bool>("projective");
        QTest::addColumn<QList<QStringList>>("pairs");
        // By hand: (0, 0) goes to (1, 1), which is the shift. Along x the change is (3 − 1, 2 − 1)
        // / 2 = (1, 0.5), along y it is (0.5 − 3, 4 − 2) / 2 = (−1.25, 1). The determinant is 1·1
        // + 0.5·1.25 = 1.625, so the map is regular.
        QTest::newRow("three pairs") << false
                                     << QList<QStringList>{{"0", "0", "1", "1"},
                                                           {"2", "0", "3", "2"},
                                                           {"2", "2", "0.5", "4"}};
        // The targets form no parallelogram: the opposite corners add up to (1, 1) and (1, 2). No
        // affine map takes a square there, so this case needs the projective solution.
        QTest::newRow("four pairs") << true
                                    << QList<QStringList>{{"0", "0", "0", "0"},
                                                          {"2", "0", "1", "0"},
                                                          {"2", "2", "1", "1"},
                                                          {"0", "2", "0", "2"}};
    }

    void applyIsOneStepAsTheTypedMatrixWouldBe()
    {
        QFETCH(bool, projective);
        QFETCH(QList<QStringList>, pairs);
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        if (projective)
            w.ProjectiveButton()->click();
        std::vector<TPointPair> expectedPairs;
        for (int r = 0; r < pairs.size(); ++r) {
            SetRow(w, r, pairs[r]);
            expectedPairs.push_back({{pairs[r][0].toDouble(), pairs[r][1].toDouble()},
                                     {pairs[r][2].toDouble(), pairs[r][3].toDouble()}});
        }
        // The solver is called directly with the same numbers, so the test checks that the window
        // passes them on and applies the result unchanged.
        const TPairsSolution expected = SolvePointPairs(expectedPairs);
        QVERIFY(expected.Solved);

        w.ApplyButton()->click();
        // Compared bit by bit, not within a tolerance: nothing between the solver and the model
        // may round the matrix.
        QVERIFY(SameBits(CurrentMatrix, expected.Matrix));
        QCOMPARE(f.History.Size(), 2u);
        QCOMPARE(w.MessageLine()->text(), QString());
        // Each vertex is where its target says.
        for (std::size_t i = 0; i < expectedPairs.size(); ++i) {
            // Works only because the sources in the data are the loaded house's first vertices in
            // their order, so vertex i has to land on target i. The solved matrix is rounded,
            // hence the small tolerance.
            QVERIFY(std::fabs(CurrentVertices[i].X - expectedPairs[i].Target.X) < 1e-12);
            QVERIFY(std::fabs(CurrentVertices[i].Y - expectedPairs[i].Target.Y) < 1e-12);
        }
        // The step: a replacement by the solved numbers themselves, the pairs in its words.
        const THistoryState& step = f.History.CurrentState();
        // The step has to store the same factors as a typed matrix would, so that the rest of the
        // history treats both alike; only the words tell them apart.
        QVERIFY(step.Action.Factors() == TypedMatrixReplacement(expected.Matrix));
        // Row 0 is the starting state, so the first step is row 1.
        const QString words = QString::fromStdString(ProtocolRow(f.History, 1).Words);
        QCOMPARE(words,
                 QStringLiteral("Матрица по точкам: ") + QString::fromStdString(PairsText(expectedPairs)));
        // Announced as every step is.
        QCOMPARE(f.MatrixAnnouncer->LastSaid(), QString::fromStdString(StepAnnouncementText(
                                                    TStepSense::Done, step.Action.Words(), CurrentMatrix)));
        // The fields show it as "Применить матрицу" leaves them.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(f.MatrixEdits[i]->text(),
                     QString::fromStdString(FormatNumber(expected.Matrix(i / 3, i % 3))));

        // One undo takes it back; the same numbers typed and applied give the same state.
        f.UndoAction->trigger();
        // One undo is enough to return to the identity, which shows that applying the pairs did
        // not make several steps.
        QVERIFY(CurrentMatrix == IdentityMatrix);
        // The fields show numbers formatted for reading. The exact texts are typed instead, since
        // a shortened number would not give back the same bits. Field i holds row i / 3, column i
        // % 3: field 5 is row 1, column 2.
        for (int i = 0; i < 9; ++i)
            f.MatrixEdits[i]->setText(Exact(expected.Matrix(i / 3, i % 3)));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QVERIFY(SameBits(CurrentMatrix, expected.Matrix));
        // Still two states: the typed matrix takes the place of the undone step and is not added
        // after it.
        QCOMPARE(f.History.Size(), 2u);
        QVERIFY(window_.reports.isEmpty());
    }

    void degeneratePairsAreSaidAndChangeNothing_data()
    {
        QTest::addColumn<bool>("projective");
        QTest::addColumn<QList<QStringList>>("pairs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("applied");
        // The sources (0, 0), (1, 1), (3, 3) all lie on y = x, so they say nothing about points
        // off that line and no matrix can be found.
        QTest::newRow("collinear sources")
            << false << QList<QStringList>{{"0", "0", "1", "1"}, {"1", "1", "3", "2"}, {"3", "3", "0.5", "4"}}
            << QStringLiteral("Точки 1, 2, 3 лежат на одной прямой: отображение не определено") << false;
        // The sources are sound but the targets lie on one line. The map (x, y) to (x + 2y, x +
        // 2y) exists, with determinant 1·2 − 1·2 = 0, so it is applied and the message only warns.
        QTest::newRow("collinear targets: singular, applied")
            << false << QList<QStringList>{{"0", "0", "0", "0"}, {"1", "0", "1", "1"}, {"0", "1", "2", "2"}}
            << QStringLiteral("образ вырожден: определитель 0") << true;
        // Targets 2, 3 and 4 all have y = 1. Unlike three pairs with targets on a line, four such
        // pairs are refused.
        QTest::newRow("four pairs, targets 2 3 4 collinear")
            << true
            << QList<QStringList>{{"0", "0", "0", "0"},
                                  {"1", "0", "1", "1"},
                                  {"1", "1", "2", "1"},
                                  {"0", "1", "3", "1"}}
            << QStringLiteral("Образы точек 2, 3, 4 лежат на одной прямой: отображение не определено")
            << false;
        // Two cells are bad, "1,5" with its comma and the empty x′ of pair 3; the message names
        // the first one.
        QTest::newRow("a cell that is no number")
            << false << QList<QStringList>{{"0", "0", "1", "1"}, {"1", "0", "1,5", "2"}, {"0", "1", "", "4"}}
            << QStringLiteral("Пара 2, x′: не число") << false;
    }

    void degeneratePairsAreSaidAndChangeNothing()
    {
        QFETCH(bool, projective);
        QFETCH(QList<QStringList>, pairs);
        QFETCH(QString, message);
        QFETCH(bool, applied);
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        if (projective)
            w.ProjectiveButton()->click();
        for (int r = 0; r < pairs.size(); ++r)
            SetRow(w, r, pairs[r]);
        w.ApplyButton()->click();
        QCOMPARE(w.MessageLine()->text(), message);
        // The line and the announcer must agree, so that the message is heard as well as seen.
        QCOMPARE(w.MessageAnnouncer()->LastSaid(), message);
        QCOMPARE(f.History.Size(), applied ? 2u : 1u);
        // The matrix leaves the identity exactly when a step was made, so a refused set of pairs
        // must not touch the model.
        QCOMPARE(CurrentMatrix == IdentityMatrix, !applied);
        if (applied)
            QVERIFY(DeterminantWithinRounding(CurrentMatrix));
        // No message box.
        QVERIFY(window_.reports.isEmpty());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void aCellThatIsNoNumberIsFramedUntilItChanges()
    {
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        SetRow(w, 0, {"0", "0", "1", "1"});
        SetRow(w, 1, {"1", "0", "abc", "2"});
        SetRow(w, 2, {"0", "1", "", "4"});
        w.ApplyButton()->click();
        QVERIFY(w.IsCellMarked(1, 2));
        // Every bad cell is framed at once, also the empty one, while the valid 2 beside "abc" is
        // left unframed.
        QVERIFY(w.IsCellMarked(2, 2));
        QVERIFY(!w.IsCellMarked(1, 3));
        // The line that says so is reached by Tab from the table, to be read again.
        w.Table()->setFocus();
        // Tab must leave the table and not step from cell to cell, or the message could not be
        // reached this way.
        QTest::keyClick(w.Table(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.MessageLine());
        QCOMPARE(w.Table()->item(1, 2)->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("не число"));
        // The frame is red, as a matrix field's.
        const QRect cell = w.Table()->visualItemRect(w.Table()->item(1, 2));
        // visualItemRect gives viewport coordinates, so the viewport is grabbed and not the whole
        // table with its headers. The pixel read is one in from the cell's left edge at half
        // height, clear of the text.
        const QImage shown = w.Table()->viewport()->grab().toImage();
        QCOMPARE(shown.pixelColor(cell.left() + 1, cell.center().y()), QColor(255, 0, 0));
        // An edit clears the frame of that cell alone and without a new Apply; the other stays
        // until it is changed too.
        w.Table()->item(1, 2)->setText(QStringLiteral("3"));
        QVERIFY(!w.IsCellMarked(1, 2));
        QVERIFY(w.IsCellMarked(2, 2));
        w.Table()->item(2, 2)->setText(QStringLiteral("0.5"));
        w.ApplyButton()->click();
        // With both cells repaired the same window applies the pairs, so the earlier refusal left
        // nothing behind that blocks it.
        QCOMPARE(f.History.Size(), 2u);
        QVERIFY(window_.reports.isEmpty());
    }

    void copySystemGivesTheEquationsSolved()
    {
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        SetRow(w, 0, {"0", "0", "1", "1"});
        SetRow(w, 1, {"2", "0", "3", "2"});
        SetRow(w, 2, {"2", "2", "0.5", "4"});
        w.CopySystemButton()->click();
        const std::vector<TPointPair> pairs = {{{0, 0}, {1, 1}}, {{2, 0}, {3, 2}}, {{2, 2}, {0.5, 4}}};
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(PairsSystemLatexText(pairs)));
        QCOMPARE(w.MessageAnnouncer()->LastSaid(), QStringLiteral("Система для LaTeX скопирована"));
        // Copying only writes out the equations; it must not apply their solution.
        QVERIFY(CurrentMatrix == IdentityMatrix);
    }

    void aChangeOfLanguageReachesEveryTextOfTheOpenWindow_data()
    {
        QTest::addColumn<QList<QStringList>>("pairs");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("a cell that is no number")
            << QList<QStringList>{{"0", "0", "1", "1"}, {"1", "0", "abc", "2"}, {"0", "1", "0", "4"}}
            << QStringLiteral("Пара 2, x′: не число") << QStringLiteral("Pair 2, x′: not a number");
        // The expected texts are left empty, and the test then skips the exact comparison. It
        // still requires a message, free of Cyrillic after the switch to English.
        QTest::newRow("points on one line")
            << QList<QStringList>{{"0", "0", "1", "1"}, {"1", "1", "2", "0"}, {"2", "2", "0", "4"}}
            << QString() << QString();
    }

    void aChangeOfLanguageReachesEveryTextOfTheOpenWindow()
    {
        QFETCH(QList<QStringList>, pairs);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        TForm1& f = window_.Start();
        TPointPairsWindow& w = Open(f);
        for (int r = 0; r < pairs.size(); ++r)
            SetRow(w, r, pairs[r]);
        // Apply comes before the snapshot, so that the message and the descriptions of bad cells
        // are among the texts that have to be translated.
        w.ApplyButton()->click();
        const QString said = w.MessageLine()->text();
        QVERIFY(!said.isEmpty());
        if (!russian.isEmpty())
            QCOMPARE(said, russian);
        const QMap<QString, QString> before = WindowTexts(w);

        SetLanguage(*qApp, TLanguage::English);
        const QMap<QString, QString> inEnglish = WindowTexts(w);
        // Every text is searched, and the key in the failure message tells which control kept its
        // Russian words.
        for (auto i = inEnglish.begin(); i != inEnglish.end(); ++i)
            QVERIFY2(!i.value().contains(Cyrillic), qPrintable(i.key() + QStringLiteral(": ") + i.value()));
        QCOMPARE(w.windowTitle(), QStringLiteral("Matrix from points"));
        // A name set once in code would keep the old language while the button's text changes, so
        // the two are compared after the switch.
        QCOMPARE(w.ApplyButton()->accessibleName(), w.ApplyButton()->text());
        QVERIFY(!w.MessageLine()->text().isEmpty());
        if (!english.isEmpty())
            QCOMPARE(w.MessageLine()->text(), english);
        // The message is made again, not said again.
        QCOMPARE(w.MessageAnnouncer()->LastSaid(), said);

        SetLanguage(*qApp, TLanguage::Russian);
        // The way back must restore each text exactly. Comparing whole maps also catches a key
        // that appeared or vanished in between.
        QCOMPARE(WindowTexts(w), before);
        QCOMPARE(w.MessageLine()->text(), said);
    }

    void theNotationSwitchWritesTheTransposes()
    {
        TForm1& f = window_.Start();
        // Steps whose matrices are no symmetric ones: a translation, a turn about P.
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        f.RadioGroup5->Button(1)->setChecked(true);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QTest::keyClick(f.BitBtn5, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(f.ProtocolWindow != nullptr && QTest::qWaitForWindowActive(f.ProtocolWindow));
        TProtocolWindow& protocol = *f.ProtocolWindow;
        QCOMPARE(protocol.RowsButton()->text(), QStringLiteral("Запись: p × M (строки)"));
        QCOMPARE(protocol.ColumnsButton()->text(), QStringLiteral("Запись: M · p (столбцы)"));
        QVERIFY(protocol.RowsButton()->isChecked());
        QVERIFY(!protocol.ReadingLine()->isVisible());
        const int rows = protocol.Model()->rowCount();
        // The starting state and the two steps just made.
        QCOMPARE(rows, 3);
        QStringList rowTexts;
        for (int i = 0; i < rows; ++i)
            rowTexts << protocol.Model()->index(i).data().toString();

        protocol.ColumnsButton()->click();
        QVERIFY(protocol.ReadingLine()->isVisible());
        QVERIFY(protocol.ReadingLine()->text().contains(QStringLiteral("читается справа налево")));
        for (int i = 0; i < rows; ++i) {
            const TProtocolRow inRows = ProtocolRow(f.History, static_cast<std::size_t>(i));
            const TProtocolRow inColumns = protocol.Model()->Row(i);
            // Transposing p × M gives Mᵀ · pᵀ, so the column notation shows the transposed matrix.
            // Transposing only moves numbers, which is why the bits must match.
            QVERIFY(SameBits(inColumns.Matrix, Transposed(inRows.Matrix)));
            QCOMPARE(protocol.Model()->index(i).data().toString(),
                     QString::fromStdString(ProtocolRowText(inColumns)));
            QCOMPARE(protocol.Model()->index(i).data(Qt::AccessibleDescriptionRole).toString(),
                     QStringLiteral("Матрица после шага, точно: ") +
                         QString::fromStdString(ExactMatrixLine(Transposed(inRows.Matrix))));
        }
        // Guards the comparisons above: with symmetric matrices both notations would look alike
        // and the switch could do nothing unnoticed. The last row has to read differently.
        QVERIFY(protocol.Model()->index(2).data().toString() != rowTexts[2]);
        // The state, the current row and the numbers stay.
        QCOMPARE(protocol.List()->currentIndex().row(), 2);
        QCOMPARE(f.History.Size(), 3u);

        // The exports follow the switch.
        f.CopyProtocolLatexAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(ProtocolLatexText(f.History, TNotation::Columns)));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("lesson.md"));
        // Saved to a temporary folder that is removed when the test ends, then read back as UTF-8
        // and compared with the Markdown text in column notation.
        f.SaveProtocolTo(file);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()),
                 QString::fromStdString(ProtocolMarkdownText(f.History, TNotation::Columns)));

        // Switching back has to give the very texts recorded at the start, so nothing of the
        // column notation may stay in the rows.
        protocol.RowsButton()->click();
        QVERIFY(!protocol.ReadingLine()->isVisible());
        for (int i = 0; i < rows; ++i)
            QCOMPARE(protocol.Model()->index(i).data().toString(), rowTexts[i]);
        f.CopyProtocolLatexAction->trigger();
        // Here the expected text is made without naming a notation, so the rows notation must also
        // be the default of the export.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(ProtocolLatexText(f.History)));
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestPointPairs)
#include "tst_point_pairs.moc"
