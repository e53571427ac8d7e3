/*
 * Tests the StringGrid control, whose own coordinates count the header row and the number column
 * as row 0 and column 0. The Qt model beneath holds data cells only, so grid cell (col, row) is
 * model index (row - 1, col - 1), and the tests check both views of the same cell. Header texts
 * are set with SetCell, while data texts are asked from a provider function, so a changed source
 * shows once Refresh is called. Each test builds its own grid, alone or in a GridWindow with a
 * second field to take the focus. Tests that depend on layout, painting or focus first show the
 * window and wait for it.
 */
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "app/controls/string_grid.h"

namespace {

// The text carries both coordinates, column first: CellName(2, 3) gives "c2r3", so a provider
// called with column and row swapped is noticed.
QString CellName(int col, int row)
{
    return QStringLiteral("c%1r%2").arg(col).arg(row);
}

// A provider that names each cell and notes which cells were asked for.
struct CountingProvider {
    // Counts requests for column 0 too, so it can grow while highestDataRow stays as it is.
    int calls = 0;
    int highestDataRow = 0;  // of columns 1 to 4
    QString operator()(int col, int row)
    {
        ++calls;
        if (col > 0)
            highestDataRow = std::max(highestDataRow, row);
        return CellName(col, row);
    }
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    // The widget becomes the parent as well. A counter on the stack must therefore be declared
    // after the widget's owner, so that it is destroyed first; otherwise the parent would delete
    // it a second time.
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
    int count = 0;
};

// Indexed by grid column. The literals are UTF-8, hence the QString::fromUtf8 wherever they are
// used.
const char* const Headers[StringGrid::ColCount] = {" №", " Xст", " Yст", " Xнов", " Yнов"};

void Design(StringGrid& grid)
{
    grid.resize(180, 289);
    // The default width must come before column 0's own, since setting a default replaces the
    // width of every column; the other way round, column 0 would end up 33 wide.
    grid.SetDefaultColWidth(33);
    grid.SetColWidth(0, 20);
    for (int col = 0; col < StringGrid::ColCount; ++col)
        grid.SetCell(col, 0, QString::fromUtf8(Headers[col]));
}

// The cell shown as current, through its selection: (model row, model column).
QModelIndex Marked(const StringGrid& grid)
{
    // With no cell or several cells selected, the result is an invalid index, whose row and column
    // are -1, so a comparison with a real cell fails.
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.front() : QModelIndex();
}

// A grid beside an edit field, shown in a window of its own, so that the
// keyboard focus can be on either.
struct GridWindow {
    // Declared first because the grid and the field are created as its children. The window also
    // deletes them, so the two pointers own nothing.
    QWidget window;
    StringGrid* grid = new StringGrid(&window);
    QLineEdit* other = new QLineEdit(&window);

    explicit GridWindow(int rows)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        Design(*grid);
        // The layout sets the grid's size and overrides the resize in Design; the minimum keeps at
        // least the designed room.
        grid->setMinimumSize(180, 289);
        grid->SetRowCount(rows);
        grid->SetCellProvider([](int col, int row) { return CellName(col, row); });
        // Showing does not yet make the window active. A test that needs the focus has to wait for
        // that itself.
        window.show();
    }
};

}  // namespace

class TestStringGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void headerRowHoldsItsTexts();
    void dataCellsComeFromTheProvider();
    void rowCountFollowsTheFigure_data();
    void rowCountFollowsTheFigure();
    void shrinkingKeepsTheCurrentRowInside();
    void setRow_data();
    void setRow();
    void setRowOutOfRangeFails_data();
    void setRowOutOfRangeFails();
    void setRowKeepsTheCurrentColumn();
    void sizesAreFixed();
    void cellsCannotBeEdited();
    void scrollBarsOnlyWhenNeeded();
    void refreshShowsNewTexts();
    void millionRowsStayQuick();
    void typingDoesNotMoveTheCurrentRow();
    void onlyTheFocusedGridReportsAFocusedCell();
    void clickThatBringsTheFocusLandsWhereAimed();
    void cornerIsTheRowHeadersDescription();
    void aTextThatDoesNotFitEndsWithAnEllipsis_data();
    void aTextThatDoesNotFitEndsWithAnEllipsis();
};

