#pragma once

#include <QString>
#include <QTableView>

#include <array>
#include <functional>
#include <stdexcept>

class QWidget;

// A row that the grid does not have: "Grid index out of range".
class GridIndexError : public std::runtime_error {
public:
    GridIndexError();
};

// The coordinate table: a grid of five columns whose row 0 and column 0 are
// fixed headers (drawn in the face colour and never scrolled away); the cells
// are read-only, rows 24 pixels high, with one-pixel grid lines and scroll
// bars when the cells do not fit.
//
// Rows and columns are counted as the table counts them: row 0 is the header
// row, row 1 the first vertex; column 0 the number column. The header row's
// texts are stored here; every other cell is asked of the cell provider when it
// is drawn, so the grid keeps nothing per row and stays quick with any number
// of rows. Row 0 is shown as the horizontal header, column 0 as the vertical
// header, cell (0, 0) as the corner between them; assistive technology reads
// the corner's text as the description of every row header.
//
// The table is read-only and its current row is set by the program: typing
// does not move it. The current cell is shown selected; only while the grid
// has the keyboard focus is it also the view's current index, since assistive
// technology takes that index for the focus.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int ColCount = 5;
    static constexpr int RowHeight = 24;
    static constexpr int GridLineWidth = 1;

    // The text of the cell in column col of row row, for rows from 1 on.
    using CellProvider = std::function<QString(int col, int row)>;

    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // Rows including the header row; never fewer than 1.
    int RowCount() const;
    void SetRowCount(int count);

    // Setting the default width gives every column that width.
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // Row 0 is the only row whose texts are stored; other rows come from the
    // provider, and SetCell refuses them with std::invalid_argument.
    void SetCell(int col, int row, const QString& text);
    QString Cell(int col, int row) const;

    void SetCellProvider(CellProvider provider);
    // The tooltip of a cell, also its accessible description unless one is
    // provided below; asked for only when a tooltip or assistive technology
    // wants it. Empty gives none.
    void SetCellHintProvider(CellProvider provider);
    // What assistive technology reads of a cell: its name, in place of its
    // text, and its description, in place of the hint. Empty gives the text
    // and the hint.
    void SetCellAccessibleProviders(CellProvider name, CellProvider description);
    // The provider's texts have changed: redraw what is shown.
    void Refresh();

    // The current row: 0 when no data row is current. Setting a row the grid
    // does not have throws GridIndexError; row 0 leaves no data row current.
    // The current column stays, and the grid scrolls to show the row.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }

    // No search by typed text.
    void keyboardSearch(const QString& search) override;

protected:
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Model;
    class Corner;

    void CheckCol(int col) const;
    // Tells assistive technology that the current cell has the focus.
    void ReportCurrentCell();
    // Makes a cell the current one, shown as the selection.
    void MarkCurrent(const QModelIndex& index);

    Model* model_ = nullptr;
    Corner* corner_ = nullptr;
    std::array<int, ColCount> colWidths_{};
    int defaultColWidth_ = 0;
    int row_ = 0;
    int col_ = 1;
};
