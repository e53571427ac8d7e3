// The protocol window's choice of notation: the product written for row
// vectors, as the window does, or for column vectors, as textbooks do.
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/point_pairs_texts.h"
#include "app/protocol_model.h"
#include "app/protocol_window.h"
#include "app/translated_text.h"

// Needs model_, list_ and the window's layout to exist already: the constructor calls it after
// making them, and it inserts into that layout and puts itself before list_ in the tab order.
void TProtocolWindow::CreateNotationChoice()
{
    rowsButton_ = new QRadioButton(this);
    columnsButton_ = new QRadioButton(this);
    // Agrees with the model, whose notation starts as Rows, so no SetNotation call is needed here.
    rowsButton_->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(rowsButton_);
    group->addButton(columnsButton_);

    readingLine_ = new QLabel(this);
    Retranslated(this, [this] {
        rowsButton_->setText(Tr(PairsTexts::RowsNotation));
        columnsButton_->setText(Tr(PairsTexts::ColumnsNotation));
        // Read back from the buttons, so their texts must be set first.
        rowsButton_->setAccessibleName(rowsButton_->text());
        columnsButton_->setAccessibleName(columnsButton_->text());
        rowsButton_->setToolTip(Tr(PairsTexts::RowsNotationHelp));
        columnsButton_->setToolTip(Tr(PairsTexts::ColumnsNotationHelp));
        readingLine_->setText(Tr(PairsTexts::ColumnsReading));
    });
    readingLine_->setVisible(false);
    // One connection serves both directions: the group is exclusive, so choosing rows unchecks
    // columns and this runs with false.
    connect(columnsButton_, &QRadioButton::toggled, this, [this](bool columns) {
        model_->SetNotation(columns ? TNotation::Columns : TNotation::Rows);
        readingLine_->setVisible(columns);
    });

    auto* row = new QHBoxLayout;
    row->addWidget(rowsButton_);
    row->addWidget(columnsButton_);
    row->addStretch();
    // The cast is unchecked and relies on the constructor's QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The two insertions move the list from index 0 to 2 and the buttons from 1 to 3.
    layout->insertLayout(0, row);
    layout->insertWidget(1, readingLine_);
    // The choice first, then the list, as they stand.
    setTabOrder(rowsButton_, columnsButton_);
    setTabOrder(columnsButton_, list_);
}

TNotation TProtocolWindow::Notation() const
{
    return columnsButton_->isChecked() ? TNotation::Columns : TNotation::Rows;
}