void TestStringGrid::initTestCase()
{
    // Section sizes and text margins depend on the style, so one style that Qt offers on every
    // platform is set before the first grid is made.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TestStringGrid::headerRowHoldsItsTexts()
{
    StringGrid grid;
    Design(grid);
    for (int col = 0; col < StringGrid::ColCount; ++col)
        QCOMPARE(grid.Cell(col, 0), QString::fromUtf8(Headers[col]));
    // Columns 1 to 4 head the horizontal header; column 0 is the corner.
    for (int col = 1; col < StringGrid::ColCount; ++col)
        QCOMPARE(grid.model()->headerData(col - 1, Qt::Horizontal).toString(),
                 QString::fromUtf8(Headers[col]));
    // A data row takes no text through SetCell and is refused with another exception than a column
    // outside 0 to 4.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grid.SetCell(1, 1, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(GridIndexError, grid.SetCell(StringGrid::ColCount, 0, QStringLiteral("x")));
}

void TestStringGrid::dataCellsComeFromTheProvider()
{
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(4);
    grid.SetCellProvider([](int col, int row) { return CellName(col, row); });
    for (int row = 1; row < 4; ++row) {
        for (int col = 0; col < StringGrid::ColCount; ++col)
            QCOMPARE(grid.Cell(col, row), CellName(col, row));
        // Column 0 is the vertical header, columns 1 to 4 the model's columns.
        QCOMPARE(grid.model()->headerData(row - 1, Qt::Vertical).toString(), CellName(0, row));
        for (int col = 1; col < StringGrid::ColCount; ++col)
            QCOMPARE(grid.model()->index(row - 1, col - 1).data().toString(), CellName(col, row));
    }
    // The count of 4 includes the header row, so the last valid row is 3 and row 4 is one past it.
    QVERIFY_THROWS_EXCEPTION(GridIndexError, grid.Cell(1, 4));
}

void TestStringGrid::rowCountFollowsTheFigure_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    // "count" is what is passed and "rows" what must result, both with the header row: 8 vertices
    // make 9 rows, and a count of 0 is raised to 1.
    QTest::newRow("a house of 8 vertices") << 9 << 9;
    QTest::newRow("a figure of 5 after 8") << 6 << 6;
    QTest::newRow("no vertices: the header row only") << 1 << 1;
    QTest::newRow("never fewer than the header row") << 0 << 1;
    QTest::newRow("the largest figure") << 101 << 101;
}

void TestStringGrid::rowCountFollowsTheFigure()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    StringGrid grid;
    Design(grid);
    // Starting from 9 rows makes the second call a shrink, a growth or no change, depending on the
    // data row.
    grid.SetRowCount(9);
    grid.SetRowCount(count);
    QCOMPARE(grid.RowCount(), rows);
    QCOMPARE(grid.model()->rowCount(), rows - 1);
    QCOMPARE(grid.model()->columnCount(), StringGrid::ColCount - 1);
}

void TestStringGrid::shrinkingKeepsTheCurrentRowInside()
{
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(10);
    grid.SetRow(9);
    // Six rows leave 5 as the last one, so current row 9 is pulled back to 5. Growing the grid
    // later must not move a current row that is still inside.
    grid.SetRowCount(6);
    QCOMPARE(grid.Row(), 5);
    grid.SetRow(2);
    grid.SetRowCount(9);
    QCOMPARE(grid.Row(), 2);
}

void TestStringGrid::setRow_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first vertex") << 1;
    QTest::newRow("last vertex") << 8;
    QTest::newRow("header row: no data row current") << 0;
}

void TestStringGrid::setRow()
{
    QFETCH(int, row);
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(9);
    // Starts from a row that is in none of the data rows, so that a SetRow that does nothing
    // cannot pass.
    grid.SetRow(5);
    grid.SetRow(row);
    QCOMPARE(grid.Row(), row);
    // Row 0 stands for no current data row, so the selection has to be empty; with a data row
    // exactly one cell is selected.
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), row == 0 ? 0 : 1);
    if (row > 0)
        QCOMPARE(Marked(grid).row(), row - 1);
}

void TestStringGrid::setRowOutOfRangeFails_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("row");
    // Nine rows are numbered 0 to 8. With a single row, only row 0 can be set.
    QTest::newRow("one past the last row") << 9 << 9;
    QTest::newRow("far beyond") << 9 << 12;
    QTest::newRow("negative") << 9 << -1;
    QTest::newRow("header row only, first vertex") << 1 << 1;
}

