// The matrix panel and the coordinate table: the nine fields, the cells,
// "Начальная" and "Применить матрицу".
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "app/controls/field_mark.h"
#include "app/controls/string_grid.h"
#include "app/form1_texts.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/format_number.h"
#include "geometry/model.h"
#include "geometry/number_text.h"
#include "transforms/step_announcement.h"

namespace {

// Whether the table's row shows a vertex: rows 1 to the used count, never
// beyond either vertex table.
bool IsVertexRow(int row)
{
    return row >= 1 &&
           static_cast<std::size_t>(row) <= UsedEntries(VertexCount, SourceVertices, CurrentVertices);
}

}  // namespace

bool TForm1::CoordinateOf(int column, int row, double& value) const
{
    if (!IsVertexRow(row))
        return false;
    const std::size_t i = static_cast<std::size_t>(row) - 1;
    switch (column) {
    case 1:
        value = SourceVertices[i].X;
        return true;
    case 2:
        value = SourceVertices[i].Y;
        return true;
    case 3:
        value = CurrentVertices[i].X;
        return true;
    case 4:
        value = CurrentVertices[i].Y;
        return true;
    default:
        return false;
    }
}

QString TForm1::CoordinateCell(int column, int row) const
{
    if (column == 0)
        return IsVertexRow(row) ? QString::number(row) : QString();
    double value = 0.0;
    return CoordinateOf(column, row, value) ? QString::fromStdString(FormatNumber(value)) : QString();
}

QString TForm1::CoordinateHint(int column, int row) const
{
    double value = 0.0;
    return CoordinateOf(column, row, value) ? QString::fromStdString(ExactNumberText(value)) : QString();
}

QString TForm1::CoordinateDescription(int column, int row) const
{
    const QString exact = CoordinateHint(column, row);
    return exact.isEmpty() ? QString() : Tr(Texts::ExactValue).arg(exact);
}

QString TForm1::CoordinateName(int column, int row) const
{
    if (!IsVertexRow(row) || column < 1)
        return {};
    return Tr(Texts::CellName).arg(row).arg(CoordinateCell(column, row));
}

void TForm1::ShowMatrixAndTable()
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            ShowMatrixCell(r, c);
    SG->SetRowCount(UsedCount(VertexCount) + 1);
    SG->Refresh();
    DescribeMatrixPanel();
}

void TForm1::BitBtn3Click(QObject*)
{
    // A field that is not a number makes the button do nothing at all, with
    // no message, and keeps the typed texts; every such field is marked, so
    // that the user sees which, until its text changes.
    TMatrix typed;
    std::string refusal;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!TryTextToFloat(MatrixEdits[3 * r + c]->text().toStdString(), typed(r, c))) {
                MarkField(*MatrixEdits[3 * r + c], Tr(Texts::NotANumber));
                // A screen reader hears the first, in reading order.
                if (refusal.empty())
                    refusal = RefusedFieldText(r + 1, c + 1);
            }
    if (!refusal.empty()) {
        Say(refusal);
        return;
    }
    // All or nothing, like the commands: if the figure cannot be transformed by
    // the typed matrix, the previous matrix comes back, and the fields, which
    // the refresh would rewrite, keep what was typed.
    MakeStep(TTypedMatrixStep{typed});
}

void TForm1::BitBtn2Click(QObject*)
{
    MakeStep(TIdentityStep{});
}

void TForm1::ShowMatrixCell(int r, int c)
{
    QLineEdit* field = MatrixEdits[3 * r + c];
    field->setText(QString::fromStdString(FormatNumber(CurrentMatrix(r, c))));
    // The exact value, for screen readers; the tooltip says the same and more.
    field->setAccessibleDescription(ExactValueDescription(r, c));
}

QString TForm1::ExactValueDescription(int r, int c) const
{
    return Tr(Texts::ExactValue).arg(QString::fromStdString(ExactNumberText(CurrentMatrix(r, c))));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (IsUndoKeyForField(watched, event)) {
        // Taken by the field: the key reaches it instead of the window's action.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        for (int i = 0; i < 9; ++i) {
            if (watched != MatrixEdits[i])
                continue;
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), MatrixFieldTooltip(i / 3, i % 3), MatrixEdits[i]);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
