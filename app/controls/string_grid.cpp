#include "app/controls/string_grid.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr int InitialColWidth = 64;
constexpr int InitialRowCount = 2;
constexpr auto CellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

GridIndexError::GridIndexError() : std::runtime_error("Grid index out of range") {}

// The data rows 1 … RowCount − 1 and the columns 1 … 4 as model rows and
// columns 0 …; column 0 is the vertical header, row 0 the horizontal one.
// Nothing is stored per row: every text is asked of the provider when shown.
class StringGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : dataRows_; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : ColCount - 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return Text(index.column() + 1, index.row() + 1);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(CellAlignment));
        if (role == Qt::AccessibleTextRole)
            return Provided(nameProvider_, index);
        if (role == Qt::AccessibleDescriptionRole && descriptionProvider_)
            return Provided(descriptionProvider_, index);
        if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
            return Provided(hintProvider_, index);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(CellAlignment));
        // The corner is drawn by the grid and is no cell of its own: its text
        // reaches assistive technology as what the row numbers are.
        if (role == Qt::AccessibleDescriptionRole)
            return orientation == Qt::Vertical ? headers_[0] : QString();
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section >= 0 && section < ColCount - 1 ? headers_[section + 1] : QString();
        return Text(0, section + 1);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QString Text(int col, int row) const { return provider_ ? provider_(col, row) : QString(); }

    // A provider's text for a cell; none for an empty text or no provider.
    static QVariant Provided(const CellProvider& provider, const QModelIndex& index)
    {
        if (!provider)
            return {};
        const QString text = provider(index.column() + 1, index.row() + 1);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }

    const QString& Header(int col) const { return headers_[col]; }

    void SetHeader(int col, const QString& text)
    {
        headers_[col] = text;
        if (col > 0)
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    }

    void SetProvider(CellProvider provider)
    {
        provider_ = std::move(provider);
        Refresh();
    }

    void SetHintProvider(CellProvider provider) { hintProvider_ = std::move(provider); }

    void SetAccessibleProviders(CellProvider name, CellProvider description)
    {
        nameProvider_ = std::move(name);
        descriptionProvider_ = std::move(description);
    }

    int DataRows() const { return dataRows_; }

    void SetDataRows(int rows)
    {
        // Rows are added or taken at the end, so the view keeps its current
        // cell wherever that row still exists.
        if (rows > dataRows_) {
            beginInsertRows({}, dataRows_, rows - 1);
            dataRows_ = rows;
            endInsertRows();
        } else if (rows < dataRows_) {
            beginRemoveRows({}, rows, dataRows_ - 1);
            dataRows_ = rows;
            endRemoveRows();
        }
    }

    // The view repaints what it shows of the range, whatever its length; the
    // vertical header is repainted by the grid.
    void Refresh()
    {
        if (dataRows_ == 0)
            return;
        emit dataChanged(index(0, 0), index(dataRows_ - 1, ColCount - 2), {Qt::DisplayRole});
    }

private:
    std::array<QString, ColCount> headers_;
    CellProvider provider_;
    CellProvider hintProvider_;
    CellProvider nameProvider_;
    CellProvider descriptionProvider_;
    int dataRows_ = 0;
};

// Cell (0, 0), drawn as a header section over the view's corner.
class StringGrid::Corner : public QWidget {
public:
    Corner(const Model& model, QWidget* parent) : QWidget(parent), model_(model) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = rect();
        option.orientation = Qt::Horizontal;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
        option.text = model_.Header(0);
        option.textAlignment = CellAlignment;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }

private:
    const Model& model_;
};

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new Model(this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A number cut at the cell's edge would read as another number ("-1E30"
    // of -1E300): a text that does not fit ends with "…".
    setTextElideMode(Qt::ElideRight);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setCornerButtonEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Every header section has a fixed size; nothing is measured from the
    // texts, which would mean asking for every row.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(0);
        header->setSectionsClickable(false);
        header->setSectionsMovable(false);
        header->setHighlightSections(false);
        header->setDefaultAlignment(CellAlignment);
        header->setTextElideMode(Qt::ElideNone);
    }
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setFixedHeight(RowHeight + GridLineWidth);
    verticalHeader()->setDefaultSectionSize(RowHeight + GridLineWidth);

    corner_ = new Corner(*model_, this);
    SetDefaultColWidth(InitialColWidth);
    SetRowCount(InitialRowCount);
}