void TestStringGrid::setRowOutOfRangeFails()
{
    QFETCH(int, rowCount);
    QFETCH(int, row);
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(rowCount);
    const int before = grid.Row();
    QString message;
    // If nothing is thrown, the message stays empty and the comparison below fails. The refused
    // call must also leave the current row as it was.
    try {
        grid.SetRow(row);
    } catch (const std::runtime_error& error) {
        message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message, QStringLiteral("Grid index out of range"));
    QCOMPARE(grid.Row(), before);
}

void TestStringGrid::setRowKeepsTheCurrentColumn()
{
    GridWindow shown(9);
    StringGrid& grid = *shown.grid;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QCOMPARE(grid.Col(), 1);
    // The user clicks row 3, column 3, then goes on elsewhere.
    const QModelIndex cell = grid.model()->index(2, 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 3);
    shown.other->setFocus(Qt::TabFocusReason);
    grid.SetRow(7);
    QCOMPARE(grid.Row(), 7);
    QCOMPARE(Marked(grid).column(), 2);
    // Row 0 clears the selection, yet the column chosen by the click is remembered: row 4 is
    // marked in model column 2 again, which is grid column 3.
    grid.SetRow(0);
    grid.SetRow(4);
    QCOMPARE(Marked(grid).column(), 2);
}

void TestStringGrid::sizesAreFixed()
{
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(9);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.ColWidth(0), 20);
    for (int col = 1; col < StringGrid::ColCount; ++col)
        QCOMPARE(grid.ColWidth(col), 33);
    // Each section holds its cell and the one-pixel grid line.
    QCOMPARE(grid.verticalHeader()->width(), 21);
    // Sections are counted without column 0, so section 0 is grid column 1: 33 for the cell and 1
    // for the line make 34.
    for (int section = 0; section < StringGrid::ColCount - 1; ++section)
        QCOMPARE(grid.columnWidth(section), 34);
    QCOMPARE(grid.horizontalHeader()->height(), 25);
    for (int section = 0; section < 8; ++section)
        QCOMPARE(grid.rowHeight(section), 25);
    // A new default width replaces every column's own width.
    grid.SetDefaultColWidth(40);
    QCOMPARE(grid.ColWidth(0), 40);
    QCOMPARE(grid.columnWidth(3), 41);
}

void TestStringGrid::cellsCannotBeEdited()
{
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(3);
    grid.SetCellProvider([](int col, int row) { return CellName(col, row); });
    grid.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    const QModelIndex cell = grid.model()->index(0, 0);
    QVERIFY(!(grid.model()->flags(cell) & Qt::ItemIsEditable));
    const QPoint centre = grid.visualRect(cell).center();
    // Tries the usual ways to open an editor in a Qt item view: a double click, F2 and plain
    // typing. Qt's standard editor for a text is a QLineEdit inside the view, which the search
    // below would find.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClicks(&grid, QStringLiteral("7"));
    QVERIFY2(!grid.findChild<QLineEdit*>(), "an editor opened");
    QCOMPARE(grid.Cell(1, 1), CellName(1, 1));
}

void TestStringGrid::scrollBarsOnlyWhenNeeded()
{
    StringGrid grid;
    Design(grid);
    // Nine rows of 25 pixels take 225 of the 289, and the columns take 21 + 4 * 34 = 157 of the
    // 180, so neither bar is needed. With 101 rows the height becomes 2525.
    grid.SetRowCount(9);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(!grid.verticalScrollBar()->isVisible());
    QVERIFY(!grid.horizontalScrollBar()->isVisible());
    grid.SetRowCount(101);
    QTRY_VERIFY(grid.verticalScrollBar()->isVisible());
    // The header row stays in place while the rows scroll.
    const QRect header = grid.horizontalHeader()->geometry();
    grid.SetRow(100);
    QVERIFY(grid.verticalScrollBar()->value() > 0);
    QCOMPARE(grid.horizontalHeader()->geometry(), header);
    // With column 2 at 200, the columns need about 21 + 3 * 34 + 201 = 324 pixels, more than the
    // 180 of the grid.
    grid.SetColWidth(2, 200);
    QTRY_VERIFY(grid.horizontalScrollBar()->isVisible());
}

