#pragma once

#include <QListView>

// The protocol's list. Its rows all have one height, whatever their text, so
// a change of one row's text needs no new layout: only that row is painted
// again. (A plain list lays out every row again and repaints all it shows
// at any change of data.)
class TProtocolList final : public QListView {
    Q_OBJECT
public:
    explicit TProtocolList(QWidget* parent = nullptr);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};
