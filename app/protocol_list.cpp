#include "app/protocol_list.h"

TProtocolList::TProtocolList(QWidget* parent) : QListView(parent)
{
    // Every row has the same height, so only the visible rows are laid out.
    setUniformItemSizes(true);
}

void TProtocolList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QList<int>& roles)
{
    if (topLeft == bottomRight) {
        // The item view's own handling, on purpose without the list's: the
        // row painted again, and told to screen readers.
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);  // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QListView::dataChanged(topLeft, bottomRight, roles);
}