void TestStringGrid::refreshShowsNewTexts()
{
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(3);
    QString text = QStringLiteral("old");
    // The text is captured by reference, so changing it later alters what the provider returns
    // without the grid being told; only Refresh can bring it to the screen.
    grid.SetCellProvider([&text](int, int) { return text; });
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Lets the first paints finish, so that those counted below come from Refresh.
    QCoreApplication::processEvents();
    QSignalSpy cells(grid.model(), &QAbstractItemModel::dataChanged);
    // Column 0 is the vertical header: it is repainted, without a header-data
    // signal, which would make the header measure its sections again.
    QSignalSpy numbers(grid.model(), &QAbstractItemModel::headerDataChanged);
    PaintCounter headerPaints(grid.verticalHeader()->viewport());
    text = QStringLiteral("new");
    grid.Refresh();
    QCoreApplication::processEvents();
    QCOMPARE(cells.count(), 1);
    QCOMPARE(numbers.count(), 0);
    QVERIFY(headerPaints.count > 0);
    QCOMPARE(grid.model()->index(1, 3).data().toString(), QStringLiteral("new"));
    QCOMPARE(grid.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("new"));
}

void TestStringGrid::millionRowsStayQuick()
{
    constexpr int Rows = 1'000'000;
    StringGrid grid;
    Design(grid);
    CountingProvider counter;
    // Wrapped in a lambda that refers to the counter, so the counts land in this object and not in
    // a copy of it.
    grid.SetCellProvider([&counter](int col, int row) { return counter(col, row); });

    QElapsedTimer timer;
    timer.start();
    grid.SetRowCount(Rows + 1);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();
    // Only the rows on screen were formatted: about eleven of them.
    QVERIFY2(counter.highestDataRow <= 20, qPrintable(QString::number(counter.highestDataRow)));
    // One pass over the visible part asks for some 11 rows of 5 texts, about 55, so the limit
    // allows for many passes but not for a walk over all the rows.
    QVERIFY2(counter.calls < 2000, qPrintable(QString::number(counter.calls)));

    // Jumps to the end, to the middle and back, since work that grows with the row number would
    // show in the elapsed time.
    grid.SetRow(Rows);
    grid.Refresh();
    QCoreApplication::processEvents();
    grid.SetRow(Rows / 2);
    QCoreApplication::processEvents();
    grid.SetRow(Rows);
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));

    QCOMPARE(grid.Row(), Rows);
    QCOMPARE(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
    QVERIFY(grid.viewport()->rect().intersects(grid.visualRect(Marked(grid))));
    QCOMPARE(grid.Cell(4, Rows), CellName(4, Rows));
}

void TestStringGrid::typingDoesNotMoveTheCurrentRow()
{
    // Row texts that begin with every digit, as the vertex numbers do.
    GridWindow shown(12);
    StringGrid& grid = *shown.grid;
    grid.SetCellProvider([](int, int row) { return QString::number(row); });
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    grid.setFocus(Qt::TabFocusReason);
    grid.SetRow(2);
    // Qt's item views by default jump to an item whose text begins with the typed keys. Rows 5, 1
    // and 11 all exist here, so that search would have a target to move to.
    for (const char* typed : {"5", "1", "11", "x"}) {
        QTest::keyClicks(&grid, QString::fromLatin1(typed));
        QVERIFY2(grid.Row() == 2, typed);
    }
    QCOMPARE(Marked(grid).row(), 1);
}

void TestStringGrid::onlyTheFocusedGridReportsAFocusedCell()
{
    GridWindow shown(9);
    StringGrid& grid = *shown.grid;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
    QVERIFY(table);
    // The accessible table counts as the model does: grid row 3 is asked as row 2, and its column
    // 0 is grid column 1. The state is read afresh at each call, so it follows the focus.
    const auto cell = [table](int row) { return table->cellAt(row - 1, 0)->state(); };

    shown.other->setFocus(Qt::TabFocusReason);
    grid.SetRow(3);
    QVERIFY(cell(3).selected);
    QVERIFY2(!cell(3).focused, "the current cell claims the focus of the edit field");

    grid.setFocus(Qt::TabFocusReason);
    QVERIFY(cell(3).focused);
    QVERIFY(cell(3).selected);
    grid.SetRow(5);
    QVERIFY(cell(5).focused);
    QVERIFY(!cell(3).focused);
    // The keyboard goes on from the current row.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.Row(), 6);

    // Losing the focus takes only the focused state away; the selection and the current row and
    // column stay.
    shown.other->setFocus(Qt::TabFocusReason);
    QVERIFY(!cell(6).focused);
    QVERIFY(cell(6).selected);
    QCOMPARE(grid.Row(), 6);
    QCOMPARE(grid.Col(), 1);
}

