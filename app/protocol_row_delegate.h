#pragma once

#include <QStyledItemDelegate>

// Paints a row of the protocol in columns: the mark of the current state and
// the step's number; what was done, with its factors on a second line; and the
// matrix after the step as three rows of the panel's rounded numbers. Every
// row has the same height, so a view with uniform item sizes lays out only
// the rows it shows. The texts a row does not fit end in "…"; its tooltip
// holds them whole.
class TProtocolRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