StringGrid::~StringGrid() = default;

int StringGrid::RowCount() const
{
    return model_->DataRows() + 1;
}

void StringGrid::SetRowCount(int count)
{
    const int before = model_->DataRows();
    model_->SetDataRows(std::max(count, 1) - 1);
    // A grid that had only its header row starts again at its first data row;
    // a current row that was taken away gives way to the last one left, as
    // the view's current index does.
    if (before == 0 && model_->DataRows() > 0)
        SetRow(1);
    else if (row_ >= RowCount())
        row_ = RowCount() - 1;
}

void StringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    for (int col = 0; col < ColCount; ++col)
        SetColWidth(col, width);
}

int StringGrid::ColWidth(int col) const
{
    CheckCol(col);
    return colWidths_[col];
}

void StringGrid::SetColWidth(int col, int width)
{
    CheckCol(col);
    width = std::max(width, 0);
    colWidths_[col] = width;
    // A section holds the cell and the grid line on its right.
    if (col == 0)
        verticalHeader()->setFixedWidth(width + GridLineWidth);
    else
        horizontalHeader()->resizeSection(col - 1, width + GridLineWidth);
}

void StringGrid::SetCell(int col, int row, const QString& text)
{
    CheckCol(col);
    if (row != 0)
        throw std::invalid_argument(
            QCoreApplication::translate("Texts", "В таблице хранится только строка заголовков")
                .toStdString());
    model_->SetHeader(col, text);
    if (col == 0) {
        corner_->update();
        verticalHeader()->setAccessibleName(text);
    }
}

QString StringGrid::Cell(int col, int row) const
{
    CheckCol(col);
    if (row < 0 || row >= RowCount())
        throw GridIndexError();
    return row == 0 ? model_->Header(col) : model_->Text(col, row);
}

void StringGrid::SetCellHintProvider(CellProvider provider)
{
    model_->SetHintProvider(std::move(provider));
}

void StringGrid::SetCellAccessibleProviders(CellProvider name, CellProvider description)
{
    model_->SetAccessibleProviders(std::move(name), std::move(description));
}

void StringGrid::SetCellProvider(CellProvider provider)
{
    model_->SetProvider(std::move(provider));
}

void StringGrid::Refresh()
{
    model_->Refresh();
    // Column 0's texts are redrawn where they are shown: a header-data signal
    // would make the header walk every section and measure their texts.
    verticalHeader()->viewport()->update();
}

void StringGrid::SetRow(int row)
{
    if (row < 0 || row >= RowCount())
        throw GridIndexError();
    row_ = row;
    if (row == 0) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row - 1, col_ - 1);
    MarkCurrent(index);
    scrollTo(index);
}

void StringGrid::MarkCurrent(const QModelIndex& index)
{
    if (hasFocus())
        setCurrentIndex(index);
    else
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

void StringGrid::keyboardSearch(const QString&) {}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The user's arrow keys and clicks move the current cell too.
    if (current.isValid()) {
        row_ = current.row() + 1;
        col_ = current.column() + 1;
    }
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    // The current cell becomes the view's current index again without
    // scrolling, so that a click that brought the focus lands where it was
    // aimed.
    if (row_ > 0 && !currentIndex().isValid()) {
        const bool scroll = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(model_->index(row_ - 1, col_ - 1), QItemSelectionModel::NoUpdate);
        setAutoScroll(scroll);
    }
    QTableView::focusInEvent(event);
    // A screen reader says the table as it gets the keyboard, and a cell
    // only once the cell is reported focused: the current one, after the
    // table's own report.
    QMetaObject::invokeMethod(this, &StringGrid::ReportCurrentCell, Qt::QueuedConnection);
}

void StringGrid::ReportCurrentCell()
{
    const QModelIndex current = currentIndex();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (!current.isValid() || !hasFocus() || table == nullptr || table->tableInterface() == nullptr)
        return;
    QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (cell == nullptr)
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focused);
}

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    selectionModel()->clearCurrentIndex();
}

void StringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!corner_)
        return;
    const QRect vertical = verticalHeader()->geometry();
    const QRect horizontal = horizontalHeader()->geometry();
    corner_->setGeometry(vertical.left(), horizontal.top(), vertical.width(), horizontal.height());
    corner_->raise();
}

void StringGrid::CheckCol(int col) const
{
    if (col < 0 || col >= ColCount)
        throw GridIndexError();
}