void TestStringGrid::clickThatBringsTheFocusLandsWhereAimed()
{
    GridWindow shown(101);
    StringGrid& grid = *shown.grid;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.other->setFocus(Qt::TabFocusReason);
    grid.SetRow(100);
    QVERIFY(grid.verticalScrollBar()->value() > 0);
    // The user scrolls back to the top and clicks the first row.
    grid.verticalScrollBar()->setValue(0);
    // The current row 100 is out of view when the click arrives. If gaining the focus scrolled
    // back to it, the rows would shift under the pointer and the click would hit another row than
    // grid row 1.
    const QModelIndex first = grid.model()->index(0, 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(first).center());
    QVERIFY(grid.hasFocus());
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 2);
    QCOMPARE(grid.verticalScrollBar()->value(), 0);
}

void TestStringGrid::cornerIsTheRowHeadersDescription()
{
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(3);
    grid.SetCellProvider([](int col, int row) { return CellName(col, row); });
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    // The children run row by row, the headers included: the row header of
    // data row r comes first in its row.
    const int perRow = StringGrid::ColCount;
    // With 5 children to a row, 0 to 4 belong to the header row, so the row header of row 1 is
    // child 5 and that of row 2 is child 10.
    for (int row = 1; row < 3; ++row) {
        QAccessibleInterface* header = table->child(row * perRow);
        QVERIFY(header);
        QCOMPARE(header->role(), QAccessible::RowHeader);
        QCOMPARE(header->text(QAccessible::Name), CellName(0, row));
        QCOMPARE(header->text(QAccessible::Description), QString::fromUtf8(Headers[0]));
    }
    QCOMPARE(grid.verticalHeader()->accessibleName(), QString::fromUtf8(Headers[0]));
    // A corner text changed later must reach the descriptions too, not only the one set at the
    // start.
    grid.SetCell(0, 0, QStringLiteral("N"));
    QCOMPARE(table->child(perRow)->text(QAccessible::Description), QStringLiteral("N"));
}

void TestStringGrid::aTextThatDoesNotFitEndsWithAnEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("-1E300") << QStringLiteral("-1E300");
    QTest::newRow("-8.2E299") << QStringLiteral("-8.2E299");
    QTest::newRow("a text that fits") << QStringLiteral("1.00");
}

// A cell too narrow for its text shows it cut by Qt's own elision, ending
// with "…", never a part of it that reads as another number.
void TestStringGrid::aTextThatDoesNotFitEndsWithAnEllipsis()
{
    QFETCH(QString, text);
    StringGrid grid;
    Design(grid);
    grid.SetRowCount(2);
    QString shown = text;
    // Only column 3 has a text; the provider refers to the variable, so the same cell can be
    // painted with different texts in turn.
    grid.SetCellProvider([&shown](int col, int) { return col == 3 ? shown : QString(); });
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Cell (3, 1): "Xнов" of the first vertex.
    const QRect cell = grid.visualRect(grid.model()->index(0, 2));
    QVERIFY(!cell.isEmpty());
    const auto picture = [&](const QString& cellText) {
        shown = cellText;
        grid.Refresh();
        QCoreApplication::processEvents();
        return grid.viewport()->grab(cell).toImage();
    };
    // The room the style leaves for the text: the cell less its margins.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const auto elided = [&](const QString& cellText) {
        return grid.fontMetrics().elidedText(cellText, Qt::ElideRight, cell.width() - 2 * margin);
    };
    const bool fits = elided(text) == text;
    // Guards the data itself: the two long numbers must really be too wide for the cell and "1.00"
    // must fit, or the comparisons below would prove little.
    QCOMPARE(fits, text == QStringLiteral("1.00"));
    const QImage whole = picture(text);
    // The cell must look the same whether it is given the full text or the text already elided to
    // its width; for a text that fits, both are equal anyway.
    QCOMPARE(whole, picture(elided(text)));
    // Not drawn as any part of it that fits, as a cut would show it.
    for (qsizetype cut = 1; !fits && cut < text.size(); ++cut) {
        // Tries "-", "-1", "-1E" and so on for "-1E300". A part that does not fit whole is
        // skipped, as it would be elided itself.
        const QString part = text.left(cut);
        if (elided(part) == part)
            QVERIFY2(whole != picture(part), qPrintable(part));
    }
}

QTEST_MAIN(TestStringGrid)
#include "tst_string_grid.moc"
