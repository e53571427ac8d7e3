#pragma once

#include <QAbstractListModel>

#include <cstddef>

#include "history/history.h"
#include "history/protocol.h"

// The protocol's rows for Qt's item views, read from the window's history
// when a row is shown, so a list of 10,000 steps costs what is visible. The
// model keeps only the number of rows it has announced; the window tells it
// each change of the history (Follow), and it announces exactly the rows that
// came, went or changed, so a view keeps its scroll position and selection.
//
// Roles: the display text, the accessible name and the tooltip's first line
// are the row's text (ProtocolRowText); the accessible description is the
// exact matrix (ProtocolRowExactText), and the tooltip adds it.
class TProtocolModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TProtocolModel(const THistory& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Row i in parts, for painting.
    TProtocolRow Row(int i) const;
    const THistory& History() const { return history_; }

    // Announces a change that the history has just made.
    void Follow(const THistoryChange& change);
    // Every row's words change with the window's language.
    void WordsChanged();

    // How the rows write their factors and matrices; rows at first. A change
    // rewrites every row, which stays where it is.
    TNotation Notation() const { return notation_; }
    void SetNotation(TNotation notation);

private:
    void ChangedRow(int row);

    const THistory& history_;
    int rows_ = 0;
    int currentRow_ = 0;
    TNotation notation_ = TNotation::Rows;
};
