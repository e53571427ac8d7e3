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

void TProtocolWindow::CreateNotationChoice()
{
    rowsButton_ = new QRadioButton(QString::fromUtf8(PairsTexts::RowsNotation), this);
    columnsButton_ = new QRadioButton(QString::fromUtf8(PairsTexts::ColumnsNotation), this);
    rowsButton_->setChecked(true);
    rowsButton_->setAccessibleName(rowsButton_->text());
    columnsButton_->setAccessibleName(columnsButton_->text());
    rowsButton_->setToolTip(QString::fromUtf8(PairsTexts::RowsNotationHelp));
    columnsButton_->setToolTip(QString::fromUtf8(PairsTexts::ColumnsNotationHelp));
    auto* group = new QButtonGroup(this);
    group->addButton(rowsButton_);
    group->addButton(columnsButton_);

    readingLine_ = new QLabel(QString::fromUtf8(PairsTexts::ColumnsReading), this);
    readingLine_->setVisible(false);
    connect(columnsButton_, &QRadioButton::toggled, this, [this](bool columns) {
        model_->SetNotation(columns ? TNotation::Columns : TNotation::Rows);
        readingLine_->setVisible(columns);
    });

    auto* row = new QHBoxLayout;
    row->addWidget(rowsButton_);
    row->addWidget(columnsButton_);
    row->addStretch();
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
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
