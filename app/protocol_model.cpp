#include "app/protocol_model.h"

#include <algorithm>

namespace {

int RowOfState(const THistory& history, std::size_t state)
{
    return static_cast<int>(ProtocolRowOfState(history, state));
}

}  // namespace

TProtocolModel::TProtocolModel(const THistory& history, QObject* parent)
    : QAbstractListModel(parent),
      history_(history),
      rows_(static_cast<int>(ProtocolRowCount(history))),
      currentRow_(RowOfState(history, history.Cursor()))
{
}

int TProtocolModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and the rows of a list have no children.
    return parent.isValid() ? 0 : rows_;
}

TProtocolRow TProtocolModel::Row(int i) const
{
    return ProtocolRow(history_, static_cast<std::size_t>(i), notation_);
}

QVariant TProtocolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(ProtocolRowText(Row(index.row())));
    case Qt::AccessibleDescriptionRole:
        return QString::fromStdString(ProtocolRowExactText(Row(index.row())));
    case Qt::ToolTipRole: {
        const TProtocolRow row = Row(index.row());
        const std::string exact = ProtocolRowExactText(row);
        return QString::fromStdString(ProtocolRowText(row) + (exact.empty() ? "" : "\n" + exact));
    }
    default:
        return {};
    }
}

Qt::ItemFlags TProtocolModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The gap names steps that are gone: nothing to choose.
    if (!ProtocolStateOfRow(history_, static_cast<std::size_t>(index.row())))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TProtocolModel::SetNotation(TNotation notation)
{
    if (notation == notation_)
        return;
    notation_ = notation;
    if (rows_ > 0)
        emit dataChanged(index(0), index(rows_ - 1));
}

void TProtocolModel::ChangedRow(int row)
{
    if (row >= 0 && row < rows_)
        emit dataChanged(index(row), index(row));
}

void TProtocolModel::WordsChanged()
{
    if (rows_ > 0)
        emit dataChanged(index(0), index(rows_ - 1));
}

void TProtocolModel::Follow(const THistoryChange& change)
{
    using TKind = THistoryChange::TKind;
    switch (change.Kind) {
    case TKind::None:
        return;
    case TKind::Started:
        beginResetModel();
        rows_ = static_cast<int>(ProtocolRowCount(history_));
        endResetModel();
        break;
    case TKind::Moved:
        ChangedRow(currentRow_);
        break;
    case TKind::Recorded: {
        const int rows = static_cast<int>(ProtocolRowCount(history_));
        // Every row after the cursor's went: the dropped states, and the gap
        // when the step was made from the first state.
        if (const int tail = rows_ - 1 - currentRow_; tail > 0) {
            beginRemoveRows({}, currentRow_ + 1, currentRow_ + tail);
            rows_ -= tail;
            endRemoveRows();
        }
        if (change.OldestDropped) {
            // Every row after the load moves up by one and the gap names one
            // more step: the same rows with new contents. (Only the first
            // drop, which makes the gap, adds a row.)
            emit dataChanged(index(1), index(std::min(rows_, rows) - 1));
        } else {
            ChangedRow(currentRow_);
        }
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        }
        break;
    }
    }
    currentRow_ = RowOfState(history_, history_.Cursor());
    ChangedRow(currentRow_);
}
